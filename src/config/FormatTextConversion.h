#pragma once

#include "FormatTableModel.h"

#include <QString>
#include <functional>

// Turns a column-format text into table rows and back. Every field of the table except "spalte"
// is a member of the row objects, in table order.

// Receives "Fehler bei ZeilenFormat <position> -> <reason>" for a row that cannot be read.
using RowErrorReport = std::function<void(const QString& message)>;

// Fills `table` from `text`. An empty or unreadable text, or one that is not an object, leaves the
// table unchanged and returns false. Otherwise the table is emptied and gets one row per member of
// the outer object; a member missing from a row object, or one whose value does not convert,
// leaves its field empty. A row value that is not an object gives an empty row (so that later rows
// keep their positions) and a report.
bool FormatTextToTable(const QString& text, FormatTableModel& table, const RowErrorReport& report);

QString TableToFormatText(const FormatTableModel& table);
