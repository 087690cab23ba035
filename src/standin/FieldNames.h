#pragma once

#include <QString>

// The stand-in's own field names and the operator's German names for them.
namespace FieldNames {

// The own name for a German name (any letter case); any other name comes back unchanged.
QString translateName(const QString& name);

// Translates every field name of a field list or formula: bare names and names in [brackets];
// literals in double quotes, commas, blanks and order stay as they are.
QString translateFieldText(const QString& text);

} // namespace FieldNames
