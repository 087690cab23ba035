#pragma once

#include <QString>

struct SettingsFile;

// Every setting the display's start-up uses, as read from the settings file with the
// display's defaults. The rules that depend on each other (row count, time-outs) are applied
// by the start-up, which also reports them. The link's settings are read apart
// (readLinkSettings), so that its passwords never pass through here.
struct DisplaySettings
{
    bool fullScreen = false;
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
    // The start-number info window.
    QString infoFields;       // "SNRInfoFelder"
    QString infoFieldsFormat; // "SNRInfoFelderFormat"
    QString infoTextStandard; // "TextStandard": the look of a field without a format of its own
};

// Reads the file once; a missing or unreadable file gives the defaults.
DisplaySettings readDisplaySettings(const QString& path);
// The same from a file already read, e.g. one holding unsaved edits.
DisplaySettings readDisplaySettings(const SettingsFile& file);
