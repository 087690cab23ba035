/*
 * Tests how a format text, a JSON-like object of numbered rows, becomes a table and is written
 * back. read() takes ownership of a fresh table, fills it with FormatTextToTable and collects
 * every reported message, so each test can check rows, fields and reports together. The round
 * trips require TableToFormatText to give the same text back, key order and empty values included.
 */
#include "FormatTextConversion.h"

#include "FormatTables.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Read
{
    std::unique_ptr<FormatTableModel> table;
    QStringList reports;
    bool filled = false;
};

Read read(FormatTableModel* table, const QString& text)
{
    // The table is owned from here on, so each call takes a newly made table and deletes it with
    // the result.
    Read result{std::unique_ptr<FormatTableModel>(table), {}, false};
    result.filled = FormatTextToTable(text, *result.table,
                                      [&result](const QString& message) { result.reports.append(message); });
    return result;
}

} // namespace

TEST(FormatText, DetectionLineRoundTrip)
{
    const QString text =
        QStringLiteral("{\"1\":{\"schriftname\":\"PT "
                       "Sans\",\"schriftgroesse\":\"48\",\"farbe\":\"#FFFF00\",\"fett\":\"true\","
                       "\"ausrichtung\":\"rechts\",\"anzahlzeichen\":\"5\"},"
                       "\"2\":{\"schriftname\":\"DejaVu "
                       "Sans\",\"schriftgroesse\":\"\",\"farbe\":\"#FFFFFF\",\"fett\":\"false\","
                       "\"ausrichtung\":\"links\",\"anzahlzeichen\":\"\"}}");
    // Rows are numbered from "1" in the text but from 0 in the table.
    Read r = read(makeSpaltenTable(nullptr), text);
    ASSERT_TRUE(r.filled);
    ASSERT_EQ(r.table->rowCount(), 2);
    EXPECT_EQ(r.table->text(0, Field::schriftgroesse), "48");
    EXPECT_TRUE(r.table->value(0, Field::fett).toBool());
    // An empty size in the text becomes null in the table, and writing it back gives "" again.
    EXPECT_TRUE(r.table->value(1, Field::schriftgroesse).isNull());
    EXPECT_EQ(TableToFormatText(*r.table), text);
}

TEST(FormatText, HeadingRoundTripWithQuotesAndBackslashes)
{
    // Builds the heading table by hand, so the text below shows exactly what writing produces.
    std::unique_ptr<FormatTableModel> heading(makeUeberschriftTable(nullptr));
    heading->appendRow();
    heading->appendRow();
    heading->setValue(0, Field::text, QStringLiteral("Nr."));
    heading->setValue(1, Field::text, QStringLiteral("Team \"A\\B\""));
    heading->setValue(1, Field::spalte, QStringLiteral("[Verein]"));
    const QString text = TableToFormatText(*heading);
    // The heading text holds the fields schriftname, schriftgroesse, farbe, fett and text; unset
    // fields are written as "" and fett as "false"; the quotes and backslash are escaped.
    EXPECT_EQ(text,
              QStringLiteral("{\"1\":{\"schriftname\":\"\",\"schriftgroesse\":\"\",\"farbe\":\"\",\"fett\":"
                             "\"false\",\"text\":\"Nr.\"},\"2\":{\"schriftname\":\"\",\"schriftgroesse\":"
                             "\"\",\"farbe\":\"\",\"fett\":\"false\",\"text\":\"Team \\\"A\\\\B\\\"\"}}"));
    // The spalte field is not part of the heading's text, so "[Verein]" must not appear in it.
    EXPECT_FALSE(text.contains(QStringLiteral("Verein")));

    Read r = read(makeUeberschriftTable(nullptr), text);
    ASSERT_EQ(r.table->rowCount(), 2);
    EXPECT_EQ(r.table->text(1, Field::text), "Team \"A\\B\"");
    EXPECT_EQ(TableToFormatText(*r.table), text);
}

// Members separated without commas, and keys in any case, are still read; "Mitte" and "R" turn
// into "mitte" and "rechts".
TEST(FormatText, ReadsWithoutCommasAndAnyCase)
{
    const QString text = QStringLiteral("{\"1\":{\"SCHRIFTNAME\":\"A\" \"Ausrichtung\":\"Mitte\"}"
                                        "\"2\":{\"schriftname\":\"B\"\"ausrichtung\":\"R\"}}");
    Read r = read(makeSpaltenTable(nullptr), text);
    ASSERT_EQ(r.table->rowCount(), 2);
    EXPECT_EQ(r.table->text(0, Field::schriftname), "A");
    EXPECT_EQ(r.table->text(0, Field::ausrichtung), "mitte");
    EXPECT_EQ(r.table->text(1, Field::schriftname), "B");
    EXPECT_EQ(r.table->text(1, Field::ausrichtung), "rechts");
}

// A bad size or fett value, or a missing member, leaves only that field null, and none of this is
// reported; an empty alignment reads as "links".
TEST(FormatText, MissingOrBadMembersLeaveOnlyTheirFieldEmpty)
{
    Read r = read(
        makeSpaltenTable(nullptr),
        QStringLiteral("{\"1\":{\"schriftname\":\"A\",\"schriftgroesse\":\"gross\",\"farbe\":\"#000000\","
                       "\"fett\":\"ja\",\"ausrichtung\":\"\"}}"));
    ASSERT_EQ(r.table->rowCount(), 1);
    EXPECT_EQ(r.table->text(0, Field::schriftname), "A");
    EXPECT_EQ(r.table->text(0, Field::farbe), "#000000");
    EXPECT_TRUE(r.table->value(0, Field::schriftgroesse).isNull());
    EXPECT_TRUE(r.table->value(0, Field::fett).isNull());
    EXPECT_TRUE(r.table->value(0, Field::anzahlzeichen).isNull());
    EXPECT_EQ(r.table->text(0, Field::ausrichtung), "links");
    EXPECT_TRUE(r.reports.isEmpty());
}

TEST(FormatText, UnreadableTextLeavesTableAsItWas)
{
    // Empty text, blanks only, a cut-off object, an array and a bare string are each refused with
    // false, and the row already there is kept.
    for (const char* text : {"", "   ", "{\"1\":{", "[1,2]", "\"x\""}) {
        std::unique_ptr<FormatTableModel> table(makeSnrInfoTable(nullptr));
        table->appendRow();
        table->setValue(0, Field::schriftname, QStringLiteral("keep"));
        EXPECT_FALSE(FormatTextToTable(QString::fromUtf8(text), *table, {})) << text;
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->text(0, Field::schriftname), "keep");
    }
}

// A row that is not an object is reported, and an empty row stays in its place, so row 1 still
// holds "B".
TEST(FormatText, RowThatIsNoObjectIsReportedAndKeepsItsPlace)
{
    Read r =
        read(makeSnrInfoTable(nullptr), QStringLiteral("{\"1\":\"kaputt\",\"2\":{\"schriftname\":\"B\"}}"));
    ASSERT_EQ(r.table->rowCount(), 2);
    EXPECT_EQ(r.table->text(1, Field::schriftname), "B");
    ASSERT_EQ(r.reports.size(), 1);
    // The report counts rows from 0, while the key in the text was "1".
    EXPECT_TRUE(r.reports[0].startsWith(QStringLiteral("Fehler bei ZeilenFormat 0 -> ")))
        << r.reports[0].toStdString();
}

// A table without rows is written as an empty object.
TEST(FormatText, EmptyTableGivesEmptyObject)
{
    std::unique_ptr<FormatTableModel> table(makeSnrInfoTable(nullptr));
    EXPECT_EQ(TableToFormatText(*table), "{}");
}
