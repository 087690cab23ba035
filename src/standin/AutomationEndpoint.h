#pragma once

#include "RequestReader.h"
#include "Trigger.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>

class QLocalSocket;
class SimServer;

// The user-only local socket through which clients reach the stand-in: reads their requests,
// writes the answers and the events SimServer has for them. Connections of other users are
// dropped.
class AutomationEndpoint : public QObject
{
    Q_OBJECT
public:
    explicit AutomationEndpoint(SimServer& server, QObject* parent = nullptr);
    ~AutomationEndpoint() override;

    // Removes a socket file left by a dead instance first; the caller makes sure none is alive.
    bool listen(const QString& path, QString* error);
    // Writes out what is still queued for the clients (before the program ends).
    void flush();

private:
    struct Client
    {
        ClientId id = 0;
        RequestReader reader;
    };

    void accept();
    void readFrom(QLocalSocket* socket);
    void drop(QLocalSocket* socket);
    void send(QLocalSocket* socket, const QByteArray& line);
    void sendToClient(ClientId client, const QByteArray& line);

    SimServer& m_server;
    QLocalServer m_listener;
    QHash<QLocalSocket*, Client> m_clients;
    QHash<ClientId, QLocalSocket*> m_sockets;
    ClientId m_nextId = 1;
};
