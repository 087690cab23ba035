#pragma once

#include "WireMessage.h"

#include <QByteArrayList>
#include <QThread>
#include <functional>

class FakeServerWorker;

// A scripted peer for the client's transport tests. It listens at the automation socket path in
// a thread of its own (the client blocks the test's thread during a call) and answers each
// request with the lines `reply` returns: answers, events, garbage, or nothing at all. The
// pseudo-line kCloseLine closes the connection instead.
class FakeServer
{
public:
    using Reply = std::function<QByteArrayList(const WireMessage& request)>;
    static inline const QByteArray kCloseLine = "<close>";

    explicit FakeServer(Reply reply);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    // Sends lines to every connected client, outside any call.
    void send(const QByteArrayList& lines);
    int connectionCount() const;

private:
    QThread m_thread;
    FakeServerWorker* m_worker = nullptr;
};
