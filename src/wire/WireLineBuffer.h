#pragma once

#include "WireMessage.h"

#include <QByteArray>
#include <optional>

// Splits the bytes of the link into lines. Bytes come in arbitrary pieces; a line is complete at
// its "\n". An unfinished line longer than the limit makes the buffer overflow(): the peer is
// then cut off rather than buffered without end.
class WireLineBuffer
{
public:
    explicit WireLineBuffer(qsizetype maxLineBytes = kMaxWireLineBytes) : m_maxLineBytes(maxLineBytes) {}

    void append(const QByteArray& bytes);
    // The next complete line without its "\n"; empty lines are skipped.
    std::optional<QByteArray> takeLine();
    bool overflow() const;
    void clear();

private:
    QByteArray m_data;
    qsizetype m_start = 0; // first byte not yet taken
    qsizetype m_scan = 0;  // bytes before this hold no "\n" after m_start
    qsizetype m_maxLineBytes;
};
