/*
 * Encodes and decodes the automation link's messages, one compact JSON object per line. Each
 * encoder builds an object and hands it to line(), which adds the ending newline. parseWireLine
 * checks size, JSON syntax and object shape, then picks the kind in a fixed order: an "event" key
 * first, then a whole-number id, then "method", "error" and "result". Any object that matches none
 * of these fails with a reason written to error when error is given.
 */
#include "WireMessage.h"

#include <QJsonDocument>

namespace {

QByteArray line(const QJsonObject& obj)
{
    // Compact output contains no raw newline, because newlines inside strings are escaped, so the
    // appended '\n' is the only one and the reader can split on it.
    return QJsonDocument(obj).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<WireMessage> fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

QByteArray encodeRequest(qint64 id, const QString& method, const QJsonArray& params)
{
    return line({{"id", id}, {"method", method}, {"params", params}});
}

QByteArray encodeResult(qint64 id, const QJsonValue& result)
{
    return line({{"id", id}, {"result", result}});
}

QByteArray encodeError(qint64 id, const QString& message)
{
    return line({{"id", id}, {"error", message}});
}

QByteArray encodeEvent(const QString& name, const QJsonObject& fields)
{
    QJsonObject obj = fields;
    // The name is inserted after the fields are copied, so a fields object with its own "event"
    // key gets that key overwritten.
    obj.insert("event", name);
    return line(obj);
}

std::optional<WireMessage> parseWireLine(const QByteArray& bytes, QString* error)
{
    // The size is checked before parsing, so an oversized line never reaches the JSON parser.
    if (bytes.size() > kMaxWireLineBytes)
        return fail(error, QStringLiteral("line too long"));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, parseError.errorString());
    if (!doc.isObject())
        return fail(error, QStringLiteral("not a JSON object"));

    WireMessage msg;
    msg.body = doc.object();
    const QJsonObject& obj = msg.body;

    // Any object with an "event" key is an event, even if it also carries an id or a method.
    if (obj.contains("event")) {
        if (!obj.value("event").isString())
            return fail(error, QStringLiteral("event name is not a text"));
        msg.kind = WireMessage::Kind::Event;
        msg.event = obj.value("event").toString();
        return msg;
    }

    // Example: for an id of 7.5, toInteger returns its default 0, and 0 differs from 7.5, so the
    // line is rejected; an id of 7 passes.
    const QJsonValue id = obj.value("id");
    // Ids are whole numbers; JSON numbers arrive as doubles, so reject fractions and huge values.
    if (!id.isDouble() || id.toDouble() != static_cast<double>(id.toInteger()))
        return fail(error, QStringLiteral("missing or bad id"));
    msg.id = id.toInteger();

    if (obj.contains("method")) {
        if (!obj.value("method").isString())
            return fail(error, QStringLiteral("method is not a text"));
        const QJsonValue params = obj.value("params");
        // A missing params is allowed; toArray of an undefined value yields an empty array.
        if (!params.isUndefined() && !params.isArray())
            return fail(error, QStringLiteral("params is not an array"));
        msg.kind = WireMessage::Kind::Request;
        msg.method = obj.value("method").toString();
        msg.params = params.toArray();
        return msg;
    }
    // "error" is tested before "result", so an object with both keys is read as an Error.
    if (obj.contains("error")) {
        msg.kind = WireMessage::Kind::Error;
        // Going through QVariant lets an error that is not a string, such as a number, still yield
        // text.
        msg.error = obj.value("error").toVariant().toString();
        return msg;
    }
    if (obj.contains("result")) {
        msg.kind = WireMessage::Kind::Result;
        // The result may be any JSON value, null included.
        msg.result = obj.value("result");
        return msg;
    }
    return fail(error, QStringLiteral("neither request, answer nor event"));
}
