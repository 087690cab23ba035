// Feeds arbitrary bytes through the client's line reader in pieces and parses every line, as the
// client does with what the timing application sends.
#include "WireLineBuffer.h"
#include "WireMessage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the piece size, so lines also arrive split at odd places.
    const size_t piece = 1 + data[0] % 64;
    WireLineBuffer lines(4096); // a small limit, so the overflow path is reached too
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;
    for (size_t at = 0; at < length; at += piece) {
        lines.append(QByteArray(bytes + at, static_cast<qsizetype>(std::min(piece, length - at))));
        while (const auto line = lines.takeLine()) {
            QString why;
            if (const auto message = parseWireLine(*line, &why)) {
                // Touch what the client reads from each shape.
                (void)message->body.value(QLatin1String("EventText")).toString();
                (void)message->result.toArray().size();
            }
        }
        if (lines.overflow())
            lines.clear();
    }
    return 0;
}
