/*
 * Drives the Tf_root settings window through its widgets and reads the results back from the
 * settings file with ReadOption and ReadPasswordOption. Each test opens windows on the fixture's
 * fresh file, so a second window opened after b_endeClick shows what the first one saved. The
 * cases cover defaults, fallbacks for bad stored values, input limits, the key order of a save,
 * refused and failed saves, colour dialogs and logo previews. They also cover password handling,
 * font matching, the web view fields and the screen list.
 */
#include "Tf_root.h"

#include "ColorSwatch.h"
#include "FontSizeCombo.h"
#include "FormatPanel.h"
#include "FormatTables.h"
#include "Options.h"
#include "PanelGrid.h"
#include "ProtectedPassword.h"
#include "ScaledImage.h"
#include "SettingsFileFixture.h"
#include "SettingsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

class ConfigWindow : public SettingsFileFixture
{
protected:
    // Every test reads or edits the window only after ti_startTimer has run here; the caller owns
    // the returned window.
    std::unique_ptr<Tf_root> openWindow()
    {
        auto window = std::make_unique<Tf_root>();
        window->ti_startTimer();
        return window;
    }

    // The keys of the settings file in the order they stand there.
    QStringList keysInFile() const
    {
        // Example: the line "CVHost=zeit\r" gives "CVHost". The "[Optionen]" header and lines with
        // nothing before "=" are skipped, and the "\r" left by splitting on "\n" is dropped along
        // with the value.
        QStringList keys;
        for (const QByteArray& line : iniBytes().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                keys.append(QString::fromLatin1(line.left(eq)).trimmed());
        }
        return keys;
    }
};

} // namespace

TEST_F(ConfigWindow, FirstStartShowsEveryDefault)
{
    auto w = openWindow();
    // With no file the window starts in local mode: the server field is shown, and the customer
    // number and password are hidden.
    EXPECT_TRUE(w->rb_lokal->isChecked());
    EXPECT_FALSE(w->e_server->isHidden());
    EXPECT_TRUE(w->e_kundennummer->isHidden());
    EXPECT_TRUE(w->e_kdpasswort->isHidden());
    EXPECT_EQ(w->e_server->text(), "127.0.0.1");
    EXPECT_EQ(w->e_vanr->text(), "auto");
    EXPECT_EQ(w->e_kdpasswort->text(), "");
    EXPECT_TRUE(w->cb_vollbild->isChecked());
    EXPECT_EQ(w->e_anzahlzeilen->text(), "20");
    EXPECT_EQ(w->e_timeoutleereZeile->text(), "5");
    EXPECT_EQ(w->e_hintergrund->text(), "#000000");
    EXPECT_EQ(w->e_timeoutlogo->text(), "60");
    EXPECT_EQ(w->tb_trans->value(), 80);
    EXPECT_EQ(w->e_zweitezeile->text(), "#000000");
    EXPECT_TRUE(w->cb_mitueberschrift->isChecked());
    EXPECT_TRUE(w->cb_startnummerninfo->isChecked());
    EXPECT_EQ(w->e_erstesEF->text(), "-1");
    EXPECT_EQ(w->e_letztesEF->text(), "-1");
    // Each of the three format tables starts with one selected "Startnr" row.
    for (FormatTableModel* table : {w->mt_spalten, w->mt_ueberschrift, w->mt_snrInfo}) {
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->text(0, Field::spalte), "Startnr");
        EXPECT_EQ(table->currentRow(), 0);
    }
    EXPECT_EQ(w->l_anzahlspalten->text(), "(Anzahl Spalten = 1)");
    EXPECT_EQ(w->l_anzahlspalten_snri->text(), "(Anzahl Spalten = 1)");
    EXPECT_EQ(w->dbcg_spalten->panelCount(), 1);
    // The first row's font is one the font combo offers, in a readable size.
    EXPECT_GE(w->dbcg_spalten->panel(0)->fontCombo()->currentIndex(), 0);
    EXPECT_EQ(w->mt_spalten->text(0, Field::schriftgroesse), "24");
    EXPECT_EQ(w->P_Einstellungen->currentWidget(), w->LMDTabSheet2);
    EXPECT_FALSE(w->P_Einstellungen->isHidden());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(QFile::exists(iniPath())) << "loading must not create the file";
}

TEST_F(ConfigWindow, OnlineModeAndBadNumbers)
{
    // "wahr" is taken as true for CVHostSES and switches the window to online mode.
    writeIni("CVHostSES=wahr\r\nAnzahlZeilen=zwanzig\r\nTimeoutLogo=\r\nCVVANummer=\r\nTimeoutleereZeile="
             "3600\r\n");
    auto w = openWindow();
    EXPECT_TRUE(w->rb_imInet->isChecked());
    EXPECT_FALSE(w->e_kundennummer->isHidden());
    EXPECT_FALSE(w->e_kdpasswort->isHidden());
    EXPECT_TRUE(w->e_server->isHidden());
    EXPECT_FALSE(w->e_vapasswort->isHidden());
    // A word and an empty value both fall back to the defaults 20 and 60, but an empty CVVANummer
    // stays empty instead of becoming "auto".
    EXPECT_EQ(w->e_anzahlzeilen->text(), "20");
    EXPECT_EQ(w->e_timeoutlogo->text(), "60");
    EXPECT_EQ(w->e_vanr->text(), "");
    // A value longer than the input limit is shown whole, not cut.
    EXPECT_EQ(w->e_timeoutleereZeile->text(), "3600");
}

TEST_F(ConfigWindow, NumberEditsTakeDigitsOnly)
{
    auto w = openWindow();
    w->e_anzahlzeilen->clear();
    // Only the digits 1, 2, 3 and 4 of "1a2-34567" are kept: letters and the minus are refused,
    // and the edit takes at most four characters.
    QTest::keyClicks(w->e_anzahlzeilen, "1a2-34567");
    EXPECT_EQ(w->e_anzahlzeilen->text(), "1234");
}

TEST_F(ConfigWindow, LoadsFormatsBeforeTheFieldList)
{
    // Three field names give three rows. Rows lacking an entry of their own take the last listed
    // one, so format "2" fills rows 1 and 2, and the single heading entry reaches row 2.
    writeIni("InfoZeileFormat={\"1\":{\"schriftname\":\"PT Sans\",\"schriftgroesse\":\"40\"}"
             "\"2\":{\"schriftname\":\"PT Serif\",\"schriftgroesse\":\"30\"}}\r\n"
             "UeberschriftFormat={\"1\":{\"text\":\"Nr\"}}\r\n"
             "InfoZeile=Startnr,Name,Verein\r\n");
    auto w = openWindow();
    ASSERT_EQ(w->mt_spalten->rowCount(), 3);
    EXPECT_EQ(w->mt_spalten->text(1, Field::schriftname), "PT Serif");
    EXPECT_EQ(w->mt_spalten->text(2, Field::schriftgroesse), "30");
    EXPECT_EQ(w->mt_spalten->text(2, Field::spalte), "Verein");
    ASSERT_EQ(w->mt_ueberschrift->rowCount(), 3);
    EXPECT_EQ(w->mt_ueberschrift->text(2, Field::text), "Nr");
    EXPECT_EQ(w->l_anzahlspalten->text(), "(Anzahl Spalten = 3)");
    EXPECT_EQ(w->dbcg_spalten->panelCount(), 3);
    EXPECT_EQ(w->DBCtrlGrid2->panelCount(), 3);

    // Changing the field list rebuilds the panels and the count label at once, without a save.
    w->e_InfoZeile->setText(QStringLiteral("Startnr"));
    EXPECT_EQ(w->dbcg_spalten->panelCount(), 1);
    EXPECT_EQ(w->l_anzahlspalten->text(), "(Anzahl Spalten = 1)");
}

TEST_F(ConfigWindow, SaveWritesEveryKeyInOrderAndReadsBack)
{
    auto w = openWindow();
    w->rb_imInet->click();
    w->e_kundennummer->setText(QStringLiteral("4711"));
    w->e_kdpasswort->setText(QStringLiteral("geheim-kunde"));
    w->e_vapasswort->setText(QStringLiteral("geheim-va"));
    w->e_anzahlzeilen->clear();
    // An invalid colour text and an emptied line count are accepted as typed and saved unchanged.
    w->e_hintergrund->setText(QStringLiteral("#12xx56"));
    w->tb_trans->setValue(200);
    w->e_InfoZeile->setText(QStringLiteral("Startnr,Name"));
    w->mt_ueberschrift->setValue(1, Field::text, QStringLiteral("Name \"voll\""));
    w->b_endeClick();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(w->saved());

    QStringList expected;
    // Every key of toolKeys is written in that order, including those left at their default.
    for (const KeyDefault& key : toolKeys)
        expected.append(key.key);
    EXPECT_EQ(keysInFile(), expected);

    const QByteArray bytes = iniBytes();
    // Neither password appears as plain text; the stored value is in protected form, and
    // ReadPasswordOption recovers it.
    EXPECT_FALSE(bytes.contains("geheim"));
    EXPECT_TRUE(isProtectedPassword(ReadOption(Key::CVKDPasswort, {})));
    EXPECT_EQ(ReadPasswordOption(Key::CVKDPasswort), "geheim-kunde");
    EXPECT_EQ(ReadPasswordOption(Key::CVVAPasswort), "geheim-va");
    // Online mode is written as "ja".
    EXPECT_EQ(ReadOption(Key::CVHostSES, {}), "ja");
    // The default "x" does not come back, so the key is written with an empty value rather than
    // left out.
    EXPECT_EQ(ReadOption(Key::AnzahlZeilen, QStringLiteral("x")), "");
    EXPECT_EQ(ReadOption(Key::HintergrundFarbe, {}), "#12xx56");
    EXPECT_EQ(ReadOption(Key::TransparenzLogo, {}), "200");
    EXPECT_EQ(ReadOption(Key::InfoZeile, {}), "Startnr,Name");

    auto again = openWindow();
    EXPECT_TRUE(again->rb_imInet->isChecked());
    EXPECT_EQ(again->e_kdpasswort->text(), "geheim-kunde");
    // The empty stored line count loads as the default 20 again.
    EXPECT_EQ(again->e_anzahlzeilen->text(), "20");
    EXPECT_EQ(again->tb_trans->value(), 200);
    ASSERT_EQ(again->mt_ueberschrift->rowCount(), 2);
    // Quotes in a heading text survive the round trip through the format text.
    EXPECT_EQ(again->mt_ueberschrift->text(1, Field::text), "Name \"voll\"");
    // The second row, added through the field list, got white as its colour.
    EXPECT_EQ(again->mt_spalten->text(1, Field::farbe), "#FFFFFF");
}

TEST_F(ConfigWindow, FailedSaveKeepsWindowOpenAndCanBeRetried)
{
    // A plain file named "kein-ordner" takes the place where the settings path needs a folder, so
    // writing there fails.
    QFile blocker(path(QStringLiteral("kein-ordner")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setSettingsFilePath(path(QStringLiteral("kein-ordner/Zielblick.ini")));

    auto w = openWindow();
    w->show();
    w->e_server->setText(QStringLiteral("zeitnahme-pc"));
    w->b_endeClick();
    // The failure gives exactly one message, keeps the window open and keeps the typed value.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    EXPECT_FALSE(w->saved());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->e_server->text(), "zeitnahme-pc");

    // Pointing the path back at the fixture's file lets the same window save on a second try,
    // which then hides it.
    setSettingsFilePath(iniPath());
    w->b_endeClick();
    EXPECT_TRUE(w->saved());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ReadOption(Key::CVHost, {}), "zeitnahme-pc");
}

TEST_F(ConfigWindow, ClosingByCloseBoxWritesNothing)
{
    writeIni("CVHost=zeit\r\n");
    const QByteArray before = iniBytes();
    auto w = openWindow();
    w->show();
    w->e_server->setText(QStringLiteral("anders"));
    // Closing without b_endeClick leaves the file byte for byte as it was.
    w->close();
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(ConfigWindow, BackgroundColourFromAnyButtonAndShadow)
{
    auto w = openWindow();
    nextColor = QColor(255, 0, 0);
    // A right click on the swatch opens the colour dialog. The chosen colour goes into
    // e_hintergrund as upper-case hex and fills all three swatches.
    QTest::mouseClick(w->sh_hintergrund, Qt::RightButton);
    EXPECT_EQ(w->e_hintergrund->text(), "#FF0000");
    for (ColorSwatch* shape : {w->sh_hintergrund, w->sh_logo, w->sh_logo_trans})
        EXPECT_EQ(shape->fill(), QColor(255, 0, 0));

    nextColor = QColor(0, 0, 255);
    ASSERT_FALSE(w->shadows.isEmpty());
    // A shadow opens the dialog too, and the dialog's preset is the current colour, red.
    QTest::mouseClick(w->shadows.last(), Qt::LeftButton);
    EXPECT_EQ(w->e_hintergrund->text(), "#0000FF");
    EXPECT_EQ(dialogPresets.size(), 2);
    EXPECT_EQ(dialogPresets.last(), QColor(255, 0, 0));

    nextColor.reset(); // cancelled
    // A middle click also reaches the dialog, and an empty answer leaves the text at blue.
    QTest::mouseClick(w->sh_hintergrund, Qt::MiddleButton);
    EXPECT_EQ(w->e_hintergrund->text(), "#0000FF");

    // A colour text that does not parse paints the swatch white; an empty one paints it black.
    w->e_hintergrund->setText(QStringLiteral("#12G456"));
    EXPECT_EQ(w->sh_hintergrund->fill(), QColor(Qt::white));
    w->e_hintergrund->setText(QString());
    EXPECT_EQ(w->sh_hintergrund->fill(), QColor(Qt::black));
}

TEST_F(ConfigWindow, GridColourEditOpensDialogForItsRow)
{
    writeIni("InfoZeile=Startnr,Name\r\n");
    auto w = openWindow();
    FormatPanel* second = w->dbcg_spalten->panel(1);
    ASSERT_NE(second, nullptr);
    nextColor = QColor(0, 255, 0);
    // A click on a panel's colour edit opens the dialog for that panel's row alone and makes it
    // the current row; row 0 keeps the default white.
    QTest::mouseClick(second->farbeEdit(), Qt::LeftButton);
    EXPECT_EQ(w->mt_spalten->text(1, Field::farbe), "#00FF00");
    EXPECT_EQ(second->farbeEdit()->text(), "#00FF00");
    EXPECT_EQ(w->mt_spalten->currentRow(), 1);
    EXPECT_EQ(w->mt_spalten->text(0, Field::farbe), "#FFFFFF");
}

TEST_F(ConfigWindow, PanelEditsReachTheTable)
{
    writeIni("InfoZeile=Startnr,Name\r\n");
    auto w = openWindow();
    FormatPanel* panel = w->dbcg_spalten->panel(1);
    panel->anzahlEdit()->clear();
    // The panel's character-count edit also takes digits only, at most four, so "123x45" gives
    // "1234".
    QTest::keyClicks(panel->anzahlEdit(), "123x45");
    EXPECT_EQ(w->mt_spalten->text(1, Field::anzahlzeichen), "1234");
    panel->fettCheck()->click();
    EXPECT_EQ(w->mt_spalten->text(1, Field::fett), "true");
    // Both handlers take the row index; only row 1 changes, and row 0 keeps size 24.
    w->cb_fontnameChange(1, QStringLiteral("PT Serif"));
    w->cb_fontgroesseChange(1, 36);
    EXPECT_EQ(w->mt_spalten->text(1, Field::schriftname), "PT Serif");
    EXPECT_EQ(w->mt_spalten->text(1, Field::schriftgroesse), "36");
    EXPECT_EQ(w->mt_spalten->text(0, Field::schriftgroesse), "24");
}

TEST_F(ConfigWindow, LogoPreviews)
{
    // An opaque white logo.png in the working directory, which the fixture set to the test folder,
    // is picked up on start.
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(QColor(255, 255, 255, 255));
    ASSERT_TRUE(logo.save(path(QStringLiteral("logo.png"))));
    writeIni("HintergrundFarbe=#0000FF\r\nTransparenzLogo=0\r\n");
    auto w = openWindow();
    EXPECT_FALSE(w->img_logo->isHidden());
    EXPECT_FALSE(w->img_logo->image().isNull());

    // The slider already stands at 0 from the file, and a QSlider emits valueChanged only when the
    // value changes, so tb_transChange is called by hand to build the preview.
    w->tb_trans->setValue(0);
    w->tb_transChange();
    // At transparency 0 the preview pixel shows the blue background. At 255 it shows the white
    // logo, and this time setValue alone updates it.
    EXPECT_EQ(w->img_logo_trans->image().pixelColor(5, 5).rgb(), QColor(0, 0, 255).rgb());
    w->tb_trans->setValue(255);
    EXPECT_EQ(w->img_logo_trans->image().pixelColor(5, 5).rgb(), QColor(255, 255, 255).rgb());
}

TEST_F(ConfigWindow, BrokenLogoIsReportedAndLeavesPreviewsEmpty)
{
    QFile broken(path(QStringLiteral("logo.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A logo.png that is no image gives one message, hides the logo and leaves the transparent
    // preview empty.
    broken.write("not a picture");
    broken.close();
    auto w = openWindow();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(w->img_logo->isHidden());
    EXPECT_TRUE(w->img_logo_trans->image().isNull());
}

TEST_F(ConfigWindow, PasswordThatCannotBeRecoveredHereSurvivesASave)
{
    const QString foreign =
        QStringLiteral("zbpw1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    // The value passes isProtectedPassword, but the window cannot recover it, so the field shows
    // empty.
    ASSERT_TRUE(isProtectedPassword(foreign));
    writeIni("CVKDPasswort=" + foreign.toLatin1() + "\r\nCVVAPasswort=" + foreign.toLatin1() + "\r\n");
    auto w = openWindow();
    EXPECT_EQ(w->e_kdpasswort->text(), "");
    QTest::keyClicks(w->e_vapasswort, "neu");
    w->b_endeClick();
    ASSERT_TRUE(w->saved());
    // A password field left empty keeps the stored value as it was, while typing in the other
    // field replaces its value.
    EXPECT_EQ(ReadOption(Key::CVKDPasswort, {}), foreign);
    EXPECT_EQ(ReadPasswordOption(Key::CVVAPasswort), "neu");
}

TEST_F(ConfigWindow, FontCombosFollowTheirRowIgnoringCase)
{
    writeIni("InfoZeileFormat={\"1\":{\"schriftname\":\"pt serif\",\"schriftgroesse\":\"40\"},"
             "\"2\":{\"schriftname\":\"Myriad Pro\",\"schriftgroesse\":\"33\"}}\r\n"
             "InfoZeile=Startnr,Name\r\n");
    auto w = openWindow();
    FormatPanel* first = w->dbcg_spalten->panel(0);
    FormatPanel* second = w->dbcg_spalten->panel(1);
    // "pt serif" selects "PT Serif" regardless of case. A name the combo does not list shows as
    // text with no selected item.
    EXPECT_EQ(first->fontCombo()->currentText(), "PT Serif");
    EXPECT_GE(first->fontCombo()->currentIndex(), 0);
    EXPECT_EQ(first->sizeCombo()->currentText(), "40");
    EXPECT_EQ(second->fontCombo()->currentIndex(), -1);
    EXPECT_EQ(second->fontCombo()->currentText(), "Myriad Pro");
    EXPECT_EQ(second->sizeCombo()->currentText(), "33");
    // Showing a row never rewrites it.
    EXPECT_EQ(w->mt_spalten->text(0, Field::schriftname), "pt serif");
    EXPECT_EQ(w->mt_spalten->text(1, Field::schriftname), "Myriad Pro");
}

TEST_F(ConfigWindow, WebViewIsOffUntilTickedAndThenGetsAPortAndACode)
{
    auto w = openWindow();
    // Ticking cb_webanzeige enables the port and fills it with 8080. It also fills a code of at
    // least 12 characters and an address label ending in the port and the code.
    EXPECT_FALSE(w->cb_webanzeige->isChecked());
    EXPECT_FALSE(w->e_webport->isEnabled());
    w->cb_webanzeige->click();
    EXPECT_EQ(w->e_webport->text(), "8080");
    const QString code = w->e_webcode->text();
    EXPECT_GE(code.size(), 12);
    EXPECT_TRUE(w->l_webadresse->text().endsWith(QStringLiteral(":8080/?code=") + code));
    // b_webcode replaces the code with a different one.
    w->b_webcode->click();
    EXPECT_NE(w->e_webcode->text(), code);
    w->e_webport->setText(QStringLiteral("9123"));
    w->b_endeClick();

    const QStringList keys = keysInFile();
    // The two web keys are the last two in the file.
    EXPECT_EQ(keys.mid(keys.size() - 2), QStringList({"WebPort", "WebCode"}));
    EXPECT_EQ(ReadOption(Key::WebPort, {}), "9123");
    EXPECT_EQ(ReadOption(Key::WebCode, {}), w->e_webcode->text());

    auto again = openWindow();
    EXPECT_TRUE(again->cb_webanzeige->isChecked());
    EXPECT_EQ(again->e_webport->text(), "9123");
    EXPECT_EQ(again->e_webcode->text(), w->e_webcode->text());
    again->cb_webanzeige->click(); // off again: the port goes, the code stays for next time
    again->b_endeClick();
    // After unticking, WebPort is written empty, since the default "x" does not come back, while
    // the code is kept.
    EXPECT_EQ(ReadOption(Key::WebPort, QStringLiteral("x")), "");
    EXPECT_EQ(ReadOption(Key::WebCode, {}), w->e_webcode->text());
}

TEST_F(ConfigWindow, WebViewFieldsThatCannotWorkAreRefusedBeforeSaving)
{
    struct Case
    {
        const char* port;
        const char* code;
        const char* problem; // a word of the message; null: saved
    };
    // Port texts that are empty, 0 or 70000 and the short code "kurz" are refused with a message
    // naming the field. An empty code is saved empty.
    const Case cases[] = {
        {"", "Abcdefgh12345678", "Port"},
        {"0", "Abcdefgh12345678", "Port"},
        {"70000", "Abcdefgh12345678", "Port"},
        {"9123", "kurz", "Zugangscode"},
        {"9123", "", nullptr}, // the display makes a code
        {"9123", "Abcdefgh12345678", nullptr},
    };
    for (const Case& c : cases) {
        // Each case rewrites the file and clears errors, so the byte comparison and the message
        // count cover that case alone.
        writeIni("AnzahlZeilen=9\r\n");
        const QByteArray before = iniBytes();
        errors.clear();
        auto w = openWindow();
        w->cb_webanzeige->click();
        w->e_webport->setText(QString::fromLatin1(c.port));
        w->e_webcode->setText(QString::fromLatin1(c.code));
        // Starting on LMDTabSheet2 shows that a refusal switches to LMDTabSheet1.
        w->P_Einstellungen->setCurrentWidget(w->LMDTabSheet2);
        w->b_endeClick();
        if (c.problem) {
            ASSERT_EQ(errors.size(), 1) << c.port << " " << c.code;
            EXPECT_TRUE(errors[0].contains(QLatin1String(c.problem))) << errors[0].toStdString();
            EXPECT_FALSE(w->saved());
            EXPECT_EQ(iniBytes(), before); // nothing written
            EXPECT_EQ(w->P_Einstellungen->currentWidget(), w->LMDTabSheet1);
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
            EXPECT_TRUE(w->saved());
            EXPECT_EQ(ReadOption(Key::WebPort, {}), QString::fromLatin1(c.port));
            EXPECT_EQ(ReadOption(Key::WebCode, QStringLiteral("x")), QString::fromLatin1(c.code));
        }
    }
}

TEST_F(ConfigWindow, ScreenChoiceListsTheScreensAndKeepsAStoredOne)
{
    // connected counts the screens at run time, so the cases adapt to the machine.
    const int connected = int(QGuiApplication::screens().size());
    struct Case
    {
        QByteArray line; // "Bildschirm" in the file, none when empty
        qint32 selected; // what the combo selects
        QString written; // what saving writes
    };
    // A missing or empty "Bildschirm" selects screen 0, and a stored number is selected and
    // written back as text.
    const QList<Case> cases{{"", 0, "0"},
                            {"Bildschirm=\r\n", 0, "0"},
                            {"Bildschirm=1\r\n", 1, "1"},
                            // Not connected now (a projector that comes later): offered and kept.
                            {"Bildschirm=" + QByteArray::number(connected + 2) + "\r\n", connected + 2,
                             QString::number(connected + 2)}};
    for (const Case& c : cases) {
        writeIni(c.line);
        auto w = openWindow();
        EXPECT_EQ(w->cb_bildschirm->itemText(0).left(19), QStringLiteral("0: Hauptbildschirm "))
            << c.line.data();
        // Besides item 0 the list holds at least one entry per connected screen.
        EXPECT_GE(w->cb_bildschirm->count(), connected + 1);
        EXPECT_EQ(w->cb_bildschirm->currentData().toInt(), c.selected) << c.line.data();
        w->b_endeClick();
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // The default "none" would show the key was not written.
        EXPECT_EQ(ReadOption(Key::Bildschirm, QStringLiteral("none")), c.written) << c.line.data();
    }
}

TEST_F(ConfigWindow, TitleNamesTheFileItEdits)
{
    auto w = openWindow();
    w->show();
    // The title adds the path of the settings file being edited.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZielblickConfig V1.3 – ") + iniPath());
}
