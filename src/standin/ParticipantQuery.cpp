/*
 * Answers the display's data queries on a RaceEvent. parseFilter reads a single field-equals-value
 * filter, queryRows returns the bibs of the participants matching it as JSON rows, and
 * participantFields evaluates each item of a field list as a formula for one participant. Every
 * field value comes from RaceEvent::fieldValue.
 */
#include "ParticipantQuery.h"

#include "Expression.h"
#include "FieldList.h"
#include "FieldNames.h"
#include "JsonText.h"

#include <QJsonArray>

namespace ParticipantQuery {

std::optional<Filter> parseFilter(const QString& text, QString* error)
{
    const auto fail = [&] {
        if (error)
            *error = QStringLiteral("Filter wird nicht unterstützt (erwartet ([Feld]=\"Wert\")): ") + text;
        return std::nullopt;
    };
    const QString t = text.trimmed();
    // Checks only the outer shape here; the value is checked character by character below.
    if (!t.startsWith(QLatin1String("([")) || !t.endsWith(QLatin1String("\")")))
        return fail();
    const qsizetype close = t.indexOf(u']', 2);
    if (close < 0 || t.mid(close, 3) != QLatin1String("]=\""))
        return fail();
    Filter filter;
    filter.field = t.mid(2, close - 2).trimmed();
    // The text's last two characters are the closing quote and the parenthesis, so end is the
    // index of that quote.
    const qsizetype end = t.size() - 2; // the closing quote
    for (qsizetype i = close + 3; i < end; ++i) {
        if (t[i] == u'\\' && i + 1 < t.size() && t[i + 1] == u'"') {
            // In ([f]="a\") the backslash sits just before the final quote, which leaves the value
            // without a closing quote of its own.
            if (i + 1 == end) // the closing quote must not be an escaped one
                return fail();
            filter.value += u'"';
            ++i;
        } else if (t[i] == u'"') {
            return fail();
        } else {
            filter.value += t[i];
        }
    }
    // Catches ([f]=") where the quote after = is also the final one: close is 3, end is 5 and
    // close + 3 is 6.
    if (close + 3 > end)
        return fail();
    return filter;
}

QString queryRows(const RaceEvent& event, const Filter& filter, const ResultOf& resultOf, int maxRows)
{
    // The filter may name the field in German, but fieldValue expects an own name.
    const QString field = FieldNames::translateName(filter.field);
    QJsonArray rows;
    for (const Participant& p : event.participants) {
        // Compared exactly as text, with no case folding or trimming.
        if (event.fieldValue(p, resultOf(p), field) != filter.value)
            continue;
        rows.append(QJsonArray{QString::number(p.bib)});
        // A maxRows of 0 or less never stops the loop.
        if (maxRows > 0 && rows.size() >= maxRows)
            break;
    }
    return JsonText::compact(rows);
}

std::optional<QString> participantFields(const RaceEvent& event, const Participant& p, int result,
                                         const QString& fieldList, QString* error)
{
    // Written by hand: a QJsonObject would sort the members and merge equal names.
    QString out = QStringLiteral("{");
    QStringList items;
    // Each item from SetDelimitedTextStrict is parsed and evaluated on its own; the first item
    // that does not parse aborts the whole answer.
    SetDelimitedTextStrict(fieldList, items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QString why;
        const auto expression = Expression::parse(items[i], &why);
        if (!expression) {
            if (error)
                *error = QStringLiteral("Feld %1 (%2): %3").arg(i + 1).arg(items[i], why);
            return std::nullopt;
        }
        const QString value =
            expression->evaluate([&](const QString& field) { return event.fieldValue(p, result, field); });
        if (i > 0)
            out += u',';
        // The name and the value are both written as JSON string literals, so quotes and control
        // characters in them are escaped.
        out += JsonText::quoted(items[i]) + u':' + JsonText::quoted(value);
    }
    return out + u'}';
}

} // namespace ParticipantQuery
