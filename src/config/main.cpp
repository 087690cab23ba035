#include "ConfigStyle.h"
#include "Tf_root.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Chronovis Detektion"));
    QApplication::setStyle(new ConfigStyle);
    Tf_root window;
    window.show();
    return app.exec();
}
