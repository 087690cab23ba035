/*
 * Builds the filter for looking up a typed number in another field, and reads the query's answer
 * back into a start number.
 */
#include "StartNrInfoLookup.h"

#include "Options.h"

QString lookupFilter(const QString& field, qint32 typed)
{
    // Field Startnr and 42 give ([Startnr]="42").
    return QStringLiteral("([") + field + QStringLiteral("]=\"") + QString::number(typed) +
           QStringLiteral("\")");
}

LookupOutcome readLookupAnswer(const QString& answer, qint32 typed)
{
    if (answer == QLatin1String("[]"))
        return {false, {}, typed};
    LookupOutcome outcome;
    outcome.found = true;
    const qsizetype first = answer.indexOf(QLatin1Char('"'));
    if (first >= 0) {
        const qsizetype second = answer.indexOf(QLatin1Char('"'), first + 1);
        outcome.cleaned = answer.mid(first + 1, second < 0 ? -1 : second - first - 1);
    }
    // The answer ["17"] gives cleaned "17" and start number 17. Cleaned text that does not parse
    // gives 0.
    outcome.startNumber = typedStartNumber(outcome.cleaned);
    return outcome;
}

qint32 typedStartNumber(const QString& text)
{
    return parseDecimalInt(text).value_or(0);
}
