/*
 * Builds the heading edit's content: it clears the edit, puts the rows' tab stops on its block,
 * and appends one formatted run per heading cell.
 */
#include "HeadingLine.h"

#include "HeadingCells.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

void CopyTabStopsToHeading(QTextEdit& heading, const QList<QTextOption::Tab>& rowTabs)
{
    QTextCursor cursor(heading.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    QTextBlockFormat format = cursor.blockFormat();
    format.setTabPositions(rowTabs);
    // The tab positions go on the one block left after clearing.
    cursor.setBlockFormat(format);
}

void AppendHeadingRun(QTextEdit& heading, const QString& text, const QString& family, const QColor& color,
                      bool bold, int points)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(std::max(1, points));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(color);
    QTextCursor cursor(heading.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, format);
}

QList<HeadingCell> FillHeading(QTextEdit& heading, const QString& formatText, const StatusSink& status)
{
    QTextCursor cursor(heading.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();

    const QList<HeadingCell> cells = readHeadingCells(formatText, status);
    for (const HeadingCell& cell : cells) {
        // Each run starts with a tab, so cell i stands at tab stop i; the first cell also stands
        // behind the first stop.
        AppendHeadingRun(heading, QLatin1Char('\t') + cell.text, cell.look.family, cell.look.color,
                         cell.look.bold, cell.look.points);
    }
    return cells;
}
