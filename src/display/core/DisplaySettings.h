#pragma once

#include <QString>

// Every setting the display's start-up uses, as read from the settings file with the
// display's defaults. The rules that depend on each other (row count, time-outs) are applied
// by the start-up, which also reports them.
struct DisplaySettings
{
    bool fullScreen = false;
    QString host;
    QString eventNumber;
    QString eventPassword; // the clear password: for the link only, never shown or logged
    qint32 firstResult = -1;
    qint32 lastResult = -1;
    qint32 rows = 12;
    qint32 timeoutLogo = 120;
    qint32 timeoutEmptyLine = 0;
    bool withStartNrInfo = false;
    QString startNrInField;
    QString background; // colour texts as in the file
    QString bandColor;
    QString infoLine;
    QString infoLineFormat;
    bool withHeading = false;
    QString headingFormat;
    qint32 faintLogoOpacity = 0;
    qint32 screen = 0; // 0: the primary screen, 1, 2, ...: a connected one
};

// Reads the file once; a missing or unreadable file gives the defaults.
DisplaySettings readDisplaySettings(const QString& path);
