#include "WebLoad.h"

#include "HeadlessBrowser.h"

#include <QJsonArray>
#include <QTest>
#include <chrono>

ViewerProcess::~ViewerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ViewerProcess::start(const QString& binFolder, quint16 port, const QString& code, int viewers)
{
    m_process.setProgram(binFolder + QStringLiteral("/web_viewers"));
    m_process.setArguments({QStringLiteral("--url"),
                            QStringLiteral("ws://127.0.0.1:%1/live?code=%2").arg(port).arg(code),
                            QStringLiteral("--viewers"), QString::number(viewers)});
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    QByteArray out;
    return QTest::qWaitFor(
        [&] {
            out += m_process.readAllStandardOutput();
            return out.contains("web_viewers: linked");
        },
        30000);
}

bool ViewerProcess::stopAndCompare(QString* report)
{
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
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}
