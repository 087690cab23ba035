#pragma once

#include <QString>

// Where the timing application's automation link listens: $XDG_RUNTIME_DIR/chronovis-automation
// when that variable is set, else <temp>/chronovis-automation-<uid>. Client and stand-in both
// call this, so they always meet at the same place.
QString automationSocketPath();
