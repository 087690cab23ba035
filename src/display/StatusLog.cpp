/*
 * Writes each status message twice: the label shows only the newest one with its time stamp, and
 * the log appends it as a coloured line. After each write, the oldest lines beyond kMaxLogLines
 * are cut from the top, and the view is put at the end.
 */
#include "StatusLog.h"

#include "StatusText.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

StatusLog::StatusLog(QLabel& label, QTextEdit& log) : m_label(label), m_log(log) {}

void StatusLog::write(const QString& text, const QColor& color, const QTime& time)
{
    const QString stamp = StatusTimeStamp(time);
    m_label.setText(statusLabelText(stamp, text));

    QTextCursor cursor(m_log.document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(color);
    cursor.insertText(statusLogLine(stamp, text), format);
    // Each line ends with a paragraph break, leaving an empty last block that logLineCount does
    // not count.
    cursor.insertBlock(QTextBlockFormat(), format);
    keepLogTidy();
}

void StatusLog::clearLog()
{
    m_log.document()->clear();
}

int StatusLog::logLineCount() const
{
    const QTextDocument* doc = m_log.document();
    return doc->blockCount() - (doc->lastBlock().length() <= 1 ? 1 : 0);
}

void StatusLog::keepLogTidy()
{
    while (logLineCount() > kMaxLogLines) {
        QTextCursor cursor(m_log.document());
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    QTextCursor end(m_log.document());
    end.movePosition(QTextCursor::End);
    m_log.setTextCursor(end);
    m_log.verticalScrollBar()->setValue(m_log.verticalScrollBar()->maximum());
}
