/*
 * Converts between the packed colour value, its "#RRGGBB" text and QColor; each conversion puts
 * red in the low byte and blue in the third.
 */
#include "ColorRef.h"

namespace {

constexpr ColorRef White = 0x00FFFFFF;

// QString::toUInt would accept a sign or blanks; the colour rule wants plain hex digits.
int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QString ColorToHexText(ColorRef color)
{
    const auto byteText = [](unsigned value) {
        return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    // Shifting and then masking picks one byte for each channel: 0x000080FF gives "#FF8000".
    return QLatin1Char('#') + byteText(color) + byteText(color >> 8) + byteText(color >> 16);
}

ColorRef HexTextToColor(const QString& text)
{
    const QString digits = text.mid(1);
    const QString red = digits.mid(0, 2);
    const QString green = digits.mid(2, 2);
    const QString blue = digits.mid(4, 2);
    // The leading "00" makes "" and "#" black; a short part simply contributes fewer digits.
    const QString number = QStringLiteral("00") + blue + green + red;
    ColorRef value = 0;
    for (QChar c : number) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return White;
        value = value * 16 + ColorRef(digit);
    }
    return value;
}

QColor toQColor(ColorRef color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ColorRef fromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // Masking each channel keeps the top byte zero.
    return ColorRef(rgb.red() & 0xFF) | ColorRef(rgb.green() & 0xFF) << 8 | ColorRef(rgb.blue() & 0xFF) << 16;
}
