/*
 * Builds every passage of an event, sorted by race time, and hands them out one at a time in a
 * loop that restarts at the join point. The constructor fixes both the order and the join index;
 * next only walks the list.
 */
#include "RaceProgress.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {
constexpr int kLeadSeconds = 60; // joined this long before the first finish
constexpr int kUnknownTime = std::numeric_limits<int>::max();
} // namespace

RaceProgress::RaceProgress(const RaceEvent& event)
{
    const int finish = int(event.results.size());
    int firstFinish = kUnknownTime;
    for (const Participant& p : event.participants) {
        for (int result = 1; result <= finish; ++result) {
            // Each participant gets one passage per result, even without a time; an unreadable
            // time is kept as kUnknownTime and so sorts last.
            const int seconds = secondsOf(p.times.value(result - 1));
            m_passages.append({p.bib, result, seconds < 0 ? kUnknownTime : seconds});
            // Only times at the last result count toward firstFinish.
            if (result == finish)
                firstFinish = std::min(firstFinish, m_passages.last().seconds);
        }
    }
    // stable_sort keeps equal times in participant and result order, so the order is the same on
    // every run.
    std::stable_sort(m_passages.begin(), m_passages.end(),
                     [](const Passage& a, const Passage& b) { return a.seconds < b.seconds; });
    if (firstFinish != kUnknownTime) {
        const int joinAt = firstFinish - kLeadSeconds;
        // Finds the first passage at or after joinAt: a first finish at 3600 s starts at the first
        // passage at 3540 s or later. With no readable finish time the join stays at 0.
        m_join = std::lower_bound(m_passages.cbegin(), m_passages.cend(), joinAt,
                                  [](const Passage& p, int s) { return p.seconds < s; }) -
                 m_passages.cbegin();
    }
    m_next = m_join;
}

RaceProgress::Passage RaceProgress::next()
{
    const Passage passage = m_passages.at(m_next);
    // Wraps to m_join rather than 0, so passages before the join point are never returned.
    if (++m_next == m_passages.size())
        m_next = m_join;
    return passage;
}

int RaceProgress::secondsOf(const QString& time)
{
    const QStringList parts = time.trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return -1;
    int seconds = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts[i].toInt(&ok);
        // The leading part may be up to 9999, and each later part must be two digits from 00 to
        // 59: "1:05:30" gives 3930, "5:3" gives -1.
        if (!ok || value < 0 || (i == 0 && value > 9999) || (i > 0 && (value > 59 || parts[i].size() != 2)))
            return -1;
        seconds = seconds * 60 + value;
    }
    return seconds;
}
