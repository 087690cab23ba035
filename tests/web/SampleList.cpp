/*
 * Builds a fixed layout and sample lines for tests from literal values; look only turns Latin-1
 * literals into a CellLook. The list area is sized for the default limit: 20 lines of 49 px fill
 * its 980 px, below a 60 px heading.
 */
#include "SampleList.h"

namespace {
CellLook look(const char* family, int points, const char* color, bool bold, CellLook::Align align, int tab,
              int width)
{
    return CellLook{
        QString::fromLatin1(family), points, QColor(QLatin1String(color)), bold, align, tab, width};
}
} // namespace

ListLayout sampleLayout(int lineLimit)
{
    ListLayout layout;
    layout.screen = QSize(1920, 1080);
    layout.headingArea = QRect(0, 0, 1920, 60);
    layout.listArea = QRect(0, 60, 1920, 980);
    layout.lineHeight = 49;
    layout.lineLimit = lineLimit;
    layout.background = QColor(QStringLiteral("#000000"));
    layout.bandColor = QColor(QStringLiteral("#203060"));
    layout.columns = {look("Myriad Pro", 30, "#FFFF00", true, CellLook::Align::Centre, 100, 180),
                      look("Myriad Pro", 30, "#FFFFFF", false, CellLook::Align::Left, 220, 1100),
                      look("Tahoma", 28, "#00FF00", false, CellLook::Align::Right, 1880, 400)};
    const CellLook heading = look("Myriad Pro", 24, "#C0C0C0", true, CellLook::Align::Left, 20, 400);
    // The second heading cell copies the first cell's look but moves it to tab 220, the same tab
    // as the name column.
    layout.heading = {HeadingCell{QStringLiteral("Nr."), heading}, HeadingCell{QStringLiteral("Name"), [&] {
                                                                                   CellLook name = heading;
                                                                                   name.tabPixels = 220;
                                                                                   return name;
                                                                               }()}};
    return layout;
}

ListLine sampleLine(int number, const QString& name, bool band)
{
    return ListLine{
        {QString::number(number), name, QStringLiteral("0:%1:07").arg(number % 60, 2, 10, QLatin1Char('0'))},
        band};
}
