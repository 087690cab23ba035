#include "TextCut.h"

namespace {

const QString kEllipsis = QStringLiteral("...");

// A prefix of `length` units ends at a character boundary: it never splits a surrogate pair.
bool endsOnCharacter(const QString& text, qsizetype length)
{
    return length == 0 || length >= text.size() ||
           !(text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate());
}

} // namespace

QString cutToWidth(const QString& text, const QFontMetrics& metrics, int widthPixels)
{
    if (metrics.horizontalAdvance(text) <= widthPixels)
        return text;
    // Taking characters off the end one at a time, the first rest that fits with "..." is the
    // longest prefix that does; the width grows with the prefix, so halving finds the same one
    // with a handful of measurements instead of one per character.
    const auto fits = [&](qsizetype length) {
        return metrics.horizontalAdvance(text.left(length) + kEllipsis) <= widthPixels;
    };
    qsizetype low = 0;                // the longest length known to fit (0 always counts)
    qsizetype high = text.size() - 1; // at least one unit is taken off
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    while (!endsOnCharacter(text, low))
        --low;
    return text.left(low) + kEllipsis;
}
