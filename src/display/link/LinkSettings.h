#pragma once

#include <QString>

// Everything the link needs to come up, as one value: the display reads it from its settings
// file and hands it over, so the link itself never reads settings. Holds passwords in plain
// text; they go to the timing application only, never to a status line or a log.
struct LinkSettings
{
    QString host = QStringLiteral("127.0.0.1"); // the server the timing application connects to
    bool online = false;                        // through the online event server, with a login
    QString customerNumber;                     // online login only
    QString customerPassword;                   // online login only
    QString eventId = QStringLiteral("auto");   // "auto" or empty: the first event found
    QString eventPassword;
    QString connectionName;    // how the timing application lists this client
    QString triggerExpression; // the fields each detection is sent with
};
