/*
 * Builds DisplaySettings from the "Optionen" section of a settings file. OptionReader looks each
 * key up in that section. When the key is absent it falls back to the display's default for that
 * key, and numbers also fall back when the stored text is no decimal integer. The path overload
 * reads the file and passes it to the second overload. "TextStandard" takes its fallback from a
 * constant in this file.
 */
#include "DisplaySettings.h"

#include <Options.h>
#include <SettingsFile.h>
#include <SettingsKeys.h>

namespace {
// "TextStandard" is the display's alone, so its default is not in the tool's key table.
const QString kDefaultTextStandard =
    QStringLiteral("{\"Myriad Pro\":{\"groesse\":\"36\",\"farbe\":\"#FF0000\",\"fett\":\"ja\"}}");

// Reads one file with the rules of ReadOption, ReadOptionYesNo and ReadOptionInt.
class OptionReader
{
public:
    explicit OptionReader(const SettingsFile& file) : m_file(file) {}

    QString text(const QString& key) const { return text(key, displayDefault(key)); }
    // A key that is stored with an empty value keeps the empty text; the fallback is used only
    // when the key is absent.
    QString text(const QString& key, const QString& fallback) const { return stored(key).value_or(fallback); }
    // Goes through text(), so an absent key is judged by its default word.
    bool yesNo(const QString& key) const { return isYesWord(text(key)); }
    qint32 number(const QString& key) const
    {
        // Example: with default "12", a stored "abc" or no stored value both give 12; a default
        // that is no number gives 0.
        const qint32 fallback = parseDecimalInt(displayDefault(key)).value_or(0);
        return parseDecimalInt(stored(key).value_or(QString())).value_or(fallback);
    }

private:
    std::optional<QString> stored(const QString& key) const
    {
        // Only the "Optionen" section is consulted.
        return m_file.document.value(QStringLiteral("Optionen"), key);
    }

    // Held by reference: the file must outlive the reader, which it does within
    // readDisplaySettings.
    const SettingsFile& m_file;
};
} // namespace

DisplaySettings readDisplaySettings(const QString& path)
{
    return readDisplaySettings(SettingsFile::read(path));
}

DisplaySettings readDisplaySettings(const SettingsFile& file)
{
    const OptionReader read(file);
    DisplaySettings s;
    s.fullScreen = read.yesNo(Key::VollBild);
    s.firstResult = read.number(Key::erstesEF);
    s.lastResult = read.number(Key::letztesEF);
    s.rows = read.number(Key::AnzahlZeilen);
    s.timeoutLogo = read.number(Key::TimeoutLogo);
    s.timeoutEmptyLine = read.number(Key::TimeoutleereZeile);
    s.withStartNrInfo = read.yesNo(Key::mitStartNrInfo);
    s.startNrInField = read.text(Key::StartNrInFeld);
    s.background = read.text(Key::HintergrundFarbe);
    s.bandColor = read.text(Key::ZweiteZeileFarbe);
    s.infoLine = read.text(Key::InfoZeile);
    s.infoLineFormat = read.text(Key::InfoZeileFormat);
    s.withHeading = read.yesNo(Key::mitUeberschrift);
    s.headingFormat = read.text(Key::UeberschriftFormat);
    s.faintLogoOpacity = read.number(Key::TransparenzLogo);
    s.screen = read.number(Key::Bildschirm);
    s.infoFields = read.text(Key::SNRInfoFelder);
    s.infoFieldsFormat = read.text(Key::SNRInfoFelderFormat);
    s.infoTextStandard = read.text(Key::TextStandard, kDefaultTextStandard);
    return s;
}
