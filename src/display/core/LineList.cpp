/*
 * Holds what the display shows and emits one signal per change. setLayout replaces the layout and
 * drops every line, insertLine puts the newest line at index 0, and trimToLimit cuts the list back
 * afterwards.
 */
#include "LineList.h"

#include <algorithm>

LineList::LineList(QObject* parent) : QObject(parent) {}

void LineList::setLayout(const ListLayout& layout)
{
    m_layout = layout;
    m_lines.clear();
    emit layoutChanged();
}

void LineList::insertLine(const ListLine& line)
{
    m_lines.push_front(line);
    emit lineInserted(line);
}

void LineList::trimToLimit()
{
    // A negative limit counts as 0, so every line is dropped; the signal carries the number of
    // lines left.
    const auto limit = static_cast<std::size_t>(std::max(0, m_layout.lineLimit));
    if (m_lines.size() <= limit)
        return;
    m_lines.resize(limit);
    emit linesTrimmed(int(limit));
}

void LineList::clear()
{
    if (m_lines.empty())
        return;
    m_lines.clear();
    emit cleared();
}

void LineList::setLogoShown(bool shown)
{
    // No signal is emitted when the value does not change.
    if (m_logoShown == shown)
        return;
    m_logoShown = shown;
    emit logoShownChanged(shown);
}
