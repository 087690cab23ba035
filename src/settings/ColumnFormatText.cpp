/*
 * Writes format rows by hand as the text of one JSON object. Row keys are "1", "2" and so on, and
 * each row is an object mapping member names to strings. Truth members are written as the strings
 * "true" and "false", not as JSON booleans.
 */
#include "ColumnFormatText.h"

QString jsonQuoted(const QString& text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            quoted += u'\\';
            quoted += c;
        } else if (u < 0x20) {
            quoted += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    quoted += u'"';
    return quoted;
}

QString writeColumnFormatText(const QList<FormatRow>& rows)
{
    QString text = QStringLiteral("{");
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (row > 0)
            text += u',';
        text += jsonQuoted(QString::number(row + 1)) + QStringLiteral(":{");
        const FormatRow& members = rows.at(row);
        for (qsizetype i = 0; i < members.size(); ++i) {
            const FormatMember& member = members.at(i);
            if (i > 0)
                text += u',';
            text += jsonQuoted(member.name) + u':';
            if (member.isTruth)
                text += member.truth ? QStringLiteral("\"true\"") : QStringLiteral("\"false\"");
            else
                text += jsonQuoted(member.text);
        }
        text += u'}';
    }
    text += u'}';
    return text;
}
