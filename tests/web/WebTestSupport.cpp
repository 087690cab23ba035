/*
 * Sends raw HTTP bytes over a loopback TCP socket and reads back the status and body. rawGet wraps
 * rawRequest with a GET and Connection: close. rawRequest polls for up to ten seconds, until the
 * server closes the link or isComplete sees the full Content-Length body. A missing or
 * non-HTTP/1.1 status line leaves status 0.
 */
#include "WebTestSupport.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

namespace {
// An answer is whole when its body has the length its head gives (the server keeps the
// connection open).
bool isComplete(const QByteArray& answer)
{
    // Without the blank line the head is still arriving.
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    // Lower-casing the head makes the header name match whatever case the server writes. An answer
    // with no Content-Length never counts as whole, so it ends only on close or timeout.
    const QByteArray head = answer.left(headEnd).toLower();
    const qsizetype at = head.indexOf("content-length:");
    if (at < 0)
        return false;
    const qsizetype lineEnd = head.indexOf("\r\n", at);
    // 15 is the length of "content-length:". For "content-length: 9\r\n" the slice is " 9", which
    // is trimmed and read as 9. With no line end after it, the rest of the head is taken.
    const qsizetype length = head.mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toLongLong();
    // The body is what follows the 4-byte blank line. For example, a 30-byte answer whose blank
    // line starts at 17 holds 30 - 17 - 4 = 9 body bytes.
    return answer.size() - headEnd - 4 >= length;
}
} // namespace

RawReply rawRequest(quint16 port, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // A failed connect returns the default reply, whose status is 0.
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(request);
    QByteArray answer;
    // The server closes after answering (Connection: close) or when it refuses the request.
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return socket.state() != QAbstractSocket::ConnectedState || isComplete(answer);
        },
        10000);
    // A last read catches bytes that came after the final poll, or with the close.
    answer += socket.readAll();
    RawReply reply;
    const qsizetype lineEnd = answer.indexOf("\r\n");
    const QList<QByteArray> statusLine = answer.left(lineEnd).split(' ');
    // The status is the second word: "HTTP/1.1 403 Forbidden" gives 403.
    if (answer.startsWith("HTTP/1.1 ") && statusLine.size() >= 2)
        reply.status = statusLine[1].toInt();
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    if (headEnd >= 0)
        reply.body = answer.mid(headEnd + 4);
    return reply;
}

RawReply rawGet(quint16 port, const QByteArray& target)
{
    return rawRequest(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}
