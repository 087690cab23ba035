#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// Made-up participants for the preview, so that the operator judges fonts and widths on values
// like those of an event: start numbers, names, clubs, age groups, times. Some are long on purpose,
// so that a column set too narrow shows its "..." cut.
namespace SampleValues {

// How many different participants there are; indexes wrap around.
int participantCount();

// The value of one field-list item for participant `index`, evaluated as the timing application
// would: field names (also as [Field]) and "literals" joined with &. nullopt when the item is no
// such formula or names only fields unknown here.
std::optional<QString> valueOf(const QString& item, int index);

// `count` detection lines, newest first, one value per item; an item without a sample value
// takes `fallback` at its position (the display's own test value), or stays empty.
QList<QStringList> lines(const QStringList& items, const QStringList& fallback, int count);

// One participant for the info window: item and value per item, in order; unknown items keep
// the item text itself, so every configured field shows in its format.
QList<QPair<QString, QString>> participant(const QStringList& items, int index);

} // namespace SampleValues
