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
    // Starts them and waits until every one has its first snapshot.
    bool start(const QString& binFolder, quint16 port, const QString& code, int viewers);
    // Ends them; true when every viewer's list equalled the display's.
    bool stopAndCompare(QString* report);

private:
    QProcess m_process;
};

// Arrival times of new lines in a page, on the machine's wall clock in milliseconds, as the
// page's DOM got them.
void watchLineArrivals(HeadlessBrowser& browser);
std::vector<double> lineArrivalsMs(HeadlessBrowser& browser);

// The wall clock in milliseconds with sub-millisecond digits, comparable with the page's.
double wallClockMs();
