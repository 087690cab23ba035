/*
 * Measures a text edit's laid-out text and lowers the list font one point at a time until the
 * sample lines fit.
 */
#include "FontFitting.h"

#include "RowList.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

QSize MeasureTextHeight(QTextEdit& control)
{
    const double height = control.document()->documentLayout()->documentSize().height();
    return {control.viewport()->width(), qRound(height)};
}

int fitFontSize(RowList& rows, QTextEdit& list, int startPoints)
{
    int points = std::max(1, startPoints);
    for (;;) {
        rows.setFittedSize(points);
        QFont font(rows.baseFont());
        font.setBold(true);
        font.setPointSize(points);
        list.document()->setDefaultFont(font);
        rows.FillSampleLines();
        // Each step refills the sample lines in a bold font of that size; stopping at 1 point ends
        // the loop when nothing fits.
        if (list.height() >= MeasureTextHeight(list).height() || points <= 1)
            break;
        --points;
    }
    rows.clear();
    return points;
}
