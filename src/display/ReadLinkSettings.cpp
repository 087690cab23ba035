#include "ReadLinkSettings.h"

#include <OnlineServer.h>
#include <Options.h>
#include <ProtectedPassword.h>
#include <SettingsKeys.h>

LinkSettings readLinkSettings()
{
    LinkSettings link;
    link.online = ReadOptionYesNo(Key::CVHostSES, QStringLiteral("nein"));
    link.host = link.online ? OnlineEventServerHost : ReadOption(Key::CVHost, QStringLiteral("127.0.0.1"));
    if (link.online) {
        link.customerNumber = ReadOption(Key::CVKundennummer, QString());
        link.customerPassword = ReadPasswordOption(Key::CVKDPasswort);
    }
    link.eventId = ReadOption(Key::CVVANummer, QStringLiteral("auto"));
    link.eventPassword = ReadPasswordOption(Key::CVVAPasswort);
    return link;
}
