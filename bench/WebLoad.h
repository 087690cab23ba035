#pragma once

#include <QProcess>
#include <QString>
#include <vector>

class HeadlessBrowser;

// N browser viewers in a process of their own (web_viewers), so that they cost the display
// only what serving them costs.
class ViewerProcess
{
public:
    ~ViewerProcess();
    // Starts them and waits until every one has its first snapshot. With a core number they run
    // on that core only.
    bool start(const QString& binFolder, quint16 port, const QString& code, int viewers, int core = -1);
    // Ends them; true when every viewer's list equalled the display's.
    bool stopAndCompare(QString* report);

private:
    QProcess m_process;
};

// While it lives, this thread (the display's), the threads it starts and the given processes
// (the timing application) run on the first core, and the browser view's thread on the second:
// the split of a display machine whose viewers are elsewhere. Needs two cores.
class CoreSplit
{
public:
    explicit CoreSplit(const std::vector<qint64>& displaySideProcesses = {});
    ~CoreSplit();
    bool active() const { return m_active; }
    static constexpr int kViewCore = 1;

private:
    bool m_active = false;
    std::vector<qint64> m_processes;
};

// Arrival times of new lines in a page, on the machine's wall clock in milliseconds, as the
// page's DOM got them.
void watchLineArrivals(HeadlessBrowser& browser);
std::vector<double> lineArrivalsMs(HeadlessBrowser& browser);

// The wall clock in milliseconds with sub-millisecond digits, comparable with the page's.
double wallClockMs();
