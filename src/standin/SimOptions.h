#pragma once

#include "SimConfig.h"

#include <QString>
#include <QStringList>
#include <optional>

// The command line of chronovis-sim.
struct SimOptions
{
    SimConfig config;
    QString eventFile;  // empty: the built-in demo
    QString sendMethod; // set: send one call to the running stand-in and end
    QString sendParams;
};

// nullopt after printing help (exitCode 0) or a usage error (exitCode 2).
std::optional<SimOptions> parseSimOptions(const QStringList& arguments, int* exitCode);
