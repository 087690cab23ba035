#pragma once

#include <QString>

// The lookup of a typed number in another data field of the timing application.

// "([" + field + "]=\"" + n + "\")"
QString lookupFilter(const QString& field, qint32 typed);

struct LookupOutcome
{
    bool found = false; // false: the answer was exactly "[]", keep the typed number
    QString cleaned;    // text between the first and the second double quote of the answer
    qint32 startNumber = 0;
};

// Reads the answer of the lookup query. Without a double quote the cleaned text is empty and the
// start number 0; without a second quote the cleaned text runs to the end of the answer.
LookupOutcome readLookupAnswer(const QString& answer, qint32 typed);

// The number typed in e_startnr as a decimal integer; empty or unreadable gives 0.
qint32 typedStartNumber(const QString& text);
