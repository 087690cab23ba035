/*
 * Resolves font family names in three ways. It registers substitute families for two names when
 * they are missing, reports which family actually draws a requested one, and strips a bracketed
 * foundry suffix from listed names.
 */
#include "FontNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

void installStandInFonts()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Myriad Pro")))
        QFont::insertSubstitution(QStringLiteral("Myriad Pro"), QStringLiteral("PT Sans"));
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

QString familyInUse(const QString& family)
{
    if (family.isEmpty() || QFontDatabase::hasFamily(family))
        return family;
    return QFontInfo(QFont(family)).family();
}

QString plainFamilyName(const QString& listedName)
{
    // Only a final bracket group is removed; a name that is nothing but such a group comes back
    // unchanged.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\[\\]]*\\]\\s*$"));
    QString name = listedName;
    name.remove(foundry);
    return name.trimmed().isEmpty() ? listedName : name;
}
