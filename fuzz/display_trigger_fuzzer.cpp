#include "TriggerText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The first byte chooses how the rest is read: as UTF-8, or as raw UTF-16 units so that lone
// surrogates and marks in every position are reached.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype n = qsizetype(size - 1);
    const QString text =
        (data[0] & 1) ? QString::fromUtf8(bytes, n) : QString(reinterpret_cast<const QChar*>(bytes), n / 2);

    // Every step moves forward and stays inside the text.
    for (qsizetype pos = 0; pos < text.size();) {
        const qsizetype next = NextChar(text, pos);
        if (next <= pos || next > text.size())
            abort();
        pos = next;
    }
    if (NextChar(text, text.size()) != text.size())
        abort();

    QStringList values;
    SplitTriggerText(text, values);
    if (values.size() > text.count(QLatin1Char('>')))
        abort();
    if (!values.isEmpty()) {
        const ResultRange range{1, 10};
        (void)range.shows(resultNumberOf(values.first()));
    }
    for (const QString& v : values)
        if (DecodeEntities(v).size() > v.size())
            abort();
    return 0;
}
