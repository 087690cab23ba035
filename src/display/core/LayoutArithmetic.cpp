/*
 * Conversions for the display layout between pixels, points and tab pixels, plus the bottom band
 * height, the starting font size and the row count, all without widgets.
 */
#include "LayoutArithmetic.h"

#include <algorithm>
#include <cmath>

int PixelsToPoints(int pixels)
{
    // For 16 pixels: 15.33333 / 1.33333 is just under 11.5, which rounds to 11.
    const double points = (pixels - 0.66667) / (4.0 / 3.0);
    double rounded = std::round(points);
    if (std::abs(points - std::trunc(points)) == 0.5)
        rounded = 2.0 * std::round(points / 2.0); // a half goes to the even neighbour
    return static_cast<int>(rounded);
}

double pointsToTabPixels(int points)
{
    return points * 4.0 / 3.0;
}

QString ColumnWidthText(int count)
{
    // Only the low byte counts: 300 gives 44 letters and the blank.
    return QString(count & 0xFF, QLatin1Char('x')) + QLatin1Char(' ');
}

int bottomBandHeight(int versionHeight, int logoHeight, int addressHeight)
{
    return std::max(versionHeight, logoHeight) + addressHeight + 5;
}

int logoHalfDifference(int logoHeight, int versionHeight)
{
    // Integer division truncates toward zero: a logo of 25 and a version label of 20 give 2, and
    // 20 and 25 give -2.
    return (logoHeight - versionHeight) / 2;
}

int estimatedFontPoints(int listHeight, int rows, double dotsPerInch)
{
    if (rows <= 0 || dotsPerInch <= 0)
        return 1;
    // The character height uses integer division. For example, 600 pixels over 12 rows is 50
    // pixels, and at 96 dpi 50 * 72 / 96 = 37.5, which rounds to 38.
    const int charHeight = listHeight / rows;
    return static_cast<int>(std::lround(charHeight * 72.0 / dotsPerInch));
}

int rowCountFromSetting(int value)
{
    return value & 0xFF;
}
