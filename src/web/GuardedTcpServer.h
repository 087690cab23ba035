#pragma once

#include <QList>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;
class QWebSocket;

// A listening socket that caps how many connections are open at once and how much unread data
// one connection may pile up; the HTTP server and the viewers work on the sockets it accepts.
class GuardedTcpServer : public QTcpServer
{
    Q_OBJECT
public:
    GuardedTcpServer(int maxConnections, qint64 maxUnreadBytes, QObject* parent = nullptr);

    int openConnections();

    // A WebSocket made from one of this server's connections uses that connection but does not
    // own it: the connection is closed and counted free only after the WebSocket is gone.
    void releaseWithWebSocket(const QWebSocket* webSocket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int m_maxConnections;
    qint64 m_maxUnreadBytes;
    // Counted by the objects themselves: the HTTP server cuts every signal of a connection it
    // hands to a WebSocket, so a count kept by signals would never go down for viewers.
    QList<QPointer<QTcpSocket>> m_connections;
};
