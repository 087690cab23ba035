// The display's start-up settings read in one go, with the display's own defaults.
#include "DisplaySettings.h"

#include <ProtectedPassword.h>
#include <QFile>
#include <QTemporaryDir>
#include <SettingsKeys.h>
#include <gtest/gtest.h>

namespace {
QString writeFile(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("Zielblick.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}
} // namespace

TEST(DisplaySettingsTest, MissingFileGivesTheDisplaysDefaults)
{
    QTemporaryDir dir;
    const DisplaySettings s = readDisplaySettings(dir.filePath(QStringLiteral("none.ini")));
    EXPECT_FALSE(s.fullScreen);
    EXPECT_EQ(s.rows, 12);
    EXPECT_EQ(s.timeoutLogo, 120);
    EXPECT_EQ(s.timeoutEmptyLine, 0);
    EXPECT_EQ(s.firstResult, -1);
    EXPECT_FALSE(s.withStartNrInfo);
    EXPECT_FALSE(s.withHeading);
    EXPECT_EQ(s.infoLine, QStringLiteral("StartNr"));
    EXPECT_EQ(s.background, QStringLiteral("#000000"));
    EXPECT_EQ(s.faintLogoOpacity, 0);
    EXPECT_EQ(s.screen, 0); // the primary screen
}

TEST(DisplaySettingsTest, ValuesFollowTheReadingRules)
{
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, "[Optionen]\r\nVollBild=WAHR\r\nAnzahlZeilen=kein\r\nTimeoutLogo=-5\r\n"
                       "letztesEF=7\r\nInfoZeile=\r\nmitUeberschrift=1\r\n"
                       "TransparenzLogo=80\r\nBildschirm=2\r\n[Andere]\r\nAnzahlZeilen=30\r\n");
    const DisplaySettings s = readDisplaySettings(path);
    EXPECT_TRUE(s.fullScreen);
    EXPECT_EQ(s.rows, 12);        // no integer: the default; other sections do not count
    EXPECT_EQ(s.timeoutLogo, -5); // the rule on the value is the start-up's
    EXPECT_EQ(s.lastResult, 7);
    EXPECT_EQ(s.infoLine, QString()); // present but empty stays empty
    EXPECT_TRUE(s.withHeading);
    EXPECT_EQ(s.faintLogoOpacity, 80);
    EXPECT_EQ(s.screen, 2);
}

TEST(DisplaySettingsTest, BothProgramsHaveTheirDefaultsInOneTable)
{
    EXPECT_EQ(toolDefault(Key::AnzahlZeilen), QStringLiteral("20"));
    EXPECT_EQ(displayDefault(Key::AnzahlZeilen), QStringLiteral("12"));
    EXPECT_EQ(displayDefault(Key::CVKundennummer), QString()); // not read by the display
}
