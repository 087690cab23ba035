/*
 * Runs a WebServer in a thread of its own against a private copy of the display's line list. The
 * constructor copies the list, moves the copy to the thread and creates the server there, then
 * forwards each change of the source list to the copy as a queued call, so the copy replays the
 * same edits on the server's thread. The destructor deletes the server and the copy on that thread
 * before stopping it.
 */
#include "WebView.h"

#include "LineList.h"
#include "WebServer.h"

namespace {

void copyList(const LineList& from, LineList& to)
{
    to.setLayout(from.layout());
    const std::deque<ListLine>& lines = from.lines();
    // The lines are replayed from the back of the deque to the front.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        to.insertLine(*line);
    to.setLogoShown(from.logoShown());
}

} // namespace

WebView::WebView(const LineList* list, const QString& accessCode, const WebLimits& limits, QObject* parent)
    : QObject(parent)
{
    m_copy = new LineList;
    copyList(*list, *m_copy);
    // Moved before the thread starts, so every later call on the copy runs there.
    m_copy->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("zb-web"));
    m_thread.start();
    // Made in its thread, so that its sockets and timers belong there from the start.
    QMetaObject::invokeMethod(
        m_copy, [this, accessCode, limits] { m_server = new WebServer(m_copy, accessCode, limits); },
        Qt::BlockingQueuedConnection);
    // Direct, so m_viewerCount is written on the web thread as the signal fires.
    connect(
        m_server, &WebServer::viewerCountChanged, this, [this](int count) { m_viewerCount = count; },
        Qt::DirectConnection);
    // These cross threads, so WebView's own signals are emitted on WebView's thread.
    connect(m_server, &WebServer::viewerCountChanged, this, &WebView::viewerCountChanged);
    connect(m_server, &WebServer::viewerDropped, this, &WebView::viewerDropped);

    LineList* copy = m_copy;
    connect(list, &LineList::layoutChanged, this,
            [this, list, copy] { post([copy, layout = list->layout()] { copy->setLayout(layout); }); });
    connect(list, &LineList::lineInserted, this,
            [this, copy](const ListLine& line) { post([copy, line] { copy->insertLine(line); }); });
    // A trim replays trimToLimit on the copy instead of carrying the count.
    connect(list, &LineList::linesTrimmed, this, [this, copy] { post([copy] { copy->trimToLimit(); }); });
    connect(list, &LineList::cleared, this, [this, copy] { post([copy] { copy->clear(); }); });
    connect(list, &LineList::logoShownChanged, this,
            [this, copy](bool shown) { post([copy, shown] { copy->setLogoShown(shown); }); });
}

WebView::~WebView()
{
    QMetaObject::invokeMethod(
        m_copy,
        [this] {
            // The server goes first since it holds a pointer to the copy; both die on their own
            // thread.
            delete m_server;
            delete m_copy;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

template <typename Function> void WebView::post(Function&& function)
{
    // Queued calls run in the order posted, so the copy sees the source's edits in order.
    QMetaObject::invokeMethod(m_copy, std::forward<Function>(function), Qt::QueuedConnection);
}

bool WebView::listen(quint16 port, const QHostAddress& address, QString* error)
{
    bool listening = false;
    QString reason;
    QMetaObject::invokeMethod(
        m_copy,
        [&] {
            // listening and reason are captured by reference, which works because the call blocks
            // until the lambda has run.
            listening = m_server->listen(port, address, &reason);
            // The port is read once here; it stays 0 when listening failed.
            m_port = listening ? m_server->port() : 0;
        },
        Qt::BlockingQueuedConnection);
    if (!listening && error)
        *error = reason;
    return listening;
}
