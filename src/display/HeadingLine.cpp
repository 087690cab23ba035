#include "HeadingLine.h"

#include "FormatValues.h"

#include <ColorRef.h>
#include <LenientJson.h>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

void CopyTabStopsToHeading(QTextEdit& heading, const QList<QTextOption::Tab>& rowTabs)
{
    QTextCursor cursor(heading.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    QTextBlockFormat format = cursor.blockFormat();
    format.setTabPositions(rowTabs);
    cursor.setBlockFormat(format);
}

void AppendHeadingRun(QTextEdit& heading, const QString& text, const QString& family, const QColor& color,
                      bool bold, int points)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(std::max(1, points));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(color);
    QTextCursor cursor(heading.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, format);
}

void FillHeading(QTextEdit& heading, const QString& formatText, const StatusSink& status)
{
    QTextCursor cursor(heading.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();

    const std::optional<JsonValue> root = parseLenientJson(formatText);
    if (!root || !root->isObject())
        return;
    for (const auto& [name, row] : root->members()) {
        try {
            const int points = integerMember(row, QStringLiteral("schriftgroesse"));
            const bool bold = truthMember(row, QStringLiteral("fett"));
            const QColor color = toQColor(HexTextToColor(textMember(row, QStringLiteral("farbe"))));
            const QString family = textMember(row, QStringLiteral("schriftname"));
            const QString text = textMember(row, QStringLiteral("text"));
            AppendHeadingRun(heading, QLatin1Char('\t') + text, family, color, bold, points);
        } catch (const FormatValueError& e) {
            status(QStringLiteral("ÜberschriftText Fehler: ") + e.message(), StatusColor::silver);
        }
    }
    // The control's cursor followed the runs to the end; were it left there, a heading wider
    // than the window would scroll and push every text away from its column.
    heading.moveCursor(QTextCursor::Start);
}
