#pragma once

#include <QString>
#include <QTime>

// The time stamp of a status message: "hh:mm:ss.zzz " (24-hour clock, trailing blank);
// an invalid time gives an empty stamp.
QString StatusTimeStamp(const QTime& time);
QString StatusTimeStamp();

// What the status label shows: stamp, one blank, message (two blanks after the time).
QString statusLabelText(const QString& stamp, const QString& message);
// One log line without its line break: stamp, "-> ", message.
QString statusLogLine(const QString& stamp, const QString& message);
