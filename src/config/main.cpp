#include "ConfigStyle.h"
#include "Tf_root.h"

#include <GermanQtTexts.h>
#include <QApplication>

int main(int argc, char** argv)
{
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
