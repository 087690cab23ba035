#pragma once

#include <QString>
#include <QtGlobal>

class SimServer;

// Appends the stand-in's counters to a file, one line per change, so that a long unattended run
// can be checked afterwards even when this process is killed and another one takes over:
//   2026-12-15T13:45:01.250 pid=4321 detections=812 sent=812 multi=0
// Every line carries the whole count of its process; the last line of each pid is its total.
class StatsFile
{
public:
    StatsFile(QString path, const SimServer& server);

    // Writes a line when a counter moved since the last one (or when forced); false with a
    // message when the file cannot be written.
    bool update(bool force, QString* error);

    static QString line(qint64 pid, qint64 detections, qint64 sent, qint64 multi);

private:
    QString m_path;
    const SimServer& m_server;
    qint64 m_lastDetections = -1;
    qint64 m_lastSent = -1;
};
