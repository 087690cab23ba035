/*
 * Keeps received bytes in one array with two marks: m_start, where untaken bytes begin, and
 * m_scan, where the newline search resumes, so takeLine never searches the same bytes twice.
 */
#include "WireLineBuffer.h"

void WireLineBuffer::append(const QByteArray& bytes)
{
    // Drop what was taken before growing, so a long session keeps a small buffer.
    if (m_start > 0 && m_start >= m_data.size() / 2) {
        m_data.remove(0, m_start);
        m_scan -= m_start;
        m_start = 0;
    }
    m_data.append(bytes);
}

std::optional<QByteArray> WireLineBuffer::takeLine()
{
    for (;;) {
        const qsizetype end = m_data.indexOf('\n', m_scan);
        if (end < 0) {
            m_scan = m_data.size();
            return std::nullopt;
        }
        QByteArray line = m_data.mid(m_start, end - m_start);
        m_start = m_scan = end + 1;
        // Once every byte is taken, the array is emptied outright instead of waiting for append to
        // compact it.
        if (m_start == m_data.size())
            clear();
        if (!line.trimmed().isEmpty())
            return line;
    }
}

bool WireLineBuffer::overflow() const
{
    // Counts every untaken byte, complete lines not yet taken included, against the limit.
    return m_data.size() - m_start > m_maxLineBytes;
}

void WireLineBuffer::clear()
{
    m_data.clear();
    m_start = m_scan = 0;
}
