/*
 * Reads an INI text into sections and entries, answers and changes values in place, and writes the
 * whole back. Parsing keeps each section name once, so lookups by findSection and writes by
 * setValue land in that one section. Section and key names are compared without regard to case,
 * and their spelling as read is kept until setValue replaces it.
 */
#include "IniDocument.h"

#include <algorithm>
#include <utility>

namespace {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniDocument IniDocument::parse(QStringView text)
{
    IniDocument doc;
    Section* current = nullptr;
    // CR LF, LF and a lone CR all end a line. The next of each is searched only once it has been
    // passed, so a file of many lines (or one long line) is read in one sweep.
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    // Returns the cached break position and searches again only when the cache lies before `from`;
    // text.size() marks that no such break remains. For "a\r\nb" the first pass finds CR at 1 and
    // LF at 2, giving the line "a". Both caches then fall behind, and each search ends at size 4
    // for the line "b".
    const auto nextBreak = [&text](char16_t c, qsizetype from, qsizetype& cached) {
        if (cached != text.size() && cached < from) {
            cached = text.indexOf(QChar(c), from);
            if (cached < 0)
                cached = text.size();
        }
        return cached;
    };
    qsizetype pos = 0;
    // The `<=` reads a last line that has no break. A text that ends with a break yields one more
    // empty line, which is skipped.
    while (pos <= text.size()) {
        const qsizetype end = std::min(nextBreak(u'\r', pos, nextCr), nextBreak(u'\n', pos, nextLf));
        const QStringView line = text.mid(pos, end - pos).trimmed();
        pos = end + 1;
        if (end + 1 < text.size() && text.at(end) == u'\r' && text.at(end + 1) == u'\n')
            ++pos;

        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
            const QStringView name = line.mid(1, line.size() - 2).trimmed();
            // A repeated header continues the first section of that name, so no key is hidden.
            current = doc.findSection(name);
            if (!current) {
                doc.m_sections.append(Section{name.toString(), {}});
                // `current` points into m_sections and stays valid, because during parsing
                // sections are appended only at headers, where it is set anew.
                current = &doc.m_sections.last();
            }
            continue;
        }
        if (!current)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // A line without '=' is kept whole, so toText writes it back unchanged, and value() never
        // matches it.
        if (equals < 0)
            current->entries.append(Entry{line.toString(), QString(), false});
        else
            current->entries.append(Entry{line.left(equals).trimmed().toString(),
                                          line.mid(equals + 1).trimmed().toString(), true});
    }
    return doc;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const Section* found = findSection(section);
    if (!found)
        return std::nullopt;
    for (const Entry& entry : found->entries) {
        if (entry.hasEquals && sameName(entry.name, key))
            return entry.value;
    }
    return std::nullopt;
}

void IniDocument::setValue(QStringView section, const QString& key, const QString& value)
{
    Section* found = findSection(section);
    if (!found) {
        m_sections.append(Section{section.toString(), {}});
        found = &m_sections.last();
    }
    for (Entry& entry : found->entries) {
        if (entry.hasEquals && sameName(entry.name, key)) {
            // The stored name takes the caller's spelling.
            entry.name = key;
            entry.value = value;
            return;
        }
    }
    found->entries.append(Entry{key, value, true});
}

QString IniDocument::toText() const
{
    const QLatin1StringView lineEnd("\r\n");
    QString text;
    for (const Section& section : m_sections) {
        text += u'[' + section.name + u']' + lineEnd;
        for (const Entry& entry : section.entries) {
            if (entry.hasEquals)
                text += entry.name + u'=' + entry.value + lineEnd;
            else
                text += entry.name + lineEnd;
        }
        text += lineEnd;
    }
    return text;
}

IniDocument::Section* IniDocument::findSection(QStringView name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const IniDocument::Section* IniDocument::findSection(QStringView name) const
{
    for (const Section& section : m_sections) {
        if (sameName(section.name, name))
            return &section;
    }
    return nullptr;
}
