#include "ColumnTabStops.h"

#include "LayoutArithmetic.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

QFont columnFont(const QString& family, int points, bool bold)
{
    QFont font(family);
    font.setPointSize(std::max(1, points));
    font.setBold(bold);
    return font;
}

ColumnTabPlan SetColumnTabStops(ColumnFormatList& formats, int columns, int fittedSize, int listWidthPixels,
                                const QPaintDevice* device)
{
    ColumnTabPlan plan;
    int position = 0; // running position P in points
    for (int k = 1; k <= columns; ++k) {
        SF* format = formats.find(k);
        // An unformatted column takes no room, so it stands where the next one starts.
        plan.columnPixels.append(qRound(pointsToTabPixels(position + 1)));
        if (!format) {
            if (k == columns) {
                // Nothing says where an unformatted last column goes: it starts like a left
                // column and may use the rest of the line.
                plan.stops.append({position + 1, QTextOption::LeftTab});
                const int start = qRound(pointsToTabPixels(position + 1));
                plan.unformattedLastWidth = std::max(0, listWidthPixels - start);
            }
            continue;
        }
        const QFont font =
            columnFont(format->schriftname, std::min(format->schriftgroesse, fittedSize), format->fett);
        const QFontMetrics metrics(font, const_cast<QPaintDevice*>(device));
        const int width = metrics.horizontalAdvance(ColumnWidthText(format->anzahlzeichen));
        const int points = PixelsToPoints(width);
        switch (alignmentOf(format->ausrichtung)) {
        case ColumnAlignment::Left:
            plan.stops.append({position + 1, QTextOption::LeftTab});
            break;
        case ColumnAlignment::Centre:
            plan.stops.append({position + points / 2, QTextOption::CenterTab});
            break;
        case ColumnAlignment::Right:
            plan.stops.append({position + points, QTextOption::RightTab});
            break;
        }
        plan.columnPixels.back() = qRound(pointsToTabPixels(plan.stops.back().points));
        position += points;
        format->maxbreitepixel = width;
    }
    if (columns > 0 && formats.find(columns)) {
        // Values beyond the last column have no format either; they start after it.
        plan.unformattedLastWidth = std::max(0, listWidthPixels - qRound(pointsToTabPixels(position + 1)));
    }
    // Beyond the right edge: the final tab of a line reaches it, so bands run to the edge.
    plan.stops.append({listWidthPixels + 10, QTextOption::RightTab});
    return plan;
}

QList<QTextOption::Tab> toDocumentTabs(const QList<TabStopPoints>& stops)
{
    QList<QTextOption::Tab> tabs;
    tabs.reserve(stops.size());
    for (const TabStopPoints& stop : stops)
        tabs.append(QTextOption::Tab(pointsToTabPixels(stop.points), stop.type));
    return tabs;
}
