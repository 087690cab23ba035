/*
 * Tests the start-number info window Tf_text without the display. OfflineHost takes the display's
 * place: it records status texts and colours, upper-cases field names instead of asking the timing
 * application, and lets a test choose a bordered or a borderless display. The window is built with
 * the fixture, and the settings with two info fields are written in SetUp, before any test calls
 * ti_startTimer. The tests cover editing the entry, closing the window, and the frame, opacity,
 * size and placement the window takes once started.
 */
#include "CVError.h"
#include "Options.h"
#include "StartNrInfoHost.h"
#include "TCVApplication.h"
#include "TempSettingsFile.h"
#include "Tf_text.h"

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The display window as far as the set-up and the keys need it; the timing application is not
// asked (field names come back in capitals).
class OfflineHost : public StartNrInfoHost
{
public:
    void status(const QString& text, const QColor& color) override
    {
        messages << text;
        colors << color;
    }
    QString startNrInFeld() const override { return {}; }
    bool hasBorder() const override { return border; }
    QColor displayBackground() const override { return QColor(0x0B, 0x16, 0x30); }
    // Any use of the language object ends the test with this error.
    clsLanguageWeb& languageObject() override { throw CVError("not in this test"); }
    TCVApplication& cvApp() override { return app; }
    // Upper-casing makes the translation visible: "Startnr,Name" becomes "STARTNR,NAME".
    QString translateFields(const QString& text) override { return text.toUpper(); }

    bool border = true;
    QStringList messages;
    QList<QColor> colors;
    TCVApplication app;
};

class InfoWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(dir.setBytes("[Optionen]\r\nSNRInfoFelder=Startnr,Name\r\n"));
    }
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window, key, modifiers);
    }
    // Declared before window, so dir and host are built before it and destroyed after it; window
    // holds host by reference.
    TempSettingsFile dir;
    OfflineHost host;
    Tf_text window{host};
};

TEST_F(InfoWindowTest, CreatedHiddenWithTheHint)
{
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.ti_start->isActive());
    // Not running until ti_startTimer; once running, it fires every 100 ms.
    EXPECT_EQ(window.ti_start->interval(), 100);
    EXPECT_EQ(window.Label1->text(), "x oder / = leeren   ESC = schliessen");
    EXPECT_EQ(window.windowTitle(), "CV Detektion StartNr Info");
}

TEST_F(InfoWindowTest, DigitFromTheDisplayStartsANewNumber)
{
    // A digit from the display shows the window and replaces the entry. Keypad digits append, and
    // a new startNumberEntry starts over with its own digit.
    window.startNumberEntry(u'7');
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.e_startnr->text(), "7");
    type(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(window.e_startnr->text(), "74");
    window.startNumberEntry(u'4');
    EXPECT_EQ(window.e_startnr->text(), "4");
}

TEST_F(InfoWindowTest, TypingEditingAndEmptying)
{
    window.startNumberEntry(u'1');
    // The seventh digit is dropped, a letter is ignored, and both x and / empty the entry.
    for (Qt::Key k : {Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7})
        type(k);
    EXPECT_EQ(window.e_startnr->text(), "123456");
    type(Qt::Key_Backspace);
    EXPECT_EQ(window.e_startnr->text(), "12345");
    type(Qt::Key_A);
    EXPECT_EQ(window.e_startnr->text(), "12345");
    type(Qt::Key_X);
    EXPECT_EQ(window.e_startnr->text(), "");
    type(Qt::Key_Backspace);
    EXPECT_EQ(window.e_startnr->text(), "");
    type(Qt::Key_9);
    type(Qt::Key_Slash);
    EXPECT_EQ(window.e_startnr->text(), "");
}

TEST_F(InfoWindowTest, EscClosesAndEmptiesTheResultButKeepsTheNumber)
{
    window.startNumberEntry(u'5');
    window.re_anz->setPlainText("Anna");
    type(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.re_anz->toPlainText().isEmpty());
    EXPECT_EQ(window.e_startnr->text(), "5");
}

TEST_F(InfoWindowTest, WindowedDisplayGivesAPlainFixedWindow)
{
    host.border = true;
    // With a border the window gets a frame, stays on top and is opaque. Start-up reports two
    // status texts, both in grey 192,192,192.
    window.ti_startTimer();
    EXPECT_FALSE(window.ti_start->isActive());
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    EXPECT_EQ(window.translatedFields(), "STARTNR,NAME");
    EXPECT_EQ(host.messages,
              (QStringList{"TextFelder Übersetzung->STARTNR,NAME", "... StartnummernInfo gestartet"}));
    for (const QColor& c : host.colors)
        EXPECT_EQ(c, QColor(192, 192, 192));
}

TEST_F(InfoWindowTest, FullScreenDisplayGivesABorderlessSeeThroughWindow)
{
    host.border = false;
    window.ti_startTimer();
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    // Without a border the opacity is 230 of 255, about 0.90, and the background takes the
    // display's colour.
    EXPECT_NEAR(window.windowOpacity(), 230.0 / 255.0, 0.01);
    EXPECT_EQ(window.palette().color(QPalette::Window), host.displayBackground());
}

TEST_F(InfoWindowTest, ScaledToAThirdOfTheScreenInTheTopRightCorner)
{
    window.ti_startTimer();
    const QRect screen = window.screen()->geometry();
    // Width is a third of the screen and height at least a third, with the window flush at the top
    // right: x = right + 1 - width. The logo sits 5 pixels below the result area and 10 pixels in
    // from the right edge.
    EXPECT_EQ(window.width(), screen.width() / 3);
    EXPECT_GE(window.height(), screen.height() / 3);
    EXPECT_EQ(window.pos(), QPoint(screen.right() + 1 - window.width(), screen.top()));
    EXPECT_EQ(window.re_anz->width(), window.width());
    EXPECT_EQ(window.logo->y(), window.re_anz->geometry().bottom() + 1 + 5);
    EXPECT_EQ(window.logo->geometry().right() + 1, window.width() - 10);
    EXPECT_LE(window.logo->geometry().bottom(), window.height());
}

} // namespace
