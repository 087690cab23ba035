#pragma once

#include <QHash>
#include <QString>
#include <optional>

struct SettingsFile;

// Reading and writing single keys of section "Optionen" of the settings file.
// Every call reads (and every write rewrites) the whole file.

// The settings file: "Zielblick.ini" where SettingsLocation.h says, unless a test has pointed it
// elsewhere.
QString settingsFilePath();
void setSettingsFilePath(const QString& path);

QString ReadOption(const QString& key, const QString& defaultValue);

// The settings file as it would read after writing each of `values` with WriteOption, without
// writing anything: the file on disk with those keys replaced or added. The tool's preview reads
// its unsaved edits from it.
SettingsFile settingsFileWith(const QHash<QString, QString>& values);
bool ReadOptionYesNo(const QString& key, const QString& defaultValue);

// Throws SettingsWriteError (carrying the file system's message) when the file cannot be written;
// the file on disk then stays as it was.
void WriteOption(const QString& key, const QString& value);
void WriteOptionYesNo(const QString& key, bool value);
// The text WriteOptionYesNo writes: "ja" or "nein".
QString yesNoText(bool value);

// The yes/no rule: "ja", "true", "1", "wahr", any case.
bool isYesWord(const QString& value);

// The integer rule: optional "-", decimal digits, within 32 bits; anything else is no integer.
std::optional<qint32> parseDecimalInt(const QString& text);
qint32 ReadOptionInt(const QString& key, qint32 defaultValue);
