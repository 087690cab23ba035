#include "DisplayApplication.h"
#include "Tf_anz.h"

#include <ProgramInfo.h>
#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = answerInfoOptions(
            argc, argv,
            {"Zielblick",
             "Detektionsanzeige: zeigt jede Detektion der Zeitmessung als Zeile auf dem ganzen\n"
             "Bildschirm, nach einer Weile ohne Detektion das Logo. Alt+E öffnet die Einstellungen,\n"
             "Alt+D das Protokoll, Alt+T schreibt eine Testzeile. Startet chronovis-sim, wenn keine\n"
             "Zeitmessung läuft."}))
        return *answered;
    QApplication app(argc, argv);
    setUpDisplayApplication();
    Tf_anz window; // creates the info window and the logo window; starts up 100 ms later
    endWithMainWindowOnly(window);
    const int result = app.exec();

    // Compared with the stand-in's count by the soak test.
    std::fprintf(stderr, "Zielblick: %lld lines written, %lld trigger events\n",
                 static_cast<long long>(window.triggerLinesWritten()),
                 static_cast<long long>(window.triggerEventsReceived()));
    return result;
}
