/*
 * Drives CVConnection against the StandIn server program and checks what it leaves behind: the
 * lines, labels and squares recorded by RecordingView, the state of the reconnect timer, and the
 * calls StandIn recorded. Each test fills LinkSettings through configure() or goOnline(), then
 * calls connectCV(), which has finished its run by the time it returns, so checks follow at once.
 * The fixture forwards the application's broken-link signal to CVAppConnectionBroke() and collects
 * the text of every trigger event. expectFailed() and expectLinked() describe the two states a run
 * ends in.
 */
#include "CVConnection.h"

#include "CVError.h"
#include "EventuallyEq.h"
#include "OnlineServer.h"
#include "PrivateRuntimeDir.h"
#include "RecordingView.h"
#include "StandIn.h"
#include "TCVApplication.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor white(0xFF, 0xFF, 0xFF);
const QColor red(0xFF, 0x00, 0x00);
const QColor lime(0x00, 0xFF, 0x00);
const QColor silver(0xC0, 0xC0, 0xC0);
// Blue marks a linked connection and red a failed one in view.squares; lime, silver and white only
// colour text lines.
const QColor blue(0x00, 0x00, 0xFF);

// The demo event of the stand-in: three events under the event types 2, 5 and 7.
const QString cityRun = QStringLiteral("{5B0F3C1E-7A42-4D8E-9C61-2E7D4A1B9F03}");
// The half marathon is found in the type 5 pass; the folk run is never opened by these tests.
const QString halfMarathon = QStringLiteral("{A3D9E6F2-1C57-4B0A-8E34-6F2C9D7B1A45}");
const QString folkRun = QStringLiteral("{C71E2B84-9F3D-4A6C-B5E0-8D1F4C3A2E96}");

// Passed unchanged as the only argument of Application.ConnectionName.
const QString connectionName = QStringLiteral("Vendrix Zielblick 2.x");
// Sent unchanged as the fourth argument of Triggers.AddTrigger.
const QString triggerExpression = QStringLiteral("InsertResult,Startnr,Nachname");

// Builds the silver progress line written before each event type is searched; searching(5) gives
// "suche nach Veranstaltungstyp -> 5".
RecordingView::Line searching(int type)
{
    return {QStringLiteral("suche nach Veranstaltungstyp -> %1").arg(type), silver};
}

// Wraps the events as {"events": [...]}, the document the tests hand to StandIn with --event-file.
QByteArray eventFile(const QJsonArray& events)
{
    return QJsonDocument(QJsonObject{{"events", events}}).toJson();
}

// Every built event has one result, "Ziel", and one participant (Bib 7, Brandt); the tests vary
// only id, name and type.
QJsonObject event(const QString& id, const QString& name, int type)
{
    return {{"id", id},
            {"name", name},
            {"type", type},
            {"results", QJsonArray{"Ziel"}},
            {"participants", QJsonArray{QJsonObject{{"Bib", 7}, {"LastName", "Brandt"}}}}};
}

class CVConnectionTest : public ::testing::Test
{
protected:
    // The 1 ms search pause keeps a search over all types up to 99 short, while the 10 s call
    // timeout leaves the started server time to answer.
    CVConnectionTest()
    {
        settings.connectionName = connectionName;
        settings.triggerExpression = triggerExpression;
        app.setServerProgram(StandIn::program());
        app.setCallTimeoutMs(10000);
        connection.setSearchPauseMs(1);
        // Without this link a lost connection would never reach CVConnection, so the loss line and
        // the retry timer could not be checked.
        QObject::connect(&app, &TCVApplication::OnConnectionBroke,
                         [this](QObject*) { connection.CVAppConnectionBroke(); });
        QObject::connect(&app, &TCVApplication::OnTrigger,
                         [this](QObject*, const TCVTriggerEvent& e) { triggers.append(e.EventText()); });
    }
    // Ends any StandIn the connection started, so the next test begins without a running server.
    ~CVConnectionTest() override { StandIn::quitRunning(); }

    // An empty password is the default, for events that have none.
    void configure(const QString& eventId, const QString& eventPassword = {})
    {
        settings.eventId = eventId;
        settings.eventPassword = eventPassword;
    }

    void goOnline()
    {
        settings.online = true;
        settings.host = OnlineEventServerHost;
    }

    // Returns the full path in the temporary directory; EXPECT rather than ASSERT lets the test go
    // on and fail later with more detail.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(settingsDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A failed run leaves the last square red and the retry timer armed at 10000 ms; the ASSERT
    // returns only from this helper.
    void expectFailed()
    {
        ASSERT_FALSE(view.squares.isEmpty());
        EXPECT_EQ(view.squares.last(), red);
        EXPECT_TRUE(connection.ti_reconnectCV().isActive());
        EXPECT_EQ(connection.ti_reconnectCV().interval(), 10000);
    }

    // A linked run leaves the last square blue, the retry timer stopped, a label of "Zielblick //
    // " plus the event name, and "Trigger angelegt" as the last line.
    void expectLinked(const QString& eventName)
    {
        ASSERT_FALSE(view.squares.isEmpty());
        EXPECT_EQ(view.squares.last(), blue);
        EXPECT_FALSE(connection.ti_reconnectCV().isActive());
        EXPECT_EQ(view.labels.last(), QStringLiteral("Zielblick // ") + eventName);
        EXPECT_EQ(view.lines.last(), (RecordingView::Line{QStringLiteral("Trigger angelegt"), white}));
    }

    // One registration in the stand-in, and one event per detection at the client.
    void expectOneTriggerPerDetection()
    {
        // Only one trigger may be registered; after clearing, one injected detection must give one
        // event, and the 100 ms wait after it catches a second event that arrives late.
        EXPECT_EQ(StandIn::control(QStringLiteral("Sim.Triggers")).toInt(), 1);
        triggers.clear();
        StandIn::control(QStringLiteral("Sim.Inject"), {12, 1});
        EXPECT_EVENTUALLY_EQ(triggers.size(), 1);
        QTest::qWait(100);
        EXPECT_EQ(triggers.size(), 1);
    }

    // Declared first, so it is destroyed last, after the connection and the application.
    PrivateRuntimeDir runtimeDir;
    QTemporaryDir settingsDir;
    LinkSettings settings;
    TCVApplication app;
    RecordingView view;
    // Declared after app and view because it is built with references to them; members are
    // destroyed in reverse order, so it goes before them.
    CVConnection connection{app, view};
    QStringList triggers;
};

} // namespace

// With auto, the types are searched from 0 on, and the first type with an event, type 2 here,
// selects that event.
TEST_F(CVConnectionTest, AutoModeStartsTheStandInAndOpensTheFirstEvent)
{
    configure(QStringLiteral("auto"));
    connection.connectCV(settings);

    const QList<RecordingView::Line> expected{
        {QStringLiteral("Verbindung zu CV wird aufgebaut 127.0.0.1 ..."), white},
        {QStringLiteral("Verbindung zum CVServer OK"), lime},
        searching(0),
        searching(1),
        searching(2),
        {QStringLiteral("1 gefunden"), silver},
        {QStringLiteral("vorhanden -> Citylauf Lindenau 10 km (") + cityRun + ")", white},
        {QStringLiteral("ausgewählt -> Citylauf Lindenau 10 km"), lime},
        {QStringLiteral("Trigger angelegt"), white},
    };
    EXPECT_EQ(view.lines, expected);
    expectLinked(QStringLiteral("Citylauf Lindenau 10 km"));
    // The resolved GUID replaces auto, so a reconnect opens the same event without searching
    // again.
    EXPECT_EQ(connection.eventId(), cityRun) << "auto is replaced for every later reconnect";
    EXPECT_EQ(connection.eventName(), QStringLiteral("Citylauf Lindenau 10 km"));

    EXPECT_EQ(StandIn::calls(QStringLiteral("Application.ConnectionName")),
              QList<QJsonArray>{{connectionName}});
    // The third search call is the type 2 pass; the type is the eighth of the ten arguments.
    EXPECT_EQ(StandIn::calls(QStringLiteral("File.ListEvents")).at(2),
              (QJsonArray{"", 0, 0, 0, 0, 0, "", 2, 0, 0}));
    // StandIn records a password argument only as "<matched>" or "<not matched>", never as its
    // text.
    EXPECT_EQ(StandIn::calls(QStringLiteral("Application.OpenFileByGUID")),
              (QList<QJsonArray>{{cityRun, "<matched>"}}));
    EXPECT_EQ(StandIn::calls(QStringLiteral("Triggers.AddTrigger")),
              (QList<QJsonArray>{{0, 0, 0, triggerExpression, ""}}));
    EXPECT_EQ(StandIn::control(QStringLiteral("Sim.Triggers")).toInt(), 1);
}

TEST_F(CVConnectionTest, AutoModeIgnoresCaseAndTakesEmptyAsAuto)
{
    // The same connection is reused, so runs after the first start while it is still connected; an
    // empty id must behave like auto.
    for (const QString& id : {QStringLiteral("Auto"), QStringLiteral("AUTO"), QString()}) {
        view.clear();
        configure(id);
        connection.connectCV(settings);
        EXPECT_EQ(view.squares.last(), blue) << id.toStdString();
        EXPECT_EQ(connection.eventId(), cityRun) << id.toStdString();
    }
}

TEST_F(CVConnectionTest, NamedEventIsFoundUnderALaterTypeAndOpenedWithItsPassword)
{
    configure(halfMarathon, QStringLiteral("geheim"));
    connection.connectCV(settings);

    const QStringList texts = view.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("vorhanden -> Citylauf Lindenau 10 km (") + cityRun + ")"));
    EXPECT_TRUE(texts.contains(searching(5).text));
    // The search stops in the pass that selected the event, so type 6 is never searched.
    EXPECT_FALSE(texts.contains(searching(6).text)) << "the search ends with the pass that selected";
    EXPECT_EQ(view.lines.at(view.lines.size() - 2),
              (RecordingView::Line{QStringLiteral("ausgewählt -> Halbmarathon am See"), lime}));
    expectLinked(QStringLiteral("Halbmarathon am See"));
    EXPECT_EQ(StandIn::calls(QStringLiteral("Application.OpenFileByGUID")),
              (QList<QJsonArray>{{halfMarathon, "<matched>"}}));
}

// A refused password ends the run on the red line carrying the reason, like any failed call.
TEST_F(CVConnectionTest, WrongEventPasswordEndsInTheFailurePath)
{
    configure(halfMarathon, QStringLiteral("falsch"));
    connection.connectCV(settings);
    EXPECT_EQ(view.lines.last(),
              (RecordingView::Line{
                  QStringLiteral("keine Verbindung zum CVServer! falsches Veranstaltungspasswort"), red}));
    expectFailed();
}

// The test starts its own StandIn with three events of type 3, so all three are listed in the one
// pass before the last one is selected.
TEST_F(CVConnectionTest, LaterItemOfOneTypeIsFoundAndAnIdWithABlankIsNot)
{
    writeFile(QStringLiteral("events.json"),
              eventFile({event("A", "Erster", 3), event("B", "Zweiter", 3), event("C", "Dritter", 3)}));
    StandIn standIn({QStringLiteral("--rate"), QStringLiteral("0"), QStringLiteral("--event-file"),
                     settingsDir.filePath(QStringLiteral("events.json"))});

    configure(QStringLiteral("C"));
    connection.connectCV(settings);
    const QStringList texts = view.texts();
    const qsizetype first = texts.indexOf(QStringLiteral("3 gefunden"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(texts.mid(first + 1, 4), (QStringList{"vorhanden -> Erster (A)", "vorhanden -> Zweiter (B)",
                                                    "vorhanden -> Dritter (C)", "ausgewählt -> Dritter"}));
    expectLinked(QStringLiteral("Dritter"));

    view.clear();
    // The leading blank is kept in the id, so nothing matches and every type up to 99 is searched
    // before the not-found line.
    configure(QStringLiteral(" C"));
    connection.connectCV(settings);
    EXPECT_EQ(view.lines.at(view.lines.size() - 2), searching(99)) << "every type up to 99 is searched";
    EXPECT_EQ(view.lines.last(),
              (RecordingView::Line{
                  QStringLiteral("die Veranstaltung ( C) wurde auf dem Server \"127.0.0.1\" NICHT gefunden!"),
                  red}));
    expectFailed();
}

// Type 100 lies past the last searched type, 99, so the search finds nothing at all and no trigger
// is added.
TEST_F(CVConnectionTest, NoEventAtAllEndsWithKeineVeranstaltung)
{
    // Only an event type beyond the searched ones: the server offers nothing to the display.
    writeFile(QStringLiteral("events.json"), eventFile({event("X", "Unsichtbar", 100)}));
    StandIn standIn({QStringLiteral("--rate"), QStringLiteral("0"), QStringLiteral("--event-file"),
                     settingsDir.filePath(QStringLiteral("events.json"))});

    configure(QString());
    connection.connectCV(settings);
    EXPECT_EQ(view.texts().count(QStringLiteral("vorhanden -> Unsichtbar (X)")), 0);
    EXPECT_EQ(view.lines.at(view.lines.size() - 2), searching(99));
    EXPECT_EQ(view.lines.last(),
              (RecordingView::Line{
                  QStringLiteral("KEINE Veranstaltung auf dem Server \"127.0.0.1\" gefunden!"), red}));
    expectFailed();
    EXPECT_TRUE(StandIn::calls(QStringLiteral("Triggers.AddTrigger")).isEmpty());
}

// The second connectCV() finds the link already up: it starts at the OK line, and ConnectSES is
// still called only once.
TEST_F(CVConnectionTest, ConnectedStateSkipsTheConnectAttempt)
{
    configure(QStringLiteral("auto"));
    connection.connectCV(settings);
    view.clear();
    connection.connectCV(settings);
    EXPECT_EQ(view.lines.first(), (RecordingView::Line{QStringLiteral("Verbindung zum CVServer OK"), lime}));
    EXPECT_EQ(StandIn::calls(QStringLiteral("Application.ConnectSES")).size(), 1);
    expectLinked(QStringLiteral("Citylauf Lindenau 10 km"));
}

// A state of -1 ends the run before any connect attempt, with a single red line.
TEST_F(CVConnectionTest, NegativeStateIsNoConnection)
{
    StandIn standIn;
    StandIn::control(QStringLiteral("Sim.SetState"), {-1});
    configure(QStringLiteral("auto"));
    connection.connectCV(settings);
    EXPECT_EQ(view.lines,
              (QList<RecordingView::Line>{{QStringLiteral("keine Verbindung zum CVServer!"), red}}));
    EXPECT_TRUE(StandIn::calls(QStringLiteral("Application.ConnectSES")).isEmpty());
    expectFailed();
}

// Names under .invalid never resolve, so the run fails right after the connecting line.
TEST_F(CVConnectionTest, UnknownHostIsNoConnection)
{
    settings.host = QStringLiteral("zeitserver.invalid");
    connection.connectCV(settings);
    EXPECT_EQ(view.texts(), (QStringList{"Verbindung zu CV wird aufgebaut zeitserver.invalid ...",
                                         "keine Verbindung zum CVServer!"}));
    expectFailed();
}

// The passwords must appear neither in the view, nor in the calls StandIn recorded, nor in its
// error output.
TEST_F(CVConnectionTest, OnlineModeLogsInWithoutShowingAnyPassword)
{
    const QString customerPassword = QStringLiteral("Kd-Kennwort-93f1");
    const QString eventPassword = QStringLiteral("geheim");
    StandIn standIn({QStringLiteral("--rate"), QStringLiteral("0"), QStringLiteral("--ses-customer"),
                     QStringLiteral("K-4711"), QStringLiteral("--ses-password"), customerPassword});
    goOnline();
    settings.customerNumber = QStringLiteral("K-4711");
    settings.customerPassword = customerPassword;
    configure(halfMarathon, eventPassword);
    connection.connectCV(settings);

    EXPECT_EQ(view.texts().mid(0, 3),
              (QStringList{"Verbindung zu CV wird aufgebaut " + OnlineEventServerHost + " ...",
                           "Login aud SES als K-4711 ...", "Verbindung zum CVServer OK"}));
    expectLinked(QStringLiteral("Halbmarathon am See"));
    EXPECT_EQ(connection.hostName(), OnlineEventServerHost);
    EXPECT_EQ(StandIn::calls(QStringLiteral("Application.ConnectSES")),
              QList<QJsonArray>{{OnlineEventServerHost}});
    EXPECT_EQ(StandIn::calls(QStringLiteral("Application.Login")),
              (QList<QJsonArray>{{"K-4711", "<matched>", ""}}));

    const QByteArray recorded =
        QJsonDocument(StandIn::control(QStringLiteral("Sim.Calls")).toArray()).toJson();
    for (const QString& secret : {customerPassword, eventPassword}) {
        EXPECT_FALSE(view.texts().join('\n').contains(secret));
        EXPECT_FALSE(recorded.contains(secret.toUtf8()));
        EXPECT_FALSE(standIn.errorOutput().contains(secret.toUtf8()));
    }
}

// An empty customer number is still sent; StandIn then records the password as "<not matched>" and
// refuses the login.
TEST_F(CVConnectionTest, OnlineModeSendsAnEmptyCustomerNumberToo)
{
    goOnline();
    configure(QStringLiteral("auto"));
    connection.connectCV(settings);
    EXPECT_EQ(view.texts().at(1), QStringLiteral("Login aud SES als  ..."));
    EXPECT_EQ(StandIn::calls(QStringLiteral("Application.Login")),
              (QList<QJsonArray>{{"", "<not matched>", ""}}));
    // The stand-in refuses the login, which ends the run like any failed call.
    EXPECT_TRUE(view.lines.last().text.startsWith(QStringLiteral("keine Verbindung zum CVServer! ")));
    expectFailed();
}

// The first run is started by connectCV(), the second by the retry timer set to 10 ms; each must
// write exactly one red line carrying the system's reason.
TEST_F(CVConnectionTest, UnstartableStandInFailsWithTheSystemsReasonOnEveryRetry)
{
    app.setServerProgram(settingsDir.filePath(QStringLiteral("missing/chronovis-sim")));
    configure(QStringLiteral("auto"));
    for (int run = 0; run < 2; ++run) {
        view.clear();
        if (run == 0) {
            connection.connectCV(settings);
        } else { // the timer itself runs the retry
            // A short interval lets the armed timer fire within the wait instead of after 10 s.
            connection.ti_reconnectCV().setInterval(10);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !view.lines.isEmpty(); }, 5000));
        }
        ASSERT_EQ(view.lines.size(), 1);
        EXPECT_TRUE(view.lines[0].text.startsWith(QStringLiteral("keine Verbindung zum CVServer! ")));
        EXPECT_TRUE(view.lines[0].text.contains(QStringLiteral("No such file"), Qt::CaseInsensitive))
            << view.lines[0].text.toStdString();
        EXPECT_EQ(view.lines[0].color, red);
        ASSERT_FALSE(view.squares.isEmpty());
        EXPECT_EQ(view.squares.last(), red);
        EXPECT_TRUE(connection.ti_reconnectCV().isActive());
    }
}

TEST_F(CVConnectionTest, ReconnectAfterBreakKeepsExactlyOneTrigger)
{
    configure(QStringLiteral("auto"));
    connection.connectCV(settings);
    // Stops simulated detections, so the trigger count afterwards sees only the injected one.
    StandIn::control(QStringLiteral("Sim.Pause")); // no simulated detections in between

    view.clear();
    StandIn::control(QStringLiteral("Sim.Break"));
    EXPECT_EVENTUALLY_EQ(view.texts(), QStringList{"Verbindung zum CVServer verloren!!!"});
    EXPECT_EQ(view.lines.last().color, silver);
    expectFailed();

    // Calls the timer's slot directly instead of waiting 10 s for it to fire.
    connection.ti_reconnectCVTimer();
    expectLinked(QStringLiteral("Citylauf Lindenau 10 km"));
    EXPECT_EQ(StandIn::calls(QStringLiteral("Application.OpenFileByGUID")).last(),
              (QJsonArray{cityRun, "<matched>"}));
    expectOneTriggerPerDetection();
}

TEST_F(CVConnectionTest, ReconnectAfterTheStandInDiedStartsANewOne)
{
    auto standIn = std::make_unique<StandIn>();
    configure(QStringLiteral("auto"));
    connection.connectCV(settings);
    expectLinked(QStringLiteral("Citylauf Lindenau 10 km"));

    view.clear();
    standIn->kill();
    EXPECT_EVENTUALLY_EQ(view.texts(), QStringList{"Verbindung zum CVServer verloren!!!"});
    expectFailed();

    // Killing the process also ends its recorded state, so the trigger count checked afterwards
    // comes from the newly started one.
    connection.ti_reconnectCVTimer(); // running-or-new: nothing answers, so a new one is started
    expectLinked(QStringLiteral("Citylauf Lindenau 10 km"));
    StandIn::control(QStringLiteral("Sim.Pause"));
    expectOneTriggerPerDetection();
}
