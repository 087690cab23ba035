/*
 * Checks that each encoder's output parses back into a WireMessage of the matching kind with equal
 * fields, and that parseWireLine refuses malformed lines and gives a reason. It also checks that
 * WireLineBuffer splits a byte stream into lines and reports an overflow. The encoders end each
 * line with '\n', and the tests drop it before parsing.
 */
#include "WireLineBuffer.h"
#include "WireMessage.h"

#include <gtest/gtest.h>

TEST(WireMessage, RoundTripsEveryShape)
{
    // The quoted text, negative number, zero and null test string escaping and each JSON value
    // type inside params.
    const QJsonArray params{QStringLiteral("Sieger-Lauf \"2024\""), -1, 0, QJsonValue()};
    // chopped(1) removes the trailing newline, because parseWireLine takes a line without its
    // terminator.
    auto request = parseWireLine(encodeRequest(7, QStringLiteral("File.ListEvents"), params).chopped(1));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, WireMessage::Kind::Request);
    EXPECT_EQ(request->id, 7);
    EXPECT_EQ(request->method, QStringLiteral("File.ListEvents"));
    EXPECT_EQ(request->params, params);

    // 9007199254740991 is 2^53−1, the largest integer a JSON double holds exactly, so the id must
    // survive without rounding.
    auto result = parseWireLine(encodeResult(9007199254740991LL, QJsonArray{1, "ä"}).chopped(1));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, WireMessage::Kind::Result);
    EXPECT_EQ(result->id, 9007199254740991LL);
    EXPECT_EQ(result->result, QJsonValue(QJsonArray{1, "ä"}));

    auto nullResult = parseWireLine(encodeResult(1, QJsonValue()).chopped(1));
    ASSERT_TRUE(nullResult);
    EXPECT_EQ(nullResult->kind, WireMessage::Kind::Result);
    EXPECT_TRUE(nullResult->result.isNull());

    auto error = parseWireLine(encodeError(3, QStringLiteral("falsches Passwort")).chopped(1));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, WireMessage::Kind::Error);
    EXPECT_EQ(error->error, QStringLiteral("falsches Passwort"));

    const QString text =
        QStringLiteral("<Value expr=\"InsertResult\">12</Value>\r\n<Value expr=\"x\">&lt;&amp;</Value>");
    const QByteArray eventLine = encodeEvent(QStringLiteral("OnTrigger"), {{"EventText", text}});
    // The text contains "\r\n", so the encoder must escape both characters for the event to stay
    // on a single line.
    EXPECT_EQ(eventLine.count('\n'), 1) << "an event text with line breaks still travels as one line";
    auto event = parseWireLine(eventLine.chopped(1));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, WireMessage::Kind::Event);
    EXPECT_EQ(event->event, QStringLiteral("OnTrigger"));
    EXPECT_EQ(event->body.value("EventText").toString(), text);
}

TEST(WireMessage, RejectsLinesThatAreNoMessage)
{
    // Covered cases: a fractional, string or out-of-range id; a missing id; an id with no payload;
    // a non-string method; params as an object; a non-string event; invalid UTF-8.
    const QByteArray bad[] = {
        "",
        "not json",
        "[1,2]",
        "{\"id\": 1, \"result\": 2",
        "{\"id\": 1.5, \"result\": 2}",
        "{\"id\": \"1\", \"result\": 2}",
        "{\"id\": 1e300, \"result\": 2}",
        "{\"result\": 2}",
        "{\"id\": 1}",
        "{\"id\": 1, \"method\": 5}",
        "{\"id\": 1, \"method\": \"x\", \"params\": {}}",
        "{\"event\": 1}",
        "\xff\xfe{}",
    };
    for (const QByteArray& line : bad) {
        QString why;
        EXPECT_FALSE(parseWireLine(line, &why)) << line.toStdString();
        // Every rejection must also fill in the reason.
        EXPECT_FALSE(why.isEmpty()) << line.toStdString();
    }
    // A line one byte over kMaxWireLineBytes is rejected even with no reason pointer passed.
    EXPECT_FALSE(parseWireLine(QByteArray(kMaxWireLineBytes + 1, ' ')));
}

TEST(WireLineBuffer, SplitsLinesAcrossPiecesAndSkipsBlankOnes)
{
    WireLineBuffer buffer;
    const QByteArray stream = "{\"a\":1}\n\n{\"b\":2}\r\n{\"c\":";
    QByteArrayList lines;
    for (char c : stream) { // worst case: one byte at a time
        buffer.append(QByteArray(1, c));
        // Drains every complete line after each byte, so a line split across pieces is still
        // returned once.
        while (auto line = buffer.takeLine())
            lines.append(*line);
    }
    // The blank line is skipped, and "\r" stays because lines split only on '\n'. The unfinished
    // {"c": stays buffered.
    EXPECT_EQ(lines, (QByteArrayList{"{\"a\":1}", "{\"b\":2}\r"}));
    buffer.append("3}\n");
    EXPECT_EQ(buffer.takeLine(), QByteArray("{\"c\":3}"));
    EXPECT_FALSE(buffer.takeLine());
}

TEST(WireLineBuffer, OverflowsOnAnUnfinishedLineOverTheLimit)
{
    WireLineBuffer buffer(8);
    // Exactly 8 pending bytes equals the limit and is not an overflow.
    buffer.append("12345678");
    EXPECT_FALSE(buffer.overflow());
    buffer.append("\n123456789");
    // The finished line is still returned while the 9-byte remainder is over the limit.
    EXPECT_EQ(buffer.takeLine(), QByteArray("12345678"));
    EXPECT_TRUE(buffer.overflow());
    // clear() discards the pending bytes and resets the overflow flag.
    buffer.clear();
    EXPECT_FALSE(buffer.overflow());
}
