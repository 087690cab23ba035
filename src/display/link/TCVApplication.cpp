/*
 * Maps each automation method onto one blocking call through the owned AutomationClient and checks
 * the shape of its answer. The helpers below throw CVError with "unerwartete Antwort" when a value
 * is not a string, not a whole number, or outside the target integer type. The client's
 * triggerArrived and connectionBroke are re-emitted as OnTrigger and OnConnectionBroke, with this
 * object as sender. clsLanguageWeb reaches the private call through friendship and passes the
 * handle from Language.Create back as the first parameter of each later language call.
 */
#include "TCVApplication.h"

#include "AutomationClient.h"
#include "CVError.h"
#include "ProtocolNames.h"

#include <QJsonArray>
#include <QJsonObject>
#include <limits>

namespace {

CVError unexpected(const QString& method)
{
    return CVError(QStringLiteral("unerwartete Antwort auf %1").arg(method));
}

qint64 wholeNumber(const QJsonValue& value, const QString& method)
{
    // JSON numbers arrive as doubles, and the comparison rejects fractions: 2.5 equals no integer,
    // while 3.0 passes as 3.
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInteger()))
        throw unexpected(method);
    return value.toInteger();
}

template <typename Int> Int boundedNumber(const QJsonValue& value, const QString& method)
{
    const qint64 n = wholeNumber(value, method);
    // The range is checked before the cast, so for qint16 an answer of 40000 (above 32767) throws
    // instead of wrapping to a negative number.
    if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max())
        throw unexpected(method);
    return static_cast<Int>(n);
}

QString text(const QJsonValue& value, const QString& method)
{
    if (!value.isString())
        throw unexpected(method);
    return value.toString();
}

} // namespace

TCVApplication::TCVApplication(QObject* parent)
    : QObject(parent), m_client(std::make_unique<AutomationClient>())
{
    // This object is the context of both connections, so the lambdas stop running once it is
    // destroyed.
    connect(m_client.get(), &AutomationClient::triggerArrived, this,
            [this](const QString& eventText) { emit OnTrigger(this, TCVTriggerEvent(eventText)); });
    connect(m_client.get(), &AutomationClient::connectionBroke, this,
            [this] { emit OnConnectionBroke(this); });
}

TCVApplication::~TCVApplication() = default;

QJsonValue TCVApplication::call(const QString& method, const QJsonArray& params)
{
    return m_client->call(method, params);
}

void TCVApplication::ConnectionName(const QString& name)
{
    call(Protocol::Application::ConnectionName, {name});
}

qint16 TCVApplication::ConnectionState()
{
    const QString method = Protocol::SES::ConnectionState;
    // The answer must be a whole number that fits qint16; CVConnection treats only values above
    // zero as connected.
    return boundedNumber<qint16>(call(method), method);
}

void TCVApplication::ConnectSES(const QString& host)
{
    call(Protocol::Application::ConnectSES, {host});
}

void TCVApplication::Login(const QString& customer, const QString& password, const QString& language)
{
    call(Protocol::Application::Login, {customer, password, language});
}

QList<CVEventRecord> TCVApplication::ListEvents(const QString& a1, qint16 a2, qint16 a3, qint16 a4, qint32 a5,
                                                qint32 a6, const QString& a7, qint16 eventType, qint16 a9,
                                                qint16 a10)
{
    const QString method = Protocol::File::ListEvents;
    const QJsonValue result = call(method, {a1, a2, a3, a4, a5, a6, a7, eventType, a9, a10});
    // An empty array gives an empty list. A single item that is not an object with a string id and
    // a string name rejects the whole answer.
    if (!result.isArray())
        throw unexpected(method);
    QList<CVEventRecord> events;
    for (const QJsonValue& item : result.toArray()) {
        // toObject yields an empty object for a non-object item, so it is the isObject check below
        // that rejects such an item.
        const QJsonObject record = item.toObject();
        if (!item.isObject() || !record.value(QLatin1String("id")).isString() ||
            !record.value(QLatin1String("name")).isString())
            throw unexpected(method);
        events.append(
            {record.value(QLatin1String("id")).toString(), record.value(QLatin1String("name")).toString()});
    }
    return events;
}

void TCVApplication::OpenFileByGUID(const QString& eventId, const QString& password)
{
    call(Protocol::Application::OpenFileByGUID, {eventId, password});
}

qint32 TCVApplication::AddTrigger(qint32 a1, qint32 a2, qint32 a3, const QString& expression,
                                  const QString& a5)
{
    const QString method = Protocol::Triggers::AddTrigger;
    const QJsonValue result = call(method, {a1, a2, a3, expression, a5});
    // The display does not use the result; a server that sends none is still fine.
    return result.isNull() ? 0 : boundedNumber<qint32>(result, method);
}

void TCVApplication::RemoveTriggers()
{
    call(Protocol::Triggers::RemoveTriggers);
}

void TCVApplication::CloseConnection()
{
    call(Protocol::Application::CloseConnection);
}

QString TCVApplication::QueryData(const QString& a1, const QString& filter, qint32 a3, qint32 a4,
                                  const QString& a5, qint32 a6, const QString& a7, const QString& a8,
                                  qint32 a9, qint32 a10, qint16 a11, qint16 a12, const QString& a13)
{
    const QString method = Protocol::Data::QueryData;
    // text throws unless the answer is a JSON string; an empty string passes.
    return text(call(method, {a1, filter, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13}), method);
}

QString TCVApplication::ParticipantFields(qint32 startNumber, const QString& fields)
{
    const QString method = Protocol::Participants::ParticipantFields;
    return text(call(method, {startNumber, fields}), method);
}

bool TCVApplication::isConnected() const
{
    return m_client->isConnected();
}

void TCVApplication::setCallTimeoutMs(int ms)
{
    m_client->setCallTimeoutMs(ms);
}

void TCVApplication::setStartWaitMs(int ms)
{
    m_client->setStartWaitMs(ms);
}

void TCVApplication::setServerProgram(const QString& program)
{
    m_client->setServerProgram(program);
}

QString TCVApplication::serverProgram() const
{
    return m_client->serverProgram();
}

clsLanguageWeb::clsLanguageWeb(TCVApplication& app) : m_app(app)
{
    // The handle is stored as received, whatever its JSON type. A failing Create throws out of the
    // constructor, so no object exists without a handle.
    m_handle = m_app.call(Protocol::Language::Create);
}

void clsLanguageWeb::SetLanguage(const QString& language)
{
    m_app.call(Protocol::Language::SetLanguage, {m_handle, language});
}

QString clsLanguageWeb::TranslateFields(const QString& text, qint16 f1, qint16 f2, qint16 f3)
{
    const QString method = Protocol::Language::TranslateFields;
    const QJsonValue result = m_app.call(method, {m_handle, text, f1, f2, f3});
    // Same rule as text: any answer that is not a string throws.
    if (!result.isString())
        throw unexpected(method);
    return result.toString();
}
