#include "PanelsStandIn.h"

#include "AutomationClient.h"
#include "AutomationSocketPath.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

PanelsStandIn::PanelsStandIn() = default;

PanelsStandIn::~PanelsStandIn()
{
    stop();
}

bool PanelsStandIn::start(const QString& binDir, const QByteArray& eventFileJson, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        stop();
        return false;
    };
    if (!m_runtime.isValid())
        return fail(QStringLiteral("no temporary folder"));
    QFile events(m_runtime.filePath(QStringLiteral("events.json")));
    if (!events.open(QIODevice::WriteOnly) || events.write(eventFileJson) != eventFileJson.size())
        return fail(QStringLiteral("cannot write the event file"));
    events.close();

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    m_process.setProgram(QDir(binDir).filePath(QStringLiteral("chronovis-sim")));
    m_process.setArguments(
        {QStringLiteral("--rate"), QStringLiteral("0"), QStringLiteral("--event-file"), events.fileName()});
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return fail(QStringLiteral("chronovis-sim did not start: ") + m_process.errorString());

    // Wait for the socket before the first call: a client that finds nothing would start a
    // stand-in of its own, with the built-in demo instead of these events.
    const QString socket = automationSocketPath();
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() && m_process.state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket))
        return fail(QStringLiteral("chronovis-sim does not listen at ") + socket);

    m_control = std::make_unique<AutomationClient>();
    m_control->setServerProgram(QDir(binDir).filePath(QStringLiteral("no-second-stand-in")));
    m_control->setStartWaitMs(0);
    try {
        call(QStringLiteral("Sim.Triggers"));
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return true;
}

QJsonValue PanelsStandIn::call(const QString& method, const QJsonArray& params)
{
    return m_control->call(method, params);
}

void PanelsStandIn::stop()
{
    if (m_control && m_process.state() == QProcess::Running) {
        try {
            m_control->call(QStringLiteral("Sim.Quit"));
        } catch (const std::exception&) {
            // It is stopped below either way.
        }
    }
    m_control.reset();
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QByteArray panelsDemoEventFile(int extraParticipants)
{
    QJsonArray participants{
        QJsonObject{{"Bib", 7},
                    {"FirstName", "Anna"},
                    {"LastName", "Berg"},
                    {"Club", "TV Nord"},
                    {"AgeGroup", "W35"},
                    {"Transponder", "4711"},
                    {"Times", QJsonArray{"0:00:00", "0:41:07"}}},
        QJsonObject{{"Bib", 12},
                    {"FirstName", "Ben"},
                    {"LastName", "Cohen"},
                    {"Club", "LG <Süd> & Co"},
                    {"AgeGroup", "M40"},
                    {"Transponder", "815"},
                    {"Times", QJsonArray{"0:00:00", "0:39:55"}}},
    };
    for (int i = 0; i < extraParticipants; ++i)
        participants.append(QJsonObject{{"Bib", 100 + i},
                                        {"FirstName", QStringLiteral("Läuferin %1").arg(i)},
                                        {"LastName", "Muster"},
                                        {"Club", "SV Lauf"},
                                        {"AgeGroup", "W20"},
                                        {"Times", QJsonArray{"0:00:00", "0:45:00"}}});
    const QJsonObject event{{"id", "E2E-1"},
                            {"name", "Stadtlauf Testlauf"},
                            {"type", 2},
                            {"results", QJsonArray{"Start", "Ziel"}},
                            {"participants", participants}};
    return QJsonDocument(QJsonObject{{"events", QJsonArray{event}}}).toJson(QJsonDocument::Compact);
}
