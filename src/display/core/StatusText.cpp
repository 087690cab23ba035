/*
 * Formats the time stamp, the status label text and the log line of a status message.
 */
#include "StatusText.h"

QString StatusTimeStamp(const QTime& time)
{
    if (!time.isValid())
        return {};
    return time.toString(QStringLiteral("HH:mm:ss.zzz")) + QLatin1Char(' ');
}

QString StatusTimeStamp()
{
    return StatusTimeStamp(QTime::currentTime());
}

QString statusLabelText(const QString& stamp, const QString& message)
{
    // The stamp already ends in a blank, so 13:05:09.007 and ok give "13:05:09.007  ok".
    return stamp + QLatin1Char(' ') + message;
}

QString statusLogLine(const QString& stamp, const QString& message)
{
    return stamp + QStringLiteral("-> ") + message;
}
