// Saving, the colour editors and the logo previews of the configuration window.
#include "ColorRef.h"
#include "ColorSwatch.h"
#include "ConfigMessages.h"
#include "FormatPanel.h"
#include "FormatTables.h"
#include "FormatTextConversion.h"
#include "LogoComposition.h"
#include "Options.h"
#include "PanelGrid.h"
#include "ScaledImage.h"
#include "ScreenCombo.h"
#include "SettingsError.h"
#include "SettingsKeys.h"
#include "SettingsLocation.h"
#include "Tf_root.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace {
const QString logoFileName = QStringLiteral("logo.png");
} // namespace

void Tf_root::b_endeClick()
{
    // The browser view's fields are checked before anything is written, so a problem there writes
    // no key at all.
    if (const QString problem = webSettingsProblem(); !problem.isEmpty()) {
        // Nothing is written; the operator sees the field and can mend it.
        P_Einstellungen->setCurrentWidget(LMDTabSheet1);
        showConfigError(this, problem);
        return;
    }
    try {
        saveAll();
    } catch (const SettingsWriteError& error) {
        // What was written stays written; the operator can fix the cause and save again.
        showConfigError(this, error.message());
        return;
    } catch (const std::exception& error) {
        showConfigError(this, QString::fromLocal8Bit(error.what()));
        return;
    }
    // Set only after every key was written without an exception; a failed save leaves the window
    // open.
    m_saved = true;
    close();
}

void Tf_root::saveAll()
{
    // Keys are written in settingTexts order. The two password keys carry no text and go through
    // savePassword with the edit's text and its isModified flag, which setText in ti_startTimer
    // cleared, so an untouched empty field keeps an unreadable stored value.
    for (const SettingText& text : settingTexts()) {
        if (text.key == Key::CVKDPasswort)
            savePassword(text.key, e_kdpasswort->text(), e_kdpasswort->isModified(), m_kdPasswort);
        else if (text.key == Key::CVVAPasswort)
            savePassword(text.key, e_vapasswort->text(), e_vapasswort->isModified(), m_vaPasswort);
        else
            WriteOption(text.key, *text.value);
    }
}

QList<SettingText> Tf_root::settingTexts()
{
    // Every key, changed or not, in the order of the settings file; edit texts go unchanged.
    QList<SettingText> texts{
        {Key::CVHost, e_server->text()},
        {Key::CVHostSES, yesNoText(rb_imInet->isChecked())},
        {Key::CVKundennummer, e_kundennummer->text()},
        {Key::CVKDPasswort, std::nullopt},
        {Key::CVVAPasswort, std::nullopt},
        {Key::CVVANummer, e_vanr->text()},
        {Key::VollBild, yesNoText(cb_vollbild->isChecked())},
        {Key::AnzahlZeilen, e_anzahlzeilen->text()},
        {Key::TimeoutleereZeile, e_timeoutleereZeile->text()},
        {Key::HintergrundFarbe, e_hintergrund->text()},
        {Key::TimeoutLogo, e_timeoutlogo->text()},
        {Key::TransparenzLogo, QString::number(tb_trans->value())},
        {Key::ZweiteZeileFarbe, e_zweitezeile->text()},
    };

    // The flag keeps the spalten and Überschrift AfterScroll slots quiet while the tables are
    // turned into text.
    m_afterScrollOn = false;
    texts.append({Key::InfoZeileFormat, TableToFormatText(*mt_spalten)});
    texts.append({Key::UeberschriftFormat, TableToFormatText(*mt_ueberschrift)});
    texts.append({Key::SNRInfoFelderFormat, TableToFormatText(*mt_snrInfo)});
    m_afterScrollOn = true;

    texts.append({Key::InfoZeile, e_InfoZeile->text()});
    texts.append({Key::mitUeberschrift, yesNoText(cb_mitueberschrift->isChecked())});
    texts.append({Key::mitStartNrInfo, yesNoText(cb_startnummerninfo->isChecked())});
    texts.append({Key::SNRInfoFelder, e_SNRInfoFelder->text()});
    texts.append({Key::StartNrInFeld, e_StartNrInFeld->text()});
    texts.append({Key::erstesEF, e_erstesEF->text()});
    texts.append({Key::letztesEF, e_letztesEF->text()});
    // With no item chosen, chosenScreen gives 0.
    texts.append({Key::Bildschirm, QString::number(chosenScreen(*cb_bildschirm))});
    texts.append(webSettingTexts());
    return texts;
}

void Tf_root::mt_spaltenAfterScroll()
{
    if (!m_afterScrollOn)
        return;
    // panel() is null for row -1 or a row without a panel, and nothing is shown then.
    if (FormatPanel* panel = dbcg_spalten->panel(mt_spalten->currentRow()))
        panel->showFontOfRow();
}

void Tf_root::mt_ueberschriftAfterScroll()
{
    if (!m_afterScrollOn)
        return;
    if (FormatPanel* panel = DBCtrlGrid2->panel(mt_ueberschrift->currentRow()))
        panel->showFontOfRow();
}

void Tf_root::mt_snrInfoAfterScroll()
{
    if (FormatPanel* panel = DBCtrlGrid1->panel(mt_snrInfo->currentRow()))
        panel->showFontOfRow();
}

void Tf_root::storeFontName(FormatTableModel& table, PanelGrid& grid, int row, const QString& name)
{
    // The row is made current first, so the grid greys and scrolls to the panel being edited
    // before its value changes.
    table.setCurrentRow(row);
    table.setValue(row, Field::schriftname, name);
    // After a new font name, the panel offers that font's sizes.
    if (FormatPanel* panel = grid.panel(row))
        panel->offerSizesOf(name);
}

void Tf_root::storeFontSize(FormatTableModel& table, int row, int size)
{
    table.setCurrentRow(row);
    table.setValue(row, Field::schriftgroesse, size);
}

void Tf_root::cb_fontnameChange(int row, const QString& name)
{
    storeFontName(*mt_spalten, *dbcg_spalten, row, name);
}

void Tf_root::cb_fontname_ueChange(int row, const QString& name)
{
    storeFontName(*mt_ueberschrift, *DBCtrlGrid2, row, name);
}

void Tf_root::cb_fontname_snriChange(int row, const QString& name)
{
    storeFontName(*mt_snrInfo, *DBCtrlGrid1, row, name);
}

void Tf_root::cb_fontgroesseChange(int row, int size)
{
    storeFontSize(*mt_spalten, row, size);
}

void Tf_root::cb_fontgroesse_ueChange(int row, int size)
{
    storeFontSize(*mt_ueberschrift, row, size);
}

void Tf_root::cb_fontgroesse_snriChange(int row, int size)
{
    storeFontSize(*mt_snrInfo, row, size);
}

// The row becomes current before the dialog opens. The dialog starts at the edit's colour, a
// cancel changes nothing, and the choice is stored as hex text in the farbe field.
void Tf_root::e_spalten_farbeClick(FormatTableModel* table, int row, QLineEdit* edit)
{
    table->setCurrentRow(row);
    const auto chosen = chooseColor(*colordialog, toQColor(HexTextToColor(edit->text())));
    if (!chosen)
        return;
    table->setValue(row, Field::farbe, ColorToHexText(fromQColor(*chosen)));
}

void Tf_root::sh_hintergrundMouseDown()
{
    // The dialog starts from the swatch's current fill; a cancel leaves every colour as it was.
    const auto chosen = chooseColor(*colordialog, sh_hintergrund->fill());
    if (!chosen)
        return;
    sh_hintergrund->setFill(*chosen);
    // Setting the text also fires textChanged, which runs e_hintergrundChange.
    e_hintergrund->setText(ColorToHexText(fromQColor(*chosen)));
    fillBackgroundShapes(*chosen);
    rebuildTransparentLogo();
}

// Called directly at load too, so the swatch, both logo backgrounds and the transparent logo match
// the text even when it did not change.
void Tf_root::e_hintergrundChange()
{
    const QColor color = toQColor(HexTextToColor(e_hintergrund->text()));
    sh_hintergrund->setFill(color);
    fillBackgroundShapes(color);
    rebuildTransparentLogo();
}

void Tf_root::sh_zweitezeileMouseDown()
{
    const auto chosen = chooseColor(*colordialog, sh_zweitezeile->fill());
    if (!chosen)
        return;
    sh_zweitezeile->setFill(*chosen);
    // The new text fires textChanged, which fills the swatch again from the hex text.
    e_zweitezeile->setText(ColorToHexText(fromQColor(*chosen)));
}

void Tf_root::e_zweitezeileChange()
{
    sh_zweitezeile->setFill(toQColor(HexTextToColor(e_zweitezeile->text())));
}

void Tf_root::fillBackgroundShapes(const QColor& color)
{
    sh_logo->setFill(color);
    sh_logo_trans->setFill(color);
}

void Tf_root::LMDTabSheet2AfterShowPage()
{
    // Without a logo file, the previews stay as they were and no message appears.
    const QString path = QDir(logoFolder()).absoluteFilePath(logoFileName);
    if (!QFileInfo::exists(path))
        return;
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) {
        // An unreadable logo is reported with its path and the reader's reason, and the previews
        // keep their previous images.
        showConfigError(this, QStringLiteral("%1: %2").arg(path, reader.errorString()));
        return;
    }
    // The previews are small; composing a reduced copy keeps the track bar quick with big logos.
    const QSize previewSize = sh_logo->size() * devicePixelRatio();
    if (!previewSize.isEmpty() &&
        (picture.width() > previewSize.width() || picture.height() > previewSize.height()))
        picture = picture.scaled(previewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_logo = picture;
    img_logo->setImage(m_logo);
    img_logo->show();
    if (tb_trans->value() > 0)
        rebuildTransparentLogo();
}

void Tf_root::tb_transChange()
{
    rebuildTransparentLogo();
}

void Tf_root::rebuildTransparentLogo()
{
    // Until a logo has been loaded, the transparent preview stays empty.
    if (m_logo.isNull())
        return;
    // Recomposed from the reduced logo, the background swatch's fill and the slider value, so a
    // change to either one updates it.
    img_logo_trans->setImage(MakeTransparentLogo(m_logo, sh_hintergrund->fill(), tb_trans->value()));
}
