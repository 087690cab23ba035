/*
 * Runs a scripted automation server on a thread of its own. The constructor moves the worker to
 * that thread, starts it and waits until listen() has bound the socket, so clients can connect as
 * soon as the constructor returns. Each accepted socket gets a line buffer; every complete line is
 * parsed and answered with the lines Reply returns, and kCloseLine disconnects instead. send(),
 * connectionCount() and the destructor reach the worker from the test thread.
 */
#include "FakeServer.h"

#include "AutomationSocketPath.h"
#include "WireLineBuffer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <atomic>

class FakeServerWorker : public QObject
{
public:
    explicit FakeServerWorker(FakeServer::Reply reply) : m_reply(std::move(reply)) {}

    void listen()
    {
        m_server = new QLocalServer(this);
        // Removes a socket left at the path, which would otherwise stop listen() from binding.
        QLocalServer::removeServer(automationSocketPath());
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        m_server->listen(automationSocketPath());
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                ++m_connections;
                auto* buffer = new WireLineBuffer;
                connect(socket, &QLocalSocket::readyRead, this,
                        [this, socket, buffer] { serve(socket, *buffer); });
                // The buffer lives as long as the socket: a write inside serve() may close it.
                connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
                // deleteLater destroys the socket, and its destroyed signal then frees the buffer.
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void send(const QByteArrayList& lines)
    {
        // Accepted sockets are children of the server until deleted, so this reaches every
        // connected client.
        for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>())
            write(socket, lines);
    }

    // Atomic because the worker thread increments it while connectionCount() reads it from the
    // test thread.
    std::atomic<int> m_connections{0};

private:
    void serve(QLocalSocket* socket, WireLineBuffer& buffer)
    {
        buffer.append(socket->readAll());
        while (const auto line = buffer.takeLine()) {
            const auto request = parseWireLine(*line);
            // Lines that do not parse get no answer; once the connection is closed, the lines
            // still in the buffer are dropped.
            if (request && !write(socket, m_reply(*request)))
                return;
        }
    }

    bool write(QLocalSocket* socket, const QByteArrayList& lines)
    {
        for (const QByteArray& line : lines) {
            if (line == FakeServer::kCloseLine) {
                socket->flush();
                socket->disconnectFromServer();
                return false;
            }
            // Adds a missing newline, so every reply line reaches the client as one wire line.
            socket->write(line.endsWith('\n') ? line : line + '\n');
        }
        socket->flush();
        return true;
    }

    FakeServer::Reply m_reply;
    QLocalServer* m_server = nullptr;
};

FakeServer::FakeServer(Reply reply)
{
    m_worker = new FakeServerWorker(std::move(reply));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(m_worker, &FakeServerWorker::listen, Qt::BlockingQueuedConnection);
}

FakeServer::~FakeServer()
{
    // Gone for good, as a server process that ends: every connection closes.
    QMetaObject::invokeMethod(
        m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FakeServer::send(const QByteArrayList& lines)
{
    QMetaObject::invokeMethod(
        m_worker, [this, lines] { m_worker->send(lines); }, Qt::BlockingQueuedConnection);
}

int FakeServer::connectionCount() const
{
    return m_worker->m_connections.load();
}
