#pragma once

#include <QString>
#include <array>

// Every key of section "Optionen", spelled once. The defaults here are the configuration
// tool's; the display has its own and passes them where it reads.
namespace Key {
inline const QString CVHost = QStringLiteral("CVHost");
inline const QString CVHostSES = QStringLiteral("CVHostSES");
inline const QString CVKundennummer = QStringLiteral("CVKundennummer");
inline const QString CVKDPasswort = QStringLiteral("CVKDPasswort");
inline const QString CVVAPasswort = QStringLiteral("CVVAPasswort");
inline const QString CVVANummer = QStringLiteral("CVVANummer");
inline const QString VollBild = QStringLiteral("VollBild");
inline const QString AnzahlZeilen = QStringLiteral("AnzahlZeilen");
inline const QString TimeoutleereZeile = QStringLiteral("TimeoutleereZeile");
inline const QString HintergrundFarbe = QStringLiteral("HintergrundFarbe");
inline const QString TimeoutLogo = QStringLiteral("TimeoutLogo");
inline const QString TransparenzLogo = QStringLiteral("TransparenzLogo");
inline const QString ZweiteZeileFarbe = QStringLiteral("ZweiteZeileFarbe");
inline const QString InfoZeileFormat = QStringLiteral("InfoZeileFormat");
inline const QString UeberschriftFormat = QStringLiteral("UeberschriftFormat");
inline const QString SNRInfoFelderFormat = QStringLiteral("SNRInfoFelderFormat");
inline const QString InfoZeile = QStringLiteral("InfoZeile");
inline const QString mitUeberschrift = QStringLiteral("mitUeberschrift");
inline const QString mitStartNrInfo = QStringLiteral("mitStartNrInfo");
inline const QString SNRInfoFelder = QStringLiteral("SNRInfoFelder");
inline const QString StartNrInFeld = QStringLiteral("StartNrInFeld");
inline const QString erstesEF = QStringLiteral("erstesEF");
inline const QString letztesEF = QStringLiteral("letztesEF");
inline const QString TextStandard = QStringLiteral("TextStandard");
// The list in a web browser: the port (empty or 0: off) and the access code.
inline const QString WebPort = QStringLiteral("WebPort");
inline const QString WebCode = QStringLiteral("WebCode");
} // namespace Key

struct KeyDefault
{
    const QString& key;
    const char* toolDefault;
};

// The keys the configuration tool writes, in the order it writes them, with its defaults.
// "TextStandard" is read by the display only and is not in this list.
inline const std::array<KeyDefault, 25> toolKeys{{
    {Key::CVHost, "127.0.0.1"},
    {Key::CVHostSES, "nein"},
    {Key::CVKundennummer, ""},
    {Key::CVKDPasswort, ""},
    {Key::CVVAPasswort, ""},
    {Key::CVVANummer, "auto"},
    {Key::VollBild, "ja"},
    {Key::AnzahlZeilen, "20"},
    {Key::TimeoutleereZeile, "5"},
    {Key::HintergrundFarbe, "#000000"},
    {Key::TimeoutLogo, "60"},
    {Key::TransparenzLogo, "80"},
    {Key::ZweiteZeileFarbe, "#000000"},
    {Key::InfoZeileFormat, ""},
    {Key::UeberschriftFormat, ""},
    {Key::SNRInfoFelderFormat, ""},
    {Key::InfoZeile, "Startnr"},
    {Key::mitUeberschrift, "ja"},
    {Key::mitStartNrInfo, "ja"},
    {Key::SNRInfoFelder, "Startnr"},
    {Key::StartNrInFeld, ""},
    {Key::erstesEF, "-1"},
    {Key::letztesEF, "-1"},
    {Key::WebPort, ""},
    {Key::WebCode, ""},
}};

// The tool's default of a key ("" for keys without one).
QString toolDefault(const QString& key);
