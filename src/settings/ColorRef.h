#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

// A colour as the settings file and the display state hold it: red in the lowest byte,
// green in the second, blue in the third, top byte zero.
using ColorRef = quint32;

// "#" and six upper-case hexadecimal digits, red, green, blue.
QString ColorToHexText(ColorRef color);

// Drops the first character, reads "00" + blue + green + red part as one hexadecimal number;
// white when that is not a hexadecimal number. "" and "#" give black.
ColorRef HexTextToColor(const QString& text);

QColor toQColor(ColorRef color);
ColorRef fromQColor(const QColor& color);
