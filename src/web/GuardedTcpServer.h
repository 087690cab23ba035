#pragma once

#include <QTcpServer>

// A listening socket that caps how many connections are open at once and how much unread data
// one connection may pile up; the HTTP server and the viewers work on the sockets it accepts.
class GuardedTcpServer : public QTcpServer
{
    Q_OBJECT
public:
    GuardedTcpServer(int maxConnections, qint64 maxUnreadBytes, QObject* parent = nullptr);

    int openConnections() const { return m_open; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int m_maxConnections;
    qint64 m_maxUnreadBytes;
    int m_open = 0;
};
