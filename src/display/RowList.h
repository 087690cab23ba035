#pragma once

#include "ColumnFormat.h"
#include "LineList.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>

class QTextEdit;

// Sets only the background of a run: white is the list's own colour, which is never painted,
// so white clears the background instead of setting one.
void SetRunBackground(QTextCharFormat& format, const QColor& color);

// The detection list inside the rich-text control: lines are written at the top, from the last
// column to the first, and the oldest lines fall off the bottom.
class RowList
{
public:
    explicit RowList(QTextEdit& edit);

    // The look found by the layout.
    void setBaseFont(const QString& family) { m_baseFont = family; }
    const QString& baseFont() const { return m_baseFont; }
    void setBaseColor(const QColor& color) { m_baseColor = color; }
    void setFittedSize(int points) { m_fittedSize = points; }
    int fittedSize() const { return m_fittedSize; }
    void setSecondLineColor(const QColor& color) { m_secondLineColor = color; }
    QColor secondLineColor() const { return m_secondLineColor; }
    void setLineLimit(int lines) { m_lineLimit = lines; }
    int lineLimit() const { return m_lineLimit; }
    void setFormats(const ColumnFormatList* formats) { m_formats = formats; }
    void setUnformattedLastWidth(int pixels) { m_unformattedLastWidth = pixels; }
    void setTabStops(const QList<QTextOption::Tab>& tabs);
    QList<QTextOption::Tab> tabStops() const { return m_blockFormat.tabPositions(); }

    // Where every written line, empty line, trim and clearing is told as well, so that the
    // line list holds what the control shows.
    void setLineList(LineList* lines) { m_lineList = lines; }

    // How the columns 1..count of a line are drawn: a column without a format takes the look
    // of the next formatted column to its right, or the unformatted look. Tab positions are 0.
    QList<CellLook> columnLooks(qsizetype count) const;

    bool secondLine() const { return m_secondLine; }
    void setSecondLine(bool on) { m_secondLine = on; }
    void flipSecondLine() { m_secondLine = !m_secondLine; }
    QColor bandColor() const;

    // Lines held; a trailing empty paragraph does not count.
    int lineCount() const;
    void clear();

    // The pieces every line is built from, each inserted at the very top.
    void InsertLineBreak();
    void InsertTab();
    void InsertRun(const QString& text, const QString& family, const QColor& color, bool bold, int points);

    // Writes one line at the top: values[0] is column 1. Adds the separating break only when
    // the list already holds a line.
    void writeLine(const QStringList& values);
    // Deletes the oldest lines beyond the line limit.
    void trimToLimit();
    // Sample lines for the fitting: an empty top line, then lines numbered limit down to 2.
    void FillSampleLines();

    QTextCharFormat baseFormat() const;

private:
    // Groups the changes of one list step, so that the document is laid out once at its end.
    class EditBlock
    {
    public:
        explicit EditBlock(QTextEdit& edit);
        ~EditBlock();
        EditBlock(const EditBlock&) = delete;
        EditBlock& operator=(const EditBlock&) = delete;

    private:
        QTextCursor m_cursor;
    };

    CellLook unformattedLook() const;
    QTextCursor topCursor() const;
    // InsertLineBreak without its own edit block, for steps that already hold one.
    void insertBreakAtTop();
    void keepTopBlockFormats();
    void removeLastLine();

    QTextEdit& m_edit;
    QString m_baseFont;
    QColor m_baseColor{192, 192, 192};
    int m_fittedSize = 10;
    QColor m_secondLineColor{0, 0, 0};
    bool m_secondLine = false;
    int m_lineLimit = 12;
    const ColumnFormatList* m_formats = nullptr;
    int m_unformattedLastWidth = 0;
    QTextBlockFormat m_blockFormat;
    LineList* m_lineList = nullptr;
};
