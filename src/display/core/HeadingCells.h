#pragma once

#include "LineList.h"
#include "StatusSink.h"

#include <QList>
#include <QString>

// The heading's texts and looks from the format text ("UeberschriftFormat"). A text that does
// not parse gives none without a message; a member that cannot be read is reported
// ("ÜberschriftText Fehler: ...") and skipped. Tab positions are left 0.
QList<HeadingCell> readHeadingCells(const QString& formatText, const StatusSink& status);
