/*
 * Reads and writes single keys of the "Optionen" section through SettingsFile, which keeps the
 * last parsed file so repeated reads of an unchanged file are cheap. The file path comes from a
 * process-wide override when one is set, else from the SettingsLocation rule. A write checks the
 * key and value first, then loads the file for update, replaces one key and rewrites the whole
 * file. settingsFileWith applies several values in memory only, for a preview.
 */
#include "Options.h"

#include "SettingsError.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"

namespace {

const QString SectionName = QStringLiteral("Optionen");

// Shared by every caller in the process; an empty string means no override is set.
QString& overriddenPath()
{
    static QString path;
    return path;
}

bool breaksLine(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

} // namespace

QString settingsFilePath()
{
    if (!overriddenPath().isEmpty())
        return overriddenPath();
    return currentSettingsLocation().filePath;
}

void setSettingsFilePath(const QString& path)
{
    overriddenPath() = path;
}

QString ReadOption(const QString& key, const QString& defaultValue)
{
    return SettingsFile::read(settingsFilePath()).document.value(SectionName, key).value_or(defaultValue);
}

bool ReadOptionYesNo(const QString& key, const QString& defaultValue)
{
    return isYesWord(ReadOption(key, defaultValue));
}

qint32 ReadOptionInt(const QString& key, qint32 defaultValue)
{
    // The empty default hands the raw stored text to parseDecimalInt, so a stored value that is
    // not an integer by its rule, such as "zwölf", still gives defaultValue.
    return parseDecimalInt(ReadOption(key, QString())).value_or(defaultValue);
}

void WriteOption(const QString& key, const QString& value)
{
    // A line break would end the line early and turn the rest into a line of its own.
    if (breaksLine(key) || breaksLine(value))
        throw SettingsWriteError(
            QStringLiteral("Der Wert von \"%1\" enthält einen Zeilenumbruch und wird nicht gespeichert.")
                .arg(QString(key).replace(u'\r', u' ').replace(u'\n', u' ')));
    // The key is stored trimmed. A key with "=" or one starting with ";" or "[" is refused,
    // because in the INI form those mark a value, a comment or a section.
    const QString trimmedKey = key.trimmed();
    if (trimmedKey.isEmpty() || trimmedKey.contains(u'=') || trimmedKey.startsWith(u';') ||
        trimmedKey.startsWith(u'['))
        throw SettingsWriteError(QStringLiteral("\"%1\" ist kein gültiger Schlüsselname.").arg(key));

    const QString path = settingsFilePath();
    // readForUpdate throws on an existing but unreadable file, so that file is never rewritten
    // from nothing.
    SettingsFile file = SettingsFile::readForUpdate(path);
    file.document.setValue(SectionName, trimmedKey, value);
    file.write(path);
}

void WriteOptionYesNo(const QString& key, bool value)
{
    WriteOption(key, yesNoText(value));
}

QString yesNoText(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

SettingsFile settingsFileWith(const QHash<QString, QString>& values)
{
    // Uses plain read, so an unreadable file gives an empty base. Unlike WriteOption, keys and
    // values are neither trimmed nor checked here.
    SettingsFile file = SettingsFile::read(settingsFilePath());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        file.document.setValue(SectionName, it.key(), it.value());
    return file;
}
