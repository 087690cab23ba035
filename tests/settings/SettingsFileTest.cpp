/*
 * Checks the settings store behind ReadOption, ReadOptionYesNo, ReadOptionInt and WriteOption,
 * using a temporary file per test. Reads use only the [Optionen] section, match names in any case
 * and take the first match. Writes rewrite the whole file with CRLF line ends, drop comments, keep
 * other sections and refuse text that would break the line format. A failed write must throw
 * SettingsWriteError and leave the old file, and a file changed by another program must be read
 * again.
 */
#include "Options.h"
#include "SettingsError.h"
#include "TempSettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QThread>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

TEST(SettingsFile, MissingFileGivesDefaults)
{
    TempSettingsFile file;
    // Without a file every read returns the caller's default, and a yes/no default is judged by
    // the same yes words as a stored value.
    EXPECT_EQ(ReadOption("CVHost", "127.0.0.1"), "127.0.0.1");
    EXPECT_TRUE(ReadOptionYesNo("VollBild", "ja"));
    EXPECT_FALSE(ReadOptionYesNo("VollBild", "nein"));
    EXPECT_EQ(ReadOptionInt("AnzahlZeilen", 20), 20);
}

TEST(SettingsFile, ReadingRules)
{
    TempSettingsFile file;
    file.setBytes("Vorspann=ignoriert\r\n"
                  "[Andere]\r\n"
                  "CVHost=falsch\r\n"
                  "  [ optionen ]  \r\n"
                  "; CVHost=kommentar\r\n"
                  "\r\n"
                  "   cvhost   =   zeit.example   \r\n"
                  "CVHOST=zweiter\r\n"
                  "CVHostSES = JA \r\n"
                  "AnzahlZeilen=\r\n"
                  "CVVANummer=\r\n"
                  "TimeoutLogo=12a\r\n"
                  "erstesEF=-3\r\n"
                  "InfoZeile=Startnr,\"a=b\"\r\n"
                  "Vorspann\n"
                  "mitUeberschrift=wahr");
    // The [Andere] line and the line before any header are ignored, while the header and names are
    // trimmed and matched in any case. Of the repeated keys, the first one wins.
    EXPECT_EQ(ReadOption("CVHost", "x"), "zeit.example");
    EXPECT_TRUE(ReadOptionYesNo("CVHostSES", "nein"));
    // An empty value reads as empty text, but ReadOptionInt treats it as no number and returns its
    // default; 12a likewise falls back to 60.
    EXPECT_EQ(ReadOption("AnzahlZeilen", "20"), "");
    EXPECT_EQ(ReadOptionInt("AnzahlZeilen", 20), 20);
    EXPECT_EQ(ReadOption("CVVANummer", "auto"), "");
    EXPECT_EQ(ReadOptionInt("TimeoutLogo", 60), 60);
    EXPECT_EQ(ReadOptionInt("erstesEF", -1), -3);
    EXPECT_EQ(ReadOption("InfoZeile", ""), "Startnr,\"a=b\"");
    // A line without an equals sign defines no key, so the default comes back.
    EXPECT_EQ(ReadOption("Vorspann", "fehlt"), "fehlt");
    EXPECT_TRUE(ReadOptionYesNo("mitUeberschrift", "nein"));
    EXPECT_FALSE(ReadOptionYesNo("mitStartNrInfo", "nein"));
    EXPECT_TRUE(ReadOptionYesNo("mitStartNrInfo", "JA"));
}

TEST(SettingsFile, NewFileIsCreated)
{
    TempSettingsFile file;
    WriteOption("CVHost", "zeit.example");
    WriteOptionYesNo("CVHostSES", true);
    WriteOptionYesNo("VollBild", false);
    // A new file starts with the [Optionen] header, keeps keys in the order first written and
    // closes the section with an empty line.
    EXPECT_EQ(file.bytes(), "[Optionen]\r\nCVHost=zeit.example\r\nCVHostSES=ja\r\nVollBild=nein\r\n\r\n");
    EXPECT_EQ(ReadOption("CVHost", ""), "zeit.example");
}

TEST(SettingsFile, WriteKeepsOtherSectionsAndDropsComments)
{
    TempSettingsFile file;
    file.setBytes("; Kommentar\r\n"
                  "[Optionen]\r\n"
                  "; noch ein Kommentar\r\n"
                  "CVHost = alt\r\n"
                  "\r\n"
                  "cvhost=zweiter\r\n"
                  "[Fenster]\n"
                  "Links=10\n"
                  "Ohne Gleichheitszeichen\n");
    WriteOption("CVHost", "neu");
    WriteOption("AnzahlZeilen", "30");
    // Only the first matching key is replaced and loses its spaces around the equals sign.
    // Comments and blank lines go, new keys are added at the section's end, and bare LF line ends
    // become CRLF.
    EXPECT_EQ(file.bytes(), "[Optionen]\r\n"
                            "CVHost=neu\r\n"
                            "cvhost=zweiter\r\n"
                            "AnzahlZeilen=30\r\n"
                            "\r\n"
                            "[Fenster]\r\n"
                            "Links=10\r\n"
                            "Ohne Gleichheitszeichen\r\n"
                            "\r\n");
}

TEST(SettingsFile, MissingSectionIsAddedAtTheEnd)
{
    TempSettingsFile file;
    file.setBytes("[Fenster]\r\nLinks=10\r\n");
    WriteOption("CVHost", "a");
    EXPECT_EQ(file.bytes(), "[Fenster]\r\nLinks=10\r\n\r\n[Optionen]\r\nCVHost=a\r\n\r\n");
}

TEST(SettingsFile, RepeatedSectionHeaderContinuesTheSection)
{
    TempSettingsFile file;
    file.setBytes("[Optionen]\r\nCVHost=a\r\n[Fenster]\r\nLinks=1\r\n[OPTIONEN]\r\nVollBild=nein\r\n");
    EXPECT_FALSE(ReadOptionYesNo("VollBild", "ja"));
    WriteOption("CVHost", "b");
    // Both [Optionen] blocks end up merged into the first on write, and the later header
    // disappears.
    EXPECT_EQ(file.bytes(), "[Optionen]\r\nCVHost=b\r\nVollBild=nein\r\n\r\n[Fenster]\r\nLinks=1\r\n\r\n");
}

TEST(SettingsFile, LineBreakInValueIsRefused)
{
    TempSettingsFile file;
    WriteOption("CVHost", "alt");
    const QByteArray before = file.bytes();
    for (const char* bad : {"a\r\nb", "a\nb", "a\rb"}) {
        EXPECT_THROW(WriteOption("CVHost", QString::fromLatin1(bad)), SettingsWriteError) << bad;
        EXPECT_THROW(WriteOption(QString::fromLatin1(bad), "x"), SettingsWriteError) << bad;
    }
    // Keys that are empty, blank, contain an equals sign or look like a comment or section header
    // are refused.
    for (const char* badKey : {"", " ", "a=b", ";x", "[x]"})
        EXPECT_THROW(WriteOption(QString::fromLatin1(badKey), "x"), SettingsWriteError) << badKey;
    EXPECT_EQ(file.bytes(), before);
}

TEST(SettingsFile, FailedWriteReportsTheReasonAndKeepsTheOldFile)
{
    TempSettingsFile file;
    // Tests may run as root, where file modes stop nothing: use paths that cannot be files.
    const QString notAFolder = file.folder() + "/kein-ordner";
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("bleibt");
    blocker.close();

    setSettingsFilePath(notAFolder + "/Zielblick.ini");
    try {
        WriteOption("CVHost", "x");
        FAIL() << "write into a regular file's 'folder' succeeded";
    } catch (const SettingsWriteError& error) {
        EXPECT_TRUE(error.message().contains("Zielblick.ini")) << error.what();
        // The message must name the file and hold more than the path and its separator, that is,
        // some reason.
        EXPECT_GT(error.message().size(), QString(notAFolder + "/Zielblick.ini: ").size()) << error.what();
    }
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), "bleibt");

    const QString folderAsTarget = file.folder() + "/ordner";
    ASSERT_TRUE(QDir().mkpath(folderAsTarget + "/inhalt"));
    setSettingsFilePath(folderAsTarget);
    // A folder at the settings path reads like a missing file, but writing must throw and leave
    // the folder's contents in place.
    EXPECT_EQ(ReadOption("CVHost", "vorgabe"), "vorgabe");
    EXPECT_THROW(WriteOption("CVHost", "x"), SettingsWriteError);
    EXPECT_TRUE(QFileInfo(folderAsTarget + "/inhalt").isDir());
}

TEST(SettingsFile, EarlierWritesSurviveALaterFailure)
{
    TempSettingsFile file;
    WriteOption("CVHost", "a");
    WriteOption("VollBild", "nein");
    EXPECT_THROW(WriteOption("CVHost", "a\nb"), SettingsWriteError);
    EXPECT_EQ(ReadOption("CVHost", ""), "a");
    EXPECT_EQ(ReadOption("VollBild", ""), "nein");
}

TEST(SettingsFile, FileChangedBehindTheReaderIsReadAgain)
{
    // Every change keeps the size and puts the old modification time back, so that only the
    // remaining marks of a change can tell.
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto inPlace = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(bytes);
    };
    const auto replaced = [](const QString& path, const QByteArray& bytes) {
        QFile file(path + QStringLiteral(".neu"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_TRUE(std::rename(QFile::encodeName(file.fileName()).constData(),
                                QFile::encodeName(path).constData()) == 0);
    };
    using Change = std::function<void(const QString&, const QByteArray&)>;
    // Runs once rewriting the bytes of the same file and once renaming a fresh file over the path.
    for (const Change& change : {Change(inPlace), Change(replaced)}) {
        TempSettingsFile file;
        file.setBytes("[Optionen]\r\nCVHost=alt\r\n");
        {
            QFile stamp(file.path());
            ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
            ASSERT_TRUE(stamp.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        ASSERT_EQ(ReadOption("CVHost", ""), "alt");
        // The second read is expected to use what was parsed before, so the change below must be
        // noticed without size or modification time.
        ASSERT_EQ(ReadOption("CVHost", ""), "alt"); // now from the parsed file

        QThread::msleep(20); // lets the status-change time move on
        change(file.path(), "[Optionen]\r\nCVHost=neu\r\n");
        QFile stamp(file.path());
        ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
        ASSERT_TRUE(stamp.setFileTime(longAgo, QFileDevice::FileModificationTime));
        stamp.close();
        EXPECT_EQ(ReadOption("CVHost", ""), "neu");

        WriteOption("AnzahlZeilen", "7");
        EXPECT_EQ(ReadOption("CVHost", ""), "neu");
        EXPECT_EQ(ReadOption("AnzahlZeilen", ""), "7");
    }
}

TEST(SettingsFile, CopyLeftByAKilledWriteIsRemovedAtTheNextWrite)
{
    TempSettingsFile file;
    file.setBytes("[Optionen]\r\nCVHost=alt\r\n");
    // Only Zielblick.ini followed by a dot and exactly six characters counts as a leftover copy.
    // The .bak name, the five-character suffix and the other base name must remain.
    const QStringList names = {"Zielblick.ini.Ab12Cd", "Zielblick.ini.bak", "Zielblick.ini.Ab12C",
                               "Andere.ini.Ab12Cd"};
    for (const QString& name : names) {
        QFile other(QDir(file.folder()).filePath(name));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("[Optionen]\r\n");
    }
    QThread::msleep(20);
    WriteOption("CVHost", "neu");
    const QStringList left = QDir(file.folder()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, QStringList(
                        {"Andere.ini.Ab12Cd", "Zielblick.ini", "Zielblick.ini.Ab12C", "Zielblick.ini.bak"}));
}
