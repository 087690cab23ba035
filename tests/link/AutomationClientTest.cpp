/*
 * Tests the client side of TCVApplication's automation link against a FakeServer. The fake answers
 * each request with lines built by encodeResult, encodeError and encodeEvent. Calls share one
 * connection and return their own answer. Events that arrive meanwhile are queued and delivered as
 * OnTrigger afterwards, in order and never nested inside another handler. Timeouts, bad or error
 * answers and a closed connection raise CVError. A lost connection is signalled once through
 * OnConnectionBroke, and the next call connects again.
 */
#include "AutomationSocketPath.h"
#include "CVError.h"
#include "EventuallyEq.h"
#include "FakeServer.h"
#include "PrivateRuntimeDir.h"
#include "TCVApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Builds the server line for an OnTrigger event whose EventText is text.
QByteArray trigger(const QString& text)
{
    return encodeEvent(QStringLiteral("OnTrigger"), {{"EventText", text}});
}

// Answers SES.ConnectionState with 1 and everything else with null, first sending whatever
// `before` lists for that method.
FakeServer::Reply answering(QHash<QString, QByteArrayList> before = {})
{
    // "Hang" gets only its listed lines and no answer, so a call to it is left waiting. Every
    // other method gets its listed lines first and then its answer.
    return [before](const WireMessage& request) {
        QByteArrayList lines = before.value(request.method);
        if (request.method == QLatin1String("Hang"))
            return lines;
        if (request.method == QLatin1String("SES.ConnectionState"))
            lines.append(encodeResult(request.id, 1));
        else if (request.method == QLatin1String("Fail"))
            lines.append(encodeError(request.id, QStringLiteral("Veranstaltung gesperrt")));
        else
            lines.append(encodeResult(request.id, QJsonValue()));
        return lines;
    };
}

class AutomationClientTest : public ::testing::Test
{
protected:
    AutomationClientTest()
    {
        // With a path that can't exist, no real server program can start when no fake is
        // listening.
        app.setServerProgram(QStringLiteral("/nonexistent/chronovis-sim"));
        // Two seconds bound each call, so a test that goes wrong fails instead of hanging.
        app.setCallTimeoutMs(2000);
        // The text of every trigger is recorded, and its sender has to be the application object
        // itself.
        QObject::connect(&app, &TCVApplication::OnTrigger,
                         [this](QObject* sender, const TCVTriggerEvent& event) {
                             EXPECT_EQ(sender, &app);
                             received.append(event.EventText());
                         });
    }

    // Sends a method the fake knows through the public surface the display uses.
    void callConnectionName() { app.ConnectionName(QStringLiteral("Vendrix Zielblick 2.x")); }

    PrivateRuntimeDir runtimeDir;
    TCVApplication app;
    QStringList received;
};

} // namespace

TEST_F(AutomationClientTest, PassesArgumentsInOrderAndReadsTheAnswer)
{
    QList<WireMessage> seen;
    QMutex mutex;
    // The mutex guards the record of requests, which the fake's answer callback writes and the
    // test reads afterwards.
    FakeServer server([&](const WireMessage& request) {
        QMutexLocker lock(&mutex);
        seen.append(request);
        if (request.method == QLatin1String("File.ListEvents"))
            return QByteArrayList{
                encodeResult(request.id, QJsonArray{QJsonObject{{"id", "E-1"}, {"name", "Stadtlauf"}}})};
        if (request.method == QLatin1String("SES.ConnectionState"))
            return QByteArrayList{encodeResult(request.id, -1)};
        return QByteArrayList{encodeResult(request.id, QJsonValue())};
    });

    EXPECT_EQ(app.ConnectionState(), -1);
    // The ten arguments land in params in the order given, with the empty strings sent as "".
    const QList<CVEventRecord> events = app.ListEvents({}, 0, 0, 0, 0, 0, {}, 42, 0, 0);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].id, QStringLiteral("E-1"));
    EXPECT_EQ(events[0].name, QStringLiteral("Stadtlauf"));
    app.Login(QStringLiteral("K-17"), QStringLiteral("geheim"), QString());

    QMutexLocker lock(&mutex);
    // The first request recorded is the ConnectionState call.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[1].method, QStringLiteral("File.ListEvents"));
    EXPECT_EQ(seen[1].params, (QJsonArray{"", 0, 0, 0, 0, 0, "", 42, 0, 0}));
    EXPECT_EQ(seen[2].method, QStringLiteral("Application.Login"));
    EXPECT_EQ(seen[2].params, (QJsonArray{"K-17", "geheim", ""}));
    EXPECT_EQ(server.connectionCount(), 1) << "calls share one connection";
}

TEST_F(AutomationClientTest, ErrorAnswerRaisesTheServersText)
{
    FakeServer server([](const WireMessage& request) {
        if (request.method == QLatin1String("Application.OpenFileByGUID"))
            return QByteArrayList{encodeError(request.id, QStringLiteral("falsches Veranstaltungspasswort"))};
        return QByteArrayList{encodeResult(request.id, QJsonValue())};
    });
    try {
        app.OpenFileByGUID(QStringLiteral("E-1"), QStringLiteral("x"));
        FAIL() << "no error raised";
    } catch (const CVError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("falsches Veranstaltungspasswort"));
    }
    // An error answer ends only that call; the next call goes over the same connection.
    EXPECT_NO_THROW(callConnectionName()) << "an error answer leaves the connection usable";
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(AutomationClientTest, BadAnswersAreErrorsNeverCrashes)
{
    const QByteArrayList badAnswers[] = {
        {"this is not json"},
        {"{\"id\": 999, \"result\": 1}"},                   // answer to a call never made
        {"{\"event\": \"OnTrigger\"}"},                     // trigger without its text
        {"{\"id\": 1, \"method\": \"x\", \"params\": []}"}, // a request from the server
        {FakeServer::kCloseLine},                           // connection closed mid-call
    };
    // Each bad line gets a fresh server. It has to surface as a CVError on the call instead of a
    // crash, and the client then connects to the new server.
    for (const QByteArrayList& answer : badAnswers) {
        FakeServer server([answer](const WireMessage&) { return answer; });
        EXPECT_THROW(app.ConnectionState(), CVError) << answer.join().toStdString();
    }
}

TEST_F(AutomationClientTest, WrongResultTypesAreErrors)
{
    // Each method gets a result of the wrong shape: a number too large, an event record whose id
    // is a number, and an empty array for ParticipantFields. Each one has to raise CVError instead
    // of being converted.
    FakeServer server([](const WireMessage& request) {
        if (request.method == QLatin1String("SES.ConnectionState"))
            return QByteArrayList{encodeResult(request.id, 70000)}; // beyond 16 bits
        if (request.method == QLatin1String("File.ListEvents"))
            return QByteArrayList{encodeResult(request.id, QJsonArray{QJsonObject{{"id", 5}}})};
        return QByteArrayList{encodeResult(request.id, QJsonArray{})};
    });
    EXPECT_THROW(app.ConnectionState(), CVError);
    EXPECT_THROW(app.ListEvents({}, 0, 0, 0, 0, 0, {}, 0, 0, 0), CVError);
    EXPECT_THROW(app.ParticipantFields(12, QStringLiteral("Name")), CVError);
}

TEST_F(AutomationClientTest, TimeOutDropsTheConnectionSoALateAnswerIsNotMistaken)
{
    int calls = 0;
    // The first call gives up after 200 ms while the fake still sleeps its 400 ms. If that
    // connection were kept, the second call could read the stale 5. Because it is dropped, the
    // second call opens connection 2 and reads its own 1.
    FakeServer server([&calls](const WireMessage& request) {
        // The first answer comes after the caller has given up.
        if (++calls == 1)
            QThread::msleep(400);
        return QByteArrayList{encodeResult(request.id, calls == 1 ? 5 : 1)};
    });
    app.setCallTimeoutMs(200);
    EXPECT_THROW(app.ConnectionState(), CVError);
    app.setCallTimeoutMs(5000);
    EXPECT_EQ(app.ConnectionState(), 1) << "the next call gets its own answer";
    EXPECT_EQ(server.connectionCount(), 2);
}

TEST_F(AutomationClientTest, EventsDuringACallComeAfterItInOrder)
{
    FakeServer server(answering({{"Application.ConnectionName", {trigger("1"), trigger("2")}}}));
    callConnectionName();
    // Checked right after the call returns: the two triggers sent ahead of the answer are still
    // waiting in the queue.
    EXPECT_TRUE(received.isEmpty()) << "no handler runs inside the call";
    EXPECT_EVENTUALLY_EQ(received, (QStringList{"1", "2"}));
}

TEST_F(AutomationClientTest, AHandlerNeverRunsInsideAnother)
{
    // Each call made from the handler brings two more events with it.
    FakeServer server(answering({{"SES.ConnectionState", {trigger("a"), trigger("b")}}}));
    int depth = 0;
    int deepest = 0;
    // Trace: "0" and "z" are queued first. Handling "0" calls ConnectionState, whose answer brings
    // "a" and "b". These are queued behind "z" instead of being handled inside that call. The
    // order is therefore 0, z, a, b, and depth never exceeds 1.
    QObject::connect(&app, &TCVApplication::OnTrigger, [&](QObject*, const TCVTriggerEvent& event) {
        deepest = std::max(deepest, ++depth);
        if (event.EventText() == QLatin1String("0"))
            app.ConnectionState();
        --depth;
    });
    server.send({}); // make sure the connection exists before the idle event
    callConnectionName();
    server.send({trigger("0"), trigger("z")});
    EXPECT_EVENTUALLY_EQ(received, (QStringList{"0", "z", "a", "b"}));
    EXPECT_EQ(deepest, 1);
}

TEST_F(AutomationClientTest, ABurstKeepsItsOrderAndLetsTimersIn)
{
    // 200 events whose handler takes a millisecond each: they come in order, and a timer due
    // meanwhile fires long before the burst is through.
    QByteArrayList burst;
    QStringList expected;
    for (int i = 0; i < 200; ++i) {
        burst.append(trigger(QString::number(i)));
        expected.append(QString::number(i));
    }
    // The burst arrives ahead of the ConnectionName answer, so all 200 events are queued when the
    // call returns.
    FakeServer server(answering({{"Application.ConnectionName", burst}}));
    QObject::connect(&app, &TCVApplication::OnTrigger,
                     [](QObject*, const TCVTriggerEvent&) { QThread::msleep(1); });
    qsizetype deliveredWhenTimerFired = -1;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] { deliveredWhenTimerFired = received.size(); });
    callConnectionName();
    // Started only after the call. The timer has to fire before 100 events, about 100 ms of
    // handler time, have been delivered. That shows delivery is spread over event-loop turns.
    timer.start(0);
    EXPECT_EVENTUALLY_EQ(received, expected);
    EXPECT_GE(deliveredWhenTimerFired, 0);
    EXPECT_LT(deliveredWhenTimerFired, 100) << "the timer waited for most of the burst";
}

TEST_F(AutomationClientTest, LostConnectionIsReportedOnceAndTheNextCallReconnects)
{
    FakeServer server(
        answering({{"Application.CloseConnection", {trigger("last"), FakeServer::kCloseLine}}}));
    QSignalSpy broke(&app, &TCVApplication::OnConnectionBroke);
    callConnectionName();
    EXPECT_THROW(app.CloseConnection(), CVError);
    EXPECT_EVENTUALLY_EQ(broke.count(), 1);
    EXPECT_EQ(received, QStringList{"last"}) << "what came before the close is still delivered";
    // The signal's argument is the application object.
    EXPECT_EQ(broke.at(0).at(0).value<QObject*>(), &app);

    // The next call connects again and brings no second break signal.
    callConnectionName();
    EXPECT_EQ(server.connectionCount(), 2);
    QTest::qWait(50);
    EXPECT_EQ(broke.count(), 1);
}

TEST_F(AutomationClientTest, ServerClosingWhileIdleIsReportedOnce)
{
    // Held by pointer so the fake can be destroyed mid-test, closing its end while the client is
    // idle.
    auto server = std::make_unique<FakeServer>(answering());
    QSignalSpy broke(&app, &TCVApplication::OnConnectionBroke);
    // The connection is made only by the first call.
    EXPECT_FALSE(app.isConnected());
    callConnectionName();
    EXPECT_TRUE(app.isConnected());
    server.reset();
    EXPECT_EVENTUALLY_EQ(broke.count(), 1);
    EXPECT_FALSE(app.isConnected());
    QTest::qWait(50);
    EXPECT_EQ(broke.count(), 1);
}

TEST_F(AutomationClientTest, ServerEventOnConnectionBrokeIsPassedOn)
{
    FakeServer server(answering());
    QSignalSpy broke(&app, &TCVApplication::OnConnectionBroke);
    callConnectionName();
    // An OnConnectionBroke event from the server is passed on as the signal, even though the
    // socket stays open. OnSendProgress, which has no handler here, changes nothing.
    server.send(
        {encodeEvent(QStringLiteral("OnConnectionBroke")), encodeEvent(QStringLiteral("OnSendProgress"))});
    EXPECT_EVENTUALLY_EQ(broke.count(), 1);
    EXPECT_NO_THROW(callConnectionName()) << "the socket itself is still up";
}

TEST_F(AutomationClientTest, IdleGarbageDropsTheConnection)
{
    FakeServer server(answering());
    QSignalSpy broke(&app, &TCVApplication::OnConnectionBroke);
    callConnectionName();
    // An unreadable line while idle counts as a broken connection. It gives one signal, and the
    // next call connects anew as connection 2.
    server.send({"\x01garbage"});
    EXPECT_EVENTUALLY_EQ(broke.count(), 1);
    EXPECT_NO_THROW(callConnectionName());
    EXPECT_EQ(server.connectionCount(), 2);
}

TEST_F(AutomationClientTest, MissingServerProgramGivesTheSystemsReason)
{
    // With no fake listening, the client tries the configured program. The error has to name that
    // path and give the system's reason.
    try {
        callConnectionName();
        FAIL() << "no error raised";
    } catch (const CVError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("/nonexistent/chronovis-sim"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("No such file"), Qt::CaseInsensitive)) << e.what();
    }
}

TEST_F(AutomationClientTest, LanguageObjectPassesItsHandleBack)
{
    QList<QJsonArray> params;
    QMutex mutex;
    // Records each call's params; Language.Create returns the handle "lang-1".
    FakeServer server([&](const WireMessage& request) {
        QMutexLocker lock(&mutex);
        params.append(request.params);
        if (request.method == QLatin1String("Language.Create"))
            return QByteArrayList{encodeResult(request.id, "lang-1")};
        if (request.method == QLatin1String("Language.TranslateFields"))
            return QByteArrayList{encodeResult(request.id, "Bib,LastName")};
        return QByteArrayList{encodeResult(request.id, QJsonValue())};
    });
    clsLanguageWeb language(app);
    language.SetLanguage(QStringLiteral("de"));
    EXPECT_EQ(language.TranslateFields(QStringLiteral("Startnr,Nachname"), 0, -1, 0),
              QStringLiteral("Bib,LastName"));
    QMutexLocker lock(&mutex);
    ASSERT_EQ(params.size(), 3);
    // After creation, every call of the language object passes the handle first and then its own
    // arguments in order.
    EXPECT_EQ(params[1], (QJsonArray{"lang-1", "de"}));
    EXPECT_EQ(params[2], (QJsonArray{"lang-1", "Startnr,Nachname", 0, -1, 0}));
}

TEST_F(AutomationClientTest, RefusesAServerOfAnotherUser)
{
    // Only root can let a child take on another user's identity.
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    // A shared folder, as /tmp is when XDG_RUNTIME_DIR is not set.
    QFile::setPermissions(runtimeDir.path(), QFileDevice::Permissions(0x7711));
    const QString shared = runtimeDir.path() + QStringLiteral("/shared");
    QDir().mkdir(shared);
    QFile::setPermissions(shared, QFileDevice::Permissions(0x7777));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared));
    const QByteArray path = QFile::encodeName(automationSocketPath());

    // The socket file appears at bind(), before the child listens: it says on a pipe when it is ready.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    // The child switches user before bind, so the socket file belongs to the other user. On any
    // failure it leaves with _exit, which skips the exit handlers it shares with the parent.
    if (child == 0) { // listens as "nobody" and waits to be killed
        ::close(ready[0]);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed, and copying at most one byte less than the field keeps the
        // path terminated.
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 ||
            ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0)
            ::_exit(1);
        const char listening = 'L';
        if (::write(ready[1], &listening, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    // Kills and reaps the child however the test ends, including an early return from a failed
    // ASSERT.
    struct Reaper
    {
        pid_t pid;
        ~Reaper()
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } const reaper{child};

    // The parent has already closed its write end, so read returns 0 instead of blocking if the
    // child exits without writing. Otherwise it waits until the child listens, so the client meets
    // the foreign socket and not an empty path.
    char listening = 0;
    const ssize_t got = ::read(ready[0], &listening, 1);
    ::close(ready[0]);
    ASSERT_EQ(got, 1) << "the child could not listen as another user";
    try {
        // The client has to refuse a socket owned by another user and report that ownership in its
        // error text.
        app.Login(QStringLiteral("K-1"), QStringLiteral("geheim"), QString());
        ADD_FAILURE() << "talked to a server of another user";
    } catch (const CVError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("gehört nicht diesem Benutzer"))) << e.what();
    }
}
