// Detections at a fixed rate from the stand-in into the real display window (offscreen): lines
// handled per second, latency from sending the trigger to the painted line, backlog, and the
// resident memory over a long run.
#include "GeneralError.h"
#include "Options.h"
#include "Tf_anz.h"
#include "panels_standin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <deque>
#include <memory>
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

// Notes when the list has been painted, and which lines that painting showed for the first time.
class PaintWatch : public QObject
{
public:
    PaintWatch(Tf_anz& display) : m_display(display) { display.anz->viewport()->installEventFilter(this); }
    ~PaintWatch() override { m_display.anz->viewport()->removeEventFilter(this); }

    std::deque<qint64> sentAt; // ns on `clock`, one per detection sent and not yet painted
    std::vector<double> latenciesMs;
    QElapsedTimer clock;
    qint64 linesBase = 0;

    qint64 painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inPaint)
            return false;
        // Deliver the paint now, so that the time taken is the time after painting.
        m_inPaint = true;
        QCoreApplication::sendEvent(watched, event);
        m_inPaint = false;
        const qint64 now = clock.nsecsElapsed();
        const qint64 written = m_display.triggerLinesWritten() - linesBase;
        while (m_painted < written && !sentAt.empty()) {
            latenciesMs.push_back(double(now - sentAt.front()) / 1e6);
            sentAt.pop_front();
            ++m_painted;
        }
        return true;
    }

private:
    Tf_anz& m_display;
    bool m_inPaint = false;
    qint64 m_painted = 0;
};

class Harness
{
public:
    static Harness& get()
    {
        static Harness harness;
        return harness;
    }
    bool ready() const { return m_ready; }
    const QString& error() const { return m_error; }
    Tf_anz& display() { return *m_display; }
    PanelsStandIn& standIn() { return m_standIn; }

private:
    Harness()
    {
        setGeneralErrorSink([this](const QString& message) { m_error = message; });
        if (!m_standIn.start(QStringLiteral(ZB_BIN_DIR), panelsDemoEventFile(kParticipants), &m_error))
            return;
        QFile ini(m_dir.filePath(QStringLiteral("Zielblick.ini")));
        if (!ini.open(QIODevice::WriteOnly) || ini.write(kSettings) < 0) {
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

    QTemporaryDir m_dir;
    PanelsStandIn m_standIn;
    std::unique_ptr<Tf_anz> m_display;
    QString m_error;
    bool m_ready = false;
};

struct RunResult
{
    qint64 sent = 0;
    qint64 painted = 0;
    qint64 maxBacklog = 0;
    double seconds = 0;
    std::vector<double> latenciesMs;
};

// Sends `count` detections at `rate` per second (0: as fast as the display keeps up, at most
// `window` outstanding) and runs the display's event loop in between; waits for the last line.
RunResult runDetections(double rate, qint64 count, qint64 window = 64)
{
    Harness& h = Harness::get();
    PaintWatch watch(h.display());
    watch.linesBase = h.display().triggerLinesWritten();
    watch.latenciesMs.reserve(size_t(count));
    watch.clock.start();
    RunResult r;
    const qint64 intervalNs = rate > 0 ? qint64(1e9 / rate) : 0;
    qint64 nextNs = 0;
    while (r.sent < count) {
        const qint64 now = watch.clock.nsecsElapsed();
        const bool due = rate > 0 ? now >= nextNs : r.sent - watch.painted() < window;
        if (due) {
            watch.sentAt.push_back(watch.clock.nsecsElapsed());
            h.standIn().call(QStringLiteral("Sim.Inject"), {int(r.sent % kParticipants) + 100, 2});
            ++r.sent;
            nextNs += intervalNs;
        }
        QCoreApplication::processEvents();
        r.maxBacklog = std::max(r.maxBacklog, r.sent - watch.painted());
    }
    QElapsedTimer grace;
    grace.start();
    while (watch.painted() < r.sent && grace.elapsed() < 10000)
        QCoreApplication::processEvents();
    r.seconds = double(watch.clock.nsecsElapsed()) / 1e9;
    r.painted = watch.painted();
    r.latenciesMs = std::move(watch.latenciesMs);
    return r;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    const size_t k = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    std::nth_element(values.begin(), values.begin() + qsizetype(k), values.end());
    return values[k];
}

void report(benchmark::State& state, const RunResult& r)
{
    state.counters["sent"] = double(r.sent);
    state.counters["lines"] = double(r.painted);
    state.counters["lines_per_s"] = double(r.painted) / r.seconds;
    state.counters["p50_ms"] = percentile(r.latenciesMs, 0.50);
    state.counters["p99_ms"] = percentile(r.latenciesMs, 0.99);
    state.counters["max_backlog"] = double(r.maxBacklog);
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
    return 0;
}
