/*
 * Reads the heading format text into heading cells, one per object entry in the order of the text.
 * Each cell takes its font size, bold flag, colour, family and text. Unlike the column formats
 * this text is not folded, so member names must appear as written here. A faulty entry is reported
 * and skipped, and a text that does not parse gives no cells.
 */
#include "HeadingCells.h"

#include "FormatValues.h"

#include <ColorRef.h>
#include <LenientJson.h>

QList<HeadingCell> readHeadingCells(const QString& formatText, const StatusSink& status)
{
    QList<HeadingCell> cells;
    const std::optional<JsonValue> root = parseLenientJson(formatText);
    if (!root || !root->isObject())
        return cells;
    // The entry's name is not used; only its members matter.
    for (const auto& [name, row] : root->members()) {
        try {
            HeadingCell cell;
            cell.look.points = integerMember(row, QStringLiteral("schriftgroesse"));
            cell.look.bold = truthMember(row, QStringLiteral("fett"));
            cell.look.color = toQColor(HexTextToColor(textMember(row, QStringLiteral("farbe"))));
            cell.look.family = textMember(row, QStringLiteral("schriftname"));
            // A missing "text" drops the whole cell even when its look was read.
            cell.text = textMember(row, QStringLiteral("text"));
            cells.append(cell);
        } catch (const FormatValueError& e) {
            status(QStringLiteral("ÜberschriftText Fehler: ") + e.message(), StatusColor::silver);
        }
    }
    return cells;
}
