// Field-list splitting: the items, joined by commas again, must give back the text after the
// skipped leading characters, since items are kept unchanged.
#include "FieldList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList items;
    SetDelimitedTextStrict(text, items);

    qsizetype skipped = 0;
    while (skipped < text.size() && text.at(skipped).unicode() >= 1 && text.at(skipped).unicode() <= 32)
        ++skipped;
    if (items.join(u',') != text.mid(skipped))
        std::abort();
    for (const QString& item : items) {
        // Only a comma inside quotes may remain in an item.
        bool inQuotes = false;
        for (QChar c : item) {
            if (c == u'"')
                inQuotes = !inQuotes;
            else if (c == u',' && !inQuotes)
                std::abort();
        }
    }
    return 0;
}
