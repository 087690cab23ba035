/*
 * Turns the "InfoZeile" text into the translated field list and gives one test value per column.
 * "InsertResult," is put before the info line, so item 0 of the split list is the result number
 * and columns start at item 1. Every step is reported on the status line in silver.
 */
#include "FieldSetup.h"

#include "LayoutArithmetic.h"

#include <FieldList.h>
#include <algorithm>

FieldSetup buildFieldList(const QString& infoZeile, const FieldTranslator& translate,
                          const StatusSink& status)
{
    FieldSetup setup;
    setup.InfoZeileFelder = translate(QStringLiteral("InsertResult,") + infoZeile);
    status(QStringLiteral("InfoZeileFelder Übersetzung->") + setup.InfoZeileFelder, StatusColor::silver);
    SetDelimitedTextStrict(setup.InfoZeileFelder, setup.FelderListe);
    // Example: "InsertResult,Name,Zeit" splits into 3 items, giving 2 columns. A single item gives
    // 0, which is raised to 1, and the upper bound of 255 keeps the quint8 from wrapping.
    setup.AnzahlSpalten = quint8(std::clamp<qsizetype>(setup.FelderListe.size() - 1, 1, 255));
    status(QStringLiteral("InfoZeileFelder Anzahl->") + QString::number(setup.AnzahlSpalten),
           StatusColor::silver);
    for (const QString& item : std::as_const(setup.FelderListe))
        status(item, StatusColor::silver);
    return setup;
}

QStringList buildTestValues(const QStringList& felderListe, const ColumnFormatList& formats,
                            const StatusSink& status)
{
    QStringList values;
    // Starts at 1 because item 0 is no column.
    for (qsizetype c = 1; c < felderListe.size(); ++c) {
        if (const SF* format = formats.find(qint32(c))) {
            values.append(ColumnWidthText(format->anzahlzeichen).trimmed());
        } else {
            status(QStringLiteral("zum Feld ") + felderListe[c] + QStringLiteral(" (") + QString::number(c) +
                       QStringLiteral(") gibt es keine Angaben!"),
                   StatusColor::silver);
            // Appending a value here too keeps values[c - 1] matched to column c.
            values.append(QStringLiteral("Fehler"));
        }
    }
    return values;
}
