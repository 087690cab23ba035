#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <ostream>

// Settings files as they may arrive from other machines, generated on the fly: broken, huge or in
// an unexpected encoding. Both programs must start on each, take defaults where a value is
// unusable and keep what can be read.
struct BadSettingsFile
{
    const char* name;
    QByteArray bytes;
    // What a reader finds for "CVHost" and "AnzahlZeilen"; the tool's defaults when unusable.
    QString cvHost;
    QString anzahlZeilen;
};

QList<BadSettingsFile> badSettingsFiles();

// The plain settings text the encoding cases carry.
QString sampleSettingsText();

// GoogleTest names the case instead of dumping its bytes.
void PrintTo(const BadSettingsFile& file, std::ostream* out);
