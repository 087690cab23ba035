#pragma once

#include "ColumnFormat.h"

#include <QFont>
#include <QList>
#include <QTextOption>

class QPaintDevice;

// One tab stop of the row list, in points as the layout computes it.
struct TabStopPoints
{
    int points = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

struct ColumnTabPlan
{
    QList<TabStopPoints> stops;   // the column stops, then the one beyond the right edge
    int unformattedLastWidth = 0; // pixels left for a last column that has no format
    QList<int> columnPixels;      // per column from 1: where its tab puts it, in pixels
};

// Computes the tab stops of `columns` columns: each formatted column is as wide as its
// placeholder text in its font (size at most `fittedSize`), measured on `device`; left texts
// start one point into the column, centred ones at its middle, right ones end at its right edge.
// A column without a format gets no stop and takes no room, except the last one, which gets a
// left stop where it begins and the rest of the line. Stores each width in `maxbreitepixel`.
ColumnTabPlan SetColumnTabStops(ColumnFormatList& formats, int columns, int fittedSize, int listWidthPixels,
                                const QPaintDevice* device);

// The stops as the text document takes them (logical pixels).
QList<QTextOption::Tab> toDocumentTabs(const QList<TabStopPoints>& stops);

// The font a column is drawn in.
QFont columnFont(const QString& family, int points, bool bold);
