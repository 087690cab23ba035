#pragma once

#include <QString>

// Starts `program` (no shell; `parameters` split like a command line) in the program's own
// folder and waits for it without time limit. Returns whether the program could be started.
// `showMode` is kept for callers that pass one; windows open as the program decides.
bool StartProcessAndWait(const QString& program, const QString& parameters, int showMode);
