/*
 * Splits the text of a trigger event into line values and reads a result number from the first
 * value. SplitTriggerText walks the text with NextChar, so a surrogate pair, or a letter with its
 * combining marks, is stepped over as one. Each value it cuts out passes through DecodeEntities.
 */
#include "TriggerText.h"

#include <limits>
#include <utility>

namespace {

// The code point at `pos` and the number of UTF-16 units it takes.
std::pair<char32_t, qsizetype> codePointAt(const QString& text, qsizetype pos)
{
    const QChar c = text.at(pos);
    // A high surrogate with no low one after it, as at the end of the text, counts as one unit of
    // its own.
    if (c.isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(pos + 1)), 2};
    return {c.unicode(), 1};
}

} // namespace

qsizetype NextChar(const QString& text, qsizetype pos)
{
    const qsizetype size = text.size();
    if (pos >= size)
        return pos;
    ++pos;
    // This steps over the low half of a pair that began at the old position.
    if (pos < size && text.at(pos).isLowSurrogate())
        ++pos;
    while (pos < size) {
        const auto [cp, units] = codePointAt(text, pos);
        // A letter followed by a combining accent is one step, so the scan in SplitTriggerText
        // never stops between them.
        if (QChar::category(cp) != QChar::Mark_NonSpacing)
            break;
        pos += units;
    }
    return pos;
}

QString DecodeEntities(const QString& text)
{
    // The order matters: "&amp;lt;" is meant to arrive as "<".
    static const std::pair<QLatin1String, QLatin1Char> entities[] = {
        {QLatin1String("&amp;"), QLatin1Char('&')},   {QLatin1String("&quot;"), QLatin1Char('"')},
        {QLatin1String("&apos;"), QLatin1Char('\'')}, {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},
    };
    QString result = text;
    for (const auto& [entity, replacement] : entities)
        result.replace(entity, QString(replacement), Qt::CaseInsensitive);
    return result;
}

void SplitTriggerText(const QString& text, QStringList& list)
{
    QStringList values;
    const qsizetype size = text.size();
    bool quoted = false;
    qsizetype pos = 0;
    while (pos < size) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char('"')) {
            // A '>' inside double quotes, as in an attribute value, does not start a value; the
            // quote state carries over from one line to the next.
            quoted = !quoted;
        } else if (c == QLatin1Char('>') && !quoted) {
            // The value starts after the '>'. In <a x=">">v1</a>, the quoted '>' is skipped and v1
            // is taken.
            const qsizetype start = pos + 1 < size ? NextChar(text, pos) : pos;
            const qsizetype end = text.indexOf(QLatin1Char('<'), start);
            if (end >= 0)
                values.append(DecodeEntities(text.mid(start, end - start)));
            // At most one value per line: the rest of the line is not looked at.
            const qsizetype lineEnd = end >= 0 ? text.indexOf(QLatin1Char('\n'), end) : -1;
            // The position lands on the newline, which the NextChar below steps past. Without a
            // '<' after the value, or a newline after the '<', the scan ends.
            pos = lineEnd >= 0 ? lineEnd : size;
        }
        pos = NextChar(text, pos);
    }
    // The list is replaced, not appended to.
    list = std::move(values);
}

bool ResultRange::shows(qint32 resultNumber) const
{
    // erstesEF 5 with letztesEF 0 shows every number from 5 upward.
    return (erstesEF <= 0 || resultNumber >= erstesEF) && (letztesEF <= 0 || resultNumber <= letztesEF);
}

qint32 resultNumberOf(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // An empty text or a lone sign gives -1.
    if (i == text.size())
        return -1;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
        // The bound max + 1 lets "-2147483648" through. "2147483648" passes here but fails the
        // check once the sign is applied, and a longer number stops early.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return -1;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<qint32>::max())
        return -1;
    return qint32(value);
}
