#pragma once

#include <QString>

// chronovis-sim --send METHOD [PARAMS]: one call to the running stand-in. Prints the result as
// JSON on stdout and returns 0; the error on stderr and returns 1 (also when none is running);
// returns 2 when PARAMS is no JSON array.
int sendControlCall(const QString& socketPath, const QString& method, const QString& paramsJson);
