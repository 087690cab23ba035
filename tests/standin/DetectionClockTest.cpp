/*
 * Tests DetectionClock, which after restart(time) reports through due(ms) how many detections have
 * fallen due since the previous call, at a rate given per second. Fixed random seeds keep the
 * counts repeatable.
 */
#include "DetectionClock.h"

#include <gtest/gtest.h>

namespace {

// Adds up due() over polls every stepMs from fromMs to toMs inclusive, the way a repeating timer
// would poll the clock.
int countOver(DetectionClock& clock, qint64 fromMs, qint64 toMs, qint64 stepMs)
{
    int total = 0;
    for (qint64 t = fromMs; t <= toMs; t += stepMs)
        total += clock.due(t);
    return total;
}

} // namespace

TEST(DetectionClock, HighRatesComeInBatchesPerTick)
{
    QRandomGenerator rng(1);
    DetectionClock clock(1000, rng);
    clock.restart(0);
    EXPECT_EQ(clock.due(20), 20);
    // The polls from 40 to 10020 in 20 ms steps cover 10000 ms, so 1000 per second should give
    // about 10000 detections.
    EXPECT_NEAR(countOver(clock, 40, 10020, 20), 10000, 1);
}

TEST(DetectionClock, LowRatesAverageOutWithGroups)
{
    QRandomGenerator rng(7);
    DetectionClock clock(0.5, rng);
    clock.restart(0);
    // Over an hour: 1800 single detections plus the runners of the groups.
    const int total = countOver(clock, 20, 3600 * 1000, 20);
    EXPECT_GT(total, 1800);
    EXPECT_LT(total, 1800 * 2);
}

TEST(DetectionClock, NothingAtRateZeroAndNothingMadeUpAfterAStall)
{
    QRandomGenerator rng(1);
    DetectionClock idle(0, rng);
    idle.restart(0);
    EXPECT_EQ(countOver(idle, 20, 60000, 20), 0);

    DetectionClock busy(1000, rng);
    busy.restart(0);
    // One poll after 60 s yields at most 500, so a stall is not made up in a single burst.
    EXPECT_LE(busy.due(60000), 500);
}
