/*
 * Tests the helpers that read trigger text. SplitTriggerText takes at most one value per line,
 * from the first unquoted '>' to the next '<', and decodes its entities. DecodeEntities, NextChar,
 * ResultRange and resultNumberOf are each checked against a table of inputs and expected results.
 */
#include "TriggerText.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct SplitCase
{
    const char* name;
    QString text;
    QStringList values;
};

class SplitTriggerTextTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitTriggerTextTest, TakesOneDecodedValuePerLine)
{
    // Starting with a stale entry shows that the function replaces the list's contents instead of
    // appending.
    QStringList list{QStringLiteral("left over from the last event")};
    SplitTriggerText(GetParam().text, list);
    EXPECT_EQ(list, GetParam().values);
}

const QString kPairAndMarks = QString::fromUtf8("x\xF0\x9F\x98\x80"
                                                "e\xCC\x81");

// A value runs from '>' to the next '<', even across a line break, so "a\r\n" is one value and the
// line it ran into is skipped. A value with no '<' after it is dropped. A quote opened before '>'
// stays open across lines, so nothing after it is taken. Once a value is taken, the rest of its
// line, quotes included, is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTriggerTextTest,
    ::testing::Values(
        SplitCase{"TwoLines",
                  "<Value expr=\"InsertResult\">3</Value>\r\n<Value expr=\"Startnr\">17</Value>",
                  {"3", "17"}},
        SplitCase{"NoClosingTagGivesNothing", "no tag at all", {}},
        SplitCase{"OnlyQuotedGreaterThan", "\"a>b\"", {}},
        SplitCase{"QuotedGreaterThanInAttribute", "<Value expr=\"a>b\">X</Value>", {"X"}},
        SplitCase{"AmpersandBeforeLt", "<V>&amp;lt;</V>", {"<"}},
        SplitCase{"EntitiesInAnyCase", "<V>&AMP; &Quot; &APOS; &lT; &gT;</V>", {"& \" ' < >"}},
        SplitCase{"NumericReferenceStays", "<V>&#60;</V>", {"&#60;"}},
        SplitCase{"ValueRunsIntoNextLine", "<V>a\r\n<V>b</V>\r\n<V>c</V>", {"a\r\n", "c"}},
        SplitCase{"LastLineWithoutLt", "<V>1</V>\n<V>abc", {"1"}}, SplitCase{"GreaterThanLast", "abc>", {}},
        SplitCase{"EmptyValue", "<V></V>\n<V>2</V>", {"", "2"}},
        SplitCase{"OneValuePerLine", "<V>1</V><V>2</V>\n<V>3</V>", {"1", "3"}},
        SplitCase{"QuoteInValueNotSeen", "<V>a\"b</V>\n<V>c</V>", {"a\"b", "c"}},
        SplitCase{"QuoteInRestOfLineNotSeen", "<V>1</V x=\"\n<V>2</V>", {"1", "2"}},
        SplitCase{"QuoteFlagCrossesLineEnds", "<V x=\"a>1</V>\n<V>2</V>", {}},
        SplitCase{"SurrogatePairsAndMarksKept", "<V>" + kPairAndMarks + "</V>", {kPairAndMarks}},
        // A mark right after ">" belongs to that character, so the value starts behind it.
        SplitCase{"MarkAfterGreaterThan",
                  QString::fromUtf8("<V>\xCC\x81"
                                    "a</V>"),
                  {"a"}},
        SplitCase{"LineFeedOnly", "<V>1</V>\n<V>Anna</V>\n<V>TV Nord</V>", {"1", "Anna", "TV Nord"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Entities match in any case and need their semicolon. "&amp;" is replaced before "&lt;", so
// "&amp;lt;" becomes "<". Each entity is replaced in a single pass, so "&amp;amp;" becomes
// "&amp;". Numeric and unknown references stay as written.
TEST(DecodeEntitiesTest, ReplacesInOrderAndOnce)
{
    const std::pair<QString, QString> cases[] = {
        {"&amp;lt;", "<"},
        {"&amp;amp;", "&amp;"},
        {"&quot;&apos;", "\"'"},
        {"a &GT; b", "a > b"},
        {"&lt&gt;", "&lt>"},
        {"&nbsp;", "&nbsp;"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DecodeEntities(in), out) << in.toStdString();
}

// NextChar returns the index just past the character that starts at from. A surrogate pair counts
// as one character, and any non-spacing marks after it are taken along: marks from 0 gives 3. At
// the end of the text the index stays where it is. A lone high surrogate counts as one unit.
TEST(NextCharTest, StepsOverPairsAndNonSpacingMarks)
{
    const QString emoji = QString::fromUtf8("a\xF0\x9F\x98\x80"
                                            "b");
    const QString marks = QString::fromUtf8("e\xCC\x81\xCC\x82x");
    const QString pairThenMark = QString::fromUtf8("\xF0\x9F\x98\x80\xCC\x81");
    const QString wideMark = QString::fromUtf8("a\xF0\x9D\x85\xA7"
                                               "b");                // U+1D167 is a non-spacing mark
    const QString spacingMark = QString::fromUtf8("a\xE0\xA4\xBE"); // U+093E is a spacing mark
    const std::tuple<QString, qsizetype, qsizetype> cases[] = {
        {"abc", 0, 1},    {"abc", 3, 3},       {"", 0, 0},
        {emoji, 1, 3},    {marks, 0, 3},       {pairThenMark, 0, 3},
        {wideMark, 0, 3}, {spacingMark, 0, 1}, {QString(QChar(0xD83D)) + "a", 0, 1},
    };
    for (const auto& [text, from, to] : cases)
        EXPECT_EQ(NextChar(text, from), to) << text.toStdString() << " from " << from;
}

// A bound of zero or less is not applied, and both bounds are inclusive. For 2..3, the numbers 2
// and 3 show while 1 and 4 don't. For 5..0 only the lower bound applies, so 1000 shows.
TEST(ResultRangeTest, BoundsAreInclusiveAndZeroOrLessIsOff)
{
    const std::tuple<qint32, qint32, qint32, bool> cases[] = {
        {-1, -1, -1, true}, {-1, -1, 7, true}, {1, -1, -1, false}, {1, -1, 1, true},
        {2, 3, 1, false},   {2, 3, 2, true},   {2, 3, 3, true},    {2, 3, 4, false},
        {0, 0, -5, true},   {5, 0, 4, false},  {5, 0, 1000, true}, {0, 3, 4, false},
    };
    for (const auto& [lowest, highest, n, shown] : cases)
        EXPECT_EQ((ResultRange{lowest, highest}.shows(n)), shown) << lowest << ".." << highest << " " << n;
}

// Only the whole text as an optional sign plus decimal digits counts as a number. Anything else
// gives -1, and so does any value outside qint32, as "2147483648" does.
TEST(ResultNumberTest, SignedDecimalOrMinusOne)
{
    const std::pair<QString, qint32> cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+4", 4},
        {"007", 7},
        {"", -1},
        {"-", -1},
        {"abc", -1},
        {"1.5", -1},
        {"12a", -1},
        {"2147483647", std::numeric_limits<qint32>::max()},
        {"2147483648", -1},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"-2147483649", -1},
        {"99999999999999999999", -1},
    };
    for (const auto& [text, n] : cases)
        EXPECT_EQ(resultNumberOf(text), n) << text.toStdString();
}

} // namespace
