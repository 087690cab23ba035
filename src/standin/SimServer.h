#pragma once

#include "CallParams.h"
#include "DetectionClock.h"
#include "RaceEvent.h"
#include "RaceProgress.h"
#include "SesConnection.h"
#include "SimConfig.h"
#include "Trigger.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>

// The stand-in timing application without its socket: answers each call of a client, keeps the
// connection state, the open event and the triggers, and produces detections. Whatever must
// reach a client outside an answer (trigger events, a broken connection) leaves through
// eventForClient.
class SimServer : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        bool ok = true;
        QJsonValue result;
        QString error;
    };

    SimServer(QList<RaceEvent> events, const SimConfig& config, QObject* parent = nullptr);

    void clientConnected(ClientId client);
    // Drops the client's triggers.
    void clientGone(ClientId client);
    Answer call(ClientId client, const QString& method, const QJsonArray& params);

    // Simulated detections run from here on (unless paused or at rate 0).
    void startSimulation();
    // Sends one detection to every trigger; returns the number of events sent.
    int detect(const Participant& participant, int result);

    int eventCount() const { return int(m_events.size()); }
    int triggerCount() const { return int(m_triggers.size()); }
    qint64 sentCount() const { return m_sent; }
    qint64 detectionCount() const { return m_detections; }
    // Detections that reached more than one trigger: a client that registered twice sees them twice.
    qint64 multiTriggerDetections() const { return m_multiTriggerDetections; }
    const RaceEvent* openEvent() const;

signals:
    void eventForClient(ClientId client, const QByteArray& line);
    void logMessage(const QString& line);
    // Sim.Quit was answered; the program should end.
    void quitRequested();

private:
    using Method = QJsonValue (SimServer::*)(ClientId, const CallParams&);
    static const QHash<QString, Method>& methods();

    void requireConnection() const;
    const RaceEvent& requireOpenEvent() const;
    int resultOf(const Participant& p) const;
    void recordCall(const QString& method, const QJsonArray& params);
    void tick();
    void logSummary();

    QJsonValue connectionName(ClientId, const CallParams&);
    QJsonValue connectionState(ClientId, const CallParams&);
    QJsonValue connectSes(ClientId, const CallParams&);
    QJsonValue login(ClientId, const CallParams&);
    QJsonValue listEvents(ClientId, const CallParams&);
    QJsonValue openFileByGuid(ClientId, const CallParams&);
    QJsonValue addTrigger(ClientId, const CallParams&);
    QJsonValue removeTriggers(ClientId, const CallParams&);
    QJsonValue closeConnection(ClientId, const CallParams&);
    QJsonValue queryData(ClientId, const CallParams&);
    QJsonValue participantFields(ClientId, const CallParams&);
    QJsonValue languageCreate(ClientId, const CallParams&);
    QJsonValue setLanguage(ClientId, const CallParams&);
    QJsonValue translateFields(ClientId, const CallParams&);
    QJsonValue simInject(ClientId, const CallParams&);
    QJsonValue simInjectText(ClientId, const CallParams&);
    QJsonValue simBreak(ClientId, const CallParams&);
    QJsonValue simSetState(ClientId, const CallParams&);
    QJsonValue simSetRate(ClientId, const CallParams&);
    QJsonValue simPause(ClientId, const CallParams&);
    QJsonValue simResume(ClientId, const CallParams&);
    QJsonValue simCalls(ClientId, const CallParams&);
    QJsonValue simTriggers(ClientId, const CallParams&);
    QJsonValue simSent(ClientId, const CallParams&);
    QJsonValue simQuit(ClientId, const CallParams&);

    QList<RaceEvent> m_events;
    qsizetype m_open = -1;
    QHash<int, int> m_lastResult; // start number -> result of its last detection in the open event
    SesConnection m_link;
    QString m_connectionName;
    QSet<ClientId> m_clients;
    QList<Trigger> m_triggers;
    qint32 m_nextTriggerId = 1;
    QHash<qint64, QString> m_languages; // handle -> language
    qint64 m_nextLanguage = 1;
    struct RecordedCall
    {
        QJsonObject call;
        qsizetype bytes = 0;
    };
    QList<RecordedCall> m_calls;
    qsizetype m_callBytes = 0;

    QRandomGenerator m_rng;
    DetectionClock m_clock;
    RaceProgress m_progress;      // of the open event
    qsizetype m_progressFor = -1; // the event m_progress belongs to
    QElapsedTimer m_elapsed;
    QTimer m_tickTimer;
    QTimer m_summaryTimer;
    bool m_paused = false;
    qint64 m_sent = 0;
    qint64 m_detections = 0;
    qint64 m_multiTriggerDetections = 0;
    qint64 m_detectionsSinceSummary = 0;
    qint64 m_sentSinceSummary = 0;
};
