#pragma once

#include <QString>
#include <array>

// Every key of section "Optionen", spelled once, with the defaults of both programs below.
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
inline const QString Bildschirm = QStringLiteral("Bildschirm");
// The list in a web browser: the port (empty or 0: off) and the access code.
inline const QString WebPort = QStringLiteral("WebPort");
inline const QString WebCode = QStringLiteral("WebCode");
} // namespace Key

struct KeyDefault
{
    const QString& key;
    const char* toolDefault;
    // What the display takes when the key is missing; nullptr: the display's start-up does
    // not read the key. The two differ on purpose where the tool proposes a richer set-up
    // than an empty file gives.
    const char* displayDefault = nullptr;
};

// The keys the configuration tool writes, in the order it writes them, with its defaults and
// the display's. "TextStandard" is read by the display only and is not in this list.
inline const std::array<KeyDefault, 26> toolKeys{{
    {Key::CVHost, "127.0.0.1", "127.0.0.1"},
    {Key::CVHostSES, "nein"},
    {Key::CVKundennummer, ""},
    {Key::CVKDPasswort, ""},
    {Key::CVVAPasswort, "", ""},
    {Key::CVVANummer, "auto", "auto"},
    {Key::VollBild, "ja", "nein"},
    {Key::AnzahlZeilen, "20", "12"},
    {Key::TimeoutleereZeile, "5", "0"},
    {Key::HintergrundFarbe, "#000000", "#000000"},
    {Key::TimeoutLogo, "60", "120"},
    {Key::TransparenzLogo, "80", "0"},
    {Key::ZweiteZeileFarbe, "#000000", "#000000"},
    {Key::InfoZeileFormat, "", ""},
    {Key::UeberschriftFormat, "", ""},
    {Key::SNRInfoFelderFormat, "", ""},
    {Key::InfoZeile, "Startnr", "StartNr"},
    {Key::mitUeberschrift, "ja", "nein"},
    {Key::mitStartNrInfo, "ja", "nein"},
    {Key::SNRInfoFelder, "Startnr", "BIB,FLNAME"},
    {Key::StartNrInFeld, "", ""},
    {Key::erstesEF, "-1", "-1"},
    {Key::letztesEF, "-1", "-1"},
    {Key::Bildschirm, "0", "0"},
    {Key::WebPort, "", ""},
    {Key::WebCode, "", ""},
}};

// The tool's default of a key ("" for keys without one).
QString toolDefault(const QString& key);
// The display's default of a key ("" for keys without one).
QString displayDefault(const QString& key);
