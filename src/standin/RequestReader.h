#pragma once

#include "WireMessage.h"

#include <QByteArray>
#include <QList>
#include <optional>

// Turns the bytes a client sends, in pieces of any size, into requests. Lines end at "\n" (a
// "\r" before it is dropped, blank lines are skipped). A line that is no request gives an error
// answer to send back; a line longer than the limit gives an error answer and ends the
// conversation, so a client can never make the server hold more than the limit.
class RequestReader
{
public:
    static constexpr qsizetype kDefaultMaxLineBytes = 1024 * 1024;

    struct Item
    {
        std::optional<WireMessage> request; // a request, or else:
        QByteArray errorAnswer;             // the answer line to send back
    };

    explicit RequestReader(qsizetype maxLineBytes = kDefaultMaxLineBytes) : m_maxLineBytes(maxLineBytes) {}

    QList<Item> feed(const QByteArray& bytes);
    // An over-long line was seen: the client is to be disconnected, further bytes are ignored.
    bool failed() const { return m_failed; }

private:
    Item readLine(QByteArray line) const;

    qsizetype m_maxLineBytes;
    QByteArray m_buffer;
    qsizetype m_scanned = 0; // bytes of m_buffer known to hold no "\n"
    bool m_failed = false;
};
