#pragma once

#include "RaceEvent.h"

#include <QList>

// The built-in demo: three road races under different event types (the half marathon has an
// event password, "geheim"), each with a few hundred participants. Always the same names, clubs
// and times.
QList<RaceEvent> demoEvents();
