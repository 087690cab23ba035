/*
 * Tests parseLenientJson and the column format writer. Rows without commas read like standard
 * JSON, member lookup folds only ASCII case and finds the first of equal names, escapes and number
 * text survive, and errors report the index where reading stopped. Nesting beyond 512 is refused,
 * and heading text written by writeColumnFormatText reads back unchanged. parsed() records a
 * failure with the message and position when a text does not parse, then returns a default value
 * so the test can go on.
 */
#include "LenientJson.h"

#include "ColumnFormatText.h"

#include <gtest/gtest.h>

namespace {

JsonValue parsed(const QString& text)
{
    JsonParseError error;
    std::optional<JsonValue> value = parseLenientJson(text, &error);
    EXPECT_TRUE(value.has_value()) << text.toStdString() << ": " << error.message.toStdString() << " at "
                                   << error.position;
    return value.value_or(JsonValue());
}

QString rowMember(const JsonValue& doc, const char* row, const char* name)
{
    // A missing row or member yields a marker text, so a failed lookup shows as a differing string
    // instead of a null dereference.
    const JsonValue* r = doc.member(QString::fromLatin1(row));
    if (!r)
        return QStringLiteral("<no row>");
    const JsonValue* m = r->member(QString::fromLatin1(name));
    return m ? m->stringValue() : QStringLiteral("<no member>");
}

} // namespace

TEST(LenientJson, RowsWithAndWithoutCommasReadTheSame)
{
    const QString withCommas = QStringLiteral(
        R"({"1":{"schriftname":"Tahoma","farbe":"#FF0000","fett":"true"},"2":{"schriftname":"Arial","farbe":"#00FF00","fett":"false"}})");
    const QString without = QStringLiteral(
        R"({"1":{"schriftname":"Tahoma" "farbe":"#FF0000" "fett":"true"}"2":{"schriftname":"Arial"
           "farbe":"#00FF00"
           "fett":"false"}})");
    for (const QString& text : {withCommas, without}) {
        const JsonValue doc = parsed(text);
        ASSERT_EQ(doc.members().size(), 2);
        EXPECT_EQ(doc.members().at(0).first, "1");
        EXPECT_EQ(doc.members().at(1).first, "2");
        EXPECT_EQ(rowMember(doc, "1", "schriftname"), "Tahoma");
        EXPECT_EQ(rowMember(doc, "1", "fett"), "true");
        EXPECT_EQ(rowMember(doc, "2", "farbe"), "#00FF00");
        EXPECT_EQ(rowMember(doc, "2", "fett"), "false");
    }
    // Commas between array items are optional too: the seven items are 1, 2, 3, "a", "b", true and
    // null.
    const JsonValue items = parsed("[1 2,3 \"a\"\"b\" true null]");
    EXPECT_EQ(items.items().size(), 7);
}

TEST(LenientJson, MemberNamesIgnoreTheCaseOfAsciiLetters)
{
    const JsonValue doc = parsed(QStringLiteral(R"({"SchriftName":"a","schriftname":"b","Größe":"c"})"));
    ASSERT_TRUE(doc.member(u"SCHRIFTNAME"));
    // "SchriftName" comes first and matches under ASCII folding, so its value a wins over b.
    EXPECT_EQ(doc.member(u"schriftname")->stringValue(), "a"); // the first of equal names
    EXPECT_TRUE(doc.member(QStringLiteral("gRößE")));
    EXPECT_FALSE(doc.member(QStringLiteral("GRÖSSE")));
    EXPECT_FALSE(doc.member(QStringLiteral("GRÖßE"))); // only A-Z fold
    EXPECT_FALSE(doc.member(u"schrift"));
}

TEST(LenientJson, ValuesAndEscapes)
{
    const JsonValue doc = parsed(QStringLiteral(
        R"( {"s":"a\"b\\c\/d\b\f\n\r\t\u00e4\uD834\uDD1E","n":-12.5e+2,"t":true,"f":false,"z":null,"a":[],"o":{}} )"));
    EXPECT_EQ(doc.member(u"s")->stringValue(), QStringLiteral("a\"b\\c/d\b\f\n\r\tä\U0001D11E"));
    EXPECT_EQ(doc.member(u"n")->type(), JsonValue::Type::Number);
    // The number keeps its source text; -12.5e+2 is -12.5 times 100, that is -1250.
    EXPECT_EQ(doc.member(u"n")->numberText(), "-12.5e+2");
    EXPECT_DOUBLE_EQ(doc.member(u"n")->numberValue(), -1250.0);
    EXPECT_TRUE(doc.member(u"t")->boolValue());
    EXPECT_EQ(doc.member(u"f")->type(), JsonValue::Type::Bool);
    EXPECT_FALSE(doc.member(u"f")->boolValue());
    EXPECT_EQ(doc.member(u"z")->type(), JsonValue::Type::Null);
    EXPECT_TRUE(doc.member(u"a")->isArray());
    EXPECT_TRUE(doc.member(u"o")->isObject());
    // A lone low surrogate escape is accepted and kept as that single code unit.
    EXPECT_EQ(parsed(QStringLiteral(R"("\uDD1E")")).stringValue(), QString(QChar(0xDD1E)));
}

TEST(LenientJson, ErrorsCarryTheirPosition)
{
    struct Case
    {
        const char* text;
        qsizetype position;
    };
    // Positions are 0-based indexes into the text: in {"a" 1} the 1 stands at 5 where a colon is
    // expected, and in {} {} the second object starts at 3. A broken literal is reported at its
    // start, [tru] at 1, but letters after a whole literal at their own index, [truex] at 5.
    const Case cases[] = {
        {"", 0},
        {"{", 1},
        {R"({"a")", 4},
        {R"({"a" 1})", 5},
        {R"({"a":})", 5},
        {R"({"a":1,})", 7},
        {R"({"a":1,,"b":2})", 7},
        {R"({,"a":1})", 1},
        {R"({"a":1 x})", 7},
        {R"(["abc)", 5},
        {R"(["a\qb"])", 4},
        {R"(["\u12G4"])", 4},
        {"[\"a\tb\"]", 3},
        {"[012]", 2},
        {"[1.]", 3},
        {"[-]", 2},
        {"[tru]", 1},
        {"[truex]", 5},
        {"{} {}", 3},
        {"[1]]", 3},
        {"{'a':1}", 1},
    };
    for (const Case& c : cases) {
        JsonParseError error;
        EXPECT_FALSE(parseLenientJson(QString::fromUtf8(c.text), &error).has_value()) << c.text;
        EXPECT_EQ(error.position, c.position) << c.text;
        // The message ends with " an Position N", so the number users see matches error.position.
        EXPECT_TRUE(error.message.endsWith(QStringLiteral(" an Position %1").arg(c.position))) << c.text;
    }
}

TEST(LenientJson, NestingIsLimited)
{
    const auto nested = [](int depth) { return QString(depth, u'[') + QString(depth, u']'); };
    // 512 nested arrays are the most allowed; 513 fail at index 512, the 513th opening bracket.
    EXPECT_TRUE(parseLenientJson(nested(512)).has_value());
    JsonParseError error;
    EXPECT_FALSE(parseLenientJson(nested(513), &error).has_value());
    EXPECT_EQ(error.position, 512);
    // Far deeper than any stack would allow a naive reader.
    EXPECT_FALSE(parseLenientJson(QString(1000000, u'[')).has_value());
    // 500 000 members nested as {"a": check the depth limit on objects as well as arrays.
    EXPECT_FALSE(
        parseLenientJson(QString(500000, u'{').replace(u'{', QStringLiteral("{\"a\":"))).has_value());
}

TEST(LenientJson, HeadingTextRoundTripsThroughWriterAndReader)
{
    const QString tricky = QStringLiteral("Zeit \"netto\" C:\\Pfad\\ \u0001\u001f\t\nEnde ä€");
    const QList<FormatRow> rows = {
        {FormatMember::textMember("schriftname", "Tahoma"), FormatMember::textMember("schriftgroesse", "12"),
         FormatMember::textMember("farbe", "#FF0000"), FormatMember::truthMember("fett", true),
         FormatMember::textMember("text", tricky)},
        {FormatMember::textMember("schriftname", "Arial"), FormatMember::truthMember("fett", false)},
    };
    const QString text = writeColumnFormatText(rows);
    EXPECT_EQ(text,
              QStringLiteral("{\"1\":{\"schriftname\":\"Tahoma\",\"schriftgroesse\":\"12\",\"farbe\":"
                             "\"#FF0000\",\"fett\":\"true\",\"text\":\"Zeit \\\"netto\\\" C:\\\\Pfad\\\\ "
                             "\\u0001\\u001f\\u0009\\u000aEnde ä€\"},\"2\":{\"schriftname\":\"Arial\","
                             "\"fett\":\"false\"}}"));
    EXPECT_FALSE(text.contains(u'\n'));
    const JsonValue doc = parsed(text);
    EXPECT_EQ(doc.member(u"1")->member(u"text")->stringValue(), tricky);
    EXPECT_EQ(doc.member(u"2")->member(u"fett")->stringValue(), "false");
    EXPECT_EQ(writeColumnFormatText({}), "{}");
    EXPECT_EQ(jsonQuoted("a\"b"), "\"a\\\"b\"");
}
