/*
 * Drives the whole display window, Tf_anz, through start-up from a settings file written into a
 * temporary folder. It covers the defaults, the bottom band layout and fitted font size, how
 * settings are read, the logo and faint logo, rows and their timers, trigger events, key commands
 * and a missing configuration tool. The fixture collects general errors into a list instead of the
 * normal sink. A test first calls writeSettings and then startUp, which runs the start-up handler
 * itself so it completes before the checks. The tests call timer handlers directly rather than
 * waiting on the timers.
 */
#include "ElidingLabel.h"
#include "FontFitting.h"
#include "GeneralError.h"
#include "LayoutArithmetic.h"
#include "PictureBox.h"
#include "StatusSquare.h"
#include "TTransparentRichEdit.h"
#include "TempSettingsFile.h"
#include "Tf_anz.h"
#include "Tf_logo.h"
#include "Tf_text.h"

#include <Options.h>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A display window started up from a settings file written for the test, with a language step
// that leaves names unchanged and no link to a timing application.
class DisplayWindowTest : public ::testing::Test
{
protected:
    // setGeneralErrorSink returns the sink it replaces. TearDown puts that sink back, so the
    // collecting lambda never outlives this fixture.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousSink = setGeneralErrorSink([this](const QString& m) { errors.append(m); });
    }
    // The previous sink is restored even when a test fails part way.
    void TearDown() override { setGeneralErrorSink(previousSink); }

    // This must come before startUp, because the window reads its settings while starting.
    // WriteOnly truncates, so each call replaces the whole file. The file closes at the end of the
    // scope, so the text is flushed before startUp reads it.
    void writeSettings(const QStringList& lines)
    {
        QFile file(dir.filePath(QStringLiteral("Zielblick.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Optionen]\r\n");
        for (const QString& line : lines)
            file.write(line.toUtf8() + "\r\n");
    }

    // ti_start is stopped so the timer does not run the start-up a second time. The logo folder
    // points at the test folder, and names pass through untranslated.
    std::unique_ptr<Tf_anz> startUp()
    {
        auto window = std::make_unique<Tf_anz>();
        window->ti_start->stop();
        window->setLogoFolder(dir.folder());
        window->setOfflineTranslator([](const QString& text) { return text; });
        window->ti_startTimer();
        return window;
    }

    // The first block holds the newest row, since each InsertRow puts its line at the top.
    static QString topLine(Tf_anz& w) { return w.anz->document()->firstBlock().text(); }

    TempSettingsFile dir;
    QStringList errors;
    GeneralErrorSink previousSink;
};

// The widths 3 and 5 in anzahlzeichen are why the Alt+T test line reads "xxx" and "xxxxx".
const QString kTwoColumns = QStringLiteral(
    R"(InfoZeileFormat={"1":{"schriftname":"DejaVu Sans","schriftgroesse":"40","farbe":"#FFFFFF","fett":"true","ausrichtung":"rechts","anzahlzeichen":"3"})"
    R"("2":{"schriftname":"DejaVu Sans","schriftgroesse":"40","farbe":"#FFFF00","fett":"false","ausrichtung":"links","anzahlzeichen":"5"}})");
} // namespace

TEST_F(DisplayWindowTest, DefaultsWithoutSettingsFile)
{
    auto w = startUp();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->logoWindow().isVisible());
    EXPECT_TRUE(w->hasBorder());
    // VollBild is off by default, yet the window still covers the primary screen; only the border
    // differs.
    EXPECT_EQ(w->size(), QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_EQ(w->AnzahlZeilen, 12);
    EXPECT_EQ(w->rows().lineLimit(), 12);
    EXPECT_EQ(w->TimeoutLogo, 120);
    EXPECT_EQ(w->ti_logo->interval(), 120000);
    EXPECT_EQ(w->TimeoutleereZeile, 0);
    EXPECT_FALSE(w->mitUeberschrift);
    EXPECT_FALSE(w->anz_ueberschrift->isVisible());
    EXPECT_FALSE(w->mitStartNrInfo);
    EXPECT_EQ(w->erstesEF, -1);
    EXPECT_EQ(w->letztesEF, -1);
    EXPECT_EQ(w->displayBackground(), QColor(Qt::black));
    EXPECT_EQ(w->InfoZeileFelder, QStringLiteral("InsertResult,StartNr"));
    EXPECT_EQ(w->FelderListe, (QStringList{"InsertResult", "StartNr"}));
    EXPECT_EQ(w->AnzahlSpalten, 1);
    EXPECT_EQ(w->TestWerte, QStringList{QStringLiteral("Fehler")});
    EXPECT_EQ(w->GrundSchrift, QStringLiteral("Myriad Pro"));
    EXPECT_TRUE(w->anz->isVisible());
    EXPECT_FALSE(w->img_logo->isVisible());
    EXPECT_EQ(w->s_cvstatus->color(), QColor(Qt::white));
    EXPECT_TRUE(w->l_status->text().endsWith(QStringLiteral("  ... Anzeige gestartet")));
    EXPECT_TRUE(w->l_anzeige->text().startsWith(QLatin1Char('(')));
    EXPECT_EQ(w->anz->document()->toPlainText(), QString());
    const QString log = w->m_debug->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("-> starte Anzeige ...")));
    EXPECT_TRUE(log.contains(QStringLiteral("-> StartNrInFeld Übersetzung->\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("-> zum Feld StartNr (1) gibt es keine Angaben!")));
}

TEST_F(DisplayWindowTest, LayoutOfTheBandAndTheFittedSize)
{
    auto w = startUp();
    const QRect screen(QPoint(0, 0), w->size());
    // The bottom band is 43 px high, the same value as bottomBandHeight(19, 25, 13) in the rules
    // test. The log overlays the row list exactly.
    EXPECT_EQ(w->anz->geometry(), QRect(0, 0, screen.width(), screen.height() - 43));
    EXPECT_EQ(w->m_debug->geometry(), w->anz->geometry());
    EXPECT_EQ(w->l_status->y(), screen.height() - 43 + 3);
    EXPECT_EQ(w->s_cvstatus->y(), screen.height() - 43);
    // From the right edge inward: the version ends 3 px from the edge, the logo sits 10 px left of
    // it, and the status ends 5 px left of the logo.
    EXPECT_EQ(w->anz_version->x() + w->anz_version->width(), screen.width() - 3);
    EXPECT_EQ(w->logo->x() + w->logo->width(), w->anz_version->x() - 10);
    EXPECT_EQ(w->l_status->x() + w->l_status->width(), w->logo->x() - 5);
    // nix is placed beyond the right edge, out of sight.
    EXPECT_GT(w->nix->x(), screen.width());

    // The twelve lines fit at the fitted size and not at one point more.
    const int fitted = w->fittedSize();
    // Sample lines are refilled at each size before measuring. The size fits at the fitted value
    // and fails one point above, which shows the fitted size is the largest that fits.
    for (int points : {fitted, fitted + 1}) {
        w->rows().setFittedSize(points);
        w->rows().FillSampleLines();
        const bool fits = MeasureTextHeight(*w->anz).height() <= w->anz->height();
        EXPECT_EQ(fits, points == fitted) << points;
    }
}

TEST_F(DisplayWindowTest, SettingsChangeRowsTimeoutsAndBorder)
{
    struct Case
    {
        QStringList settings;
        int rows;
        int logoTimeout;
        bool border;
    };
    // 20 rows x 5 s gives 100, which replaces 60, while 0 stays 0. 300 rows keep their low byte,
    // 44, and "zwölf" falls back to 12. VollBild accepts "JA" and "wAhR" in any case, but not
    // "yes". A single row is raised to 2.
    const Case cases[] = {
        {{"TimeoutleereZeile=5", "AnzahlZeilen=20", "TimeoutLogo=60"}, 20, 100, true},
        {{"TimeoutleereZeile=5", "AnzahlZeilen=20", "TimeoutLogo=0"}, 20, 0, true},
        {{"AnzahlZeilen=300", "VollBild=JA"}, 44, 120, false},
        {{"AnzahlZeilen=zwölf", "VollBild=wAhR"}, 12, 120, false},
        {{"AnzahlZeilen=1", "VollBild=yes"}, 2, 120, true},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        auto w = startUp();
        EXPECT_EQ(w->AnzahlZeilen, c.rows) << c.settings.join(' ').toStdString();
        EXPECT_EQ(w->TimeoutLogo, c.logoTimeout);
        EXPECT_EQ(w->hasBorder(), c.border);
        EXPECT_TRUE(errors.isEmpty());
        // Only the one-row case ends at 2 rows, so only it checks the log for the too-small
        // message.
        if (c.rows == 2) {
            EXPECT_TRUE(w->m_debug->toPlainText().contains(QStringLiteral("-> AnzahlZeilen 1 ist zu klein")));
        }
    }
}

TEST_F(DisplayWindowTest, LogoPictureAndFaintLogo)
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("logo.png"))));
    // Opacity 128 of 255 blends the blue picture about half and half over the red background.
    writeSettings({"TransparenzLogo=128", "HintergrundFarbe=#FF0000"});
    auto w = startUp();
    EXPECT_TRUE(w->img_logo->isVisible());
    EXPECT_FALSE(w->anz->isVisible());
    ASSERT_TRUE(w->img_logo_trans->hasPicture());
    const QColor blended = w->img_logo_trans->image().pixelColor(5, 5);
    EXPECT_NEAR(blended.red(), 127, 2); // half red background, half blue picture
    EXPECT_NEAR(blended.blue(), 128, 2);

    // The first line brings the rows to the front over the faint logo.
    w->InsertRow({QStringLiteral("1")});
    EXPECT_FALSE(w->img_logo->isVisible());
    EXPECT_TRUE(w->img_logo_trans->isVisible());
    EXPECT_TRUE(w->anz->isVisible());
    // The faint logo's box paints the background around the picture itself.
    const QImage painted = w->img_logo_trans->grab().toImage();
    const QPoint middle = w->img_logo_trans->rect().center();
    EXPECT_EQ(painted.pixelColor(middle).rgb(), blended.rgb());
    EXPECT_EQ(painted.pixelColor(middle.x(), 0).rgb(), QColor(255, 0, 0).rgb()); // margin above
    EXPECT_TRUE(w->img_logo_trans->testAttribute(Qt::WA_OpaquePaintEvent));

    // The logo time-out brings the logo back; the rows stay for the next line.
    w->ti_logoTimer();
    EXPECT_TRUE(w->img_logo->isVisible());
    EXPECT_FALSE(w->anz->isVisible());
    w->InsertRow({QStringLiteral("2")});
    EXPECT_EQ(w->anz->document()->blockCount(), 2);

    // A broken picture ends the start-up with a message; the main window stays hidden.
    QFile broken(dir.filePath(QStringLiteral("logo.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    auto failed = startUp();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(failed->isVisible());
    EXPECT_TRUE(failed->logoWindow().isVisible());
}

TEST_F(DisplayWindowTest, InsertRowTimersAndSecondLineFlag)
{
    writeSettings({"TimeoutleereZeile=5", "TimeoutLogo=60", "AnzahlZeilen=3", "ZweiteZeileFarbe=#0000FF",
                   "InfoZeile=StartNr,Name", kTwoColumns});
    auto w = startUp();
    EXPECT_EQ(w->ti_leerezeile->interval(), 5000);
    // 3 rows x 5 s gives 15 s, which replaces the configured 60 s.
    EXPECT_EQ(w->ti_logo->interval(), 15000);
    w->InsertRow({QStringLiteral("1"), QStringLiteral("Anna")});
    EXPECT_TRUE(w->ti_logo->isActive());
    EXPECT_TRUE(w->ti_leerezeile->isActive());
    EXPECT_TRUE(w->rows().secondLine());
    EXPECT_EQ(topLine(*w), QStringLiteral("\t1\tAnna\t"));
    w->InsertRow({QStringLiteral("2"), QStringLiteral("Ben")});
    // After the second row, the top line's first fragment has ZweiteZeileFarbe as its background.
    const QTextCharFormat band = w->anz->document()->firstBlock().begin().fragment().charFormat();
    EXPECT_EQ(band.background().color(), QColor(0, 0, 255));
    // The empty-line handler puts an empty top line in and clears the second-line flag.
    w->ti_leerezeileTimer();
    EXPECT_FALSE(w->rows().secondLine());
    EXPECT_EQ(topLine(*w), QString());
    w->InsertRow({QStringLiteral("3"), QStringLiteral("Cleo")});
    w->InsertRow({QStringLiteral("4"), QStringLiteral("Dora")});
    // With three rows, the empty line takes a place of its own, so of the named rows only 4 and 3
    // remain.
    EXPECT_EQ(w->anz->document()->toPlainText(),
              QStringLiteral("\t4\tDora\t\n\t3\tCleo\t\n\n")); // the empty line counts
}

TEST_F(DisplayWindowTest, TriggerTextsAndTheirErrors)
{
    // Only results from 2 to 3 are shown. "4" is out of range and "x" is no number, so three
    // events produce one line. The &amp; entity in the name comes out as &.
    writeSettings({"InfoZeile=StartNr,Name", "erstesEF=2", "letztesEF=3", kTwoColumns});
    auto w = startUp();
    const auto trigger = [&](const QString& text) { w->ZielblickTrigger(&w->CVApp, TCVTriggerEvent(text)); };
    const auto eventText = [](const QString& result, const QString& nr, const QString& name) {
        return QStringLiteral(
                   "<Value expr=\"InsertResult\">%1</Value>\r\n<Value expr=\"StartNr\">%2</Value>\r\n"
                   "<Value expr=\"Name\">%3</Value>")
            .arg(result, nr, name);
    };
    trigger(eventText(QStringLiteral("2"), QStringLiteral("17"), QStringLiteral("M&amp;M")));
    EXPECT_EQ(topLine(*w), QStringLiteral("\t17\tM&M\t"));
    trigger(eventText(QStringLiteral("4"), QStringLiteral("18"), QStringLiteral("Out")));
    trigger(eventText(QStringLiteral("x"), QStringLiteral("19"), QStringLiteral("NaN")));
    EXPECT_EQ(w->anz->document()->blockCount(), 1);
    EXPECT_EQ(w->triggerLinesWritten(), 1);
    EXPECT_EQ(w->triggerEventsReceived(), 3);

    // Text without Value elements writes no line and puts the error in the status. The status is
    // longer than stamp plus message, so more text follows the message.
    trigger(QStringLiteral("no value here"));
    EXPECT_TRUE(w->l_status->text().contains(QStringLiteral("  Fehler bei der Triggerverarbeitung!!! ")));
    EXPECT_GT(w->l_status->text().size(),
              QStringLiteral("00:00:00.000  Fehler bei der Triggerverarbeitung!!! ").size());
    EXPECT_EQ(w->anz->document()->blockCount(), 1);
}

TEST_F(DisplayWindowTest, KeyCommandsNeedExactlyAlt)
{
    writeSettings({"InfoZeile=StartNr,Name", kTwoColumns});
    auto w = startUp();
    ASSERT_FALSE(w->m_debug->isVisible());
    // Alt with Shift, Alt with Ctrl, and a plain D all leave the log hidden; only exactly Alt
    // toggles it.
    QTest::keyClick(w.get(), Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(w.get(), Qt::Key_D, Qt::AltModifier | Qt::ControlModifier);
    QTest::keyClick(w.get(), Qt::Key_D);
    EXPECT_FALSE(w->m_debug->isVisible());
    QTest::keyClick(w.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(w->m_debug->isVisible());
    QTest::keyClick(w.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(w->m_debug->isVisible());
    // A double-click on the logo also shows the log.
    QTest::mouseDClick(w->logo, Qt::LeftButton);
    EXPECT_TRUE(w->m_debug->isVisible());

    QTest::keyClick(w.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(topLine(*w), QStringLiteral("\txxx\txxxxx\t"));

    // Digits do nothing without the info window.
    QTest::keyClick(w.get(), Qt::Key_7);
    EXPECT_FALSE(w->infoWindow().isVisible());
}

TEST_F(DisplayWindowTest, ConfigToolMissingStartsUpAgain)
{
    auto w = startUp();
    w->setConfigToolProgram(dir.filePath(QStringLiteral("no-such-tool")));
    // When the tool cannot be started, the window hides and ti_start runs again. Calling its
    // handler brings the window back.
    w->openConfigTool();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->ti_start->isActive());
    w->ti_startTimer();
    EXPECT_TRUE(w->isVisible());
}
