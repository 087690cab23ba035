#pragma once

#include "LineList.h"

// A display-like list for tests and benchmarks: 1920x1080, three columns (number centred, name
// left, time right) and a heading, bands on every second line.
ListLayout sampleLayout(int lineLimit = 20);
ListLine sampleLine(int number, const QString& name, bool band = false);
