#pragma once

#include "RaceEvent.h"

#include <QList>

// The order in which an event's detections happen: every participant at every result, by race
// time, as at a real timing point. The simulation joins the race a minute before the first runner
// reaches the last result (what a finish-line display shows), so finish times grow as it goes on;
// after the last passage the race starts again from there. Passages whose time cannot be read
// come last.
class RaceProgress
{
public:
    struct Passage
    {
        int bib = 0;
        int result = 0; // numbered from 1
        int seconds = 0;
    };

    RaceProgress() = default;
    explicit RaceProgress(const RaceEvent& event);

    bool isEmpty() const { return m_passages.isEmpty(); }
    // The next passage; call only when not empty.
    Passage next();

    // "h:mm:ss" or "mm:ss" in seconds; -1 when it is neither.
    static int secondsOf(const QString& time);

private:
    QList<Passage> m_passages;
    qsizetype m_join = 0;
    qsizetype m_next = 0;
};
