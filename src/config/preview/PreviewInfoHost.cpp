#include "PreviewInfoHost.h"

#include "CVError.h"

#include <ColorRef.h>
#include <Options.h>
#include <SettingsKeys.h>

void PreviewInfoHost::readSettings()
{
    m_border = !ReadOptionYesNo(Key::VollBild, QStringLiteral("nein"));
    m_background = toQColor(HexTextToColor(ReadOption(Key::HintergrundFarbe, QStringLiteral("#000000"))));
}

clsLanguageWeb& PreviewInfoHost::languageObject()
{
    throw CVError(QStringLiteral("die Vorschau hat keine Verbindung zu Chronovis"));
}
