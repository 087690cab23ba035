#pragma once

// Qt's own texts (the colour dialog, standard buttons, file errors) in German like the rest of the
// interface, whatever the machine's locale: both programs call this once after creating their
// application object. The translations come from the system's Qt (Debian
// qt6-translations-l10n); without them Qt's English texts stay and nothing is reported.
// Returns whether they were found.
bool installGermanQtTexts();
