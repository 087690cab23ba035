#pragma once

#include <QString>
#include <QStringList>

// Turning the text of one trigger event into the values of one display line.

// Next character position: past one UTF-16 unit, or a surrogate pair, then past every following
// non-spacing mark. At the end of the text the position stays.
qsizetype NextChar(const QString& text, qsizetype pos);

// "&amp;", "&quot;", "&apos;", "&lt;", "&gt;" in this order, each over the whole text, any case.
QString DecodeEntities(const QString& text);

// One value per line: the text between the first ">" outside double quotes and the next "<".
void SplitTriggerText(const QString& text, QStringList& list);

// The result-number range of "erstesEF"/"letztesEF": both bounds inclusive, 0 or less is off.
struct ResultRange
{
    qint32 erstesEF = -1;
    qint32 letztesEF = -1;
    bool shows(qint32 resultNumber) const;
};

// Element 0 of a split trigger text as a result number: a signed decimal integer, else -1.
qint32 resultNumberOf(const QString& text);
