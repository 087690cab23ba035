#include "FieldList.h"

void SetDelimitedTextStrict(const QString& Value, QStringList& ToStrLst)
{
    constexpr QChar Delimiter = u',';
    constexpr QChar Quote = u'"';

    ToStrLst.clear();
    const qsizetype length = Value.size();
    qsizetype pos = 0;
    // Only the very start is skipped; blanks around later commas belong to the items.
    while (pos < length && Value.at(pos).unicode() >= 1 && Value.at(pos).unicode() <= 32)
        ++pos;

    while (pos < length) {
        const qsizetype start = pos;
        bool inQuotes = false;
        while (pos < length && (inQuotes || Value.at(pos) != Delimiter)) {
            if (Value.at(pos) == Quote)
                inQuotes = !inQuotes;
            ++pos;
        }
        ToStrLst.append(Value.mid(start, pos - start));
        if (pos < length) {
            // A comma as the very last character still separates: one more, empty item.
            if (pos == length - 1)
                ToStrLst.append(QString());
            ++pos;
        }
    }
}
