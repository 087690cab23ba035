// Detections at a fixed rate from the stand-in into the real display window (offscreen): lines
// handled per second, latency from sending the trigger to the painted line, backlog, and the
// resident memory over a long run.
#include "AutomationClient.h"
#include "GeneralError.h"
#include "HeadlessBrowser.h"
#include "Options.h"
#include "PanelsStandIn.h"
#include "Percentile.h"
#include "TTransparentRichEdit.h"
#include "Tf_anz.h"
#include "WebLoad.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

constexpr int kParticipants = 500;

const char kSettings[] =
    "[Optionen]\r\n"
    "VollBild=ja\r\n"
    "AnzahlZeilen=20\r\n"
    "TimeoutleereZeile=0\r\n"
    "TimeoutLogo=0\r\n"
    "HintergrundFarbe=#0B1630\r\n"
    "ZweiteZeileFarbe=#17295A\r\n"
    "InfoZeile=Startnr,Name,Verein,Zeit\r\n"
    "InfoZeileFormat={\"1\":{\"schriftname\":\"Myriad Pro\",\"schriftgroesse\":\"48\",\"farbe\":\"#FFD24A\","
    "\"fett\":\"true\",\"ausrichtung\":\"rechts\",\"anzahlzeichen\":\"5\"},\"2\":{\"schriftname\":\"Myriad "
    "Pro\","
    "\"schriftgroesse\":\"48\",\"farbe\":\"#FFFFFF\",\"fett\":\"true\",\"ausrichtung\":\"links\","
    "\"anzahlzeichen\":\"22\"},\"3\":{\"schriftname\":\"Myriad Pro\",\"schriftgroesse\":\"40\",\"farbe\":"
    "\"#A9C7FF\",\"fett\":\"false\",\"ausrichtung\":\"links\",\"anzahlzeichen\":\"22\"},\"4\":{"
    "\"schriftname\":"
    "\"Myriad "
    "Pro\",\"schriftgroesse\":\"48\",\"farbe\":\"#7CFC9A\",\"fett\":\"true\",\"ausrichtung\":\"rechts\","
    "\"anzahlzeichen\":\"8\"}}\r\n"
    "mitUeberschrift=ja\r\n"
    "mitStartNrInfo=nein\r\n";

// The browser view runs in every measurement; viewers link only where a benchmark says so.
const QString kWebCode = QStringLiteral("Benchmark1234567");

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// User and system CPU time in milliseconds: of this process (RUSAGE_SELF) or of the calling
// thread alone (RUSAGE_THREAD, the display's own).
double cpuMs(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

using Clock = std::chrono::steady_clock;

// Send times of the detections whose lines have not been painted yet. The sender thread adds,
// the display thread takes.
class SendLog
{
public:
    void sent(Clock::time_point at)
    {
        std::lock_guard lock(m_mutex);
        m_times.push_back(at);
    }
    std::optional<Clock::time_point> takeOldest()
    {
        std::lock_guard lock(m_mutex);
        if (m_times.empty())
            return std::nullopt;
        const Clock::time_point at = m_times.front();
        m_times.pop_front();
        return at;
    }

private:
    std::mutex m_mutex;
    std::deque<Clock::time_point> m_times;
};

// Notes when the list has been painted, and which lines that painting showed for the first time.
class PaintWatch : public QObject
{
public:
    PaintWatch(Tf_anz& display, SendLog& log) : m_display(display), m_log(log)
    {
        m_linesBase = display.triggerLinesWritten();
        display.anz->viewport()->installEventFilter(this);
    }
    ~PaintWatch() override { m_display.anz->viewport()->removeEventFilter(this); }

    std::vector<double> latenciesMs;
    std::atomic<qint64> painted{0};
    qint64 paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inPaint)
            return false;
        // Deliver the paint now, so that the time taken is the time after painting.
        m_inPaint = true;
        QCoreApplication::sendEvent(watched, event);
        m_inPaint = false;
        ++paints;
        const Clock::time_point now = Clock::now();
        const qint64 written = m_display.triggerLinesWritten() - m_linesBase;
        while (painted < written) {
            const std::optional<Clock::time_point> sentAt = m_log.takeOldest();
            if (!sentAt)
                break;
            latenciesMs.push_back(std::chrono::duration<double, std::milli>(now - *sentAt).count());
            ++painted;
        }
        return true;
    }

private:
    Tf_anz& m_display;
    SendLog& m_log;
    qint64 m_linesBase = 0;
    bool m_inPaint = false;
};

class Harness
{
public:
    // Made on first use, ended before the application object (see main()).
    static Harness& get()
    {
        if (!s_instance)
            s_instance.reset(new Harness);
        return *s_instance;
    }
    static void end() { s_instance.reset(); }
    bool ready() const { return m_ready; }
    const QString& error() const { return m_error; }
    Tf_anz& display() { return *m_display; }
    quint16 webPort() const { return m_webPort; }
    PanelsStandIn& standIn() { return m_standIn; }

private:
    Harness()
    {
        setGeneralErrorSink([this](const QString& message) { m_error = message; });
        if (!m_standIn.start(QStringLiteral(ZB_BIN_DIR), panelsDemoEventFile(kParticipants), &m_error))
            return;
        QFile ini(m_dir.filePath(QStringLiteral("Zielblick.ini")));
        m_webPort = freePort();
        const QByteArray web =
            "WebPort=" + QByteArray::number(m_webPort) + "\r\nWebCode=" + kWebCode.toLatin1() + "\r\n";
        if (!ini.open(QIODevice::WriteOnly) || ini.write(kSettings + web) < 0) {
            m_error = QStringLiteral("cannot write the settings");
            return;
        }
        ini.close();
        setSettingsFilePath(ini.fileName());
        m_display = std::make_unique<Tf_anz>();
        m_display->setLogoFolder(m_dir.path());
        m_display->ti_startTimer();
        m_ready = m_error.isEmpty() && m_display->isVisible();
    }

    static inline std::unique_ptr<Harness> s_instance;
    QTemporaryDir m_dir;
    PanelsStandIn m_standIn;
    std::unique_ptr<Tf_anz> m_display;
    QString m_error;
    bool m_ready = false;
    quint16 m_webPort = 0;
};

struct RunResult
{
    qint64 sent = 0;
    qint64 painted = 0;
    qint64 maxBacklog = 0;
    qint64 paints = 0;
    double seconds = 0;
    std::vector<double> latenciesMs;
};

// The timing application's side: a thread of its own sends `count` detections through the
// stand-in at `rate` per second (0: as fast as the display keeps up, at most `window` lines
// outstanding), while this thread runs the display's event loop until the last line is painted.
RunResult runDetections(double rate, qint64 count, qint64 window = 64,
                        std::vector<double>* sentWallMs = nullptr)
{
    Harness& h = Harness::get();
    SendLog log;
    PaintWatch watch(h.display(), log);
    watch.latenciesMs.reserve(size_t(count));
    std::atomic<qint64> sent{0};
    std::atomic<bool> senderDone{false};
    QString senderError;

    const Clock::time_point start = Clock::now();
    std::thread sender([&] {
        AutomationClient control;
        control.setServerProgram(QStringLiteral("/nonexistent/chronovis-sim"));
        control.setStartWaitMs(0);
        const auto interval =
            rate > 0 ? std::chrono::nanoseconds(qint64(1e9 / rate)) : std::chrono::nanoseconds(0);
        Clock::time_point next = start;
        try {
            for (qint64 i = 0; i < count; ++i) {
                if (rate > 0) {
                    std::this_thread::sleep_until(next);
                    next += interval;
                } else {
                    while (i - watch.painted >= window)
                        std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
                log.sent(Clock::now());
                if (sentWallMs)
                    sentWallMs->push_back(wallClockMs());
                control.call(QStringLiteral("Sim.Inject"), {int(i % kParticipants) + 100, 2});
                ++sent;
            }
        } catch (const std::exception& e) {
            senderError = QString::fromUtf8(e.what());
        }
        senderDone = true;
    });

    RunResult r;
    QTimer wake; // the loop below looks at the counters at least this often
    wake.start(20);
    Clock::time_point lastProgress = Clock::now();
    qint64 lastPainted = 0;
    while (!(senderDone && watch.painted >= sent)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        r.maxBacklog = std::max(r.maxBacklog, sent - watch.painted);
        if (watch.painted != lastPainted) {
            lastPainted = watch.painted;
            lastProgress = Clock::now();
        } else if (senderDone && Clock::now() - lastProgress > std::chrono::seconds(10)) {
            break; // lines lost: reported as sent > lines
        }
    }
    sender.join();
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    r.sent = sent;
    r.painted = watch.painted;
    r.paints = watch.paints;
    r.latenciesMs = std::move(watch.latenciesMs);
    if (!senderError.isEmpty())
        std::fprintf(stderr, "sending stopped: %s\n", qPrintable(senderError));
    return r;
}

void report(benchmark::State& state, const RunResult& r)
{
    state.counters["sent"] = double(r.sent);
    state.counters["lines"] = double(r.painted);
    state.counters["lines_per_s"] = double(r.painted) / r.seconds;
    state.counters["p50_ms"] = percentile(r.latenciesMs, 0.50);
    state.counters["p99_ms"] = percentile(r.latenciesMs, 0.99);
    state.counters["max_backlog"] = double(r.maxBacklog);
    state.counters["paints"] = double(r.paints);
}

void BM_TriggerToPaintedLine(benchmark::State& state)
{
    if (!Harness::get().ready()) {
        state.SkipWithError(Harness::get().error().toStdString().c_str());
        return;
    }
    const double rate = double(state.range(0));
    const qint64 count = qint64(rate * 10); // ten seconds at every rate
    for (auto _ : state)
        report(state, runDetections(rate, count));
}
BENCHMARK(BM_TriggerToPaintedLine)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The display's own latency at 1000 detections per second without viewers and then with 64
// linked, in one run, and its CPU time per 1000 lines in both: the whole process (the display's
// thread, the browser view's thread and the sender) and the display's thread alone. Argument 1 splits the
// cores as a display machine with its viewers elsewhere would (see CoreSplit); 0 leaves it to the system.
void BM_PaintedLineWith64Viewers(benchmark::State& state)
{
    Harness& h = Harness::get();
    if (!h.ready()) {
        state.SkipWithError(h.error().toStdString().c_str());
        return;
    }
    std::optional<CoreSplit> split;
    if (state.range(0) == 1) {
        split.emplace(std::vector<qint64>{h.standIn().processId()});
        if (!split->active()) {
            state.SkipWithError("needs two cores and the browser view's thread");
            return;
        }
    }
    for (auto _ : state) {
        runDetections(1000, 2000); // warm
        double cpu = cpuMs();
        double own = cpuMs(RUSAGE_THREAD);
        const RunResult alone = runDetections(1000, 10000);
        const double cpuAlone = (cpuMs() - cpu) / double(alone.painted) * 1000;
        const double ownAlone = (cpuMs(RUSAGE_THREAD) - own) / double(alone.painted) * 1000;

        ViewerProcess viewers;
        if (!viewers.start(QStringLiteral(ZB_BIN_DIR), h.webPort(), kWebCode, 64,
                           split ? CoreSplit::kViewCore : -1)) {
            state.SkipWithError("the 64 viewers did not link");
            return;
        }
        cpu = cpuMs();
        own = cpuMs(RUSAGE_THREAD);
        const RunResult watched = runDetections(1000, 10000);
        const double cpuWatched = (cpuMs() - cpu) / double(watched.painted) * 1000;
        const double ownWatched = (cpuMs(RUSAGE_THREAD) - own) / double(watched.painted) * 1000;
        QString report;
        const bool same = viewers.stopAndCompare(&report);
        std::fprintf(stderr, "%s\n", qPrintable(report));

        state.counters["p50_ms_0"] = percentile(alone.latenciesMs, 0.50);
        state.counters["p99_ms_0"] = percentile(alone.latenciesMs, 0.99);
        state.counters["p50_ms_64"] = percentile(watched.latenciesMs, 0.50);
        state.counters["p99_ms_64"] = percentile(watched.latenciesMs, 0.99);
        state.counters["p99_ratio"] = state.counters["p99_ms_64"] / state.counters["p99_ms_0"];
        state.counters["cpu_ms_per_1000_lines_0"] = cpuAlone;
        state.counters["cpu_ms_per_1000_lines_64"] = cpuWatched;
        state.counters["display_thread_cpu_ms_per_1000_lines_0"] = ownAlone;
        state.counters["display_thread_cpu_ms_per_1000_lines_64"] = ownWatched;
        state.counters["lines_0"] = double(alone.painted);
        state.counters["lines_64"] = double(watched.painted);
        state.counters["viewers_equal"] = same ? 1 : 0;
    }
}
BENCHMARK(BM_PaintedLineWith64Viewers)
    ->ArgName("split")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// From the trigger event to the new line in a headless chromium's page, at 100 per second.
void BM_TriggerToBrowserDom(benchmark::State& state)
{
    Harness& h = Harness::get();
    if (!h.ready()) {
        state.SkipWithError(h.error().toStdString().c_str());
        return;
    }
    HeadlessBrowser browser;
    if (!browser.start() ||
        !browser.navigate(QStringLiteral("http://127.0.0.1:%1/?code=%2").arg(h.webPort()).arg(kWebCode)) ||
        !browser.waitFor(QStringLiteral("window.zielblick && window.zielblick.linked"))) {
        state.SkipWithError("headless chromium did not link");
        return;
    }
    for (auto _ : state) {
        watchLineArrivals(browser);
        std::vector<double> sent;
        const RunResult r = runDetections(100, 1000, 64, &sent);
        (void)QTest::qWaitFor([&] { return lineArrivalsMs(browser).size() >= sent.size(); }, 10000);
        const std::vector<double> arrived = lineArrivalsMs(browser);
        std::vector<double> latencies;
        for (size_t i = 0; i < std::min(sent.size(), arrived.size()); ++i)
            latencies.push_back(arrived[i] - sent[i]);
        state.counters["lines"] = double(r.painted);
        state.counters["in_page"] = double(arrived.size());
        state.counters["p50_ms"] = percentile(latencies, 0.50);
        state.counters["p99_ms"] = percentile(latencies, 0.99);
    }
}
BENCHMARK(BM_TriggerToBrowserDom)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_MemoryOver100kDetections(benchmark::State& state)
{
    if (!Harness::get().ready()) {
        state.SkipWithError(Harness::get().error().toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        runDetections(0, 2000); // the list is full and every cache warm
        const long before = residentKiB();
        const RunResult r = runDetections(0, 100000);
        const long after = residentKiB();
        report(state, r);
        state.counters["rss_before_MiB"] = double(before) / 1024;
        state.counters["rss_after_MiB"] = double(after) / 1024;
        state.counters["rss_growth_MiB"] = double(after - before) / 1024;
    }
}
BENCHMARK(BM_MemoryOver100kDetections)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Harness::end();
    return 0;
}
