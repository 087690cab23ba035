// Round trip of one automation call and the rate at which trigger events reach a handler, both
// against chronovis-sim on a private runtime folder. Medians of five runs:
//   link_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "AutomationClient.h"
#include "TCVApplication.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

const QString kCityRun = QStringLiteral("{5B0F3C1E-7A42-4D8E-9C61-2E7D4A1B9F03}");

// The stand-in for the whole run, on a runtime folder of its own.
class BenchStandIn
{
public:
    BenchStandIn()
    {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(ZB_BIN_DIR "/chronovis-sim"),
                        {QStringLiteral("--rate"), QStringLiteral("0")});
        m_process.waitForStarted();
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            try {
                control(QStringLiteral("Sim.Triggers"));
                return;
            } catch (const std::exception&) {
                QThread::msleep(20);
            }
        }
    }
    ~BenchStandIn()
    {
        try {
            control(QStringLiteral("Sim.Quit"));
        } catch (const std::exception&) {
        }
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }

    QJsonValue control(const QString& method, const QJsonArray& params = {})
    {
        m_control.setServerProgram(QStringLiteral("/nonexistent/chronovis-sim"));
        return m_control.call(method, params);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    AutomationClient m_control;
};

BenchStandIn* standIn = nullptr;

void linkAndRegister(TCVApplication& app)
{
    app.setServerProgram(QStringLiteral("/nonexistent/chronovis-sim"));
    app.ConnectionName(QStringLiteral("link_bench"));
    app.ConnectSES(QStringLiteral("127.0.0.1"));
    app.OpenFileByGUID(kCityRun, QString());
    app.RemoveTriggers();
    app.AddTrigger(0, 0, 0, QStringLiteral("InsertResult,Startnr,Nachname,Vorname,Verein"), QString());
}

void BM_CallRoundTrip(benchmark::State& state)
{
    TCVApplication app;
    app.setServerProgram(QStringLiteral("/nonexistent/chronovis-sim"));
    app.ConnectionState(); // connect outside the measurement
    for (auto _ : state)
        benchmark::DoNotOptimize(app.ConnectionState());
}
BENCHMARK(BM_CallRoundTrip)->Unit(benchmark::kMicrosecond);

// The stand-in piles up detections while the client does not read (its event loop is not
// running), then the time is taken until the handler has had every one of them: events per
// second from the stand-in's socket to the display's handler.
void BM_TriggerThroughput(benchmark::State& state)
{
    TCVApplication app;
    linkAndRegister(app);
    qint64 received = 0;
    QObject::connect(&app, &TCVApplication::OnTrigger, [&received](QObject*, const TCVTriggerEvent& event) {
        benchmark::DoNotOptimize(event.EventText().size());
        ++received;
    });
    qint64 total = 0;
    for (auto _ : state) {
        received = 0;
        const qint64 sentBefore = standIn->control(QStringLiteral("Sim.Sent")).toInteger();
        standIn->control(QStringLiteral("Sim.SetRate"), {double(state.range(0))});
        standIn->control(QStringLiteral("Sim.Resume"));
        QThread::msleep(1000);
        standIn->control(QStringLiteral("Sim.Pause"));
        const qint64 backlog = standIn->control(QStringLiteral("Sim.Sent")).toInteger() - sentBefore;

        QElapsedTimer drain;
        drain.start();
        while (received < backlog && drain.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const double seconds = drain.nsecsElapsed() / 1e9;
        if (received != backlog)
            state.SkipWithError("not every event arrived");
        state.SetIterationTime(seconds);
        total += backlog;
        state.counters["events_per_s"] = benchmark::Counter(double(backlog) / seconds);
    }
    state.counters["events"] = double(total);
}
BENCHMARK(BM_TriggerThroughput)->Arg(20000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchStandIn sim;
    standIn = &sim;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
