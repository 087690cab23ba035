#pragma once

// The display asks for "Myriad Pro" and "Tahoma" by name; where they are not installed, PT Sans
// and DejaVu Sans take their place.
void installFontSubstitutes();
