/*
 * Checks that settingsFileWith returns a SettingsFile whose document lays the given values over
 * the file's [Optionen] section. Keys match in any case, empty values are kept, and the file is
 * not written.
 */
#include "Options.h"
#include "SettingsFile.h"
#include "TempSettingsFile.h"

#include <gtest/gtest.h>

TEST(UnsavedValues, ReadAsSavingWouldLeaveThemAndTheFileIsNotTouched)
{
    TempSettingsFile file;
    file.setBytes("[Optionen]\r\nAnzahlZeilen=12\r\nVollBild=nein\r\n");
    const QByteArray before = file.bytes();
    const SettingsFile unsaved = settingsFileWith(
        {{QStringLiteral("anzahlzeilen"), QStringLiteral("5")}, {QStringLiteral("InfoZeile"), QString()}});
    const auto value = [&](const char* key) {
        // document.value takes a section name and then a key.
        return unsaved.document.value(QStringLiteral("Optionen"), QString::fromLatin1(key));
    };
    EXPECT_EQ(value("AnzahlZeilen"), QStringLiteral("5")); // names in any case
    EXPECT_EQ(value("InfoZeile"), QString());              // present but empty
    EXPECT_EQ(value("VollBild"), QStringLiteral("nein"));  // from the file
    EXPECT_EQ(file.bytes(), before);
}
