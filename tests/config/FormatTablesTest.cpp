/*
 * Tests the format tables and the field-list sync that keeps their rows in step with a
 * comma-separated list of items. Tables pairs a column table with a heading table and runs
 * applyFieldList on both at once, with "PT Sans" as the font of new rows. threeColumns builds a
 * known starting state whose values differ per row, so each test can tell which row was copied,
 * kept or removed.
 */
#include "FormatTables.h"

#include "FieldListSync.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Tables
{
    // Both tables are created without a parent and are owned by the unique_ptr.
    std::unique_ptr<FormatTableModel> spalten{makeSpaltenTable(nullptr)};
    std::unique_ptr<FormatTableModel> ueberschrift{makeUeberschriftTable(nullptr)};
    QStringList items;

    bool apply(const QString& text)
    {
        // The same items list is updated on each call, so consecutive applies in one test work on
        // the result of the one before.
        return applyFieldList(text, items, {spalten.get(), ueberschrift.get()}, QStringLiteral("PT Sans"));
    }
};

// Three columns with distinct formats, as loading would leave them.
Tables threeColumns()
{
    // Row sizes become 30, 31 and 32, each alignment "rechts", and the headings "Kopf 1" to "Kopf
    // 3".
    Tables t;
    t.apply(QStringLiteral("Startnr,Name,Zeit"));
    for (int row = 0; row < 3; ++row) {
        t.spalten->setValue(row, Field::schriftgroesse, 30 + row);
        t.spalten->setValue(row, Field::ausrichtung, QStringLiteral("rechts"));
        t.ueberschrift->setValue(row, Field::text, QStringLiteral("Kopf %1").arg(row + 1));
    }
    return t;
}

} // namespace

// Values are checked as they are set: a colour is cut to seven characters, a size that is not a
// number is stored as null, a count given as text becomes the integer 12, "TRUE" is kept as
// lowercase "true", and an unset column reads as empty text.
TEST(FormatTableModel, CutsTextsAndConvertsValues)
{
    std::unique_ptr<FormatTableModel> table(makeSpaltenTable(nullptr));
    table->appendRow();
    table->setValue(0, Field::farbe, QStringLiteral("#FF00001234"));
    table->setValue(0, Field::schriftgroesse, QStringLiteral("abc"));
    table->setValue(0, Field::anzahlzeichen, QStringLiteral("12"));
    table->setValue(0, Field::fett, QStringLiteral("TRUE"));
    EXPECT_EQ(table->text(0, Field::farbe), "#FF0000");
    EXPECT_TRUE(table->value(0, Field::schriftgroesse).isNull());
    EXPECT_EQ(table->value(0, Field::anzahlzeichen), QVariant(12));
    EXPECT_EQ(table->text(0, Field::fett), "true");
    EXPECT_EQ(table->text(0, Field::spalte), "");
}

// A first row made in an empty table gets the defaults listed below, plus the item's name in the
// spalte field of both tables.
TEST(FieldList, FirstRowOfEmptyTableIsUsable)
{
    Tables t;
    EXPECT_TRUE(t.apply(QStringLiteral("Startnr")));
    ASSERT_EQ(t.spalten->rowCount(), 1);
    EXPECT_EQ(t.spalten->text(0, Field::schriftname), "PT Sans");
    EXPECT_EQ(t.spalten->text(0, Field::schriftgroesse), "24");
    EXPECT_EQ(t.spalten->text(0, Field::farbe), "#FFFFFF");
    EXPECT_EQ(t.spalten->text(0, Field::fett), "false");
    EXPECT_EQ(t.spalten->text(0, Field::ausrichtung), "links");
    EXPECT_EQ(t.spalten->text(0, Field::anzahlzeichen), "10");
    EXPECT_EQ(t.spalten->text(0, Field::spalte), "Startnr");
    EXPECT_EQ(t.ueberschrift->text(0, Field::farbe), "#FFFFFF");
    EXPECT_EQ(t.ueberschrift->text(0, Field::spalte), "Startnr");
}

// The new fourth row copies the third: size 32 and heading "Kopf 3", while spalte takes the new
// item's name "Verein".
TEST(FieldList, GrowingCopiesTheLastRow)
{
    Tables t = threeColumns();
    EXPECT_TRUE(t.apply(QStringLiteral("Startnr,Name,Zeit,Verein")));
    ASSERT_EQ(t.spalten->rowCount(), 4);
    ASSERT_EQ(t.ueberschrift->rowCount(), 4);
    EXPECT_EQ(t.spalten->text(3, Field::schriftgroesse), "32");
    EXPECT_EQ(t.spalten->text(3, Field::spalte), "Verein");
    EXPECT_EQ(t.ueberschrift->text(3, Field::text), "Kopf 3");
    EXPECT_EQ(t.ueberschrift->text(3, Field::spalte), "Verein");
    EXPECT_EQ(columnCountText(t.items.size()), "(Anzahl Spalten = 4)");
}

// Going from four items to two keeps the first two rows, so the second heading is still "Kopf 2".
TEST(FieldList, ShrinkingRemovesTheLastRows)
{
    Tables t = threeColumns();
    t.apply(QStringLiteral("Startnr,Name,Zeit,Verein"));
    EXPECT_TRUE(t.apply(QStringLiteral("Startnr,Name")));
    EXPECT_EQ(t.spalten->rowCount(), 2);
    EXPECT_EQ(t.ueberschrift->rowCount(), 2);
    EXPECT_EQ(t.ueberschrift->text(1, Field::text), "Kopf 2");
}

TEST(FieldList, RenamingKeepsFormatsAndCount)
{
    Tables t = threeColumns();
    // apply returns false here although a name changed; since growing and shrinking return true,
    // the result reports only whether the number of rows changed.
    EXPECT_FALSE(t.apply(QStringLiteral("Startnr,\"Team \"&&[Verein],Zeit")));
    EXPECT_EQ(t.spalten->rowCount(), 3);
    // The item is kept whole, with its quotes and ampersands, as the new spalte text in both
    // tables.
    EXPECT_EQ(t.spalten->text(1, Field::spalte), "\"Team \"&&[Verein]");
    EXPECT_EQ(t.ueberschrift->text(1, Field::spalte), "\"Team \"&&[Verein]");
    EXPECT_EQ(t.spalten->text(1, Field::schriftgroesse), "31");
    EXPECT_EQ(t.ueberschrift->text(1, Field::text), "Kopf 2");
    EXPECT_EQ(t.spalten->text(0, Field::spalte), "Startnr");
}

TEST(FieldList, EmptyTextChangesNothing)
{
    Tables t = threeColumns();
    // An empty text leaves the items and both tables untouched and returns false.
    EXPECT_FALSE(t.apply(QString()));
    EXPECT_EQ(t.items.size(), 3);
    EXPECT_EQ(t.spalten->rowCount(), 3);
    EXPECT_EQ(t.spalten->text(2, Field::spalte), "Zeit");
}

TEST(FieldList, FitKeepsLoadedRowsThatRemain)
{
    std::unique_ptr<FormatTableModel> table(makeSnrInfoTable(nullptr));
    for (int row = 0; row < 3; ++row) {
        table->appendRow();
        table->setValue(row, Field::schriftgroesse, 40 + row);
    }
    // Trimming three rows to two keeps the first two as loaded, so row 1 still has size 41.
    FitRowCount(*table, 2, QStringLiteral("PT Sans"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->text(1, Field::schriftgroesse), "41");
}

TEST(Alignment, ReadsFirstLetter)
{
    // Only the first character decides: r or R gives "rechts", m or M gives "mitte", and anything
    // else, an empty text, "center" or a leading space included, gives "links".
    const std::pair<const char*, const char*> cases[] = {
        {"rechts", "rechts"}, {"R", "rechts"},    {"Mitte", "mitte"},  {"m", "mitte"},
        {"", "links"},        {"links", "links"}, {"center", "links"}, {"  rechts", "links"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(readAlignment(QString::fromUtf8(value)), QString::fromUtf8(expected)) << value;
}
