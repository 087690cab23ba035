/*
 * Runs the built simulator executable as a separate process and talks to it through its local
 * socket. SimProcess starts one instance per test with its runtime folder in a temporary directory
 * and waits for the ready word on stderr. Its run and send launch further instances of the program
 * that call methods from the command line. Client speaks the line-based wire protocol directly
 * over QLocalSocket. The tests cover single-instance running, trigger cleanup on disconnect,
 * robustness against garbage and over-long lines, socket permissions, keeping passwords out of
 * logs, exit codes, and settings taken from the environment.
 */
#include "WireMessage.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Path of the executable under test, fixed at build time.
const QString kProgram = QStringLiteral(ZB_BIN_DIR "/chronovis-sim");

// A chronovis-sim of its own on a private runtime folder, so no stand-in a person runs is met.
class SimProcess
{
public:
    // Every process started through this object, run() included, gets the temporary folder as its
    // runtime folder, so its socket lands in that folder.
    SimProcess() { m_env.insert("XDG_RUNTIME_DIR", m_dir.path()); }
    // Kills an instance that is still running so that no process outlives its test.
    ~SimProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QProcessEnvironment& env() { return m_env; }
    // Name of the socket inside the runtime folder; tests check that it exists or that it has been
    // removed.
    QString socketPath() const { return m_dir.filePath("chronovis-automation"); }

    // By default the rate is 0, so no detections are made unless a test asks for them.
    bool start(const QStringList& args = {"--rate", "0"})
    {
        m_log.clear();
        m_process.setProcessEnvironment(m_env);
        // Making stderr the read channel lets waitForReadyRead wake on log output.
        m_process.setReadChannel(QProcess::StandardError);
        m_process.start(kProgram, args);
        const QDeadlineTimer deadline(10000);
        // Waits up to 10 s for the ready word to appear in the gathered log. It returns false at
        // once if the process ends first.
        while (!m_log.contains("bereit") && !deadline.hasExpired()) {
            // waitForReadyRead also returns false after a 100 ms timeout, so only a process that
            // has stopped ends the wait early.
            if (!m_process.waitForReadyRead(100) && m_process.state() == QProcess::NotRunning)
                return false;
            m_log += m_process.readAllStandardError();
        }
        return m_log.contains("bereit");
    }

    // Runs chronovis-sim once more with these arguments; returns exit code, stdout and stderr.
    std::tuple<int, QString, QString> run(const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(kProgram, args);
        // The 30 s limit keeps a hung call from blocking the test; stdout is trimmed so that
        // results compare exactly.
        p.waitForFinished(30000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QString send(const QString& method, const QString& params = {})
    {
        // params is the JSON text of the parameters. The result comes back on stdout as JSON text,
        // for example "0", "1" or "null".
        const auto [code, out, err] = run({"--send", method, params});
        EXPECT_EQ(code, 0) << err.toStdString();
        return out;
    }

    // Ends it the hard way: socket and lock file stay behind.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    int finish(QByteArray* log)
    {
        // Waits up to 10 s for the exit, then appends any stderr still unread to what start()
        // gathered, so the log covers the whole run.
        m_process.waitForFinished(10000);
        *log = m_log + m_process.readAllStandardError();
        return m_process.exitCode();
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
    QByteArray m_log;
};

// A client speaking the wire protocol directly.
class Client
{
public:
    explicit Client(const QString& path)
    {
        m_socket.connectToServer(path);
        // Fails the test but still returns the object when nothing is listening within 5 s; later
        // reads then return nothing.
        EXPECT_TRUE(m_socket.waitForConnected(5000));
    }

    void write(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        // Flushing pushes the bytes out now, since the tests send without an event loop running.
        m_socket.flush();
    }

    // The next line, or nothing when the connection ends first.
    std::optional<QByteArray> readLine()
    {
        // The 10 s limit covers the whole wait, not each read. If the peer closes or time runs
        // out, a line already buffered is still returned.
        const QDeadlineTimer deadline(10000);
        while (!m_socket.canReadLine()) {
            if (deadline.hasExpired() || m_socket.state() != QLocalSocket::ConnectedState ||
                !m_socket.waitForReadyRead(int(deadline.remainingTime())))
                return m_socket.canReadLine() ? std::optional(m_socket.readLine()) : std::nullopt;
        }
        return m_socket.readLine();
    }

    WireMessage call(const QString& method, const QJsonArray& params = {})
    {
        // Each call takes the next id. Lines with another id, lines that fail to parse, and events
        // carrying this id are skipped until the matching result or error arrives. If the
        // connection ends first, a default-constructed message is returned.
        write(encodeRequest(++m_id, method, params));
        for (;;) {
            const auto line = readLine();
            if (!line)
                return {};
            auto m = parseWireLine(line->trimmed());
            if (m && m->id == m_id && m->kind != WireMessage::Kind::Event)
                return *m;
        }
    }

    QLocalSocket& socket() { return m_socket; }

private:
    QLocalSocket m_socket;
    qint64 m_id = 0;
};

} // namespace

TEST(ChronovisSim, AnswersSendAndRunsOncePerUser)
{
    SimProcess sim;
    // start() must see the ready word, or the test stops here.
    ASSERT_TRUE(sim.start());
    EXPECT_EQ(sim.send("Sim.Triggers"), "0");
    // Connecting to localhost needs no login, so the state becomes 1 at once.
    EXPECT_EQ(sim.send("Application.ConnectSES", "[\"localhost\"]"), "null");
    EXPECT_EQ(sim.send("SES.ConnectionState"), "1");

    // A second plain start while one instance runs exits 1 with a message saying it is already
    // running.
    const auto [code, out, err] = sim.run({});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains("läuft bereits")) << err.toStdString();

    // The server's error for a bad parameter exits 1 with its text on stderr. Params that are not
    // JSON exit 2; across these tests, exit 2 marks bad command-line or environment input.
    const auto [errCode, errOut, errText] = sim.run({"--send", "Sim.SetState", "[\"x\"]"});
    EXPECT_EQ(errCode, 1);
    EXPECT_TRUE(errText.contains("Parameter 1 muss eine ganze Zahl")) << errText.toStdString();
    EXPECT_EQ(std::get<0>(sim.run({"--send", "Sim.SetState", "not json"})), 2);

    EXPECT_EQ(sim.send("Sim.Quit"), "null");
    QByteArray log;
    EXPECT_EQ(sim.finish(&log), 0);
    // A clean Quit removes the socket file, unlike kill().
    EXPECT_FALSE(QFile::exists(sim.socketPath()));
}

TEST(ChronovisSim, TriggersGoWhenTheClientDisconnects)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start());
    {
        // The client lives only in this block; leaving the block closes its connection.
        Client client(sim.socketPath());
        EXPECT_EQ(client.call("Application.ConnectSES", {"127.0.0.1"}).kind, WireMessage::Kind::Result);
        EXPECT_EQ(client.call("Triggers.AddTrigger", {0, 0, 0, "InsertResult,Bib", ""}).result.toInteger(),
                  1);
        EXPECT_EQ(sim.send("Sim.Triggers"), "1");
    }
    const QDeadlineTimer deadline(5000);
    QString count;
    // The triggers are removed inside the server process some time after the disconnect, so the
    // count is polled for up to 5 s.
    while ((count = sim.send("Sim.Triggers")) != "0" && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(count, "0");
}

TEST(ChronovisSim, SurvivesGarbageAndCutsOffOverLongLines)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start());
    Client garbage(sim.socketPath());
    // An explicit length keeps all five bytes, including the NUL that would end a plain C string.
    garbage.write(QByteArray("\x00\xff{]\n", 5));
    const auto answer = garbage.readLine();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->contains("ungültige Anfrage"));
    // The connection keeps working after the error answer and reports state 0, since it never
    // connected.
    EXPECT_EQ(garbage.call("SES.ConnectionState").result.toInteger(), 0);

    Client flood(sim.socketPath());
    // 2 MiB with no newline is longer than the server allows for one line.
    flood.write(QByteArray(2 * 1024 * 1024, 'x'));
    const auto cutOff = flood.readLine();
    ASSERT_TRUE(cutOff);
    EXPECT_TRUE(cutOff->contains("länger als"));
    EXPECT_FALSE(flood.readLine()); // and the connection ends

    // The other connection is unaffected by the one that was cut off.
    EXPECT_EQ(garbage.call("SES.ConnectionState").kind, WireMessage::Kind::Result);
}

// Clients that send random bytes, requests cut short at every length, and then vanish in the
// middle of a line: the stand-in answers what it can, and a well-behaved client is still served.
TEST(ChronovisSim, RandomAndTruncatedLinesFromManyClients)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start());
    Client good(sim.socketPath());
    QRandomGenerator rng(20261215);
    const QByteArray request = encodeRequest(7, QStringLiteral("SES.ConnectionState"), {});
    for (int round = 0; round < 20; ++round) {
        Client noisy(sim.socketPath());
        for (int line = 0; line < 25; ++line) {
            // Between 1 and 299 random bytes. Newlines become spaces so that each write is exactly
            // one line.
            QByteArray bytes(rng.bounded(1, 300), Qt::Uninitialized);
            for (char& b : bytes)
                b = char(rng.bounded(256));
            bytes.replace('\n', ' ');
            bytes[0] = char('a' + rng.bounded(26)); // a blank line gets no answer, by design
            noisy.write(bytes + '\n');
        }
        int sent = 25;
        // Prefixes of the valid request of length 1, 4, 7 and so on, each sent as its own line;
        // sent counts them on top of the 25 random lines.
        for (qsizetype cut = 1; cut < request.size() - 1; cut += 3, ++sent)
            noisy.write(request.left(cut).append('\n'));
        // Every line gets exactly one answer, so the conversation stays in step.
        for (int answered = 0; answered < sent; ++answered)
            ASSERT_TRUE(noisy.readLine()) << "round " << round << ", answer " << answered;
        noisy.write(request.left(rng.bounded(int(request.size()) - 1))); // and gone mid-line
    }
    // Twenty noisy clients have come and gone, and an old connection and a new one are both still
    // served.
    EXPECT_EQ(good.call(QStringLiteral("SES.ConnectionState")).kind, WireMessage::Kind::Result);
    Client late(sim.socketPath());
    EXPECT_EQ(late.call(QStringLiteral("SES.ConnectionState")).kind, WireMessage::Kind::Result);
}

TEST(ChronovisSim, SocketIsTheUsersAlone)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start());
    // Only the owner may have rights: the group and other permission bits must all be zero, and a
    // failure prints them in octal.
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(sim.socketPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_EQ(info.st_mode & 077, 0u) << std::oct << (info.st_mode & 07777);
}

TEST(ChronovisSim, NeverLogsPasswords)
{
    SimProcess sim;
    // The online password comes from the environment, so the login with it below succeeds.
    sim.env().insert("CHRONOVIS_SES_PASSWORD", "Zugang-42");
    ASSERT_TRUE(sim.start());
    Client client(sim.socketPath());
    client.call("Application.ConnectSES", {"ses.chronovis.net"});
    EXPECT_EQ(client.call("Application.Login", {"4711", "Zugang-42", ""}).kind, WireMessage::Kind::Result);
    EXPECT_EQ(client.call("SES.ConnectionState").result.toInteger(), 1);
    // The event password must not appear either.
    client.call("Application.OpenFileByGUID", {"{A3D9E6F2-1C57-4B0A-8E34-6F2C9D7B1A45}", "geheim"});
    const QString calls = sim.send("Sim.Calls");
    sim.send("Sim.Quit");
    QByteArray log;
    sim.finish(&log);
    for (const char* secret : {"Zugang-42", "geheim"}) {
        EXPECT_FALSE(log.contains(secret)) << secret;
        EXPECT_FALSE(calls.contains(secret)) << secret;
    }
    // The log records the login with <password> where the password stood.
    EXPECT_TRUE(log.contains("Application.Login [\"4711\", <password>, \"\"] -> ok")) << log.toStdString();
}

TEST(ChronovisSim, ClearErrorsWithoutServerAndForBadEventFiles)
{
    SimProcess sim;
    // No instance has been started in this folder, so --send fails with exit 1.
    const auto [code, out, err] = sim.run({"--send", "Sim.Triggers"});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains("chronovis-sim läuft nicht")) << err.toStdString();

    // A missing event file and a rate that is not a number are bad input, so both exit 2; the
    // first names the file.
    const auto [badCode, badOut, badErr] =
        sim.run({"--event-file", ZB_TEST_DATA_DIR "/standin/missing.json"});
    EXPECT_EQ(badCode, 2);
    EXPECT_TRUE(badErr.contains("missing.json")) << badErr.toStdString();

    EXPECT_EQ(std::get<0>(sim.run({"--rate", "fast"})), 2);
}

TEST(ChronovisSim, ServesAnEventFile)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--rate", "0", "--event-file", ZB_TEST_DATA_DIR "/standin/events.json"}));
    sim.send("Application.ConnectSES", "[\"localhost\"]");
    // The eighth parameter selects what is listed: with 9, only one of the file's two events comes
    // back.
    EXPECT_EQ(sim.send("File.ListEvents", "[\"\",0,0,0,0,0,\"\",9,0,0]"),
              "[{\"id\":\"{66666666-7777-8888-9999-000000000000}\",\"name\":\"Vereinsmeisterschaft\"}]");
    sim.send("Sim.Quit");
}

TEST(ChronovisSim, StartsOverWhatADeadInstanceLeftBehind)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start());
    // kill() leaves the socket and lock file behind; the next start must take them over and come
    // up as usual.
    sim.kill();
    ASSERT_TRUE(QFile::exists(sim.socketPath()));
    ASSERT_TRUE(sim.start());
    EXPECT_EQ(sim.send("Sim.Triggers"), "0");
    sim.send("Sim.Quit");
}

// Started by the display, the stand-in has no arguments: the environment sets its rate and
// where its counters go, so an unattended run can be checked afterwards.
TEST(ChronovisSim, RateAndCountersFromTheEnvironment)
{
    SimProcess sim;
    QTemporaryDir dir;
    const QString statsPath = dir.filePath("stats.txt");
    sim.env().insert("CHRONOVIS_SIM_RATE", "200");
    sim.env().insert("CHRONOVIS_SIM_STATS", statsPath);
    // No --rate is given, so the rate comes from CHRONOVIS_SIM_RATE.
    ASSERT_TRUE(sim.start({"--event-file", ZB_TEST_DATA_DIR "/standin/events.json"}));
    {
        Client client(sim.socketPath());
        client.call("Application.ConnectSES", {"localhost"});
        client.call("Application.OpenFileByGUID", {"{11111111-2222-3333-4444-555555555555}", ""});
        // Two registrations of one client: every detection reaches it twice. Paused meanwhile, so
        // no detection falls between the two.
        client.call("Sim.Pause", {});
        client.call("Triggers.AddTrigger", {0, 0, 0, "InsertResult,Bib", ""});
        client.call("Triggers.AddTrigger", {0, 0, 0, "InsertResult,Bib", ""});
        client.call("Sim.Resume", {});
        QThread::msleep(300);
        // Quit while the client is still linked: a detection made after it had gone would be
        // counted but reach nobody.
        sim.send("Sim.Quit");
    }
    QByteArray log;
    EXPECT_EQ(sim.finish(&log), 0) << log.toStdString();

    QFile file(statsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stats file gets at least one line at the start and one at the end.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2); // at the start and at the end
    // Each line holds a first token, then the pid and the detections, sent and multi counters.
    const QRegularExpression format(R"(^\S+ pid=(\d+) detections=(\d+) sent=(\d+) multi=(\d+)$)");
    const auto last = format.match(lines.last());
    ASSERT_TRUE(last.hasMatch()) << lines.last().toStdString();
    const qint64 detections = last.captured(2).toLongLong();
    EXPECT_GT(detections, 10); // 200 per second, not the default 0.5
    // Two triggers of one client double the sent count, and multi equals the number of detections.
    EXPECT_EQ(last.captured(3).toLongLong(), 2 * detections);
    EXPECT_EQ(last.captured(4).toLongLong(), detections);
    // Every line carries the pid of the last one, so all were written by this run.
    for (const QString& line : lines)
        EXPECT_EQ(format.match(line).captured(1), last.captured(1));

    // A rate in the environment that is not a number exits 2 and names the variable.
    sim.env().insert("CHRONOVIS_SIM_RATE", "schnell");
    const auto [code, out, err] = sim.run({});
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(err.contains("CHRONOVIS_SIM_RATE")) << err.toStdString();
}
