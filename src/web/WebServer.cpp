/*
 * Puts a QHttpServer on top of a GuardedTcpServer and a ViewerHub around one LineList. Plain
 * requests match no route and reach the missing handler, which asks PageRoutes for a reply and
 * writes it with fixed headers; upgrades that pass LiveRule become viewers through acceptViewer.
 * Each list signal becomes a ListMessages change broadcast by the hub, and a layout change also
 * refreshes the served fonts and logo file. Only after listen() succeeds is the HTTP server bound
 * to the guarded socket.
 */
#include "WebServer.h"

#include "AccessCode.h"
#include "GuardedTcpServer.h"
#include "LineList.h"
#include "ListMessages.h"
#include "LiveRule.h"
#include "ViewerHub.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QWebSocket>

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    // Any other method is named OTHER, which PageRoutes answers with 405 once the code matches.
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    default:
        return "OTHER";
    }
}

// The answer as QHttpServerResponse would write it; without the body for HEAD, whose answer
// has the head a GET would get and nothing after it.
void writeReply(const PageReply& reply, bool withBody, QHttpServerResponder&& responder)
{
    // The status is cast directly; PageReply holds only 200, 403, 404 or 405.
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    responder.writeHeader("Content-Type", reply.mimeType);
    // The code travels in the address: keep it out of caches and other sites' referrers.
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Content-Security-Policy",
                          "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
                          "font-src 'self'; connect-src 'self' ws: wss:; base-uri 'none'; "
                          "form-action 'none'; frame-ancestors 'self'");
    // Content-Length is the full body's size even for HEAD, as a GET would send.
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(withBody ? reply.body : QByteArray());
}

} // namespace

WebServer::WebServer(const LineList* list, const QString& accessCode, const WebLimits& limits,
                     QObject* parent)
    : QObject(parent), m_list(list), m_code(accessCode), m_limits(limits), m_http(new QHttpServer(this)),
      m_tcp(new GuardedTcpServer(limits.maxConnections, limits.maxRequestBytes, this)),
      m_hub(new ViewerHub(limits, this))
{
    // Set before layoutChanged() fills the fonts and logo file; that first broadcast reaches no
    // viewer but still takes sequence number 1.
    m_routes.setAccessCode(m_code);
    layoutChanged();

    m_http->setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        const QByteArray method = methodName(request.method());
        // The code is read from the address's query, not from a header.
        const PageReply reply = m_routes.reply(method, request.url().path(), accessCodeOf(request.url()));
        writeReply(reply, method != "HEAD", std::move(responder));
    });
    // The handler writes nothing, so Qt goes on with the handshake on the same socket.
    m_http->route<LiveRule>(&m_code, QStringLiteral("/live"), [](QHttpServerResponder&&) {});
    // One signal may stand for several upgrades, so all pending ones are taken.
    connect(m_http, &QHttpServer::newWebSocketConnection, this, [this] {
        while (m_http->hasPendingWebSocketConnections())
            acceptViewer(m_http->nextPendingWebSocketConnection());
    });

    // Each list change becomes one broadcast; the hub joins them into frames.
    connect(m_list, &LineList::layoutChanged, this, &WebServer::layoutChanged);
    connect(m_list, &LineList::lineInserted, this,
            [this](const ListLine& line) { m_hub->broadcast(ListMessages::inserted(line)); });
    connect(m_list, &LineList::linesTrimmed, this,
            [this](int remaining) { m_hub->broadcast(ListMessages::trimmed(remaining)); });
    connect(m_list, &LineList::cleared, this, [this] { m_hub->broadcast(ListMessages::cleared()); });
    connect(m_list, &LineList::logoShownChanged, this,
            [this](bool shown) { m_hub->broadcast(ListMessages::logo(shown)); });
    connect(m_hub, &ViewerHub::viewerCountChanged, this, &WebServer::viewerCountChanged);
    connect(m_hub, &ViewerHub::viewerDropped, this, &WebServer::viewerDropped);
}

WebServer::~WebServer()
{
    // Viewers are closed while the hub and their sockets still exist.
    m_hub->closeAll();
}

bool WebServer::listen(quint16 port, const QHostAddress& address, QString* error)
{
    // The guarded server does the listening, and only a listening one is bound, so every
    // connection passes through its caps.
    if (!m_tcp->listen(address, port)) {
        if (error)
            *error = m_tcp->errorString();
        return false;
    }
    m_http->bind(m_tcp);
    return true;
}

quint16 WebServer::port() const
{
    return m_tcp->serverPort();
}

int WebServer::viewerCount() const
{
    return m_hub->count();
}

void WebServer::acceptViewer(std::unique_ptr<QWebSocket> socket)
{
    // The rule let only the right path and code through; checked once more on what Qt handed
    // over, so a change in how Qt routes upgrades cannot open the list.
    m_tcp->releaseWithWebSocket(socket.get());
    const QUrl url = socket->requestUrl();
    if (url.path() != u"/live" || !accessCodeMatches(accessCodeOf(url), m_code)) {
        QWebSocket* rejected = socket.release();
        // Parented to the server so it is cleaned up with it if the deferred delete has not yet
        // run.
        rejected->setParent(this);
        rejected->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("forbidden"));
        rejected->deleteLater();
        return;
    }
    // The snapshot is built only when add() calls it, after the flush, from the current list and
    // fonts.
    m_hub->add(std::move(socket), [this] { return ListMessages::snapshot(*m_list, m_fonts); });
}

void WebServer::layoutChanged()
{
    // Fonts are worked out before the broadcast, so the indexes in the message match what the
    // routes serve.
    m_fonts = fontsForLayout(m_list->layout());
    m_routes.setFonts(m_fonts);
    m_routes.setLogoFile(m_list->layout().logoFile);
    m_hub->broadcast(ListMessages::layoutChanged(*m_list, m_fonts));
}
