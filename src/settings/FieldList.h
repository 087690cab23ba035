#pragma once

#include <QString>
#include <QStringList>

// Splits a field list at commas outside double quotes: quotes stay in the items, items are not
// trimmed, characters 1..32 are skipped at the very start only, a trailing comma gives a last
// empty item. `ToStrLst` is cleared first.
void SetDelimitedTextStrict(const QString& Value, QStringList& ToStrLst);
