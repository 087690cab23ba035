/*
 * Installs the display's font substitutes through the shared installStandInFonts.
 */
#include "FontSubstitutes.h"

#include <FontNames.h>

void installFontSubstitutes()
{
    installStandInFonts();
}
