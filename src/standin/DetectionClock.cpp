#include "DetectionClock.h"

#include <cmath>

namespace {

// Groups only where they stand out: below this rate the field is sparse.
constexpr double kGroupMaxRate = 5.0;
// After a stall (a suspended process) at most this much time is made up for.
constexpr double kMaxCatchUpSeconds = 0.5;

} // namespace

void DetectionClock::restart(qint64 nowMs)
{
    m_lastMs = nowMs;
    m_budget = 0;
    m_groupMs.clear();
}

int DetectionClock::due(qint64 nowMs)
{
    if (m_lastMs < 0 || nowMs < m_lastMs)
        restart(nowMs);
    const double seconds = std::min(double(nowMs - m_lastMs) / 1000.0, kMaxCatchUpSeconds);
    m_lastMs = nowMs;
    if (m_rate <= 0)
        return 0;

    m_budget += m_rate * seconds;
    const double whole = std::floor(m_budget);
    m_budget -= whole;
    int count = int(whole);

    if (m_rate < kGroupMaxRate) {
        for (int i = 0; i < count; ++i) {
            // About one detection in eight brings two to four more runners within the next seconds.
            if (m_rng.bounded(8) != 0)
                continue;
            const int more = 2 + m_rng.bounded(3);
            for (int k = 1; k <= more; ++k)
                m_groupMs.append(nowMs + k * (150 + m_rng.bounded(500)));
        }
        for (qsizetype i = m_groupMs.size() - 1; i >= 0; --i) {
            if (m_groupMs[i] <= nowMs) {
                m_groupMs.removeAt(i);
                ++count;
            }
        }
    }
    return count;
}
