#include "BadSettingsFiles.h"

#include "SettingsKeys.h"

#include <QRandomGenerator>
#include <QStringEncoder>

namespace {

const QString DefaultHost = QStringLiteral("127.0.0.1");
const QString DefaultRows = QStringLiteral("20");
const QString SampleHost = QStringLiteral("Zeitnahme-Straße");

QByteArray encoded(QStringConverter::Encoding encoding, const QByteArray& mark)
{
    // The mark is put before the encoded text, so an empty mark gives the variants without one.
    return mark + QStringEncoder(encoding)(sampleSettingsText());
}

QByteArray randomBytes(qsizetype size)
{
    // The fixed seed gives the same bytes on every run, so a failing case can be repeated.
    QRandomGenerator generator(20261215);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    bytes[size / 2] = '\0'; // at least one NUL, whatever the seed gives
    return bytes;
}

QByteArray manyKeys(int count)
{
    QByteArray bytes = "[Optionen]\r\n";
    bytes.reserve(count * 24);
    for (int i = 0; i < count; ++i)
        bytes += "Schluessel" + QByteArray::number(i) + "=Wert" + QByteArray::number(i) + "\r\n";
    // The keys that count stand behind all the others.
    return bytes + "CVHost=Zeitnahme\r\nAnzahlZeilen=7\r\n";
}

QByteArray longValues(qsizetype length)
{
    QByteArray bytes = "[Optionen]\r\n";
    // Every tool key gets a value of `length` x characters, so the expected CVHost is that long
    // string, while AnzahlZeilen, not a number, falls back to 20.
    for (const KeyDefault& entry : toolKeys)
        bytes += entry.key.toLatin1() + '=' + QByteArray(length, 'x') + "\r\n";
    return bytes;
}

} // namespace

QString sampleSettingsText()
{
    return QStringLiteral("[Optionen]\r\nCVHost=%1\r\nAnzahlZeilen=7\r\nInfoZeile=Startnr,Name,Verein\r\n")
        .arg(SampleHost);
}

QList<BadSettingsFile> badSettingsFiles()
{
    // Windows-1252 has no byte order mark and stores the ß of the sample host in one byte, where
    // UTF-8 uses two.
    const QByteArray ansi = QStringEncoder("windows-1252")(sampleSettingsText());
    return {
        {"empty", QByteArray(), DefaultHost, DefaultRows},
        {"binary", randomBytes(64 * 1024), DefaultHost, DefaultRows},
        {"one 10 MB line", QByteArray(10 * 1024 * 1024, 'A'), DefaultHost, DefaultRows},
        {"100 000 keys", manyKeys(100000), QStringLiteral("Zeitnahme"), QStringLiteral("7")},
        {"values of 100 000 characters", longValues(100000), QString(100000, u'x'), DefaultRows},
        {"UTF-8", encoded(QStringConverter::Utf8, {}), SampleHost, QStringLiteral("7")},
        {"UTF-8 with mark", encoded(QStringConverter::Utf8, "\xEF\xBB\xBF"), SampleHost, QStringLiteral("7")},
        {"UTF-16 LE with mark", encoded(QStringConverter::Utf16LE, "\xFF\xFE"), SampleHost,
         QStringLiteral("7")},
        {"UTF-16 BE with mark", encoded(QStringConverter::Utf16BE, "\xFE\xFF"), SampleHost,
         QStringLiteral("7")},
        {"Windows-1252", ansi, SampleHost, QStringLiteral("7")},
        {"UTF-16 LE without mark", encoded(QStringConverter::Utf16LE, {}), SampleHost, QStringLiteral("7")},
        {"UTF-16 BE without mark", encoded(QStringConverter::Utf16BE, {}), SampleHost, QStringLiteral("7")},
    };
}

void PrintTo(const BadSettingsFile& file, std::ostream* out)
{
    *out << file.name;
}
