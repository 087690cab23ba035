#pragma once

#include "WebLimits.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QWebSocket;

// The linked browsers. Each change gets the next sequence number. Changes go to every viewer
// together, as one JSON array: those of one pass of the event loop, and at most one frame per
// screen refresh, so a burst of lines costs one frame per viewer and not one per line. A viewer
// whose unsent bytes pass the bound is dropped, so a stalled one never holds up the others or
// grows the display's memory.
class ViewerHub : public QObject
{
    Q_OBJECT
public:
    explicit ViewerHub(const WebLimits& limits, QObject* parent = nullptr);
    ~ViewerHub() override;

    // Takes the socket; sends it the snapshot made by the function, with the current number.
    void add(std::unique_ptr<QWebSocket> socket, const std::function<QJsonObject()>& snapshot);
    void broadcast(QJsonObject message);
    int count() const { return int(m_viewers.size()); }
    qint64 sequence() const { return m_sequence; }
    void closeAll();

signals:
    void viewerCountChanged(int count);
    void viewerDropped();

private:
    bool send(QWebSocket* viewer, const QString& text);
    void remove(QWebSocket* viewer);
    void flush();

    WebLimits m_limits;
    QList<QWebSocket*> m_viewers;
    qint64 m_sequence = 0;
    QByteArray m_pending; // the changes not yet sent, each a JSON object, comma-separated
    QTimer m_flushTimer;
    QElapsedTimer m_sinceFlush;
};
