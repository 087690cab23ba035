#include "ConfigStyle.h"
#include "Tf_root.h"

#include <GermanQtTexts.h>
#include <ProgramInfo.h>
#include <QApplication>

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = answerInfoOptions(
            argc, argv,
            {"ZielblickConfig",
             "Einstellungen der Detektionsanzeige Zielblick: Verbindung, Darstellung, Spalten\n"
             "und Startnummern Info. Gespeichert wird mit \"speichern + schliessen\"."}))
        return *answered;
    QApplication app(argc, argv);
    // The application title; message boxes carry it. Set as the name, not the display name, so
    // that window titles stay exactly as the window sets them.
    QApplication::setApplicationName(QStringLiteral("Chronovis Detektion"));
    installGermanQtTexts();
    QApplication::setStyle(new ConfigStyle);
    Tf_root window;
    window.show();
    return app.exec();
}
