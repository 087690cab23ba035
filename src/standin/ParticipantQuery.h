#pragma once

#include "RaceEvent.h"

#include <QString>
#include <functional>
#include <optional>

// The two data queries the display makes: a search by one field's value and a participant's
// fields for the info window.
namespace ParticipantQuery {

struct Filter
{
    QString field;
    QString value;
};

// Only the form ([Field]="value") is understood; inside the value \" stands for a quote. The
// filter is data: nothing of it is ever run.
std::optional<Filter> parseFilter(const QString& text, QString* error);

// Which result a participant's Time and ResultName refer to.
using ResultOf = std::function<int(const Participant&)>;

// JSON rows [["<bib>"], ...] of the participants whose field equals the value, at most
// `maxRows` (0: no limit); "[]" when none matches.
QString queryRows(const RaceEvent& event, const Filter& filter, const ResultOf& resultOf, int maxRows);

// A JSON object text with one member per item of the field list, in order: the item's text as
// the name, its evaluated value. nullopt and a reason for an item that is no formula.
std::optional<QString> participantFields(const RaceEvent& event, const Participant& p, int result,
                                         const QString& fieldList, QString* error);

} // namespace ParticipantQuery
