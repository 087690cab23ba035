#pragma once

#include "WireLineBuffer.h"
#include "WireMessage.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocalSocket>
#include <QObject>
#include <QQueue>
#include <QString>
#include <optional>

// The transport under TCVApplication: one local socket to the timing application, blocking calls
// with a deadline, and the events of the peer handed out one at a time through the event loop.
class AutomationClient : public QObject
{
    Q_OBJECT
public:
    explicit AutomationClient(QObject* parent = nullptr);
    ~AutomationClient() override;

    // Sends one request and waits for its answer without running an event loop. Connects first
    // when needed (starting the stand-in when nothing answers). Throws CVError on an error answer,
    // a time-out, a lost connection or a protocol violation; the last three drop the connection.
    QJsonValue call(const QString& method, const QJsonArray& params = {});

    bool isConnected() const;
    void setCallTimeoutMs(int ms) { m_callTimeoutMs = ms; }
    void setStartWaitMs(int ms) { m_startWaitMs = ms; }
    void setServerProgram(const QString& program) { m_serverProgram = program; }
    const QString& serverProgram() const { return m_serverProgram; }

signals:
    void triggerArrived(const QString& eventText);
    void connectionBroke();

private:
    struct PendingEvent
    {
        bool broke = false;
        QString text;
    };

    void ensureConnected();
    bool tryConnect(const QString& path, int waitMs);
    bool consumeInput(qint64 awaitedId, std::optional<WireMessage>& answer, QString& why);
    bool takeEvent(const WireMessage& message, QString& why);
    void dropConnection();
    void onReadyRead();
    void onDisconnected();
    void queueEvent(PendingEvent event);
    void scheduleDelivery();
    void deliverNext();

    QLocalSocket m_socket;
    WireLineBuffer m_lines;
    QQueue<PendingEvent> m_events;
    QString m_serverProgram;
    qint64 m_nextId = 0;
    int m_callTimeoutMs = 30000;
    int m_startWaitMs = 10000;
    bool m_linkUp = false; // connected and not yet reported lost
    bool m_inCall = false;
    bool m_delivering = false;
    bool m_deliveryScheduled = false;
};
