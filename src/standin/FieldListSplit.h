#pragma once

#include <QString>
#include <QStringList>

// Splits a field list at commas outside double quotes, the way the display splits it: quotes stay
// in the items, items are not trimmed, characters 1..32 are skipped at the very start only and a
// trailing comma gives a last empty item.
QStringList splitFieldList(const QString& text);
