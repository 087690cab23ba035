/*
 * Reads a column-format text, one object member per row, into a format table, and writes a table
 * back to that form. Reading parses leniently, replaces the table's rows only once the text has
 * parsed as an object, and fills each field from the member of the same name; writing emits every
 * field but spalte for each row.
 */
#include "FormatTextConversion.h"

#include "ColumnFormatText.h"
#include "FormatTables.h"
#include "LenientJson.h"

namespace {

// The text a member's value stands for; strings are what the writer produces, numbers and
// truth values are taken as well because people edit these files by hand.
std::optional<QString> scalarText(const JsonValue& value)
{
    switch (value.type()) {
    case JsonValue::Type::String:
        return value.stringValue();
    case JsonValue::Type::Number:
        return value.numberText();
    case JsonValue::Type::Bool:
        return value.boolValue() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return std::nullopt;
    }
}

void fillRow(FormatTableModel& table, int row, const JsonValue& rowObject)
{
    for (const FormatField& field : table.fields()) {
        if (field.name == Field::spalte)
            continue;
        const JsonValue* member = rowObject.member(field.name);
        const auto text = member ? scalarText(*member) : std::nullopt;
        // A missing member, or one that is an array or an object, leaves the field empty.
        if (!text)
            continue;
        if (field.name == Field::ausrichtung)
            table.setValue(row, field.name, readAlignment(*text));
        else
            table.setValue(row, field.name, *text);
    }
}

} // namespace

bool FormatTextToTable(const QString& text, FormatTableModel& table, const RowErrorReport& report)
{
    if (text.trimmed().isEmpty())
        return false;
    const auto parsed = parseLenientJson(text);
    if (!parsed || !parsed->isObject())
        return false;

    // Cleared only after a successful parse, so a bad text leaves the table as it was.
    table.clear();
    int position = 0;
    for (const auto& [name, rowObject] : parsed->members()) {
        table.appendRow();
        // A member that is not an object still gets a row, with every field empty, so that row
        // positions match the text; position counts from 0.
        if (rowObject.isObject())
            fillRow(table, table.rowCount() - 1, rowObject);
        else if (report)
            report(QStringLiteral("Fehler bei ZeilenFormat %1 -> Zeile \"%2\" ist kein Objekt")
                       .arg(position)
                       .arg(name));
        ++position;
    }
    return true;
}

QString TableToFormatText(const FormatTableModel& table)
{
    QList<FormatRow> rows;
    rows.reserve(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        FormatRow members;
        for (const FormatField& field : table.fields()) {
            if (field.name == Field::spalte)
                continue;
            if (field.type == FormatField::Type::Truth)
                members.append(FormatMember::truthMember(field.name, table.value(row, field.name).toBool()));
            else
                members.append(FormatMember::textMember(field.name, table.text(row, field.name)));
        }
        rows.append(members);
    }
    return writeColumnFormatText(rows);
}
