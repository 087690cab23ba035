#pragma once

#include <QList>
#include <QRandomGenerator>

// How many simulated detections are due: `rate` per second on average, and at low rates now and
// then a small group of runners arriving close together. A timer asks every tick; at high rates
// one tick yields many detections.
class DetectionClock
{
public:
    DetectionClock(double ratePerSecond, QRandomGenerator& rng) : m_rate(ratePerSecond), m_rng(rng) {}

    double rate() const { return m_rate; }
    void setRate(double ratePerSecond) { m_rate = ratePerSecond; }

    // Starts counting afresh at `nowMs` (after a pause nothing is made up for).
    void restart(qint64 nowMs);
    // Detections due since the previous call.
    int due(qint64 nowMs);

private:
    double m_rate;
    QRandomGenerator& m_rng;
    qint64 m_lastMs = -1;
    double m_budget = 0;
    QList<qint64> m_groupMs; // pending runners of a group
};
