/*
 * Derives the logo time-out from the empty-line interval, and turns seconds into timer
 * milliseconds.
 */
#include "TimeoutRule.h"

#include <algorithm>
#include <limits>

Timeouts applyTimeoutRule(Timeouts read, quint8 rows)
{
    if (read.emptyLine > 0 && read.logo > 0) {
        // 12 rows at 10 seconds give the logo after 120 seconds; the 64-bit product is capped at
        // the qint32 maximum.
        const qint64 logo = qint64(rows) * read.emptyLine;
        read.logo = qint32(std::min<qint64>(logo, std::numeric_limits<qint32>::max()));
    }
    return read;
}

int timeoutMilliseconds(qint32 seconds)
{
    const qint64 ms = qint64(seconds) * 1000;
    // Negative seconds give 0.
    return int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}
