#include "ReadLinkSettings.h"

#include "TempSettingsFile.h"

#include <OnlineServer.h>
#include <Options.h>
#include <ProtectedPassword.h>
#include <SettingsKeys.h>
#include <gtest/gtest.h>

TEST(ReadLinkSettingsTest, AFileWithoutLinkKeysConnectsLocallyToTheFirstEvent)
{
    TempSettingsFile settings;
    const LinkSettings link = readLinkSettings();
    EXPECT_EQ(link.host, QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(link.online);
    EXPECT_EQ(link.eventId, QStringLiteral("auto"));
    EXPECT_TRUE(link.eventPassword.isEmpty());
    EXPECT_TRUE(link.customerNumber.isEmpty());
}

TEST(ReadLinkSettingsTest, OnlineModeUsesTheOnlineServerAndTheLogin)
{
    TempSettingsFile settings;
    WriteOption(Key::CVHost, QStringLiteral("zeitserver"));
    WriteOptionYesNo(Key::CVHostSES, true);
    WriteOption(Key::CVKundennummer, QStringLiteral("K-4711"));
    WriteOption(Key::CVKDPasswort, QStringLiteral("Kd-Kennwort")); // unprotected: read as it stands
    WritePasswordOption(Key::CVVAPasswort, QStringLiteral("geheim"));
    WriteOption(Key::CVVANummer, QStringLiteral("{A3D9}"));

    const LinkSettings link = readLinkSettings();
    EXPECT_TRUE(link.online);
    EXPECT_EQ(link.host, OnlineEventServerHost);
    EXPECT_EQ(link.customerNumber, QStringLiteral("K-4711"));
    EXPECT_EQ(link.customerPassword, QStringLiteral("Kd-Kennwort"));
    EXPECT_EQ(link.eventPassword, QStringLiteral("geheim"));
    EXPECT_EQ(link.eventId, QStringLiteral("{A3D9}"));
}
