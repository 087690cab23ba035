/*
 * Tests SimServer directly, without a socket. Calls go through server.call with a client id.
 * Events meant for a client come out of the eventForClient signal, and the fixture parses them and
 * collects them in sent. The fixture holds two events: the test event, and a copy of it with
 * another id, another type and a password. The configuration has rate 0, an online password and
 * one extra local host name. Clients 1 and 2 are connected before each test.
 */
#include "SimServer.h"

#include "TestEvent.h"
#include "WireMessage.h"

#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// A host that is not local, so connecting to it still needs a login.
const QString kSes = QStringLiteral("ses.chronovis.net");

struct Sent
{
    ClientId client;
    WireMessage message;
};

class SimServerTest : public ::testing::Test
{
protected:
    // server is built in the initializer list, before the constructor body runs, so config() and
    // secondEvent() are static.
    SimServerTest() : server({testEvent(), secondEvent()}, config())
    {
        QObject::connect(&server, &SimServer::eventForClient,
                         [this](ClientId client, const QByteArray& line) {
                             sent.append({client, *parseWireLine(line.trimmed())});
                         });
        server.clientConnected(1);
        server.clientConnected(2);
    }

    static SimConfig config()
    {
        SimConfig c;
        c.rate = 0;
        c.sesPassword = QStringLiteral("pw");
        // An extra name treated as local; the first test shows it matches regardless of letter
        // case.
        c.hosts = {QStringLiteral("timing-pc")};
        return c;
    }

    static RaceEvent secondEvent()
    {
        RaceEvent e = testEvent();
        e.id = QStringLiteral("{TEST-2}");
        e.type = 5;
        e.password = QStringLiteral("geheim");
        return e;
    }

    SimServer::Answer call(const QString& method, const QJsonArray& params = {}, ClientId client = 1)
    {
        return server.call(client, method, params);
    }
    qint64 state() { return call("SES.ConnectionState").result.toInteger(); }
    void openTestEvent()
    {
        ASSERT_TRUE(call("Application.ConnectSES", {"localhost"}).ok);
        ASSERT_TRUE(call("Application.OpenFileByGUID", {"{TEST-1}", ""}).ok);
    }

    SimServer server;
    QList<Sent> sent;
};

} // namespace

TEST_F(SimServerTest, LocalNamesConnectForeignHostsDoNot)
{
    EXPECT_EQ(state(), 0);
    for (const QString& host :
         {QStringLiteral("127.0.0.1"), QStringLiteral("LOCALHOST"), QStringLiteral("::1"),
          QStringLiteral("Timing-PC"), QHostInfo::localHostName()}) {
        // Each round first connects to a foreign host, dropping the state back to 0, so each local
        // name is proved on its own.
        call("Application.ConnectSES", {"elsewhere.example"});
        EXPECT_EQ(state(), 0) << host.toStdString();
        call("Application.ConnectSES", {host});
        EXPECT_EQ(state(), 1) << host.toStdString();
    }
}

TEST_F(SimServerTest, OnlineServerNeedsTheRightLogin)
{
    call("Application.ConnectSES", {kSes});
    EXPECT_EQ(state(), 0);
    // A wrong password, then a wrong user number, both leave the state at 0; only the right pair
    // connects.
    const auto wrong = call("Application.Login", {"4711", "falsch", ""});
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(state(), 0);
    EXPECT_FALSE(call("Application.Login", {"4712", "pw", ""}).ok);
    EXPECT_EQ(state(), 0);
    EXPECT_TRUE(call("Application.Login", {"4711", "pw", ""}).ok);
    EXPECT_EQ(state(), 1);
}

TEST_F(SimServerTest, OnlineLoginIsRefusedWhenNoPasswordIsSetUp)
{
    SimConfig c = config();
    c.sesPassword.clear();
    SimServer open({testEvent()}, c);
    open.call(1, "Application.ConnectSES", {kSes});
    // With no password configured, every login is refused, even one with an empty password.
    EXPECT_FALSE(open.call(1, "Application.Login", {"4711", "", ""}).ok);
    EXPECT_EQ(open.call(1, "SES.ConnectionState", {}).result.toInteger(), 0);
}

TEST_F(SimServerTest, EventsAndTriggersNeedAConnection)
{
    // ListEvents takes ten parameters. With 3 in the eighth place only the test event is listed,
    // and with 0 none is.
    const QJsonArray listParams{"", 0, 0, 0, 0, 0, "", 3, 0, 0};
    EXPECT_EQ(call("File.ListEvents", listParams).error, "keine Verbindung");
    EXPECT_EQ(call("Triggers.AddTrigger", {0, 0, 0, "Bib", ""}).error, "keine Verbindung");
    call("Application.ConnectSES", {"127.0.0.1"});
    EXPECT_EQ(call("File.ListEvents", listParams).result,
              QJsonArray{QJsonObject({{"id", "{TEST-1}"}, {"name", "Testlauf"}})});
    EXPECT_EQ(call("File.ListEvents", {"", 0, 0, 0, 0, 0, "", 0, 0, 0}).result, QJsonArray());
}

TEST_F(SimServerTest, EventPasswordIsChecked)
{
    call("Application.ConnectSES", {"127.0.0.1"});
    EXPECT_EQ(call("Application.OpenFileByGUID", {"{TEST-2}", "falsch"}).error,
              "falsches Veranstaltungspasswort");
    // A failed open leaves no event open.
    EXPECT_EQ(server.openEvent(), nullptr);
    EXPECT_TRUE(call("Application.OpenFileByGUID", {"{TEST-2}", "geheim"}).ok);
    EXPECT_EQ(server.openEvent()->id, "{TEST-2}");
    EXPECT_FALSE(call("Application.OpenFileByGUID", {"{NOPE}", ""}).ok);
}

TEST_F(SimServerTest, RecordedCallsNeverHoldPasswords)
{
    call("Application.ConnectSES", {kSes});
    call("Application.Login", {"4711", "pw", ""});
    call("Application.Login", {"4711", "secret-1", ""});
    call("Application.OpenFileByGUID", {"{TEST-2}", "geheim"});
    call("Application.OpenFileByGUID", {"{TEST-2}", "secret-2"});
    const QJsonArray calls = call("Sim.Calls").result.toArray();
    const QByteArray text = QJsonDocument(calls).toJson();
    for (const char* secret : {"\"pw\"", "secret-1", "geheim", "secret-2"})
        EXPECT_FALSE(text.contains(secret)) << secret;
    // The six records are ConnectSES, two logins, two opens and Sim.Calls.
    ASSERT_EQ(calls.size(), 6); // Sim.Calls itself is the last
    // A password is recorded only as <matched> or <not matched>, telling whether it fitted.
    EXPECT_EQ(calls[1].toObject()["params"], (QJsonArray{"4711", "<matched>", ""}));
    EXPECT_EQ(calls[2].toObject()["params"], (QJsonArray{"4711", "<not matched>", ""}));
    EXPECT_EQ(calls[3].toObject()["params"], (QJsonArray{"{TEST-2}", "<matched>"}));
    EXPECT_EQ(calls[4].toObject()["params"], (QJsonArray{"{TEST-2}", "<not matched>"}));
}

TEST_F(SimServerTest, DetectionReachesEachTriggerOfItsClient)
{
    openTestEvent();
    EXPECT_EQ(call("Triggers.AddTrigger", {0, 0, 0, "InsertResult,Bib,\"<\"&[Club]", ""}).result.toInteger(),
              1);
    EXPECT_EQ(call("Triggers.AddTrigger", {0, 0, 0, "InsertResult,Time", ""}, 2).result.toInteger(), 2);
    EXPECT_EQ(call("Sim.Triggers").result.toInteger(), 2);

    // Injects start number 7 at result 2. Each client's trigger gets one event, and the result
    // counts the deliveries.
    EXPECT_EQ(call("Sim.Inject", {7, 2}).result.toInteger(), 2);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].client, 1u);
    EXPECT_EQ(sent[0].message.event, "OnTrigger");
    // The expression attribute and the value are escaped differently; the "<" literal is joined
    // with the club name.
    EXPECT_EQ(sent[0].message.body["EventText"].toString(),
              "<Value expr=\"InsertResult\">2</Value>\r\n<Value expr=\"Bib\">7</Value>\r\n"
              "<Value expr=\"&quot;&lt;&quot;&amp;[Club]\">&lt;TSV &quot;Blau&quot; &lt;Süd&gt;</Value>");
    EXPECT_EQ(sent[1].client, 2u);
    EXPECT_EQ(sent[1].message.body["EventText"].toString(),
              "<Value expr=\"InsertResult\">2</Value>\r\n<Value expr=\"Time\">0:21:37</Value>");
    EXPECT_EQ(call("Sim.Sent").result.toInteger(), 2);
    // An unknown start number fails.
    EXPECT_FALSE(call("Sim.Inject", {999, 2}).ok);
}

TEST_F(SimServerTest, TriggersGoWithTheirClient)
{
    openTestEvent();
    call("Triggers.AddTrigger", {0, 0, 0, "Bib", ""}, 1);
    call("Triggers.AddTrigger", {0, 0, 0, "Bib", ""}, 1);
    call("Triggers.AddTrigger", {0, 0, 0, "Bib", ""}, 2);
    // clientGone removes only that client's triggers.
    server.clientGone(1);
    EXPECT_EQ(server.triggerCount(), 1);
    call("Triggers.RemoveTriggers", {}, 2);
    EXPECT_EQ(server.triggerCount(), 0);
    EXPECT_FALSE(call("Triggers.AddTrigger", {0, 0, 0, "Bib,\"open", ""}).ok);
}

TEST_F(SimServerTest, InjectTextAndBreakReachEveryClient)
{
    openTestEvent();
    call("Triggers.AddTrigger", {0, 0, 0, "Bib", ""}, 1);
    call("Triggers.AddTrigger", {0, 0, 0, "Bib", ""}, 1);
    // Unlike detections, which go to each trigger, raw text goes once to each client that has
    // triggers. Two triggers of client 1 give one event, and client 2, with none, gets nothing.
    EXPECT_EQ(call("Sim.InjectText", {"<x>raw</x>"}).result.toInteger(), 1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].message.body["EventText"].toString(), "<x>raw</x>");

    sent.clear();
    call("Sim.Break");
    // Two events, one for each connected client. The break also drops the connection and closes
    // the open event.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].message.event, "OnConnectionBroke");
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(server.openEvent(), nullptr);
    EXPECT_EQ(server.triggerCount(), 2); // kept: the display registers once more after reconnecting
}

TEST_F(SimServerTest, DataQueries)
{
    openTestEvent();
    const auto query = [&](const QString& filter) {
        // QueryData takes thirteen parameters, with the filter second.
        return call("Data.QueryData", {"Bib", filter, 0, 0, "", 0, "Bib", "JSON", 0, 25, 0, 0, ""});
    };
    EXPECT_EQ(query("([LastName]=\"Weber\")").result.toString(), "[[\"12\"]]");
    EXPECT_EQ(query("([LastName]=\"Niemand\")").result.toString(), "[]");
    // Anything beyond the single filter form is refused.
    EXPECT_FALSE(query("1=1; DROP TABLE x").ok);

    EXPECT_EQ(call("Participants.ParticipantFields", {12, "Bib,FirstName"}).result.toString(),
              "{\"Bib\":\"12\",\"FirstName\":\"Jonas\"}");
    const QString unknown = call("Participants.ParticipantFields", {999, "Bib"}).result.toString();
    // An unknown participant is answered with a plain message as the result, not as an error, and
    // that message is not JSON.
    EXPECT_EQ(unknown, "Teilnehmer 999 nicht gefunden");
    EXPECT_TRUE(QJsonDocument::fromJson(unknown.toUtf8()).isNull());
}

TEST_F(SimServerTest, LanguageObjectTranslates)
{
    const qint64 handle = call("Language.Create").result.toInteger();
    EXPECT_TRUE(call("Language.SetLanguage", {handle, "de"}).ok);
    EXPECT_EQ(
        call("Language.TranslateFields", {handle, "InsertResult,Startnr,Verein", 0, -1, 0}).result.toString(),
        "InsertResult,Bib,Club");
    // A handle that was never created fails.
    EXPECT_FALSE(call("Language.TranslateFields", {handle + 1, "x", 0, -1, 0}).ok);
}

TEST_F(SimServerTest, BadCallsGetReadableErrors)
{
    const struct
    {
        const char* method;
        QJsonArray params;
        const char* error;
    } cases[] = {
        {"File.ListEvents", {1}, "File.ListEvents: 10 Parameter erwartet, 1 erhalten"},
        {"Application.ConnectSES", {5}, "Application.ConnectSES: Parameter 1 muss ein Text sein"},
        {"Sim.Inject", {"7", 2}, "Sim.Inject: Parameter 1 muss eine ganze Zahl"},
        {"Sim.SetState", {1e10}, "Sim.SetState: Parameter 1 muss eine ganze Zahl"},
        {"Sim.Inject", {7.5, 2}, "Sim.Inject: Parameter 1 muss eine ganze Zahl"},
        {"No.Such", {}, "unbekannte Methode: No.Such"},
    };
    for (const auto& c : cases) {
        const auto a = call(c.method, c.params);
        EXPECT_FALSE(a.ok) << c.method;
        EXPECT_TRUE(a.error.startsWith(QString::fromUtf8(c.error))) << a.error.toStdString();
    }
}

TEST_F(SimServerTest, RecordedCallsStayBounded)
{
    const QString big(1024 * 1024, u'x');
    // Forty calls of about a million characters each. The record keeps fewer than 40, and its
    // second-to-last entry is the newest injection, so the oldest calls are the ones dropped.
    for (int i = 0; i < 40; ++i)
        call("Sim.InjectText", {big + QString::number(i)});
    const QJsonArray calls = call("Sim.Calls").result.toArray();
    EXPECT_LT(calls.size(), 40);
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls[calls.size() - 2].toObject()["params"].toArray()[0].toString(), big + "39");
}
