/*
 * Tests EventFile, which reads race events from JSON, either from a path through load or from text
 * through parse. Each event carries an id, a type, an optional password, result names and
 * participants. Bad input yields a value that tests false and fills the error text.
 */
#include "EventFile.h"

#include <gtest/gtest.h>

TEST(EventFile, ReadsEventsParticipantsAndTimes)
{
    QString error;
    // The sample file holds two events: the first has no password and the second has one.
    const auto events = EventFile::load(ZB_TEST_DATA_DIR "/standin/events.json", &error);
    ASSERT_TRUE(events) << error.toStdString();
    ASSERT_EQ(events->size(), 2);
    const RaceEvent& e = events->at(0);
    EXPECT_EQ(e.id, "{11111111-2222-3333-4444-555555555555}");
    EXPECT_EQ(e.type, 4);
    EXPECT_EQ(e.password, "");
    EXPECT_EQ(events->at(1).password, "geheim");
    EXPECT_EQ(e.results, (QStringList{"Start", "Ziel"}));
    // find looks a participant up by start number. fieldValue reads a field at a given result
    // index, so a time exists only where one was recorded: result 2 has one and result 3 gives an
    // empty string.
    const Participant* p = e.find(42);
    ASSERT_TRUE(p);
    EXPECT_EQ(e.fieldValue(*p, 2, "FULLNAME"), "Schmidt, Eva");
    EXPECT_EQ(e.fieldValue(*p, 2, "Time"), "0:48:03");
    EXPECT_EQ(e.fieldValue(*p, 2, "Startblock"), "B");
    EXPECT_EQ(e.fieldValue(*p, 2, "YearOfBirth"), "1988");
    EXPECT_EQ(e.fieldValue(*p, 3, "Time"), "");
}

TEST(EventFile, BadFilesSayWhatIsWrong)
{
    // Each bad input comes with a piece of the German error text it must produce. Events and
    // participants are named by their 1-based position, so a duplicate start number or a duplicate
    // id is reported at its second occurrence.
    const struct
    {
        const char* json;
        const char* message;
    } cases[] = {
        {"", "Zeichen"},
        {"[]", "events"},
        {"{\"events\":[]}", "events"},
        {"{\"events\":[{\"name\":\"x\",\"type\":1,\"results\":[\"S\"],\"participants\":[]}]}",
         "Veranstaltung 1: \"id\""},
        {"{\"events\":[{\"id\":\"a\",\"name\":\"x\",\"type\":1.5,\"results\":[\"S\"],\"participants\":[]}]}",
         "\"type\""},
        {"{\"events\":[{\"id\":\"a\",\"name\":\"x\",\"type\":1,\"results\":[],\"participants\":[]}]}",
         "\"results\""},
        {"{\"events\":[{\"id\":\"a\",\"name\":\"x\",\"type\":1,\"results\":[\"S\"],\"participants\":[{"
         "\"Bib\":0}]}]}",
         "Teilnehmer 1: \"Bib\""},
        {"{\"events\":[{\"id\":\"a\",\"name\":\"x\",\"type\":1,\"results\":[\"S\"],\"participants\":"
         "[{\"Bib\":1},{\"Bib\":1}]}]}",
         "Teilnehmer 2: Startnummer 1 kommt doppelt vor"},
        {"{\"events\":[{\"id\":\"a\",\"name\":\"x\",\"type\":1,\"results\":[\"S\"],\"participants\":"
         "[{\"Bib\":1,\"Club\":{}}]}]}",
         "Feld \"Club\""},
        {"{\"events\":[{\"id\":\"a\",\"name\":\"x\",\"type\":1,\"results\":[\"S\"],\"participants\":[]},"
         "{\"id\":\"a\",\"name\":\"y\",\"type\":2,\"results\":[\"S\"],\"participants\":[]}]}",
         "Veranstaltung 2: id \"a\" kommt doppelt vor"},
    };
    for (const auto& c : cases) {
        QString error;
        // An empty text fails at the JSON level. A top-level array or an empty events list, a
        // missing id, a fractional type, an empty results list, start number 0, and a field
        // holding an object are each refused with their own message.
        EXPECT_FALSE(EventFile::parse(c.json, &error)) << c.json;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.json << " -> " << error.toStdString();
    }
    QString error;
    // When a file cannot be read, the error text starts with its path and a colon.
    EXPECT_FALSE(EventFile::load("/nonexistent/events.json", &error));
    EXPECT_TRUE(error.startsWith("/nonexistent/events.json: "));
}
