/*
 * StatusLog mirrors each message to a label and to a log pane. The label shows only the latest
 * message, as time, two spaces and text. The log keeps every line as time, " -> " and text, in the
 * message's colour. It holds at most 4096 lines, drops the oldest first and keeps its cursor at
 * the end.
 */
#include "StatusLog.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

TEST(StatusLog, LabelShowsTheLatestAndTheLogKeepsColours)
{
    QLabel label;
    QTextEdit log;
    StatusLog status(label, log);
    status.write(QStringLiteral("abc"), QColor(255, 0, 0), QTime(14, 3, 7, 500));
    EXPECT_EQ(label.text(), QStringLiteral("14:03:07.500  abc"));
    const QTextBlock line = log.document()->firstBlock();
    EXPECT_EQ(line.text(), QStringLiteral("14:03:07.500 -> abc"));
    EXPECT_EQ(line.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
    status.write(QStringLiteral("def"), QColor(0, 255, 0), QTime(14, 3, 8, 0));
    EXPECT_EQ(label.text(), QStringLiteral("14:03:08.000  def"));
    EXPECT_EQ(status.logLineCount(), 2);
}

TEST(StatusLog, KeepsTheNewest4096Lines)
{
    QLabel label;
    QTextEdit log;
    StatusLog status(label, log);
    for (int i = 1; i <= 4097; ++i)
        status.write(QString::number(i), QColor(192, 192, 192), QTime(1, 2, 3, 4));
    EXPECT_EQ(status.logLineCount(), 4096);
    // After 4097 writes the line "1" has been dropped, so the log starts at "2".
    EXPECT_EQ(log.document()->firstBlock().text(), QStringLiteral("01:02:03.004 -> 2"));
    // The last block is the empty one after the final line, so the newest message is the block
    // before it.
    EXPECT_EQ(log.document()->lastBlock().previous().text(), QStringLiteral("01:02:03.004 -> 4097"));
    // The newest line is in view.
    EXPECT_EQ(log.textCursor().position(), log.document()->characterCount() - 1);
}
