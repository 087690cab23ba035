/*
 * Checks the window-free functions behind the start-number info window by feeding them literal
 * texts and comparing the results. Format texts first go through InfoFormats::parse; its standard
 * and perField parts are then read by readStandardFormat and readFieldFormat, which stop at the
 * first unreadable value and keep what they had. The lookup helpers build a filter from a field
 * name and a number, and turn the timing application's answer back into a start number. The key
 * helpers map a key press to an action, and applyToNumber applies that action to the typed number.
 */
#include "StartNrInfoFormat.h"
#include "StartNrInfoKeys.h"
#include "StartNrInfoLookup.h"

#include <Qt>
#include <gtest/gtest.h>

namespace {

// ColorRef keeps red in the low byte: "#FF0000" reads as kRed = 0x0000FF, and "#0000FF" reads as
// kBlue = 0xFF0000.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;
constexpr ColorRef kWhite = 0xFFFFFF;

// A single member whose name is the font family, holding size, colour and bold word.
const QString kDefaultStandard =
    QStringLiteral("{\"Myriad Pro\":{\"groesse\":\"36\",\"farbe\":\"#FF0000\",\"fett\":\"ja\"}}");

TEST(InfoStandardFormatTest, DefaultTextGivesMyriadProBoldRed36)
{
    QString error;
    const InfoFieldFormat f = readStandardFormat(InfoFormats::parse(kDefaultStandard, {}).standard, &error);
    // The family is folded to lower case, and "ja" makes the format bold.
    EXPECT_EQ(f, (InfoFieldFormat{"myriad pro", 36, kRed, true}));
    EXPECT_TRUE(error.isEmpty());
}

TEST(InfoStandardFormatTest, AbsentOrEmptyGivesEmptyBlackPlain)
{
    // Empty text, text that is not JSON, a JSON array and an empty object all give the default
    // format without any error text.
    for (const QString text : {"", "not json", "[1,2]", "{}"}) {
        QString error;
        EXPECT_EQ(readStandardFormat(InfoFormats::parse(text, {}).standard, &error), InfoFieldFormat{});
        EXPECT_TRUE(error.isEmpty()) << text.toStdString();
    }
}

TEST(InfoStandardFormatTest, BadSizeKeepsWhatWasReadBefore)
{
    QString error;
    // Reading stops at the size "gross". The family already read stays, the size stays 0, and the
    // colour after it is never read, so it stays 0 as well.
    const auto formats = InfoFormats::parse("{\"Arial\":{\"groesse\":\"gross\",\"farbe\":\"#00FF00\"}}", {});
    EXPECT_EQ(readStandardFormat(formats.standard, &error), (InfoFieldFormat{"arial", 0, 0, false}));
    EXPECT_TRUE(error.contains("gross")) << error.toStdString();
}

TEST(InfoFieldFormatTest, BoldOnlyForJaTrueOne)
{
    // Only "ja", "true" and "1" are bold, in any letter case. "wahr", "yes" and the empty word are
    // not.
    const std::pair<QString, bool> cases[] = {{"ja", true}, {"JA", true},    {"true", true},  {"True", true},
                                              {"1", true},  {"wahr", false}, {"nein", false}, {"yes", false},
                                              {"", false},  {"false", false}};
    for (const auto& [word, bold] : cases)
        EXPECT_EQ(isFormatBoldWord(word), bold) << word.toStdString();
}

TEST(InfoFieldFormatTest, MembersAreTakenByPositionAndFoldedToLowerCase)
{
    // Members are taken by position, not by key: "7" is field 0 and "3" is field 1. Keys are
    // compared in any case, since "SCHRIFTNAME" is read. The two members have no comma between
    // them and are still read. Field 2 does not exist and gives nullopt.
    const auto formats = InfoFormats::parse(
        {},
        "{\"7\":{\"schriftname\":\"Tahoma\",\"schriftgroesse\":\"20\",\"farbe\":\"#00ff00\",\"fett\":"
        "\"wahr\"}"
        "\"3\":{\"SCHRIFTNAME\":\"Arial\",\"schriftgroesse\":\"12\",\"farbe\":\"#0000FF\",\"fett\":\"1\"}}");
    QString error;
    EXPECT_EQ(readFieldFormat(formats.perField, 0, {}, &error),
              (InfoFieldFormat{"tahoma", 20, kGreen, false}));
    EXPECT_EQ(readFieldFormat(formats.perField, 1, {}, &error), (InfoFieldFormat{"arial", 12, kBlue, true}));
    EXPECT_EQ(readFieldFormat(formats.perField, 2, {}, &error), std::nullopt);
    EXPECT_TRUE(error.isEmpty());
}

TEST(InfoFieldFormatTest, ErrorKeepsPreviousFieldsValuesForTheRest)
{
    const auto formats =
        InfoFormats::parse({}, "{\"1\":{\"schriftname\":\"Arial\",\"schriftgroesse\":\"zz\"}}");
    const InfoFieldFormat previous{"tahoma", 20, kBlue, true};
    QString error;
    // The bad size "zz" stops reading after the family. "arial" replaces "tahoma", while size 20,
    // blue and bold come from the previous field's format.
    EXPECT_EQ(readFieldFormat(formats.perField, 0, previous, &error),
              (InfoFieldFormat{"arial", 20, kBlue, true}));
    EXPECT_FALSE(error.isEmpty());
}

TEST(InfoFieldFormatTest, UnreadableColourIsWhite)
{
    const auto formats = InfoFormats::parse(
        {},
        "{\"1\":{\"schriftname\":\"a\",\"schriftgroesse\":\"9\",\"farbe\":\"#zz0000\",\"fett\":\"nein\"}}");
    QString error;
    // An unreadable colour gives white, 0xFFFFFF.
    EXPECT_EQ(readFieldFormat(formats.perField, 0, {}, &error)->color, kWhite);
}

TEST(InfoFieldTextTest, BackslashNInEitherCaseBreaksTheLine)
{
    // Backslash followed by n or N becomes CR LF. In "C:\temp" the backslash is followed by t, so
    // the text stays as it is.
    EXPECT_EQ(withLineBreaks("Team\\nNord\\NSued"), "Team\r\nNord\r\nSued");
    EXPECT_EQ(withLineBreaks("C:\\temp"), "C:\\temp");
}

TEST(InfoFieldTextTest, ValuesAsText)
{
    // Strings lose their quotes and null becomes empty. Numbers keep their written form, such as
    // -1.5e2. Arrays and objects come back as compact JSON text.
    const std::pair<QString, QString> cases[] = {
        {"\"Anna\"", "Anna"},
        {"12", "12"},
        {"-1.5e2", "-1.5e2"},
        {"true", "true"},
        {"null", ""},
        {"[1,\"a\",null]", "[1,\"a\",null]"},
        {"{\"k\":\"v\"}", "{\"k\":\"v\"}"},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(jsonValueText(*parseLenientJson(json)), text) << json.toStdString();
}

TEST(InfoLookupTest, FilterNamesFieldAndNumber)
{
    // The field is put in brackets and compared with the number written as a quoted string.
    EXPECT_EQ(lookupFilter("Transponder", 4711), "([Transponder]=\"4711\")");
}

TEST(InfoLookupTest, AnswerGivesStartNumber)
{
    // Only the empty list "[]" counts as not found, and then the start number is the second
    // argument, 12. Any other answer counts as found, and the number is read from the cleaned
    // text: "4711" gives 4711, while "abc", or the empty cleaned text of "[4711]", gives 0.
    const std::tuple<QString, bool, QString, qint32> cases[] = {
        {"[]", false, "", 12},         {"[\"4711\"]", true, "4711", 4711}, {"[4711]", true, "", 0},
        {"[\"abc\"]", true, "abc", 0}, {"\"815", true, "815", 815},        {"", true, "", 0},
        {"[ ]", true, "", 0},
    };
    for (const auto& [answer, found, cleaned, number] : cases) {
        const LookupOutcome outcome = readLookupAnswer(answer, 12);
        EXPECT_EQ(outcome.found, found) << answer.toStdString();
        EXPECT_EQ(outcome.cleaned, cleaned) << answer.toStdString();
        EXPECT_EQ(outcome.startNumber, number) << answer.toStdString();
    }
}

TEST(InfoLookupTest, TypedNumber)
{
    // Leading zeros are dropped, and empty or non-digit text gives 0.
    const std::pair<QString, qint32> cases[] = {{"", 0}, {"007", 7}, {"123456", 123456}, {"x", 0}};
    for (const auto& [text, n] : cases)
        EXPECT_EQ(typedStartNumber(text), n) << text.toStdString();
}

TEST(InfoKeysTest, KeyActions)
{
    using A = InfoKeyAction;
    // The action depends on key and text together. Return and Enter both query. x in either case
    // clears, and so does any key whose text is "/". Other letters, space and keys without text
    // give the default action.
    const std::tuple<int, QString, InfoKeyAction> cases[] = {
        {Qt::Key_7, "7", {A::AppendDigit, u'7'}},
        {Qt::Key_0, "0", {A::AppendDigit, u'0'}},
        {Qt::Key_Backspace, "\b", {A::RemoveLast, {}}},
        {Qt::Key_Return, "\r", {A::Query, {}}},
        {Qt::Key_Enter, "\r", {A::Query, {}}},
        {Qt::Key_Escape, "\x1b", {A::Close, {}}},
        {Qt::Key_X, "x", {A::Clear, {}}},
        {Qt::Key_X, "X", {A::Clear, {}}},
        {Qt::Key_Slash, "/", {A::Clear, {}}},
        {Qt::Key_Ampersand, "/", {A::Clear, {}}},
        {Qt::Key_A, "a", {}},
        {Qt::Key_Space, " ", {}},
        {Qt::Key_Shift, "", {}},
    };
    for (const auto& [key, text, action] : cases)
        EXPECT_EQ(infoKeyAction(key, text), action) << key;
}

TEST(InfoKeysTest, NumberKeepsAtMostSixDigits)
{
    QString number;
    // The seventh digit is dropped, so at most six remain. RemoveLast on an empty number leaves it
    // empty, and Query returns the number unchanged.
    for (QChar d : QStringLiteral("1234567"))
        number = applyToNumber(number, {InfoKeyAction::AppendDigit, d});
    EXPECT_EQ(number, "123456");
    EXPECT_EQ(applyToNumber(number, {InfoKeyAction::RemoveLast, {}}), "12345");
    EXPECT_EQ(applyToNumber("", {InfoKeyAction::RemoveLast, {}}), "");
    EXPECT_EQ(applyToNumber(number, {InfoKeyAction::Clear, {}}), "");
    EXPECT_EQ(applyToNumber(number, {InfoKeyAction::Query, {}}), number);
}

} // namespace
