#include "SendCommand.h"

#include "JsonText.h"
#include "WireMessage.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <cstdio>

namespace {

constexpr int kConnectMs = 2000;
constexpr int kAnswerMs = 30000;
// Only one request is sent per connection, so a fixed id is enough to match its answer.
constexpr qint64 kRequestId = 1;

int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int sendControlCall(const QString& socketPath, const QString& method, const QString& paramsJson)
{
    QJsonArray params;
    // Blank params send an empty array.
    if (!paramsJson.trimmed().isEmpty()) {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(paramsJson.toUtf8(), &parseError);
        // Valid JSON that is an object or a scalar is refused, just like invalid JSON.
        if (parseError.error != QJsonParseError::NoError || !doc.isArray()) {
            std::fprintf(stderr, "Parameter müssen ein JSON-Array sein, z. B. '[17, 2]': %s\n",
                         qUtf8Printable(paramsJson));
            return 2;
        }
        params = doc.array();
    }

    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectMs))
        return fail(
            QStringLiteral("chronovis-sim läuft nicht (%1): %2").arg(socketPath, socket.errorString()));
    socket.write(encodeRequest(kRequestId, method, params));

    // Events may come before the answer; they are skipped.
    const QDeadlineTimer deadline(kAnswerMs);
    QByteArray buffer;
    for (;;) {
        const qsizetype end = buffer.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = buffer.left(end);
            buffer.remove(0, end + 1);
            const auto message = parseWireLine(line);
            // Skips lines that cannot be read, answers with another id, and any message that is
            // neither a result nor an error.
            if (!message || message->id != kRequestId ||
                (message->kind != WireMessage::Kind::Result && message->kind != WireMessage::Kind::Error))
                continue;
            if (message->kind == WireMessage::Kind::Error)
                return fail(message->error);
            std::printf("%s\n", qUtf8Printable(JsonText::compact(message->result)));
            return 0;
        }
        // Reached only when no complete line is buffered, so a peer that sends no newline cannot
        // grow the buffer without end.
        if (buffer.size() > kMaxWireLineBytes)
            return fail(QStringLiteral("Antwort zu lang"));
        // Waits only when nothing is left unread. The remaining time is clamped to at least 1 ms,
        // so after the deadline one short wait still happens and the timeout is then reported.
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            // A failed wait after the deadline is reported as a timeout; before the deadline it is
            // reported as a lost connection.
            if (deadline.hasExpired())
                return fail(
                    QStringLiteral("keine Antwort von chronovis-sim nach %1 s").arg(kAnswerMs / 1000));
            return fail(QStringLiteral("Verbindung zu chronovis-sim verloren: ") + socket.errorString());
        }
        buffer += socket.readAll();
    }
}
