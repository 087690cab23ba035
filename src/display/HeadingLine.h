#pragma once

#include "LineList.h"
#include "StatusSink.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTextOption>

class QTextEdit;

// The heading line above the rows: one run per member of "UeberschriftFormat", each behind a
// tab, so that with the rows' tab stops every heading text stands over its column.

// Empties the heading and gives its paragraph the rows' tab stops.
void CopyTabStopsToHeading(QTextEdit& heading, const QList<QTextOption::Tab>& rowTabs);

// Fills the heading with the cells of readHeadingCells and returns them.
QList<HeadingCell> FillHeading(QTextEdit& heading, const QString& formatText, const StatusSink& status);

// Appends one run at the end of the heading; heading sizes are not limited by the rows' size.
void AppendHeadingRun(QTextEdit& heading, const QString& text, const QString& family, const QColor& color,
                      bool bold, int points);
