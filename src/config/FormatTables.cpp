/*
 * Defines the fields of the three format tables, builds each table from them in a fixed order, and
 * provides the default first row and the reading of alignment values.
 */
#include "FormatTables.h"

namespace {

using Type = FormatField::Type;

// Text lengths cap what setValue keeps; six fits the longest alignment name.
const FormatField fSchriftname{Field::schriftname, Type::Text, 100};
const FormatField fSchriftgroesse{Field::schriftgroesse, Type::Integer, 0};
const FormatField fFarbe{Field::farbe, Type::Text, 7};
const FormatField fFett{Field::fett, Type::Truth, 0};
const FormatField fAusrichtung{Field::ausrichtung, Type::Text, 6};
const FormatField fAnzahlzeichen{Field::anzahlzeichen, Type::Integer, 0};
const FormatField fSpalte{Field::spalte, Type::Text, 1024};
const FormatField fText{Field::text, Type::Text, 1024};

constexpr int firstRowSize = 24;
constexpr int firstRowCharacters = 10;

} // namespace

FormatTableModel* makeSpaltenTable(QObject* parent)
{
    // The field order here is the column order of the table.
    return new FormatTableModel(
        {fSchriftname, fSchriftgroesse, fFarbe, fFett, fAusrichtung, fAnzahlzeichen, fSpalte}, parent);
}

FormatTableModel* makeUeberschriftTable(QObject* parent)
{
    return new FormatTableModel({fSchriftname, fSchriftgroesse, fFarbe, fFett, fSpalte, fText}, parent);
}

FormatTableModel* makeSnrInfoTable(QObject* parent)
{
    return new FormatTableModel({fSchriftname, fSchriftgroesse, fFarbe, fFett, fSpalte}, parent);
}

void fillFirstRow(FormatTableModel& table, int row, const QString& fontName)
{
    table.setValue(row, Field::schriftname, fontName);
    table.setValue(row, Field::schriftgroesse, firstRowSize);
    table.setValue(row, Field::farbe, QStringLiteral("#FFFFFF"));
    table.setValue(row, Field::fett, false);
    // Alignment and character count are set only in tables that have them; the first alignment
    // name is left.
    if (table.hasField(Field::ausrichtung))
        table.setValue(row, Field::ausrichtung, alignmentNames.first());
    if (table.hasField(Field::anzahlzeichen))
        table.setValue(row, Field::anzahlzeichen, firstRowCharacters);
}

QString readAlignment(const QString& value)
{
    // Only the first letter counts: "Mitte" and "m" give centre, "RECHTS" gives right, and
    // "zentriert" gives left.
    const QString folded = value.toLower();
    if (folded.startsWith(QLatin1Char('m')))
        return alignmentNames[1];
    if (folded.startsWith(QLatin1Char('r')))
        return alignmentNames[2];
    return alignmentNames[0];
}
