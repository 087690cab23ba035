/*
 * Gives every tool key a value per save generation, writes a generation through the same option
 * calls the tool uses, and checks a settings file after such a save may have been cut off. check
 * decodes and parses the file, counts each key's lines in the raw text, compares each value with
 * this and the previous generation after recovering passwords and reducing yes/no words to ja or
 * nein, and lists the other files in the folder.
 */
#include "SaveSeries.h"

#include "IniDocument.h"
#include "Options.h"
#include "ProtectedPassword.h"
#include "SettingsFile.h"
#include "SettingsKeys.h"
#include "TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SaveSeries {
namespace {

const QString SectionName = QStringLiteral("Optionen");

bool isYesNoKey(const QString& key)
{
    return key == Key::CVHostSES || key == Key::VollBild || key == Key::mitUeberschrift ||
           key == Key::mitStartNrInfo;
}

bool isPasswordKey(const QString& key)
{
    return key == Key::CVKDPasswort || key == Key::CVVAPasswort;
}

// The value a key holds on disk, as the reader sees it (passwords recovered).
QString readable(const QString& key, const QString& stored)
{
    if (isPasswordKey(key))
        return unprotectPassword(stored);
    // Yes/no keys are written with WriteOptionYesNo, so the stored word need not be "ja" or
    // "nein"; only its truth is compared.
    if (isYesNoKey(key))
        return isYesWord(stored) ? QStringLiteral("ja") : QStringLiteral("nein");
    return stored;
}

// How many key lines of `key` the section holds, counted on the text itself: the document keeps
// only the first.
int linesOfKey(const QString& text, const QString& key)
{
    int count = 0;
    bool inSection = false;
    // Splitting on \n and trimming each line also handles \r\n line ends.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            // A section header turns counting on or off, so only key lines inside [Optionen],
            // matched without regard to case, are counted.
            inSection = line.compare(QString(u'[' + SectionName + u']'), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

} // namespace

QString valueFor(const QString& key, int generation)
{
    if (isYesNoKey(key))
        return generation % 2 == 0 ? QStringLiteral("ja") : QStringLiteral("nein");
    if (key == Key::TransparenzLogo)
        return QString::number(generation % 256);
    // A character outside ASCII, so that the encoding is part of what must survive.
    return QStringLiteral("%1-Wert-%2-ä").arg(key).arg(generation);
}

void write(int generation)
{
    for (const KeyDefault& entry : toolKeys) {
        const QString value = valueFor(entry.key, generation);
        if (isPasswordKey(entry.key))
            WritePasswordOption(entry.key, value);
        else if (isYesNoKey(entry.key))
            WriteOptionYesNo(entry.key, value == QStringLiteral("ja"));
        else
            WriteOption(entry.key, value);
    }
}

Verdict check(const QString& path, int generation)
{
    Verdict verdict;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        verdict.faults << QStringLiteral("settings file cannot be opened: %1").arg(file.errorString());
        return verdict;
    }
    const DecodedText decoded = decodeText(file.readAll());
    const IniDocument document = IniDocument::parse(decoded.text);
    if (!document.value(SectionName, toolKeys.front().key))
        verdict.faults << QStringLiteral("section or first key missing");

    for (const KeyDefault& entry : toolKeys) {
        const int lines = linesOfKey(decoded.text, entry.key);
        // A key that is missing (0 lines) or doubled is a fault, and its value is not judged.
        if (lines != 1) {
            verdict.faults << QStringLiteral("%1: %2 lines").arg(entry.key).arg(lines);
            continue;
        }
        const QString value = readable(entry.key, document.value(SectionName, entry.key).value_or(QString()));
        if (value == valueFor(entry.key, generation))
            ++verdict.newKeys;
        else if (value != valueFor(entry.key, generation - 1))
            verdict.faults << QStringLiteral("%1: neither old nor new value").arg(entry.key);
    }

    const QFileInfo info(path);
    const QStringList others =
        QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Every other file in the folder, hidden ones included, is a leftover, such as a copy left by
    // a killed save.
    for (const QString& name : others) {
        if (name != info.fileName())
            verdict.leftovers << name;
    }
    return verdict;
}

} // namespace SaveSeries
