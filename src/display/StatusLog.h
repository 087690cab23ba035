#pragma once

#include <QColor>
#include <QString>
#include <QTime>

class QLabel;
class QTextEdit;

// The status line and the log of the display window: the label shows the latest message with
// its time, the log keeps the newest lines in the caller's colour.
class StatusLog
{
public:
    static constexpr int kMaxLogLines = 4096;

    StatusLog(QLabel& label, QTextEdit& log);

    void write(const QString& text, const QColor& color, const QTime& time);
    void clearLog();
    int logLineCount() const;

private:
    void keepLogTidy(); // drops the oldest line beyond the limit and shows the newest

    QLabel& m_label;
    QTextEdit& m_log;
};
