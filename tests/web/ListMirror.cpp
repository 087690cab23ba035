/*
 * Replays the view's messages into the lines a viewer would hold. applyText applies a single
 * message or an array in order, stopping at the first one rejected. apply accepts a snapshot at
 * any time and restarts the numbering from its seq; every other type needs an earlier snapshot and
 * a seq exactly one above the last.
 */
#include "ListMirror.h"

#include <QJsonArray>
#include <QJsonDocument>

QStringList cellsOf(const QJsonObject& line)
{
    QStringList cells;
    for (const QJsonValue& cell : line.value(QStringLiteral("cells")).toArray())
        cells.append(cell.toString());
    return cells;
}

bool ListMirror::applyText(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return apply(document.object());
    for (const QJsonValue& message : document.array())
        if (!apply(message.toObject()))
            return false;
    return true;
}

bool ListMirror::apply(const QJsonObject& message)
{
    const QString type = message.value(QStringLiteral("type")).toString();
    // A missing seq reads as -2, which never follows any number. For example, after seq 5, seq 6
    // is taken, seq 8 is refused and 6 stays the last.
    const qint64 sequence = message.value(QStringLiteral("seq")).toInteger(-2);
    if (type != u"snapshot" && (m_sequence < 0 || sequence != m_sequence + 1))
        return false;
    m_sequence = sequence;
    if (type == u"snapshot") {
        m_lines.clear();
        for (const QJsonValue& line : message.value(QStringLiteral("lines")).toArray())
            m_lines.append(cellsOf(line.toObject()));
        m_logo = message.value(QStringLiteral("logo")).toBool();
    } else if (type == u"insert") {
        m_lines.prepend(cellsOf(message.value(QStringLiteral("line")).toObject()));
        m_inserted.append(m_lines.first());
    } else if (type == u"trim") {
        // Trim only ever shortens the list; a missing remaining reads as 0 and empties it.
        m_lines.resize(qMin(m_lines.size(), qsizetype(message.value(QStringLiteral("remaining")).toInt())));
    } else if (type == u"clear" || type == u"layout") {
        m_lines.clear();
    } else if (type == u"logo") {
        m_logo = message.value(QStringLiteral("shown")).toBool();
    }
    return true;
}
