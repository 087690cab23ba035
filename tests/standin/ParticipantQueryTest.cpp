/*
 * Tests ParticipantQuery against the shared test event. parseFilter accepts only a single
 * comparison of the form ([Field]="value"). queryRows returns the start numbers of matching
 * participants as JSON rows. participantFields renders chosen fields of one participant as JSON
 * text keyed by each field's own text.
 */
#include "ParticipantQuery.h"

#include "TestEvent.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace ParticipantQuery;

TEST(ParticipantQuery, ReadsOnlyTheFilterForm)
{
    QString error;
    auto f = parseFilter("([LastName]=\"Müller\")", &error);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->field, "LastName");
    EXPECT_EQ(f->value, "Müller");

    f = parseFilter("([Club]=\"TSV \\\"Blau\\\" <Süd>\")", &error);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value, "TSV \"Blau\" <Süd>");

    f = parseFilter("([Bib]=\"\")", &error);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value, "");

    // Refused: empty text, no parentheses, an unquoted value, a value whose closing quote is
    // escaped, anything after the comparison, an unclosed value, and a bare quote inside the
    // value. Every one of these errors starts with the same German prefix.
    for (const char* bad : {"", "[Bib]=\"7\"", "([Bib]=7)", "([Bib]=\"7\\\")", "([Bib]=\"7\" or 1=1)",
                            "([Bib]=\"7\")+(\"x\")", "([Bib]=\")", "([Bib]=\"a\"b\")"}) {
        EXPECT_FALSE(parseFilter(QString::fromUtf8(bad), &error)) << bad;
        EXPECT_TRUE(error.startsWith("Filter wird nicht unterstützt")) << bad;
    }
}

TEST(ParticipantQuery, RowsHoldTheStartNumberOfEachMatch)
{
    const RaceEvent event = testEvent();
    const auto finish = [](const Participant&) { return 3; };
    // The German field name works as well as the English one; a limit of 1 cuts the two matches
    // down to the first.
    EXPECT_EQ(queryRows(event, {"Nachname", "Müller"}, finish, 25), "[[\"7\"],[\"4711\"]]");
    EXPECT_EQ(queryRows(event, {"LastName", "Müller"}, finish, 1), "[[\"7\"]]");
    EXPECT_EQ(queryRows(event, {"Club", "TSV \"Blau\" <Süd>"}, finish, 0), "[[\"7\"]]");
    EXPECT_EQ(queryRows(event, {"Bib", "12"}, finish, 0), "[[\"12\"]]");
    EXPECT_EQ(queryRows(event, {"LastName", "Niemand"}, finish, 0), "[]");
    // An unknown value or field matches nothing and gives an empty array rather than an error.
    EXPECT_EQ(queryRows(event, {"NoSuchField", "x"}, finish, 0), "[]");
}

TEST(ParticipantQuery, FieldsComeInOrderUnderTheirOwnText)
{
    const RaceEvent event = testEvent();
    QString error;
    // Keys keep the field text as written, escaped for JSON, and stay in order with the repeated
    // Bib kept; the result still parses as an object.
    const auto text = participantFields(event, *event.find(7), 2,
                                        "Bib,LastName,\"Zeit\\n\"&Time,FullName,Bib,Club", &error);
    ASSERT_TRUE(text) << error.toStdString();
    EXPECT_EQ(*text, "{\"Bib\":\"7\",\"LastName\":\"Müller\",\"\\\"Zeit\\\\n\\\"&Time\":\"Zeit\\\\n0:21:37\","
                     "\"FullName\":\"Müller, Anna\",\"Bib\":\"7\",\"Club\":\"TSV \\\"Blau\\\" <Süd>\"}");
    EXPECT_TRUE(QJsonDocument::fromJson(text->toUtf8()).isObject());

    // A field text that fails to parse gives no result and sets the error.
    EXPECT_FALSE(participantFields(event, *event.find(7), 2, "Bib,\"open", &error));
    EXPECT_FALSE(error.isEmpty());
}
