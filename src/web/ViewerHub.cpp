/*
 * Holds the linked WebSocket viewers and sends them numbered change messages. add() flushes
 * pending changes, then sends the newcomer a snapshot stamped with the current number. broadcast()
 * numbers each change and appends it to a pending buffer, and a single-shot timer calls flush(),
 * which sends the buffer to every viewer as one JSON array. send() drops a viewer whose queued
 * bytes would pass the bound, and remove() takes viewers out of the list.
 */
#include "ViewerHub.h"

#include <QJsonDocument>
#include <QWebSocket>
#include <algorithm>

ViewerHub::ViewerHub(const WebLimits& limits, QObject* parent) : QObject(parent), m_limits(limits)
{
    // A precise single shot, so the gap since the last frame is kept closely and the timer is
    // armed again only by the next broadcast.
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_flushTimer, &QTimer::timeout, this, &ViewerHub::flush);
}

ViewerHub::~ViewerHub()
{
    closeAll();
}

void ViewerHub::add(std::unique_ptr<QWebSocket> socket, const std::function<QJsonObject()>& snapshot)
{
    QWebSocket* viewer = socket.release();
    viewer->setParent(this);
    // Changes made before this viewer's snapshot must go only to those linked before it.
    flush();
    // The count is checked after the flush, so a refused socket never sees pending changes.
    if (count() >= m_limits.maxViewers) {
        viewer->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("too many viewers"));
        viewer->deleteLater();
        return;
    }
    viewer->setMaxAllowedIncomingFrameSize(m_limits.maxIncomingFrameBytes);
    // Both the frame and the whole-message size use the frame bound.
    viewer->setMaxAllowedIncomingMessageSize(m_limits.maxIncomingFrameBytes);
    connect(viewer, &QWebSocket::disconnected, this, [this, viewer] { remove(viewer); });
    m_viewers.append(viewer);
    QJsonObject message = snapshot();
    // The snapshot carries the number of the last change broadcast, so the page can tell which
    // later arrays follow it.
    message.insert(QStringLiteral("seq"), m_sequence);
    if (send(viewer, QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact))))
        emit viewerCountChanged(count());
}

void ViewerHub::broadcast(QJsonObject message)
{
    // The number goes up even with no viewers, so a later snapshot still shows how many changes
    // the list has had.
    message.insert(QStringLiteral("seq"), ++m_sequence);
    if (m_viewers.isEmpty())
        return;
    if (!m_pending.isEmpty())
        m_pending += ',';
    m_pending += QJsonDocument(message).toJson(QJsonDocument::Compact);
    if (!m_flushTimer.isActive()) {
        // With a 16 ms gap: a flush 5 ms ago makes the timer wait 11 ms; after 30 ms, or with no
        // flush yet, it waits 0 and fires on the next loop pass.
        const qint64 since = m_sinceFlush.isValid() ? m_sinceFlush.elapsed() : m_limits.minFrameGapMs;
        m_flushTimer.start(int(std::max<qint64>(0, m_limits.minFrameGapMs - since)));
    }
}

void ViewerHub::flush()
{
    m_flushTimer.stop();
    if (m_pending.isEmpty())
        return;
    m_sinceFlush.start();
    // Made once for every viewer.
    const QString text = QString::fromUtf8('[' + m_pending + ']');
    m_pending.clear();
    // A copy is walked because send() may remove viewers from the list.
    const QList<QWebSocket*> viewers = m_viewers;
    for (QWebSocket* viewer : viewers)
        send(viewer, text);
}

bool ViewerHub::send(QWebSocket* viewer, const QString& text)
{
    // The new text counts by its UTF-16 length; with a 4 MiB bound, a viewer holding 4 MiB less
    // 100 bytes is dropped by a 200-character message.
    if (viewer->bytesToWrite() + text.size() > m_limits.maxQueuedBytes) {
        remove(viewer);
        // remove() has cut this hub's connections first, so the abort's disconnected signal does
        // not come back to remove().
        viewer->abort();
        emit viewerDropped();
        return false;
    }
    viewer->sendTextMessage(text);
    return true;
}

void ViewerHub::remove(QWebSocket* viewer)
{
    // A viewer not in the list returns at once, so a second call sends no second count.
    if (!m_viewers.removeOne(viewer))
        return;
    viewer->disconnect(this);
    viewer->deleteLater();
    emit viewerCountChanged(count());
}

void ViewerHub::closeAll()
{
    flush();
    const QList<QWebSocket*> viewers = m_viewers;
    for (QWebSocket* viewer : viewers) {
        // Removed before closing, so the close's disconnected signal no longer reaches the hub.
        remove(viewer);
        viewer->close(QWebSocketProtocol::CloseCodeGoingAway);
    }
}
