#pragma once

#include "WebLimits.h"

#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <atomic>

class LineList;
class WebServer;

// The list in any web browser. The server and every linked browser live in a thread of their
// own, with a copy of the list that this object keeps up to date change by change, in order. So
// serving many browsers, or a slow one, never holds up the display's own painting: the display's
// thread only hands each change over.
class WebView : public QObject
{
    Q_OBJECT
public:
    WebView(const LineList* list, const QString& accessCode, const WebLimits& limits = {},
            QObject* parent = nullptr);
    ~WebView() override;

    // Listens on the port of every interface (tests pass the loopback address). Port 0 takes a
    // free one. Returns false with a reason when the port cannot be had.
    bool listen(quint16 port, const QHostAddress& address = QHostAddress::Any, QString* error = nullptr);
    quint16 port() const { return m_port; }
    int viewerCount() const { return m_viewerCount; }

signals:
    void viewerCountChanged(int count);
    void viewerDropped();

private:
    // Runs the function in the server's thread, after every change handed over before it.
    template <typename Function> void post(Function&& function);

    QThread m_thread;
    LineList* m_copy = nullptr;    // lives in m_thread
    WebServer* m_server = nullptr; // lives in m_thread
    quint16 m_port = 0;
    std::atomic<int> m_viewerCount{0};
};
