/*
 * Checks readColumnFormats, which fills a ColumnFormatList from the JSON format text and reports
 * through a StatusSink. It also checks buildFieldList and buildTestValues, which expand the field
 * list and make sample values per column. Recorder gathers every status line and requires each one
 * to come in silver. identity returns its text unchanged.
 */
#include "ColumnFormat.h"
#include "FieldSetup.h"

#include <gtest/gtest.h>

namespace {
struct Recorder
{
    QStringList lines;
    StatusSink sink()
    {
        return [this](const QString& text, const QColor& color) {
            EXPECT_EQ(color, StatusColor::silver);
            lines.append(text);
        };
    }
};

QString identity(const QString& text)
{
    return text;
}

// A complete entry with every field valid.
const char* const kRow =
    R"({"schriftname":"Myriad Pro","schriftgroesse":"40","farbe":"#FF0000","fett":"true","ausrichtung":"rechts","anzahlzeichen":"5"})";
} // namespace

TEST(ColumnFormats, ReadsEveryEntryAndTheLastOfAColumnWins)
{
    // The key "2" appears twice, and all three entries are read in the order they stand.
    const QString text =
        QStringLiteral(
            R"({"1":%1"2":%1,"2":{"SCHRIFTNAME":"Tahoma","schriftgroesse":12,"farbe":"#00ff00","fett":false,"ausrichtung":"links","anzahlzeichen":"3"}})")
            .arg(QString::fromUtf8(kRow));
    ColumnFormatList formats;
    Recorder status;
    readColumnFormats(text, formats, status.sink());
    EXPECT_EQ(status.lines, QStringList{QStringLiteral("InfoZeileFormat Anzahl = 3")});
    ASSERT_EQ(formats.size(), 3);
    const SF& first = formats[0];
    EXPECT_EQ(first.nr, 1);
    EXPECT_EQ(first.schriftname, QStringLiteral("myriad pro")); // the text is folded before reading
    EXPECT_EQ(first.schriftgroesse, 40);
    // "#FF0000" is stored with red in the low byte, as 0x0000FF.
    EXPECT_EQ(first.farbe, 0x0000FFu);
    EXPECT_TRUE(first.fett);
    EXPECT_EQ(first.ausrichtung, QLatin1Char('r'));
    EXPECT_EQ(first.anzahlzeichen, 5);
    // FormatZuSpalte gives the index of the last entry for a column: 2, not 1.
    EXPECT_EQ(formats.FormatZuSpalte(2), 2);
    EXPECT_EQ(formats.find(2)->schriftname, QStringLiteral("tahoma"));
    EXPECT_FALSE(formats.find(2)->fett);
    EXPECT_FALSE(formats.FormatZuSpalte(3).has_value());
}

TEST(ColumnFormats, FaultyEntriesAreReportedAndSkipped)
{
    const QString good = QString::fromUtf8(kRow);
    struct Case
    {
        QString entry;
        QString messageStart;
    };
    // Each case puts one faulty entry at "2": an empty alignment, "ja" for bold, a size that is no
    // number, and a missing size.
    const Case cases[] = {
        {QStringLiteral(
             R"({"schriftname":"a","schriftgroesse":"1","farbe":"#000000","fett":"true","ausrichtung":"","anzahlzeichen":"1"})"),
         QStringLiteral("Fehler bei InfoZeileFormat 1 -> ")},
        {QStringLiteral(
             R"({"schriftname":"a","schriftgroesse":"1","farbe":"#000000","fett":"ja","ausrichtung":"l","anzahlzeichen":"1"})"),
         QStringLiteral("Fehler bei InfoZeileFormat 1 -> ")},
        {QStringLiteral(
             R"({"schriftname":"a","schriftgroesse":"zwölf","farbe":"#000000","fett":"1","ausrichtung":"l","anzahlzeichen":"1"})"),
         QStringLiteral("Fehler bei InfoZeileFormat 1 -> ")},
        {QStringLiteral(
             R"({"schriftname":"a","farbe":"#000000","fett":"1","ausrichtung":"l","anzahlzeichen":"1"})"),
         QStringLiteral("Fehler bei InfoZeileFormat 1 -> ")},
    };
    for (const Case& c : cases) {
        ColumnFormatList formats;
        Recorder status;
        readColumnFormats(QStringLiteral("{\"1\":%1,\"2\":%2,\"x\":%1}").arg(good, c.entry), formats,
                          status.sink());
        // The status holds the count line and one error line; the faulty entry is dropped and the
        // two others are kept.
        ASSERT_EQ(status.lines.size(), 2) << c.entry.toStdString();
        EXPECT_TRUE(status.lines[1].startsWith(c.messageStart)) << status.lines[1].toStdString();
        EXPECT_GT(status.lines[1].size(), c.messageStart.size()); // the error's own message follows
        ASSERT_EQ(formats.size(), 2);
        EXPECT_EQ(formats[1].nr, 0); // a name that is no number formats no column
        EXPECT_FALSE(formats.FormatZuSpalte(2).has_value());
    }
}

TEST(ColumnFormats, EmptyOrBrokenTextsAreSilent)
{
    // A null text, a cut-off object and an array give no entries and no status, while an empty
    // object still reports a count of 0.
    for (const QString& text : {QString(), QStringLiteral("{\"1\":"), QStringLiteral("[1,2]")}) {
        ColumnFormatList formats;
        Recorder status;
        readColumnFormats(text, formats, status.sink());
        EXPECT_EQ(formats.size(), 0);
        EXPECT_TRUE(status.lines.isEmpty());
    }
    ColumnFormatList formats;
    Recorder status;
    readColumnFormats(QStringLiteral("{}"), formats, status.sink());
    EXPECT_EQ(status.lines, QStringList{QStringLiteral("InfoZeileFormat Anzahl = 0")});
}

TEST(FieldSetup, FieldListItemsAndColumnCount)
{
    struct Case
    {
        QString infoZeile;
        QStringList items;
        int columns;
    };
    // The list is split at commas without trimming, so " Name" keeps its space, and a comma inside
    // quotes does not split. An empty list still makes one empty item, and the columns are the
    // items after "InsertResult".
    const Case cases[] = {
        {QStringLiteral("StartNr, Name"), {"InsertResult", "StartNr", " Name"}, 2},
        {QString(), {"InsertResult", ""}, 1},
        {QStringLiteral("Startnr,\"Team, \"&&[Verein]"),
         {"InsertResult", "Startnr", "\"Team, \"&&[Verein]"},
         2},
    };
    for (const Case& c : cases) {
        Recorder status;
        const FieldSetup setup = buildFieldList(c.infoZeile, identity, status.sink());
        EXPECT_EQ(setup.InfoZeileFelder, QStringLiteral("InsertResult,") + c.infoZeile);
        EXPECT_EQ(setup.FelderListe, c.items);
        EXPECT_EQ(setup.AnzahlSpalten, c.columns);
        QStringList expected{QStringLiteral("InfoZeileFelder Übersetzung->") + setup.InfoZeileFelder,
                             QStringLiteral("InfoZeileFelder Anzahl->") + QString::number(c.columns)};
        expected += c.items;
        // The status gives the expanded list, then the column count, then each item.
        EXPECT_EQ(status.lines, expected);
    }
}

TEST(FieldSetup, TestValuesFromPlaceholdersOrFehler)
{
    ColumnFormatList formats;
    SF a;
    a.nr = 1;
    a.anzahlzeichen = 3;
    SF c = a;
    c.nr = 3;
    c.anzahlzeichen = 300;
    formats.append(a);
    formats.append(c);
    Recorder status;
    // "InsertResult" gets no value. Every other item takes its position as column number and gets
    // as many x as that column's anzahlzeichen, here capped at 44 for 300. A column without an
    // entry gives "Fehler" and a message.
    const QStringList values =
        buildTestValues({"InsertResult", "StartNr", "Name", "Zeit"}, formats, status.sink());
    EXPECT_EQ(values, (QStringList{"xxx", "Fehler", QString(44, QLatin1Char('x'))}));
    EXPECT_EQ(status.lines, QStringList{QStringLiteral("zum Feld Name (2) gibt es keine Angaben!")});
}
