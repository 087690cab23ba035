#include "AutomationEndpoint.h"
#include "AutomationSocketPath.h"
#include "DemoEvents.h"
#include "EventFile.h"
#include "SendCommand.h"
#include "SimOptions.h"
#include "SimServer.h"
#include "StatsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QTimer>
#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int exitCode = 0;
    const auto options = parseSimOptions(app.arguments(), &exitCode);
    if (!options)
        return exitCode;
    const QString path = automationSocketPath();
    // Send mode returns before the events are loaded and the lock is taken, so it works while the
    // running instance holds the lock.
    if (!options->sendMethod.isEmpty())
        return sendControlCall(path, options->sendMethod, options->sendParams);

    const auto log = [](const QString& line) {
        std::fprintf(stderr, "%s %s\n", qUtf8Printable(QDateTime::currentDateTime().toString("HH:mm:ss.zzz")),
                     qUtf8Printable(line));
    };

    QList<RaceEvent> events;
    if (options->eventFile.isEmpty()) {
        events = demoEvents();
    } else {
        QString error;
        const auto loaded = EventFile::load(options->eventFile, &error);
        if (!loaded) {
            std::fprintf(stderr, "chronovis-sim: Veranstaltungsdatei unbrauchbar: %s\n",
                         qUtf8Printable(error));
            // Exit code 2, the same as a usage error.
            return 2;
        }
        events = *loaded;
    }

    // The lock keeps one instance per user; QLockFile takes over a lock whose owner died.
    QLockFile lock(path + QStringLiteral(".lock"));
    // Waits up to 200 ms for the lock before giving up with exit code 1.
    if (!lock.tryLock(200)) {
        std::fprintf(stderr, "chronovis-sim läuft bereits für diesen Benutzer (%s)\n", qUtf8Printable(path));
        return 1;
    }

    SimServer server(std::move(events), options->config);
    AutomationEndpoint endpoint(server);
    QObject::connect(&server, &SimServer::logMessage, log);
    QString error;
    if (!endpoint.listen(path, &error)) {
        std::fprintf(stderr, "chronovis-sim: kann %s nicht öffnen: %s\n", qUtf8Printable(path),
                     qUtf8Printable(error));
        return 1;
    }
    QObject::connect(&server, &SimServer::quitRequested, &app, [&] {
        log(QStringLiteral("Sim.Quit: chronovis-sim endet"));
        // The endpoint is flushed before the event loop is told to end.
        endpoint.flush();
        app.quit();
    });
    log(QStringLiteral("chronovis-sim bereit auf %1 (%2 Veranstaltungen, %3 Detektionen/s)")
            .arg(path)
            .arg(server.eventCount())
            .arg(options->config.rate));
    server.startSimulation();

    std::optional<StatsFile> stats;
    QTimer statsTimer;
    bool statsFailed = false; // said once; the simulation goes on without the file
    // Dereferences stats, so it must only be called after stats has been emplaced.
    const auto writeStats = [&](bool force) {
        QString error;
        // The failure is logged only once; a later success does not reset the flag.
        if (!stats->update(force, &error) && !statsFailed) {
            statsFailed = true;
            log(QStringLiteral("CHRONOVIS_SIM_STATS: kann %1 nicht schreiben: %2")
                    .arg(options->config.statsFile, error));
        }
    };
    if (!options->config.statsFile.isEmpty()) {
        stats.emplace(options->config.statsFile, server);
        writeStats(true);
        statsTimer.setInterval(1000);
        QObject::connect(&statsTimer, &QTimer::timeout, [&] { writeStats(false); });
        statsTimer.start();
    }
    const int result = app.exec();
    // A final forced write records the totals after the event loop has ended.
    if (stats)
        writeStats(true);
    return result;
}
