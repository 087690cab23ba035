/*
 * Maps the operator's German field names to the own names and rewrites field lists and formulas in
 * one scan: quoted literals are copied unchanged, names in brackets and bare names go through
 * translateName, and separator characters pass through.
 */
#include "FieldNames.h"

#include <QHash>

namespace FieldNames {
namespace {

const QHash<QString, QString>& germanToOwn()
{
    // Keys in lower case; lookups fold the name first.
    static const QHash<QString, QString> table{
        {"vorname", "FirstName"},     {"nachname", "LastName"},    {"name", "FullName"},
        {"verein", "Club"},           {"geschlecht", "Gender"},    {"ak", "AgeGroup"},
        {"altersklasse", "AgeGroup"}, {"nation", "Nation"},        {"zeit", "Time"},
        {"startnr", "Bib"},           {"startnummer", "Bib"},      {"ergebnis", "ResultName"},
        {"ef", "ResultName"},         {"jahrgang", "YearOfBirth"}, {"veranstaltung", "EventName"},
    };
    return table;
}

bool endsBareName(QChar c)
{
    return c.isSpace() || c == u'&' || c == u'"' || c == u'[' || c == u']' || c == u',';
}

} // namespace

QString translateName(const QString& name)
{
    // The name is lower-cased only for the lookup; an unknown name comes back with its own case,
    // so "Zeit" gives "Time" while "Foo" stays "Foo".
    return germanToOwn().value(name.toLower(), name);
}

QString translateFieldText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        const QChar c = text[pos];
        if (c == u'"') { // a literal: copied as it stands, \" does not end it
            const qsizetype start = pos++;
            while (pos < n && text[pos] != u'"')
                pos += (text[pos] == u'\\' && pos + 1 < n && text[pos + 1] == u'"') ? 2 : 1;
            // Steps past the closing quote, or stops at n when the literal has none.
            pos = qMin(pos + 1, n);
            out += QStringView(text).mid(start, pos - start);
        } else if (c == u'[') {
            const qsizetype close = text.indexOf(u']', pos + 1);
            if (close < 0) {
                // With no closing bracket, the rest of the text is copied untranslated and the
                // scan ends.
                out += QStringView(text).mid(pos);
                break;
            }
            // Blanks inside the brackets stay around the translated name.
            const QStringView inner = QStringView(text).mid(pos + 1, close - pos - 1);
            const QStringView name = inner.trimmed();
            // The offset of the trimmed name inside the brackets: "[ zeit ]" gives lead 1 and
            // becomes "[ Time ]". With only blanks inside, lead is 0, so mid copies the blanks
            // once.
            const qsizetype lead = name.isEmpty() ? 0 : name.data() - inner.data();
            out += u'[';
            out += inner.left(lead);
            out += translateName(name.toString());
            out += inner.mid(lead + name.size());
            out += u']';
            pos = close + 1;
        } else if (!endsBareName(c)) {
            const qsizetype start = pos;
            while (pos < n && !endsBareName(text[pos]))
                ++pos;
            // A bare name runs up to the next character endsBareName accepts, so
            // "Vorname&Nachname" translates both names.
            out += translateName(text.mid(start, pos - start));
        } else {
            out += c;
            ++pos;
        }
    }
    return out;
}

} // namespace FieldNames
