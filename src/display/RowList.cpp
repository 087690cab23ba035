/*
 * Keeps the detection list in a QTextEdit document with the newest line at the top. Every piece is
 * inserted at the document start, so a line written from its last column to its first ends up in
 * reading order. writeLine and InsertLineBreak group their steps in an EditBlock, and each list
 * step is passed on to the optional LineList as well. After a break the last paragraph stays empty
 * and does not count as a line; removeLastLine and trimToLimit take the oldest lines off the
 * bottom.
 */
#include "RowList.h"

#include "ColumnTabStops.h"
#include "TextCut.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
const QColor kWhite(255, 255, 255);
const QString kSampleText = QStringLiteral("AaqQÄÜjJ()");
} // namespace

void SetRunBackground(QTextCharFormat& format, const QColor& color)
{
    // rgb() ignores alpha, so white of any opacity counts as white and clears the background.
    if (color.rgb() == kWhite.rgb())
        format.clearBackground();
    else
        format.setBackground(color);
}

RowList::EditBlock::EditBlock(QTextEdit& edit) : m_cursor(edit.document())
{
    m_cursor.beginEditBlock();
}

RowList::EditBlock::~EditBlock()
{
    // The document's layouts keep their shaped text, so a repaint draws the lines without
    // shaping every run again; the list holds few lines, so the memory is small.
    for (QTextBlock block = m_cursor.document()->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    m_cursor.endEditBlock();
}

RowList::RowList(QTextEdit& edit) : m_edit(edit) {}

void RowList::setTabStops(const QList<QTextOption::Tab>& tabs)
{
    m_blockFormat.setTabPositions(tabs);
    // Merged into every block of the document, so lines already shown move to the new stops;
    // m_blockFormat keeps them for blocks made later.
    QTextCursor cursor(m_edit.document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(m_blockFormat);
}

QColor RowList::bandColor() const
{
    return m_secondLine ? m_secondLineColor : kWhite;
}

int RowList::lineCount() const
{
    const QTextDocument* doc = m_edit.document();
    // length() counts the block separator, so 1 means an empty paragraph: one empty block gives 1
    // - 1 = 0 lines, two filled lines above an empty one give 3 - 1 = 2.
    const bool trailingEmpty = doc->lastBlock().length() <= 1;
    return doc->blockCount() - (trailingEmpty ? 1 : 0);
}

void RowList::clear()
{
    // After clearing, the document holds one empty block, which gets the tab stops and base
    // character format so the next writes start from them.
    if (m_lineList)
        m_lineList->clear();
    m_edit.document()->clear();
    QTextCursor cursor = topCursor();
    cursor.setBlockFormat(m_blockFormat);
    cursor.setBlockCharFormat(baseFormat());
}

QTextCharFormat RowList::baseFormat() const
{
    QTextCharFormat format;
    format.setFontFamilies({m_baseFont});
    // Keeps the point size at 1 or above even when the fitted size is 0 or negative.
    format.setFontPointSize(std::max(1, m_fittedSize));
    format.setFontWeight(QFont::Bold);
    format.setForeground(m_baseColor);
    return format;
}

QTextCursor RowList::topCursor() const
{
    QTextCursor cursor(m_edit.document());
    cursor.movePosition(QTextCursor::Start);
    return cursor;
}

void RowList::keepTopBlockFormats()
{
    // A break inserted at the very top hands the given block format to the block after it;
    // both the new top block and the one below must carry the column tab stops.
    QTextCursor cursor = topCursor();
    cursor.setBlockFormat(m_blockFormat);
    cursor.setBlockCharFormat(baseFormat());
}

void RowList::InsertLineBreak()
{
    const EditBlock edit(m_edit);
    insertBreakAtTop();
    // An empty line is mirrored as an empty entry in the line list.
    if (m_lineList)
        m_lineList->insertLine({});
}

void RowList::insertBreakAtTop()
{
    // The break goes before all text: the current top line moves down and a new empty top block
    // takes the given formats.
    QTextCursor cursor = topCursor();
    QTextCharFormat format = baseFormat();
    // The empty top block is never banded, whatever the band state.
    SetRunBackground(format, kWhite);
    cursor.insertBlock(m_blockFormat, format);
    keepTopBlockFormats();
}

void RowList::InsertTab()
{
    QTextCursor cursor = topCursor();
    // An empty top block has no text to take a format from, so it gets the base format; otherwise
    // the tab takes the cursor's current character format.
    QTextCharFormat format = cursor.block().length() > 1 ? cursor.charFormat() : baseFormat();
    SetRunBackground(format, bandColor());
    cursor.insertText(QStringLiteral("\t"), format);
}

void RowList::InsertRun(const QString& text, const QString& family, const QColor& color, bool bold,
                        int points)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(std::max(1, points));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(color);
    SetRunBackground(format, bandColor());
    topCursor().insertText(text, format);
}

CellLook RowList::unformattedLook() const
{
    CellLook look;
    look.family = m_baseFont;
    look.points = m_fittedSize;
    look.color = m_baseColor;
    look.bold = true;
    look.widthPixels = m_unformattedLastWidth;
    return look;
}

namespace {
CellLook::Align cellAlign(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Centre:
        return CellLook::Align::Centre;
    case ColumnAlignment::Right:
        return CellLook::Align::Right;
    case ColumnAlignment::Left:
        break;
    }
    return CellLook::Align::Left;
}
} // namespace

QList<CellLook> RowList::columnLooks(qsizetype count) const
{
    QList<CellLook> looks(count);
    CellLook look = unformattedLook();
    // Walks from the last column to the first, so an unformatted column keeps the look last set,
    // that of the next formatted column to its right; e.g. count 4 with a format for column 3 only
    // gives the unformatted look to column 4 and format 3 to columns 3, 2 and 1.
    for (qsizetype k = count; k >= 1; --k) {
        if (const SF* format = m_formats ? m_formats->find(qint32(k)) : nullptr) {
            look.family = format->schriftname;
            // A format can make the text smaller than the fitted size, never larger.
            look.points = std::min(format->schriftgroesse, m_fittedSize);
            look.color = toQColor(format->farbe);
            look.bold = format->fett;
            look.align = cellAlign(alignmentOf(format->ausrichtung));
            look.widthPixels = format->maxbreitepixel;
        }
        looks[k - 1] = look;
    }
    return looks;
}

void RowList::writeLine(const QStringList& values)
{
    const EditBlock edit(m_edit);
    // Only a list that already holds a line needs a separating break; an empty list just gets the
    // formats back on its top block.
    if (lineCount() >= 1)
        insertBreakAtTop();
    else
        keepTopBlockFormats();
    // Inserted first, so this tab ends up last on the line, after the final column.
    InsertTab();
    const QList<CellLook> looks = columnLooks(values.size());
    QStringList shown(values.size());
    for (qsizetype k = values.size(); k >= 1; --k) {
        const CellLook& look = looks[k - 1];
        const QFontMetrics metrics(columnFont(look.family, look.points, look.bold), m_edit.viewport());
        shown[k - 1] = cutToWidth(values[k - 1], metrics, look.widthPixels);
        InsertRun(shown[k - 1], look.family, look.color, look.bold, look.points);
        // A left-aligned first column starts at the line start without a tab; any other first
        // column gets a leading tab so its tab stop places it.
        if (!(k == 1 && look.align == CellLook::Align::Left))
            InsertTab();
    }
    // The line list gets the texts as cut to their column widths, with the band state of the line.
    if (m_lineList)
        m_lineList->insertLine({shown, m_secondLine});
}

void RowList::removeLastLine()
{
    // The oldest line goes from its start to the end of the text; the break before it stays as
    // the trailing empty paragraph, which is not a line, so an empty line above still counts.
    QTextDocument* doc = m_edit.document();
    QTextBlock last = doc->lastBlock();
    // Steps over an empty last paragraph, so the last real line is the one removed.
    if (last.length() <= 1 && last.previous().isValid())
        last = last.previous();
    QTextCursor cursor(doc);
    cursor.setPosition(last.position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void RowList::trimToLimit()
{
    // The lineCount() > 0 test ends the loop on an empty list even when the limit is 0 or less.
    while (lineCount() > m_lineLimit && lineCount() > 0)
        removeLastLine();
    if (m_lineList)
        m_lineList->trimToLimit();
}

void RowList::FillSampleLines()
{
    clear();
    const EditBlock edit(m_edit);
    // At least one line is written. Each pass fills the empty top block, flips the band and pushes
    // a new empty block on top; e.g. limit 3: after number 2 the count is 2, after number 3 it is
    // 3, leaving an empty top line above 3 and 2.
    int number = 2;
    do {
        QTextCharFormat format = baseFormat();
        SetRunBackground(format, bandColor());
        topCursor().insertText(QString::number(number) + kSampleText + QLatin1Char('\t'), format);
        flipSecondLine();
        insertBreakAtTop();
        ++number;
    } while (lineCount() < m_lineLimit);
    // The sample lines leave the band state flipped; it is reset so the first real line is
    // unbanded.
    m_secondLine = false;
}
