#pragma once

#include <QtGlobal>

// The two time-outs of the row list, in seconds.
struct Timeouts
{
    qint32 logo = 120;    // TimeoutLogo: the logo replaces the rows; 0 or less: never
    qint32 emptyLine = 0; // TimeoutleereZeile: an empty line is added; 0 or less: never
};

// With empty lines and a logo both on, the logo comes when empty lines have pushed every row
// out: rows x empty-line interval. Otherwise the values stay as read.
Timeouts applyTimeoutRule(Timeouts read, quint8 rows);

// A timer interval in milliseconds for a time-out in seconds, kept within what a timer takes.
int timeoutMilliseconds(qint32 seconds);
