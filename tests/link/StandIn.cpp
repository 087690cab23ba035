/*
 * Starts chronovis-sim as a child process, with stdout discarded and stderr sent to a file under
 * XDG_RUNTIME_DIR, then polls a control call until the simulator answers. control, calls and
 * quitRunning each open a fresh AutomationClient for one call, so they reach whatever simulator
 * answers, not only the one this object started. The destructor asks the simulator to quit and
 * kills the child if it has not finished within three seconds.
 */
#include "StandIn.h"

#include "AutomationClient.h"
#include "CVError.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonObject>
#include <QThread>
#include <stdexcept>

QString StandIn::program()
{
    return QStringLiteral(ZB_BIN_DIR "/chronovis-sim");
}

StandIn::StandIn(const QStringList& arguments)
    : m_errorFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/chronovis-sim.err"))
{
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(m_errorFile);
    m_process.start(program(), arguments);
    if (!m_process.waitForStarted())
        throw std::runtime_error("chronovis-sim does not start: " + m_process.errorString().toStdString());
    // Each failed Sim.Triggers call is retried every 20 ms for up to 10 s; a child that has
    // already exited ends the wait at once, and its error output goes into the exception.
    const QDeadlineTimer deadline(10000);
    for (;;) {
        try {
            control(QStringLiteral("Sim.Triggers"));
            return;
        } catch (const CVError&) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                throw std::runtime_error("chronovis-sim does not answer: " + errorOutput().toStdString());
            QThread::msleep(20);
        }
    }
}

StandIn::~StandIn()
{
    quitRunning();
    if (!m_process.waitForFinished(3000))
        kill();
}

void StandIn::kill()
{
    m_process.kill();
    m_process.waitForFinished(3000);
}

QByteArray StandIn::errorOutput() const
{
    QFile file(m_errorFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonValue StandIn::control(const QString& method, const QJsonArray& params)
{
    AutomationClient client;
    client.setServerProgram(QStringLiteral("/nonexistent/chronovis-sim"));
    client.setCallTimeoutMs(5000);
    return client.call(method, params);
}

QList<QJsonArray> StandIn::calls(const QString& method)
{
    QList<QJsonArray> found;
    for (const QJsonValue& call : control(QStringLiteral("Sim.Calls")).toArray()) {
        if (call.toObject().value("method").toString() == method)
            found.append(call.toObject().value("params").toArray());
    }
    return found;
}

void StandIn::quitRunning()
{
    // A CVError here means no simulator answered, which counts as already ended.
    try {
        control(QStringLiteral("Sim.Quit"));
    } catch (const CVError&) {
        // nothing running
    }
}
