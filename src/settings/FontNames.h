#pragma once

#include <QString>

// Font names as both programs use them. The display asks for "Myriad Pro" and "Tahoma" by name;
// where they are not installed, PT Sans and DejaVu Sans take their place. The tool installs the
// same stand-ins, so that what it offers for a font is what the display will draw with.
void installStandInFonts();

// The installed family that draws text asked for in `family`: the family itself when installed,
// otherwise its stand-in or whatever the font matching picks.
QString familyInUse(const QString& family);

// The family name without the foundry that font lists add where two foundries offer the same
// family ("Nimbus Roman [urw]" gives "Nimbus Roman"); a name asked for by family finds it.
QString plainFamilyName(const QString& listedName);
