#pragma once

#include "PageRoutes.h"
#include "WebLimits.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>

class GuardedTcpServer;
class LineList;
class QHttpServer;
class QWebSocket;
class ViewerHub;

// Serves the page and its files, and keeps linked browsers up to date with the line list it
// observes in its own thread. Read-only: nothing a browser sends changes anything. The display
// uses it through WebView, which runs it in a thread of its own.
class WebServer : public QObject
{
    Q_OBJECT
public:
    WebServer(const LineList* list, const QString& accessCode, const WebLimits& limits = {},
              QObject* parent = nullptr);
    ~WebServer() override;

    // Listens on the port of every interface (tests pass the loopback address). Port 0 takes a
    // free one. Returns false with a reason when the port cannot be had.
    bool listen(quint16 port, const QHostAddress& address = QHostAddress::Any, QString* error = nullptr);
    quint16 port() const;
    int viewerCount() const;

signals:
    void viewerCountChanged(int count);
    void viewerDropped();

private:
    void acceptViewer(std::unique_ptr<QWebSocket> socket);
    void layoutChanged();

    const LineList* m_list;
    QString m_code;
    WebLimits m_limits;
    PageRoutes m_routes;
    QList<ServedFont> m_fonts;
    QHttpServer* m_http;
    GuardedTcpServer* m_tcp;
    ViewerHub* m_hub;
};
