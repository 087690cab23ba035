#include "AutomationClient.h"

#include "AutomationSocketPath.h"
#include "CVError.h"
#include "PeerUser.h"
#include "ProtocolNames.h"
#include "ServerLauncher.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

namespace {

// Sets a flag for the lifetime of a scope, also when the scope is left by an exception.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

constexpr int kConnectAttemptMs = 1000;
constexpr int kStartPollMs = 50;
constexpr qint64 kDeliverySliceMs = 8; // half a frame at 60 Hz

int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
}

} // namespace

AutomationClient::AutomationClient(QObject* parent) : QObject(parent), m_serverProgram(defaultServerProgram())
{
    connect(&m_socket, &QLocalSocket::readyRead, this, &AutomationClient::onReadyRead);
    connect(&m_socket, &QLocalSocket::disconnected, this, &AutomationClient::onDisconnected);
}

AutomationClient::~AutomationClient()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

bool AutomationClient::isConnected() const
{
    return m_socket.state() == QLocalSocket::ConnectedState;
}

QJsonValue AutomationClient::call(const QString& method, const QJsonArray& params)
{
    if (m_inCall)
        throw CVError(QStringLiteral("%1: ein anderer Aufruf läuft noch").arg(method));
    // readyRead and disconnected fire synchronously inside the waits below; the flag keeps
    // their slots out while this call reads the socket itself. Events that came in meanwhile
    // are handed out once the call is over, however it ends.
    struct CallScope
    {
        AutomationClient& client;
        explicit CallScope(AutomationClient& c) : client(c) { client.m_inCall = true; }
        ~CallScope()
        {
            client.m_inCall = false;
            client.scheduleDelivery();
        }
    } const callScope(*this);

    ensureConnected();
    const qint64 id = ++m_nextId;
    m_socket.write(encodeRequest(id, method, params));

    const QDeadlineTimer deadline(m_callTimeoutMs);
    std::optional<WireMessage> answer;
    for (;;) {
        QString why;
        if (!consumeInput(id, answer, why)) {
            dropConnection();
            throw CVError(QStringLiteral("Protokollfehler bei %1: %2").arg(method, why));
        }
        if (answer)
            break;
        if (!isConnected()) {
            dropConnection();
            throw CVError(QStringLiteral("Verbindung zu chronovis-sim bei %1 abgebrochen").arg(method));
        }
        if (deadline.hasExpired()) {
            // A late answer must not be taken for the next call's: start over on a new connection.
            dropConnection();
            throw CVError(QStringLiteral("Zeitüberschreitung bei %1 (keine Antwort nach %2 ms)")
                              .arg(method)
                              .arg(m_callTimeoutMs));
        }
        if (m_socket.bytesToWrite() > 0)
            m_socket.waitForBytesWritten(remainingMs(deadline));
        else
            m_socket.waitForReadyRead(remainingMs(deadline));
    }

    if (answer->kind == WireMessage::Kind::Error)
        throw CVError(answer->error);
    return answer->result;
}

void AutomationClient::ensureConnected()
{
    if (isConnected())
        return;
    m_socket.abort();
    m_lines.clear();

    const QString path = automationSocketPath();
    if (!tryConnect(path, kConnectAttemptMs)) {
        launchServerProgram(m_serverProgram);
        const QDeadlineTimer deadline(m_startWaitMs);
        while (!tryConnect(path, qMin(kConnectAttemptMs, remainingMs(deadline)))) {
            if (deadline.hasExpired())
                throw CVError(
                    QStringLiteral("chronovis-sim wurde gestartet, antwortet aber nicht unter %1").arg(path));
            QThread::msleep(kStartPollMs);
        }
    }
    if (!peerIsThisUser(m_socket.socketDescriptor())) {
        m_socket.abort();
        throw CVError(QStringLiteral("%1 gehört nicht diesem Benutzer; Verbindung abgelehnt").arg(path));
    }
    m_linkUp = true;
}

bool AutomationClient::tryConnect(const QString& path, int waitMs)
{
    m_socket.abort();
    m_socket.connectToServer(path);
    return m_socket.waitForConnected(waitMs) || isConnected();
}

// Moves what the socket holds into the line buffer and handles every complete line: events are
// queued, the answer to awaitedId (0: none expected) goes to `answer`.
bool AutomationClient::consumeInput(qint64 awaitedId, std::optional<WireMessage>& answer, QString& why)
{
    if (m_socket.bytesAvailable() > 0)
        m_lines.append(m_socket.readAll());
    while (const std::optional<QByteArray> line = m_lines.takeLine()) {
        std::optional<WireMessage> message = parseWireLine(*line, &why);
        if (!message)
            return false;
        switch (message->kind) {
        case WireMessage::Kind::Event:
            if (!takeEvent(*message, why))
                return false;
            break;
        case WireMessage::Kind::Result:
        case WireMessage::Kind::Error:
            if (awaitedId == 0 || message->id != awaitedId || answer) {
                why = QStringLiteral("unerwartete Antwort (id %1)").arg(message->id);
                return false;
            }
            answer = std::move(message);
            break;
        case WireMessage::Kind::Request:
            why = QStringLiteral("Anfrage vom Server");
            return false;
        }
    }
    if (m_lines.overflow()) {
        why = QStringLiteral("Zeile zu lang");
        return false;
    }
    return true;
}

bool AutomationClient::takeEvent(const WireMessage& message, QString& why)
{
    if (message.event == Protocol::Event::OnTrigger) {
        const QJsonValue text = message.body.value(Protocol::Event::EventText);
        if (!text.isString()) {
            why = QStringLiteral("OnTrigger ohne EventText");
            return false;
        }
        queueEvent({false, text.toString()});
    } else if (message.event == Protocol::Event::OnConnectionBroke) {
        queueEvent({true, {}});
    }
    // Other events (send progress, send complete) are not used by the display.
    return true;
}

void AutomationClient::dropConnection()
{
    const bool wasUp = m_linkUp;
    m_linkUp = false; // before abort(): it may emit disconnected synchronously
    m_socket.abort();
    m_lines.clear();
    if (wasUp)
        queueEvent({true, {}});
}

void AutomationClient::onReadyRead()
{
    if (m_inCall || !m_linkUp)
        return;
    std::optional<WireMessage> none;
    QString why;
    if (!consumeInput(0, none, why))
        dropConnection();
}

void AutomationClient::onDisconnected()
{
    if (m_inCall || !m_linkUp)
        return;
    // Events the peer sent before it closed still count.
    std::optional<WireMessage> none;
    QString why;
    consumeInput(0, none, why);
    dropConnection();
}

void AutomationClient::queueEvent(PendingEvent event)
{
    m_events.enqueue(std::move(event));
    if (!m_inCall)
        scheduleDelivery();
}

void AutomationClient::scheduleDelivery()
{
    if (m_deliveryScheduled || m_events.isEmpty())
        return;
    m_deliveryScheduled = true;
    QMetaObject::invokeMethod(this, &AutomationClient::deliverNext, Qt::QueuedConnection);
}

// Events are handed out one after another for a few milliseconds at most, then the event loop
// gets its turn: keys, timers and painting are never held up longer than that, and a burst of
// detections is painted once per slice instead of once per line. A handler never runs inside
// another.
void AutomationClient::deliverNext()
{
    m_deliveryScheduled = false;
    if (m_delivering)
        return; // the running handler's pass picks the rest up when it returns
    QElapsedTimer slice;
    slice.start();
    while (!m_inCall && !m_events.isEmpty()) {
        const PendingEvent event = m_events.dequeue();
        {
            const FlagScope delivering(m_delivering);
            if (event.broke)
                emit connectionBroke();
            else
                emit triggerArrived(event.text);
        }
        if (slice.elapsed() >= kDeliverySliceMs)
            break;
    }
    scheduleDelivery();
}
