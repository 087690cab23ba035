#include "GuardedTcpServer.h"

#include <QTcpSocket>
#include <QWebSocket>

GuardedTcpServer::GuardedTcpServer(int maxConnections, qint64 maxUnreadBytes, QObject* parent)
    : QTcpServer(parent), m_maxConnections(maxConnections), m_maxUnreadBytes(maxUnreadBytes)
{
}

int GuardedTcpServer::openConnections()
{
    m_connections.removeIf([](const QPointer<QTcpSocket>& socket) { return socket.isNull(); });
    return int(m_connections.size());
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (openConnections() >= m_maxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_connections.append(socket);
    // Connected before the HTTP server's own slot, so an oversized request is cut off before
    // it is parsed or buffered further.
    connect(socket, &QTcpSocket::readyRead, socket, [socket, limit = m_maxUnreadBytes] {
        if (socket->bytesAvailable() > limit)
            socket->abort();
    });
    addPendingConnection(socket);
}

void GuardedTcpServer::releaseWithWebSocket(const QWebSocket* webSocket)
{
    // The pair is found by the two ends of its connection, which no other open connection of
    // this listening socket shares.
    for (const QPointer<QTcpSocket>& socket : std::as_const(m_connections)) {
        if (socket && socket->peerPort() == webSocket->peerPort() &&
            socket->peerAddress() == webSocket->peerAddress() &&
            socket->localPort() == webSocket->localPort()) {
            connect(webSocket, &QObject::destroyed, socket, &QObject::deleteLater);
            return;
        }
    }
}
