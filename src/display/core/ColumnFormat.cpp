/*
 * Reads the "InfoZeileFormat" text into column format records and finds records by column number.
 * The text is folded to lower-case ASCII before parsing, so member names and alignment letters
 * match whatever their case. Each entry's name becomes the column number. An entry that fails is
 * reported with its index and skipped, and the others still go in. Lookups search from the end, so
 * a later record for a column wins over an earlier one.
 */
#include "ColumnFormat.h"

#include "FormatValues.h"

#include <LenientJson.h>
#include <Options.h>

ColumnAlignment alignmentOf(QChar letter)
{
    if (letter == QLatin1Char('m'))
        return ColumnAlignment::Centre;
    if (letter == QLatin1Char('r'))
        return ColumnAlignment::Right;
    return ColumnAlignment::Left;
}

std::optional<qsizetype> ColumnFormatList::FormatZuSpalte(qint32 column) const
{
    // Searching backwards makes the last record count: with records for columns 1, 2, 1, a lookup
    // of column 1 gives position 2.
    for (qsizetype i = m_records.size() - 1; i >= 0; --i) {
        if (m_records[i].nr == column)
            return i;
    }
    return std::nullopt;
}

const SF* ColumnFormatList::find(qint32 column) const
{
    const auto i = FormatZuSpalte(column);
    return i ? &m_records[*i] : nullptr;
}

SF* ColumnFormatList::find(qint32 column)
{
    const auto i = FormatZuSpalte(column);
    return i ? &m_records[*i] : nullptr;
}

namespace {
SF readRecord(const QString& name, const JsonValue& row)
{
    SF record;
    // A name that is no decimal number gives column 0, which the layout never asks for because it
    // counts columns from 1.
    record.nr = parseDecimalInt(name).value_or(0);
    record.schriftname = textMember(row, QStringLiteral("schriftname"));
    record.schriftgroesse = integerMember(row, QStringLiteral("schriftgroesse"));
    record.farbe = HexTextToColor(textMember(row, QStringLiteral("farbe")));
    record.fett = truthMember(row, QStringLiteral("fett"));
    const QString alignment = textMember(row, QStringLiteral("ausrichtung"));
    // Checked before front(), which needs at least one character.
    if (alignment.isEmpty())
        throw FormatValueError(QStringLiteral("\"ausrichtung\" ist leer"));
    // Only the first letter is kept, so "rechts" gives 'r' and "Mitte", folded to "mitte", gives
    // 'm'.
    record.ausrichtung = alignment.front();
    record.anzahlzeichen = integerMember(row, QStringLiteral("anzahlzeichen"));
    return record;
}
} // namespace

void readColumnFormats(const QString& text, ColumnFormatList& formats, const StatusSink& status)
{
    if (text.isEmpty())
        return;
    const QString folded = foldAsciiLower(text);
    const std::optional<JsonValue> root = parseLenientJson(folded);
    if (!root || !root->isObject())
        return;

    const auto& members = root->members();
    // The count is of entries found, including those rejected below.
    status(QStringLiteral("InfoZeileFormat Anzahl = ") + QString::number(members.size()),
           StatusColor::silver);
    for (qsizetype i = 0; i < members.size(); ++i) {
        try {
            // readRecord throws at the first bad member, so a faulty entry adds no partial record.
            formats.append(readRecord(members[i].first, members[i].second));
        } catch (const FormatValueError& e) {
            status(QStringLiteral("Fehler bei InfoZeileFormat ") + QString::number(i) +
                       QStringLiteral(" -> ") + e.message(),
                   StatusColor::silver);
        }
    }
}
