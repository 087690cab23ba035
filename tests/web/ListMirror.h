#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

// What a viewer makes of the messages it receives: the lines newest first, as the page keeps
// them. Used by tests, the soak and the benchmarks to compare a viewer with the display.
class ListMirror
{
public:
    // False when the message does not follow the last one (a gap in the sequence numbers).
    bool apply(const QJsonObject& message);
    // One message as the view sends it: the snapshot alone, or an array of changes.
    bool applyText(const QString& text);
    // Every line inserted since the mirror was made, in order.
    const QList<QStringList>& inserted() const { return m_inserted; }

    const QList<QStringList>& lines() const { return m_lines; }
    qint64 sequence() const { return m_sequence; }
    bool logoShown() const { return m_logo; }
    bool hasSnapshot() const { return m_sequence >= 0; }

private:
    QList<QStringList> m_lines;
    QList<QStringList> m_inserted;
    qint64 m_sequence = -1;
    bool m_logo = false;
};

QStringList cellsOf(const QJsonObject& line);
