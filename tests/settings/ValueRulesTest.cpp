/*
 * Checks the value rules used by the settings: yes words, strict decimal parsing into a 32-bit
 * integer, conversion between colour values and #RRGGBB text, splitting comma-separated field
 * lists, and the tool's defaults for known keys.
 */
#include "ColorRef.h"
#include "FieldList.h"
#include "Options.h"
#include "SettingsKeys.h"

#include <gtest/gtest.h>

TEST(ValueRules, YesWords)
{
    struct Case
    {
        const char* text;
        bool yes;
    };
    // Yes words must match whole, in any case; surrounding spaces and the English yes do not
    // count.
    const Case cases[] = {
        {"ja", true},   {"JA", true},   {"Ja", true},    {"true", true},    {"TRUE", true}, {"1", true},
        {"wahr", true}, {"WaHr", true}, {"nein", false}, {"", false},       {"0", false},   {"yes", false},
        {" ja", false}, {"ja ", false}, {"11", false},   {"falsch", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isYesWord(QString::fromUtf8(c.text)), c.yes) << c.text;
}

TEST(ValueRules, DecimalIntegers)
{
    struct Case
    {
        const char* text;
        std::optional<qint32> value;
    };
    // Only an optional minus and ASCII digits are accepted, leading zeros allowed. Values outside
    // the qint32 range give no result instead of wrapping.
    const Case cases[] = {
        {"0", 0},
        {"20", 20},
        {"-1", -1},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // Arabic-Indic digit three
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDecimalInt(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ValueRules, ColorToText)
{
    // ColorRef keeps red in the low byte, so 0x000000FF prints as #FF0000 and 0x00123456 as
    // #563412.
    EXPECT_EQ(ColorToHexText(0x000000FF), "#FF0000");
    EXPECT_EQ(ColorToHexText(0x00FF0000), "#0000FF");
    EXPECT_EQ(ColorToHexText(0x00123456), "#563412");
    EXPECT_EQ(ColorToHexText(0x00ABCDEF), "#EFCDAB");
    EXPECT_EQ(ColorToHexText(0xFF000000), "#000000"); // top byte is not part of the text
}

TEST(ValueRules, TextToColor)
{
    struct Case
    {
        const char* text;
        ColorRef value;
    };
    // After the first character the text is cut into two-character parts for red, green and blue,
    // each read as hex into its byte. For example, #12345 gives 12, 34 and 5, hence 0x00053412.
    // Any part that is not plain hex digits makes the result white, 0x00FFFFFF.
    const Case cases[] = {
        {"#FF0000", 0x000000FF},
        {"#00FF00", 0x0000FF00},
        {"#0000FF", 0x00FF0000},
        {"#563412", 0x00123456},
        {"#abcdef", 0x00EFCDAB},
        {"#ABCDEF", 0x00EFCDAB},
        {"xABCDEF", 0x00EFCDAB},   // the first character is dropped whatever it is
        {"#ABCDEF99", 0x00EFCDAB}, // characters after the sixth are ignored
        {"", 0x00000000},
        {"#", 0x00000000},
        {"#F", 0x0000000F},     // short parts contribute fewer digits
        {"#FFF", 0x00000FFF},   // "00" + "" + "F" + "FF"
        {"#12345", 0x00053412}, // "00" + "5" + "34" + "12"
        {"#GG0000", 0x00FFFFFF},
        {"#00000G", 0x00FFFFFF},
        {"#+10000", 0x00FFFFFF},
        {"# 10000", 0x00FFFFFF},
        {"#-10000", 0x00FFFFFF},
        {"#12 456", 0x00FFFFFF},
        {"#\xef\xbc\x91"
         "00000",
         0x00FFFFFF}, // fullwidth digit one
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexTextToColor(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ValueRules, ColorRoundTripsAndQColor)
{
    for (ColorRef color : {0x00000000u, 0x00FFFFFFu, 0x00123456u, 0x000080FFu}) {
        EXPECT_EQ(HexTextToColor(ColorToHexText(color)), color);
        // toQColor and fromQColor use the same byte order, so each colour survives both round
        // trips.
        EXPECT_EQ(fromQColor(toQColor(color)), color);
    }
    EXPECT_EQ(toQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromQColor(QColor(0, 0, 255)), 0x00FF0000u);
}

TEST(ValueRules, FieldListSplitting)
{
    struct Case
    {
        QString text;
        QStringList items;
    };
    // Commas split items even inside quotes, and spaces next to commas are kept. Only leading
    // ASCII white space of the whole text is dropped, and empty or blank text gives no items.
    const Case cases[] = {
        {"Startnr", {"Startnr"}},
        {"Startnr,Name,Verein", {"Startnr", "Name", "Verein"}},
        // the tool's cue-banner example
        {"Startnr,\"Team \"&&[Verein]", {"Startnr", "\"Team \"&&[Verein]"}},
        {"Startnr,\"a, b\"&[Name]", {"Startnr", "\"a, b\"&[Name]"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {",a", {"", "a"}},
        {" a , b ", {"a ", " b "}},
        {"\t\r\n a,b", {"a", "b"}},
        {"a,\"b,c", {"a", "\"b,c"}},
        {"", {}},
        {"   ", {}},
        {QStringLiteral("\u00a0a"), {QStringLiteral("\u00a0a")}},
        {QString(QChar(0)) + "a", {QString(QChar(0)) + "a"}},
    };
    for (const Case& c : cases) {
        // The stale entry shows that the list is replaced, not appended to.
        QStringList items{"stale"};
        SetDelimitedTextStrict(c.text, items);
        EXPECT_EQ(items, c.items) << c.text.toStdString();
    }
}

TEST(ValueRules, ToolDefaults)
{
    // toolDefault accepts a key name in any case and gives empty text for keys without a default
    // and for unknown names.
    EXPECT_EQ(toolDefault(Key::AnzahlZeilen), "20");
    EXPECT_EQ(toolDefault(Key::CVVANummer), "auto");
    EXPECT_EQ(toolDefault(Key::CVHost), "127.0.0.1");
    EXPECT_EQ(toolDefault(Key::erstesEF), "-1");
    EXPECT_EQ(toolDefault(QStringLiteral("anzahlzeilen")), "20");
    EXPECT_EQ(toolDefault(Key::TextStandard), "");
    EXPECT_EQ(toolDefault(QStringLiteral("Unbekannt")), "");
}
