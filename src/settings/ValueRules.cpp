/*
 * Parses option values from text: a case-insensitive yes word for switches, and a strict decimal
 * 32-bit integer with only an optional leading minus (no plus, no spaces).
 */
#include "Options.h"

#include <limits>

bool isYesWord(const QString& value)
{
    const QString folded = value.toLower();
    return folded == u"ja" || folded == u"true" || folded == u"1" || folded == u"wahr";
}

std::optional<qint32> parseDecimalInt(const QString& text)
{
    qsizetype pos = 0;
    const bool negative = text.startsWith(u'-');
    if (negative)
        pos = 1;
    // Empty text or a lone minus has no digits and is rejected.
    if (pos == text.size())
        return std::nullopt;

    // Accumulate as a negative number so that the lowest 32-bit value fits as well.
    constexpr qint64 lowest = std::numeric_limits<qint32>::min();
    qint64 value = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text.at(pos).unicode();
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 - (c - '0');
        if (value < lowest)
            return std::nullopt;
    }
    // Example: "2147483648" reaches -2147483648 and passes the lower bound, but negated it exceeds
    // the maximum and is refused; "-2147483648" is kept as accumulated.
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return static_cast<qint32>(value);
}
