/*
 * Splits a field list into items in one forward scan that tracks whether it is inside double
 * quotes, so commas inside quotes do not split; an unbalanced quote makes the rest of the text one
 * item.
 */
#include "FieldListSplit.h"

QStringList splitFieldList(const QString& text)
{
    QStringList items;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n && text[pos].unicode() >= 1 && text[pos].unicode() <= 32)
        ++pos;
    while (pos < n) {
        const qsizetype start = pos;
        bool quoted = false;
        while (pos < n && (quoted || text[pos] != u',')) {
            if (text[pos] == u'"')
                quoted = !quoted;
            ++pos;
        }
        items.append(text.mid(start, pos - start));
        if (pos < n) { // stopped at a comma
            // A comma as the very last character adds an empty item: "a,b," gives "a", "b" and "",
            // because otherwise the loop would end right after that comma.
            if (pos == n - 1)
                items.append(QString());
            ++pos;
        }
    }
    return items;
}
