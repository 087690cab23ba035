#include "DisplayApplication.h"
#include "Tf_anz.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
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
