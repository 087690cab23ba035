/*
 * Implements ConnectionView by appending every status line, link colour and event label to public
 * lists in call order, so a test can compare whole sequences and reset them with clear() between
 * steps.
 */
#pragma once

#include "ConnectionView.h"

#include <QColor>
#include <QList>
#include <QStringList>

// Keeps everything the connection logic reports, for the tests to compare.
class RecordingView : public ConnectionView
{
public:
    // Defaulted equality lets a whole list of lines be checked with one EXPECT_EQ.
    struct Line
    {
        QString text;
        QColor color;
        bool operator==(const Line&) const = default;
    };

    void status(const QString& text, const QColor& color) override { lines.append({text, color}); }
    void setLinkColor(const QColor& color) override { squares.append(color); }
    void setEventLabel(const QString& text) override { labels.append(text); }

    QStringList texts() const
    {
        QStringList all;
        for (const Line& line : lines)
            all.append(line.text);
        return all;
    }
    void clear()
    {
        lines.clear();
        squares.clear();
        labels.clear();
    }

    QList<Line> lines;
    QList<QColor> squares;
    QStringList labels;
};
