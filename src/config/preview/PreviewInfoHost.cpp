/*
 * Gives the preview's border and background from the display settings; asking for the language
 * object throws a CVError instead.
 */
#include "PreviewInfoHost.h"

#include "CVError.h"

#include <ColorRef.h>

void PreviewInfoHost::setLook(const DisplaySettings& settings)
{
    m_border = !settings.fullScreen;
    m_background = toQColor(HexTextToColor(settings.background));
}

clsLanguageWeb& PreviewInfoHost::languageObject()
{
    throw CVError(QStringLiteral("die Vorschau hat keine Verbindung zu Chronovis"));
}
