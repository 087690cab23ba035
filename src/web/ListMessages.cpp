/*
 * Builds the JSON messages a browser receives: one full snapshot of the list with its layout,
 * lines and logo state, and a small typed message for each later change. The helpers in the
 * anonymous namespace turn rectangles, cell looks and lines into JSON pieces, and typed() stamps
 * each outgoing message with its type. The layout and line builders are used both on their own and
 * inside the snapshot. Fonts are referred to by their position in the given list, which is the
 * index the font route serves them under.
 */
#include "ListMessages.h"

#include "ServedFonts.h"

#include <QJsonArray>

namespace {

QJsonArray rect(const QRect& r)
{
    // A rectangle goes out as [x, y, width, height], so QRect(10, 20, 300, 40) becomes
    // [10,20,300,40].
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

QString alignName(CellLook::Align align)
{
    // Left has no return of its own; it breaks out to the shared return below, which also catches
    // any value the cases do not name.
    switch (align) {
    case CellLook::Align::Centre:
        return QStringLiteral("centre");
    case CellLook::Align::Right:
        return QStringLiteral("right");
    case CellLook::Align::Left:
        break;
    }
    return QStringLiteral("left");
}

QJsonObject look(const CellLook& cell)
{
    // The colour goes out as its #rrggbb name; tab and width stay in pixels as the look holds
    // them.
    return QJsonObject{{"family", cell.family},          {"points", cell.points},
                       {"color", cell.color.name()},     {"bold", cell.bold},
                       {"align", alignName(cell.align)}, {"tab", cell.tabPixels},
                       {"width", cell.widthPixels}};
}

QJsonArray lines(const LineList& list)
{
    // The lines keep the list's own order.
    QJsonArray all;
    for (const ListLine& l : list.lines())
        all.append(ListMessages::line(l));
    return all;
}

QJsonObject typed(const char* type, QJsonObject message)
{
    // The message is taken by value, so the caller's object is untouched; a type key already in it
    // is replaced.
    message.insert(QStringLiteral("type"), QLatin1String(type));
    return message;
}

} // namespace

namespace ListMessages {

QJsonObject layout(const ListLayout& layout, const QList<ServedFont>& fonts)
{
    QJsonArray columns;
    for (const CellLook& column : layout.columns)
        columns.append(look(column));
    QJsonArray heading;
    for (const HeadingCell& cell : layout.heading)
        heading.append(QJsonObject{{"text", cell.text}, {"look", look(cell.look)}});
    QJsonArray served;
    // The index i is what the page puts in a font's address, so this order must be the one the
    // font route was given.
    for (int i = 0; i < fonts.size(); ++i)
        served.append(QJsonObject{{"family", fonts[i].family}, {"bold", fonts[i].bold}, {"index", i}});
    // A white band is no band on the screen either.
    const bool bands = layout.bandColor.isValid() && layout.bandColor != QColor(Qt::white);
    // The screen size goes out as [width, height]; band is an empty string when no visible band is
    // drawn, so the page always gets a string.
    return QJsonObject{{"screen", QJsonArray{layout.screen.width(), layout.screen.height()}},
                       {"list", rect(layout.listArea)},
                       {"heading", rect(layout.headingArea)},
                       {"lineHeight", layout.lineHeight},
                       {"limit", layout.lineLimit},
                       {"background", layout.background.name()},
                       {"band", bands ? layout.bandColor.name() : QString()},
                       {"columns", columns},
                       {"headingCells", heading},
                       {"hasLogo", !layout.logoFile.isEmpty()},
                       {"faintLogoOpacity", layout.faintLogoOpacity},
                       {"fonts", served}};
}

QJsonObject line(const ListLine& line)
{
    // The band flag travels with each line, so the page does not work out stripes itself.
    return QJsonObject{{"cells", QJsonArray::fromStringList(line.cells)}, {"band", line.band}};
}

QJsonObject snapshot(const LineList& list, const QList<ServedFont>& fonts)
{
    // The snapshot carries no sequence number yet; the hub adds it when sending.
    return typed("snapshot", QJsonObject{{"layout", layout(list.layout(), fonts)},
                                         {"lines", lines(list)},
                                         {"logo", list.logoShown()}});
}

QJsonObject inserted(const ListLine& l)
{
    return typed("insert", QJsonObject{{"line", line(l)}});
}

// The trim message carries only how many lines are left.
QJsonObject trimmed(int remaining)
{
    return typed("trim", QJsonObject{{"remaining", remaining}});
}

QJsonObject cleared()
{
    // The clear message carries nothing but its type.
    return typed("clear", {});
}

QJsonObject layoutChanged(const LineList& list, const QList<ServedFont>& fonts)
{
    return typed("layout", QJsonObject{{"layout", layout(list.layout(), fonts)}});
}

QJsonObject logo(bool shown)
{
    return typed("logo", QJsonObject{{"shown", shown}});
}

} // namespace ListMessages
