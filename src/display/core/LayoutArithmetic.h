#pragma once

#include <QString>

// The arithmetic of the display layout, kept apart from the widgets so that it can be checked
// on its own. Widths are in pixels, tab positions and font sizes in points.

// (pixels - 0.66667) / (4/3), rounded to the nearest integer, halves to the even neighbour.
int PixelsToPoints(int pixels);

// Tab positions in the text document are logical pixels: points * 4 / 3.
double pointsToTabPixels(int points);

// The placeholder text of a column: (count & 0xFF) letters "x" and one blank.
QString ColumnWidthText(int count);

// Height of the bottom band: the taller of version label and small logo, plus the small label,
// plus 5 pixels.
int bottomBandHeight(int versionHeight, int logoHeight, int addressHeight);
// How far the small logo stands above the version label: (logo - version) / 2, toward zero.
int logoHalfDifference(int logoHeight, int versionHeight);

// The first font size tried by the fitting: the character height (list height / rows) in
// points at the screen's resolution, rounded.
int estimatedFontPoints(int listHeight, int rows, double dotsPerInch);

// Row count of the display: the low 8 bits of the setting; fewer than 2 rows cannot be fitted.
constexpr int kMinimumRows = 2;
int rowCountFromSetting(int value);
