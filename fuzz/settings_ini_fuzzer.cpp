// Settings file reader: any bytes, in any of the encodings it recognises. What it keeps must
// survive a write and a second read unchanged.
#include "IniDocument.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText decoded = decodeText(bytes);
    const IniDocument doc = IniDocument::parse(decoded.text);
    (void)doc.value(u"Optionen", u"CVHost");

    const QString written = doc.toText();
    if (IniDocument::parse(written).toText() != written)
        std::abort();

    TextEncoding encoding = decoded.encoding;
    const QByteArray rewritten = encodeText(written, encoding);
    const DecodedText reread = decodeText(rewritten);
    if (reread.text != written)
        std::abort();
    // Unmarked ASCII reads as UTF-8 whatever it was written as; anything else keeps its encoding.
    const bool ascii =
        std::all_of(rewritten.begin(), rewritten.end(), [](char c) { return (c & 0x80) == 0; });
    if (reread.encoding != encoding && !ascii)
        std::abort();

    IniDocument changed = doc;
    changed.setValue(u"Optionen", QStringLiteral("CVHost"), QStringLiteral("x"));
    if (changed.value(u"optionen", u"cvhost") != QStringLiteral("x"))
        std::abort();
    return 0;
}
