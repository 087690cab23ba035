// The live preview: it draws what the display shows after saving, follows every kind of edit
// and never writes the settings file.
#include "ElidingLabel.h"
#include "FormatPanel.h"
#include "FormatTables.h"
#include "GeneralError.h"
#include "LivePreview.h"
#include "PanelGrid.h"
#include "PreviewPanel.h"
#include "PreviewRenderer.h"
#include "SampleValues.h"
#include "SettingsFileFixture.h"
#include "SettingsKeys.h"
#include "TTransparentRichEdit.h"
#include "Tf_anz.h"
#include "Tf_root.h"

#include <QCheckBox>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace {

// Sizes small enough that the six columns fit the offscreen test screen (800 pixels wide).
const QByteArray kEventSettings =
    "VollBild=ja\r\n"
    "AnzahlZeilen=8\r\n"
    "HintergrundFarbe=#0B1630\r\n"
    "ZweiteZeileFarbe=#17295A\r\n"
    "TransparenzLogo=90\r\n"
    "InfoZeile=Startnr,Vorname&\" \"&Nachname,Verein,AK,Zeit,Platz\r\n"
    "InfoZeileFormat={\"1\":{\"schriftname\":\"DejaVu Sans\",\"schriftgroesse\":\"20\",\"farbe\":\"#FFD24A\","
    "\"fett\":\"true\",\"ausrichtung\":\"rechts\",\"anzahlzeichen\":\"5\"},"
    "\"2\":{\"schriftname\":\"DejaVu "
    "Sans\",\"schriftgroesse\":\"20\",\"farbe\":\"#FFFFFF\",\"fett\":\"true\","
    "\"ausrichtung\":\"links\",\"anzahlzeichen\":\"14\"},"
    "\"3\":{\"schriftname\":\"DejaVu "
    "Sans\",\"schriftgroesse\":\"18\",\"farbe\":\"#A9C7FF\",\"fett\":\"false\","
    "\"ausrichtung\":\"links\",\"anzahlzeichen\":\"12\"},"
    "\"4\":{\"schriftname\":\"DejaVu "
    "Sans\",\"schriftgroesse\":\"16\",\"farbe\":\"#7CFC9A\",\"fett\":\"false\","
    "\"ausrichtung\":\"mitte\",\"anzahlzeichen\":\"4\"},"
    "\"5\":{\"schriftname\":\"DejaVu "
    "Sans\",\"schriftgroesse\":\"20\",\"farbe\":\"#7CFC9A\",\"fett\":\"true\","
    "\"ausrichtung\":\"rechts\",\"anzahlzeichen\":\"9\"},"
    "\"6\":{\"schriftname\":\"DejaVu "
    "Sans\",\"schriftgroesse\":\"16\",\"farbe\":\"#C0C0C0\",\"fett\":\"false\","
    "\"ausrichtung\":\"rechts\",\"anzahlzeichen\":\"3\"}}\r\n"
    "mitUeberschrift=ja\r\n"
    "UeberschriftFormat={\"1\":{\"schriftname\":\"DejaVu "
    "Sans\",\"schriftgroesse\":\"16\",\"farbe\":\"#FF7A1A\","
    "\"fett\":\"true\",\"text\":\"Nr.\"},\"2\":{\"schriftname\":\"DejaVu Sans\",\"schriftgroesse\":\"16\","
    "\"farbe\":\"#FF7A1A\",\"fett\":\"true\",\"text\":\"Name\"}}\r\n"
    "mitStartNrInfo=ja\r\n"
    "SNRInfoFelder=Startnr,Name,Verein,\"AK \"&[AK]\r\n"
    "SNRInfoFelderFormat={\"1\":{\"schriftname\":\"DejaVu "
    "Sans\",\"schriftgroesse\":\"40\",\"farbe\":\"#FFD24A\","
    "\"fett\":\"true\"},\"2\":{\"schriftname\":\"DejaVu "
    "Sans\",\"schriftgroesse\":\"16\",\"farbe\":\"#FFFFFF\","
    "\"fett\":\"true\"}}\r\n";

// Both pictures are scaled into this box before they are compared, so their sizes match whatever
// the screen size.
const QSize kPreviewBox(520, 293);

// Share of pixels whose colours differ by more than a little in any channel.
double differingShare(const QImage& a, const QImage& b)
{
    // Pictures of different sizes count as wholly different.
    if (a.size() != b.size())
        return 1.0;
    // Converting both to RGB32 lets every pixel be read as one QRgb whatever the source format,
    // and it drops alpha from the comparison.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // A difference of up to 24 in every channel is taken as equal, which allows for small
            // shifts from smoothing and scaling; for example red 100 against 120 counts as equal,
            // 100 against 130 as differing.
            if (std::abs(qRed(p[col]) - qRed(q[col])) > 24 ||
                std::abs(qGreen(p[col]) - qGreen(q[col])) > 24 ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > 24)
                ++differing;
        }
    }
    // The share lies between 0 and 1; in the 520 by 293 box, 0.002 is about 305 pixels.
    return double(differing) / double(x.width() * x.height());
}

// Collects general errors into errors during each test and copies the demo logo into the settings
// folder, so the display has a logo with transparency to draw.
class PreviewTest : public SettingsFileFixture
{
protected:
    void SetUp() override
    {
        SettingsFileFixture::SetUp();
        // The previous sink is kept, so TearDown can put it back before the base fixture is torn
        // down.
        m_previousGeneral = setGeneralErrorSink([this](const QString& m) { errors.append(m); });
        // The demo event's logo, with transparency, behind the lines.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZB_TEST_DATA_DIR "/../../assets/demo/logo.png"),
                                path(QStringLiteral("logo.png"))));
    }
    void TearDown() override
    {
        setGeneralErrorSink(m_previousGeneral);
        SettingsFileFixture::TearDown();
    }

    std::unique_ptr<Tf_root> openWindow()
    {
        auto window = std::make_unique<Tf_root>();
        window->ti_startTimer();
        return window;
    }

    // `blank` covers live texts of the status band (clock, address), which are no part of the look.
    QImage previewPicture(Tf_root& window, const QList<QRect>& blank = {})
    {
        // Renders from the setting texts as they are shown in the tool right now, not from the
        // file, and picks the info window or the display, matching what the preview shows.
        PreviewRenderer& renderer = window.livePreview->renderer();
        const QHash<QString, QString> values = settingValues(window.settingTexts());
        const QImage full = window.livePreview->showsInfoWindow() ? renderer.renderInfoWindow(values)
                                                                  : renderer.renderDisplay(values);
        // Areas are blanked before scaling, so the rectangles apply in full-size pixels.
        return scaledForPreview(blanked(full, blank), kPreviewBox);
    }

    static QImage blanked(QImage picture, const QList<QRect>& areas)
    {
        // The picture is taken by value, so the painter draws on a copy and the caller's image
        // stays unchanged.
        QPainter painter(&picture);
        for (const QRect& area : areas)
            painter.fillRect(area, Qt::black);
        return picture;
    }

private:
    GeneralErrorSink m_previousGeneral;
};

} // namespace

TEST_F(PreviewTest, MatchesTheDisplayAfterSavingAtThePreviewsScale)
{
    writeIni(kEventSettings);
    auto tool = openWindow();
    // The operator's edits: a column's colour, size and alignment, and a heading text.
    tool->mt_spalten->setValue(2, Field::farbe, QStringLiteral("#FF4040"));
    // Changes the size of column 2 to 22 through the panel's own handler.
    tool->cb_fontgroesseChange(2, 22);
    tool->mt_spalten->setValue(0, Field::ausrichtung, QStringLiteral("links"));
    tool->mt_ueberschrift->setValue(1, Field::text, QStringLiteral("Teilnehmer"));
    const QImage previewFull =
        tool->livePreview->renderer().renderDisplay(settingValues(tool->settingTexts()));
    // The renderer's sample lines are saved, so the real display can later be given exactly the
    // same rows.
    const QList<QStringList> lines = tool->livePreview->renderer().sampleLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0][1], "Maximilian Schneider-Hohenberg");

    // Saving must succeed, since the display reads its settings from the written file.
    tool->b_endeClick();
    ASSERT_TRUE(tool->saved());
    Tf_anz display;
    // The display's own start timer is stopped and started by hand, after the logo folder and the
    // translator are set, so it starts from this setup.
    display.ti_start->stop();
    display.setAttribute(Qt::WA_DontShowOnScreen);
    display.setLogoFolder(path(QString()));
    display.setOfflineTranslator([](const QString& text) { return text; });
    display.ti_startTimer();
    // The display takes the size of the screen the renderer drew for, so both full pictures have
    // the same size.
    display.resize(tool->livePreview->renderer().screenSize());
    for (const QStringList& line : lines)
        display.InsertRow(line);
    QImage shown(display.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shown);
    display.render(&painter);
    painter.end();
    // No error may arise while saving, loading or drawing the display.
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The long name and club are cut where the display cuts them.
    EXPECT_TRUE(display.anz->document()->toPlainText().contains(QStringLiteral("...")));
    // The status texts change from moment to moment, so they are blanked in both pictures.
    const QList<QRect> statusTexts{display.l_status->geometry(), display.l_anzeige->geometry()};
    const QImage preview = scaledForPreview(blanked(previewFull, statusTexts), kPreviewBox);
    const QImage displayed = scaledForPreview(blanked(shown, statusTexts), kPreviewBox);
    ASSERT_EQ(preview.size(), displayed.size());
    // Fewer than 0.2 percent of pixels may differ between preview and display.
    EXPECT_LT(differingShare(preview, displayed), 0.002);
    // And the comparison sees a real difference: another column colour is not the same picture.
    tool->mt_spalten->setValue(2, Field::farbe, QStringLiteral("#00FF00"));
    // The same threshold must report a difference once a column colour changes, so the comparison
    // above is shown to be able to fail.
    EXPECT_GT(differingShare(previewPicture(*tool, statusTexts), displayed), 0.002);
}

TEST_F(PreviewTest, EveryKindOfEditChangesThePreview)
{
    writeIni(kEventSettings);
    auto w = openWindow();
    nextColor = QColor(0x20, 0xC0, 0x20);
    struct Case
    {
        const char* name;
        std::function<void(Tf_root&)> edit;
    };
    const QList<Case> cases{
        {"font", [](Tf_root& t) { t.cb_fontnameChange(1, QStringLiteral("DejaVu Serif")); }},
        {"size", [](Tf_root& t) { t.cb_fontgroesseChange(1, 14); }},
        {"bold", [](Tf_root& t) { t.dbcg_spalten->panel(2)->fettCheck()->click(); }},
        {"alignment",
         [](Tf_root& t) { t.mt_spalten->setValue(1, Field::ausrichtung, QStringLiteral("rechts")); }},
        {"colour typed",
         [](Tf_root& t) {
             QLineEdit* edit = t.dbcg_spalten->panel(1)->farbeEdit();
             edit->selectAll();
             edit->insert(QStringLiteral("#FF0000"));
         }},
        {"colour picked",
         [](Tf_root& t) { t.e_spalten_farbeClick(t.mt_spalten, 0, t.dbcg_spalten->panel(0)->farbeEdit()); }},
        {"expected width", [](Tf_root& t) { t.mt_spalten->setValue(2, Field::anzahlzeichen, 30); }},
        {"number of lines", [](Tf_root& t) { t.e_anzahlzeilen->setText(QStringLiteral("5")); }},
        {"heading text",
         [](Tf_root& t) { t.mt_ueberschrift->setValue(0, Field::text, QStringLiteral("Bib")); }},
        {"heading off", [](Tf_root& t) { t.cb_mitueberschrift->setChecked(false); }},
        {"field list", [](Tf_root& t) { t.e_InfoZeile->setText(QStringLiteral("Startnr,Name,Zeit")); }},
        {"transparency", [](Tf_root& t) { t.tb_trans->setValue(255); }},
        {"background", [](Tf_root& t) { t.e_hintergrund->setText(QStringLiteral("#400000")); }},
        {"second-line band", [](Tf_root& t) { t.e_zweitezeile->setText(QStringLiteral("#806000")); }},
    };
    // Cases run in turn on one window, so each edit starts from the state the earlier ones left;
    // each is compared with the picture taken just before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->livePreview->refresh();
        const QImage before = w->previewPanel->picture();
        // Refreshing first clears the pending state, so the check after the edit shows that this
        // edit itself started an update.
        ASSERT_FALSE(w->livePreview->pending());
        c.edit(*w);
        EXPECT_TRUE(w->livePreview->pending()) << "the edit did not reach the preview";
        const QImage after = previewPicture(*w);
        // A single differing pixel is enough here, since only a change is required, not its size.
        EXPECT_GT(differingShare(scaledForPreview(before, kPreviewBox), after), 0.0);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PreviewTest, InfoPageShowsTheInfoWindowWithASampleParticipant)
{
    writeIni(kEventSettings);
    auto w = openWindow();
    const QImage display = previewPicture(*w);
    // Switching to this tab makes the preview show the info window, and the switch alone starts an
    // update.
    w->P_Einstellungen->setCurrentWidget(w->LMDTabSheet4);
    EXPECT_TRUE(w->livePreview->pending());
    ASSERT_TRUE(w->livePreview->showsInfoWindow());
    const QImage info = previewPicture(*w);
    // A width under twice the height tells the info window from the wide display.
    EXPECT_LT(info.width(), info.height() * 2); // the info window, not the wide display
    EXPECT_NE(info.size(), display.size());

    // An edit of the info fields must also reach the preview while this page is shown.
    w->mt_snrInfo->setValue(0, Field::farbe, QStringLiteral("#00FFFF"));
    EXPECT_TRUE(w->livePreview->pending());
    EXPECT_GT(differingShare(info, previewPicture(*w)), 0.0);
}

TEST_F(PreviewTest, NeverWritesTheSettingsFile)
{
    auto fresh = openWindow();
    fresh->e_hintergrund->setText(QStringLiteral("#123456"));
    fresh->livePreview->refresh();
    // With no settings file at the start, editing and refreshing still must not create one.
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
    fresh.reset();

    writeIni(kEventSettings);
    const QByteArray before = iniBytes();
    auto w = openWindow();
    w->e_hintergrund->setText(QStringLiteral("#654321"));
    w->mt_spalten->setValue(0, Field::farbe, QStringLiteral("#00FF00"));
    w->livePreview->refresh();
    w->P_Einstellungen->setCurrentWidget(w->LMDTabSheet4);
    w->livePreview->refresh();
    // Edits, refreshes and a tab switch leave the file's bytes exactly as they were written.
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(PreviewTest, AProblemOfTheDisplayIsShownNotRaised)
{
    writeIni(kEventSettings);
    QFile logo(path(QStringLiteral("logo.png")));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Text in place of an image makes the logo unreadable.
    logo.write("kein Bild");
    logo.close();
    auto w = openWindow();
    w->livePreview->refresh();
    ASSERT_EQ(w->livePreview->renderer().problems().size(), 1);
    EXPECT_TRUE(w->livePreview->renderer().problems()[0].contains(QStringLiteral("logo.png")));
    EXPECT_EQ(w->livePreview->renderer().sampleLines().size(), 4); // the lines are still drawn
    // Exactly one error is expected, from the settings page itself; the preview lists the problem
    // but raises nothing.
    EXPECT_EQ(errors.size(), 1); // only the page's own message about the logo, none from the preview
}

TEST(SampleValues, ItemsGiveBelievableValues)
{
    struct Case
    {
        QString item;
        std::optional<QString> value;
    };
    // The cases show that "BIB" gives the same value as "Startnr", leading blanks and brackets are
    // accepted, quoted text joined with & or && is put together, a written backslash-n stays as
    // two characters, and an unknown item or an unclosed bracket gives nullopt.
    const QList<Case> cases{
        {"Startnr", "1047"},
        {"BIB", "1047"},
        {" Verein", "LG Schwarzwald-Baar Triathlon"},
        {"[Zeit]", "1:23:45.6"},
        {"Vorname&\" \"&Nachname", "Maximilian Schneider-Hohenberg"},
        {"\"Team \"&&[Verein]", "Team LG Schwarzwald-Baar Triathlon"},
        {"\"AK \"&[AK]&\"\\n\"&Nation", "AK M35\\nGER"},
        {"\"nur Text\"", "nur Text"},
        {"Punkte", std::nullopt},
        {"[Vorname", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SampleValues::valueOf(c.item, 0), c.value) << c.item.toStdString();

    // An item without a sample value takes the text given for it, "xxx" here, while an empty text
    // stands for having none; the rows vary, and row 4 repeats row 0.
    const QList<QStringList> lines = SampleValues::lines(
        {QStringLiteral("Startnr"), QStringLiteral("Punkte")}, {QString(), QStringLiteral("xxx")}, 5);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], QStringList({"312", "xxx"}));
    EXPECT_EQ(lines[4], lines[0]);
}
