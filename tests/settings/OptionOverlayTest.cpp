/*
 * Checks that an OptionOverlayScope makes option reads return its values while it exists. Inner
 * scopes win and the outer values return when they end, keys the overlay lacks fall through to the
 * settings file, and the file's bytes are never changed.
 */
#include "OptionOverlay.h"

#include "Options.h"
#include "TempSettingsFile.h"

#include <gtest/gtest.h>

TEST(OptionOverlay, ReadsSeeTheOverlayWhileItLivesAndTheFileIsNotTouched)
{
    TempSettingsFile file;
    file.setBytes("[Optionen]\r\nAnzahlZeilen=12\r\nVollBild=nein\r\n");
    const QByteArray before = file.bytes();
    {
        const OptionOverlayScope outer({{QStringLiteral("AnzahlZeilen"), QStringLiteral("5")},
                                        {QStringLiteral("InfoZeile"), QString()}});
        EXPECT_EQ(ReadOptionInt(QStringLiteral("anzahlzeilen"), 0), 5); // names in any case
        // An overlay entry with an empty value reads as empty instead of falling back to the
        // default.
        EXPECT_EQ(ReadOption(QStringLiteral("InfoZeile"), QStringLiteral("StartNr")), "");
        EXPECT_FALSE(ReadOptionYesNo(QStringLiteral("VollBild"), QStringLiteral("ja"))); // from the file
        {
            const OptionOverlayScope inner({{QStringLiteral("AnzahlZeilen"), QStringLiteral("7")}});
            EXPECT_EQ(ReadOptionInt(QStringLiteral("AnzahlZeilen"), 0), 7);
        }
        EXPECT_EQ(ReadOptionInt(QStringLiteral("AnzahlZeilen"), 0), 5);
    }
    EXPECT_EQ(ReadOptionInt(QStringLiteral("AnzahlZeilen"), 0), 12);
    EXPECT_EQ(file.bytes(), before);
}
