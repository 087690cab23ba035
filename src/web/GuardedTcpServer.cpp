#include "GuardedTcpServer.h"

#include <QTcpSocket>

GuardedTcpServer::GuardedTcpServer(int maxConnections, qint64 maxUnreadBytes, QObject* parent)
    : QTcpServer(parent), m_maxConnections(maxConnections), m_maxUnreadBytes(maxUnreadBytes)
{
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (m_open >= m_maxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    // Connected before the HTTP server's own slot, so an oversized request is cut off before
    // it is parsed or buffered further.
    connect(socket, &QTcpSocket::readyRead, socket, [socket, limit = m_maxUnreadBytes] {
        if (socket->bytesAvailable() > limit)
            socket->abort();
    });
    addPendingConnection(socket);
}
