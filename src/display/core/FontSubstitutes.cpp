#include "FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>

void installFontSubstitutes()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Myriad Pro")))
        QFont::insertSubstitution(QStringLiteral("Myriad Pro"), QStringLiteral("PT Sans"));
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}
