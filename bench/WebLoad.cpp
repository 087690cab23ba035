/*
 * Supports the benchmarks around the display with three helpers. ViewerProcess starts a child
 * process of browser viewers at idle priority and waits for it to print "web_viewers: linked".
 * CoreSplit pins the calling thread and the given processes to core 0 and the "zb-web" thread to
 * kViewCore; its destructor only undoes this when every pinning succeeded. watchLineArrivals
 * installs a page-side timestamp array that lineArrivalsMs later reads, so it must run first.
 */
#include "WebLoad.h"

#include "HeadlessBrowser.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>
#include <chrono>
#include <sched.h>
#include <unistd.h>

ViewerProcess::~ViewerProcess()
{
    // Waits after the kill, up to five seconds, so the child has ended before QProcess is
    // destroyed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

namespace {

bool runOn(pid_t thread, const std::vector<int>& cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core : cores)
        CPU_SET(core, &set);
    // A thread id of 0 means the calling thread, which is how CoreSplit pins the display's own
    // thread.
    return sched_setaffinity(thread, sizeof set, &set) == 0;
}

// Every core of the machine; Qt's count would be only those this thread may run on.
int machineCores()
{
    return int(sysconf(_SC_NPROCESSORS_ONLN));
}

std::vector<int> allCores()
{
    std::vector<int> cores;
    for (int core = 0; core < machineCores(); ++core)
        cores.push_back(core);
    return cores;
}

// Every thread of a process runs on the given cores.
bool processRunsOn(qint64 process, const std::vector<int>& cores)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(process));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // An empty task list, for a process that has exited or an unreadable /proc, counts as failure.
    bool all = !threads.isEmpty();
    for (const QString& thread : threads)
        all = runOn(pid_t(thread.toInt()), cores) && all;
    return all;
}

// The browser view's thread, found by its name.
pid_t webThread()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        // The comm file holds the thread name plus a newline, hence the trim.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "zb-web")
            return pid_t(task.toInt());
    }
    // Callers must check for 0, since runOn(0, ...) would pin the calling thread instead.
    return 0;
}

} // namespace

CoreSplit::CoreSplit(const std::vector<qint64>& displaySideProcesses) : m_processes(displaySideProcesses)
{
    const pid_t web = webThread();
    // The short-circuit order means nothing is pinned with one core or no "zb-web" thread.
    m_active = machineCores() >= 2 && web != 0 && runOn(0, {0}) && runOn(web, {kViewCore});
    for (qint64 process : m_processes)
        m_active = m_active && processRunsOn(process, {0});
}

CoreSplit::~CoreSplit()
{
    if (!m_active)
        return;
    // Restores every core rather than each thread's earlier mask.
    runOn(0, allCores());
    for (qint64 process : m_processes)
        processRunsOn(process, allCores());
    if (const pid_t web = webThread())
        runOn(web, allCores());
}

bool ViewerProcess::start(const QString& binFolder, quint16 port, const QString& code, int viewers, int core)
{
    m_process.setProgram(binFolder + QStringLiteral("/web_viewers"));
    m_process.setArguments({QStringLiteral("--url"),
                            QStringLiteral("ws://127.0.0.1:%1/live?code=%2").arg(port).arg(code),
                            QStringLiteral("--viewers"), QString::number(viewers)});
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec.
    m_process.setChildProcessModifier([core] {
        // After fork: system calls only, no allocation. Idle priority: they get only the CPU
        // time nothing else wants, as browsers on other machines would take none at all.
        const sched_param idle{};
        (void)sched_setscheduler(0, SCHED_IDLE, &idle);
        if (core >= 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(core, &set);
            (void)sched_setaffinity(0, sizeof set, &set);
        }
    });
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    QByteArray out;
    // Output is gathered across reads because the marker can arrive split; the wait runs the event
    // loop for up to 30 seconds.
    return QTest::qWaitFor(
        [&] {
            out += m_process.readAllStandardOutput();
            return out.contains("web_viewers: linked");
        },
        30000);
}

bool ViewerProcess::stopAndCompare(QString* report)
{
    // Termination ends the viewers; their final line on stdout becomes the report.
    m_process.terminate();
    // The display's event loop must run meanwhile: the viewers ask it for a fresh snapshot.
    if (!QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, 60000))
        return false;
    const QList<QByteArray> lines = m_process.readAllStandardOutput().trimmed().split('\n');
    if (report)
        *report = QString::fromUtf8(lines.last());
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void watchLineArrivals(HeadlessBrowser& browser)
{
    // Every node in one mutation batch gets the same timestamp; timeOrigin plus now gives epoch
    // milliseconds that match wallClockMs. The trailing true gives evaluate a plain result.
    browser.evaluate(QStringLiteral(
        "window.arrivals = []; new MutationObserver(records => { const t = performance.timeOrigin + "
        "performance.now(); for (const r of records) for (const n of r.addedNodes) window.arrivals.push(t); "
        "})"
        ".observe(document.getElementById('lines'), {childList: true}); true"));
}

std::vector<double> lineArrivalsMs(HeadlessBrowser& browser)
{
    std::vector<double> times;
    for (const QJsonValue& t : browser.evaluate(QStringLiteral("window.arrivals")).toArray())
        times.push_back(t.toDouble());
    return times;
}

double wallClockMs()
{
    using namespace std::chrono;
    // For example, 1234567 microseconds since the epoch becomes 1234.567 ms.
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}
