/*
 * Tests RequestReader, which splits a byte stream into lines and turns each line into an Item. An
 * Item holds either a parsed request or a ready JSON error answer. feed may be called with the
 * bytes split in any way. A line longer than the limit makes the reader fail, and after that it
 * gives nothing more.
 */
#include "RequestReader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonObject answer(const RequestReader::Item& item)
{
    // Parses the error answer so that tests can check its id and error text.
    return QJsonDocument::fromJson(item.errorAnswer).object();
}

} // namespace

TEST(RequestReader, JoinsLinesSplitAcrossReads)
{
    RequestReader reader;
    // CR LF is accepted, the empty line between gives no item, and the third request is left
    // unfinished.
    const QByteArray bytes = "{\"id\":1,\"method\":\"SES.ConnectionState\",\"params\":[]}\r\n\n"
                             "{\"id\":2,\"method\":\"Sim.Inject\",\"params\":[7,2]}\n{\"id\":3,";
    QList<RequestReader::Item> items;
    // Feeding one byte at a time proves that lines are joined across reads.
    for (char c : bytes)
        items += reader.feed(QByteArray(1, c));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].request->id, 1);
    EXPECT_EQ(items[0].request->method, "SES.ConnectionState");
    EXPECT_EQ(items[1].request->params, (QJsonArray{7, 2}));

    // The rest of the third request arrives and completes it.
    items = reader.feed("\"method\":\"Sim.Sent\"}\n");
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].request->id, 3);
    EXPECT_FALSE(reader.failed());
}

TEST(RequestReader, AnswersGarbageAndGoesOn)
{
    RequestReader reader;
    // sizeof minus 1 drops only the closing NUL and keeps the one inside. The first four lines are
    // refused: invalid bytes, a JSON array, a method that is not text, and an answer rather than a
    // call. The fifth line is a valid call.
    const char bytes[] = "\xff\x00garbage\n[1,2]\n{\"id\":9,\"method\":5}\n{\"id\":4,\"result\":1}\n"
                         "{\"id\":5,\"method\":\"Sim.Sent\"}\n";
    const auto items = reader.feed(QByteArray(bytes, sizeof(bytes) - 1));
    ASSERT_EQ(items.size(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(items[i].request);
        EXPECT_TRUE(answer(items[i]).value("error").toString().startsWith("ungültige Anfrage")) << i;
    }
    // When the bad line still held a usable id, that id is echoed; otherwise the id is null.
    EXPECT_TRUE(answer(items[0]).value("id").isNull());
    EXPECT_EQ(answer(items[2]).value("id").toInteger(), 9); // the caller learns its call failed
    EXPECT_EQ(answer(items[3]).value("id").toInteger(), 4);
    ASSERT_TRUE(items[4].request);
    EXPECT_FALSE(reader.failed());
}

TEST(RequestReader, OverLongLineEndsTheConversation)
{
    // Whether the 65 bytes end in a newline or not, crossing the 64-byte limit gives one error
    // answer. After that, even a valid line produces nothing.
    for (const bool complete : {false, true}) {
        RequestReader reader(64);
        auto items = reader.feed("{\"id\":1,\"method\":\"Sim.Sent\"}\n");
        ASSERT_EQ(items.size(), 1);
        QByteArray longLine(65, 'x');
        if (complete)
            longLine += '\n';
        items = reader.feed(longLine);
        ASSERT_EQ(items.size(), 1);
        EXPECT_TRUE(answer(items[0]).value("error").toString().contains("länger als 64"));
        EXPECT_TRUE(reader.failed());
        EXPECT_TRUE(reader.feed("{\"id\":2,\"method\":\"Sim.Sent\"}\n").isEmpty());
    }
}
