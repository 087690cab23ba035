#pragma once

#include <QString>

// Where the automation link listens: $XDG_RUNTIME_DIR/chronovis-automation when that variable is
// set, otherwise <temp>/chronovis-automation-<uid>.
QString automationSocketPath();
