#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class AutomationClient;

// A private chronovis-sim for one test program: its own runtime folder (so that it never meets a
// stand-in somebody else runs), the given events, and no detections of its own. Sets
// XDG_RUNTIME_DIR for this process, so every automation client created afterwards talks to it.
class PanelsStandIn
{
public:
    PanelsStandIn();
    ~PanelsStandIn();

    // Starts the stand-in from `binDir` with `eventFileJson` as its event store; false and
    // `error` when it does not answer within a few seconds.
    bool start(const QString& binDir, const QByteArray& eventFileJson, QString* error);
    // A control call (Sim.Inject, Sim.InjectText, Sim.Triggers, ...); throws CVError.
    QJsonValue call(const QString& method, const QJsonArray& params = {});
    void stop();
    qint64 processId() const { return m_process.processId(); }

private:
    QTemporaryDir m_runtime;
    QProcess m_process;
    std::unique_ptr<AutomationClient> m_control;
};

// A small event with a start and a finish result, for the end-to-end runs.
QByteArray panelsDemoEventFile(int extraParticipants = 0);
