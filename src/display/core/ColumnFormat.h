#pragma once

#include "StatusSink.h"

#include <ColorRef.h>
#include <QChar>
#include <QList>
#include <QString>
#include <optional>

// The display format of one column of the detection line.
struct SF
{
    qint32 nr = 0;             // column number from 1; 0 when the entry's name is no number
    QString schriftname;       // font name
    qint32 schriftgroesse = 0; // font size in points, an upper bound
    ColorRef farbe = 0;        // text colour
    bool fett = false;         // bold
    QChar ausrichtung;         // 'l', 'm' or 'r'
    qint32 anzahlzeichen = 0;  // expected characters (low 8 bits used)
    qint32 maxbreitepixel = 0; // column width in pixels, set by the layout
};

enum class ColumnAlignment { Left, Centre, Right };
// 'm' centres, 'r' aligns right; every other letter is taken as left.
ColumnAlignment alignmentOf(QChar letter);

// The column formats in the order of the settings text; the last record of a column counts.
class ColumnFormatList
{
public:
    void clear() { m_records.clear(); }
    void append(const SF& record) { m_records.append(record); }
    qsizetype size() const { return m_records.size(); }
    SF& operator[](qsizetype i) { return m_records[i]; }
    const SF& operator[](qsizetype i) const { return m_records[i]; }

    // Position of the last record with `nr == column`, or nullopt.
    std::optional<qsizetype> FormatZuSpalte(qint32 column) const;
    const SF* find(qint32 column) const;
    SF* find(qint32 column);

private:
    QList<SF> m_records;
};

// Reads "InfoZeileFormat": folds A-Z to lower case, parses leniently, appends one record per
// readable entry and reports the count and each faulty entry. An empty or unparseable text
// leaves `formats` empty without a message.
void readColumnFormats(const QString& text, ColumnFormatList& formats, const StatusSink& status);
