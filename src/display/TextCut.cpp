/*
 * Shortens text from its end until it fits the width together with an ellipsis; text that already
 * fits comes back unchanged.
 */
#include "TextCut.h"

QString cutToWidth(const QString& text, const QFontMetrics& metrics, int widthPixels)
{
    if (metrics.horizontalAdvance(text) <= widthPixels)
        return text;
    static const QString ellipsis = QStringLiteral("...");
    QString cut = text;
    while (!cut.isEmpty()) {
        // Never split a surrogate pair.
        const bool pair =
            cut.size() >= 2 && cut.back().isLowSurrogate() && cut.at(cut.size() - 2).isHighSurrogate();
        cut.chop(pair ? 2 : 1);
        if (metrics.horizontalAdvance(cut + ellipsis) <= widthPixels)
            break;
    }
    // If even the bare ellipsis is too wide, the loop empties the text and only the ellipsis is
    // returned.
    return cut + ellipsis;
}
