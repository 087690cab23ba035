#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line sets up for the simulation.
struct SimConfig
{
    double rate = 0.5; // simulated detections per second
    QString sesCustomer = QStringLiteral("4711");
    QString sesPassword; // empty: online logins are refused
    QStringList hosts;   // further names that count as this machine
    std::optional<quint32> seed;
    QString statsFile; // empty: no counters written
};
