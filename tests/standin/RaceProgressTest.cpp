/*
 * Tests RaceProgress, which walks a race event through a sequence of passages, each with a result
 * index and a time in seconds, together with the demo events and demo settings built on it. The
 * first tests read RaceProgress on its own through finishOrder and median. The last test drives a
 * SimServer and reads the times back from the detection texts it sends.
 */
#include "RaceProgress.h"

#include "DemoEvents.h"
#include "SimServer.h"
#include "WireMessage.h"

#include <Options.h>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <SettingsKeys.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The finish times of `count` finish passages in the order the simulation produces them.
QList<int> finishOrder(const RaceEvent& event, int count)
{
    // Pulls passages until count of them are at the last result, numbered results.size() since
    // results count from 1. Passages at other results are skipped.
    RaceProgress progress(event);
    QList<int> seconds;
    while (seconds.size() < count) {
        const RaceProgress::Passage p = progress.next();
        if (p.result == int(event.results.size()))
            seconds.append(p.seconds);
    }
    return seconds;
}

int median(QList<int> values)
{
    // Takes the element at index size/2 of a sorted copy, which is the upper middle for an even
    // count: {5,1,3,2} sorts to {1,2,3,5} and gives 3.
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

TEST(RaceProgress, TimesAreReadAsAtATimingPoint)
{
    const struct
    {
        const char* text;
        int seconds;
    } cases[] = {{"0:41:07", 2467}, {"1:02:03", 3723}, {"41:07", 2467}, {"0:00:00", 0},  {"", -1},
                 {"0:61:00", -1},   {"0:4:07", -1},    {"x:01:02", -1}, {"1:2:3:4", -1}, {"99999:00:00", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(RaceProgress::secondsOf(QString::fromUtf8(c.text)), c.seconds) << c.text;
}

// A finish-line display shows the newest line on top with the longest time: finishes come in the
// order of their times, and no start ("0:00:00") is among what the display is shown.
TEST(RaceProgress, DemoRaceFinishesInTheOrderOfTheTimes)
{
    for (const RaceEvent& event : demoEvents()) {
        SCOPED_TRACE(event.name.toStdString());
        const QList<int> finishes = finishOrder(event, int(event.participants.size()));
        EXPECT_TRUE(std::is_sorted(finishes.cbegin(), finishes.cend()));
        // A fresh progress: the first participants.size() passages must all have a time above 0.
        RaceProgress progress(event);
        for (qsizetype i = 0; i < event.participants.size(); ++i)
            EXPECT_GT(progress.next().seconds, 0);
    }
}

TEST(RaceProgress, DemoRaceStartsAgainAfterTheLastFinish)
{
    const RaceEvent event = demoEvents().first();
    const qsizetype count = event.participants.size();
    // Two rounds of finishes: the second must repeat the first exactly, so the race runs the same
    // way after it starts again.
    const QList<int> twice = finishOrder(event, int(2 * count));
    EXPECT_EQ(twice.mid(0, count), twice.mid(count));
}

// Times spread as in a real field for each distance.
TEST(RaceProgress, DemoFinishTimesSpreadAsForTheirDistance)
{
    const struct
    {
        const char* event;
        int fastest[2];
        int middle[2];
        int slowest[2];
    } fields[] = {{"Citylauf Lindenau 10 km", {1800, 2700}, {3000, 3900}, {4200, 5700}},
                  {"Halbmarathon am See", {3900, 5700}, {6600, 8400}, {9600, 12000}},
                  {"Volkslauf Grünwiesen 15 km", {2800, 4200}, {4500, 5900}, {6300, 8500}}};
    const QList<RaceEvent> events = demoEvents();
    for (const auto& f : fields) {
        SCOPED_TRACE(f.event);
        const auto event = std::find_if(events.cbegin(), events.cend(), [&](const RaceEvent& e) {
            return e.name == QString::fromUtf8(f.event);
        });
        ASSERT_NE(event, events.cend());
        const QList<int> finishes = finishOrder(*event, int(event->participants.size()));
        EXPECT_GE(finishes.first(), f.fastest[0]);
        EXPECT_LE(finishes.first(), f.fastest[1]);
        EXPECT_GE(median(finishes), f.middle[0]);
        EXPECT_LE(median(finishes), f.middle[1]);
        EXPECT_GE(finishes.last(), f.slowest[0]);
        EXPECT_LE(finishes.last(), f.slowest[1]);
    }
}

// The demo settings show the finish of the event the display opens on its own (the first one).
TEST(RaceProgress, DemoSettingsShowTheFinishOfTheDemoEvent)
{
    // Points the settings at the demo file. The path is reset at the end because an EXPECT failure
    // does not end the test.
    setSettingsFilePath(QStringLiteral(ZB_TEST_DATA_DIR "/../../assets/demo/Zielblick.ini"));
    QList<RaceEvent> events = demoEvents();
    // After sorting by type, the first event is the one the checks below use.
    std::sort(events.begin(), events.end(),
              [](const RaceEvent& a, const RaceEvent& b) { return a.type < b.type; });
    const int finish = int(events.first().results.size());
    EXPECT_EQ(events.first().results.last(), QStringLiteral("Ziel"));
    // erstesEF and letztesEF both equal the finish index, so only the finish is shown.
    EXPECT_EQ(ReadOptionInt(Key::erstesEF, -1), finish);
    EXPECT_EQ(ReadOptionInt(Key::letztesEF, -1), finish);
    setSettingsFilePath({});
}

// The stand-in's own detections run through the race: at the finish the times only grow, and the
// starts lie before the moment the simulation joins.
TEST(RaceProgress, SimulatedDetectionsFollowTheRace)
{
    SimConfig config;
    // Rate 0 until the event is open and the trigger is in place, so no detection happens before
    // them.
    config.rate = 0;
    SimServer server(demoEvents(), config);
    QList<QPair<int, int>> seen; // result, seconds
    // The trigger asks for InsertResult and then Time, so the first two Value elements of each
    // text give the result index and the time.
    QObject::connect(&server, &SimServer::eventForClient, [&](ClientId, const QByteArray& line) {
        static const QRegularExpression value(QStringLiteral(">([^<]*)</Value>"));
        const QString text = parseWireLine(line.trimmed())->body.value("EventText").toString();
        auto it = value.globalMatch(text);
        const int result = it.next().captured(1).toInt();
        seen.append({result, RaceProgress::secondsOf(it.next().captured(1))});
    });
    server.clientConnected(1);
    ASSERT_TRUE(server.call(1, "Application.ConnectSES", {"localhost"}).ok);
    ASSERT_TRUE(
        server.call(1, "Application.OpenFileByGUID", {"{5B0F3C1E-7A42-4D8E-9C61-2E7D4A1B9F03}", ""}).ok);
    ASSERT_TRUE(server.call(1, "Triggers.AddTrigger", {0, 0, 0, "InsertResult,Time", ""}).ok);
    // Detections start only after startSimulation. At 2000 per second, 200 arrive well inside the
    // 20 s wait, during which qWaitFor keeps the event loop running.
    server.startSimulation();
    ASSERT_TRUE(server.call(1, "Sim.SetRate", {2000}).ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 200; }, 20000));
    // Rate 0 stops new detections.
    server.call(1, "Sim.SetRate", {0});

    QList<int> finishes;
    for (const auto& [result, seconds] : std::as_const(seen)) {
        // Result 1 is the start, which must never be sent; result 3 is the finish of this demo
        // event.
        EXPECT_NE(result, 1) << "a start";
        if (result == 3)
            finishes.append(seconds);
    }
    EXPECT_GT(finishes.size(), 100);
    EXPECT_TRUE(std::is_sorted(finishes.cbegin(), finishes.cend()));
}
