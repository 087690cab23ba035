/*
 * Serves clients over a local socket. accept checks each peer's user id, registers it under a
 * fresh ClientId in two hashes (socket to client state, id to socket) and tells SimServer.
 * readFrom feeds incoming bytes to that client's RequestReader and answers each request through
 * SimServer::call. Events SimServer emits for a client arrive in sendToClient. Every write passes
 * through send, which enforces the queue limit, and drop undoes the registration when a socket
 * disconnects or is cut off.
 */
#include "AutomationEndpoint.h"

#include "PeerUser.h"
#include "SimServer.h"

#include <QLocalSocket>
#include <unistd.h>

namespace {

// A client that stops reading while events keep coming is cut off rather than buffered forever.
constexpr qint64 kMaxQueuedBytes = 64 * 1024 * 1024;

} // namespace

AutomationEndpoint::AutomationEndpoint(SimServer& server, QObject* parent) : QObject(parent), m_server(server)
{
    // UserAccessOption restricts the socket file to the current user.
    m_listener.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_listener, &QLocalServer::newConnection, this, &AutomationEndpoint::accept);
    connect(&m_server, &SimServer::eventForClient, this, &AutomationEndpoint::sendToClient);
}

AutomationEndpoint::~AutomationEndpoint()
{
    // Cutting the connections first means deleting a socket cannot call back into drop, and so
    // into SimServer, during destruction.
    for (QLocalSocket* socket : m_clients.keys()) {
        socket->disconnect(this);
        delete socket;
    }
}

bool AutomationEndpoint::listen(const QString& path, QString* error)
{
    QLocalServer::removeServer(path);
    if (m_listener.listen(path))
        return true;
    *error = m_listener.errorString();
    return false;
}

void AutomationEndpoint::flush()
{
    for (QLocalSocket* socket : m_clients.keys()) {
        if (socket->state() == QLocalSocket::ConnectedState)
            socket->waitForBytesWritten(1000);
    }
}

void AutomationEndpoint::accept()
{
    // Loops because one newConnection signal can stand for several pending connections.
    while (QLocalSocket* socket = m_listener.nextPendingConnection()) {
        // The socket file is already the user's alone; the peer's own id is checked as well.
        const auto uid = peerUserId(socket->socketDescriptor());
        if (!uid || *uid != uint(getuid())) {
            emit m_server.logMessage(QStringLiteral("Verbindung abgewiesen: Benutzer %1 ist nicht der eigene")
                                         .arg(uid ? QString::number(*uid) : QStringLiteral("unbekannt")));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Ids count up from 1 and are not reused while the endpoint lives.
        const ClientId id = m_nextId++;
        m_clients.insert(socket, Client{id, RequestReader()});
        m_sockets.insert(id, socket);
        m_server.clientConnected(id);
        emit m_server.logMessage(QStringLiteral("Client %1 verbunden").arg(id));
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        // Bytes that arrived before readyRead was connected would otherwise wait until more data
        // came.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void AutomationEndpoint::readFrom(QLocalSocket* socket)
{
    auto it = m_clients.find(socket);
    if (it == m_clients.end())
        return;
    const ClientId id = it->id;
    // An item without a request carries a ready-made error answer. failed is read before the loop
    // because calls below may drop the client and invalidate `it`.
    const QList<RequestReader::Item> items = it->reader.feed(socket->readAll());
    const bool failed = it->reader.failed();
    for (const RequestReader::Item& item : items) {
        if (!item.request) {
            send(socket, item.errorAnswer);
            continue;
        }
        const SimServer::Answer answer = m_server.call(id, item.request->method, item.request->params);
        if (!m_clients.contains(socket)) // dropped while the call ran
            return;
        send(socket, answer.ok ? encodeResult(item.request->id, answer.result)
                               : encodeError(item.request->id, answer.error));
    }
    // A failed reader (request too long) still gets its answers first; the socket is then flushed
    // and closed gracefully, so drop runs from the disconnected signal.
    if (failed && m_clients.contains(socket)) {
        emit m_server.logMessage(QStringLiteral("Client %1: Anfrage zu lang, Verbindung getrennt").arg(id));
        socket->flush();
        socket->disconnectFromServer();
    }
}

void AutomationEndpoint::drop(QLocalSocket* socket)
{
    const auto it = m_clients.find(socket);
    if (it == m_clients.end())
        return;
    const ClientId id = it->id;
    m_clients.erase(it);
    m_sockets.remove(id);
    m_server.clientGone(id);
    emit m_server.logMessage(QStringLiteral("Client %1 getrennt").arg(id));
    socket->deleteLater();
}

void AutomationEndpoint::send(QLocalSocket* socket, const QByteArray& line)
{
    if (socket->state() != QLocalSocket::ConnectedState)
        return;
    // More than 64 MiB still queued: the client is aborted and dropped at once and this line is
    // discarded.
    if (socket->bytesToWrite() > kMaxQueuedBytes) {
        emit m_server.logMessage(QStringLiteral("Client %1 liest nicht mehr: Verbindung getrennt")
                                     .arg(m_clients.value(socket).id));
        socket->abort();
        drop(socket);
        return;
    }
    socket->write(line);
}

void AutomationEndpoint::sendToClient(ClientId client, const QByteArray& line)
{
    // Ids that are unknown or already dropped map to null, so their events are discarded.
    if (QLocalSocket* socket = m_sockets.value(client))
        send(socket, line);
}
