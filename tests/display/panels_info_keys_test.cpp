/*
 * Tests the keyboard handling of the Tf_text start-number info window, with KeysOnlyHost as its
 * host. That host's language object throws CVError, so any key path that reaches the language
 * object fails the test. A digit passed to startNumberEntry opens the window with a fresh number.
 * Typed digits append up to six, Backspace removes the last one, x or / empties the number, and
 * other letters are ignored. Escape hides the window and empties the result text but keeps the
 * number.
 */
#include "CVError.h"
#include "StartNrInfoHost.h"
#include "TCVApplication.h"
#include "Tf_text.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Enough of the display window for keys that never reach the timing application.
class KeysOnlyHost : public StartNrInfoHost
{
public:
    void status(const QString& text, const QColor&) override { messages << text; }
    QString startNrInFeld() const override { return {}; }
    bool hasBorder() const override { return true; }
    QColor displayBackground() const override { return Qt::black; }
    // Throwing turns any use of the language object into an error in the test.
    clsLanguageWeb& languageObject() override { throw CVError("not in this test"); }
    TCVApplication& cvApp() override { return app; }

    QStringList messages;
    TCVApplication app;
};

class InfoWindowKeysTest : public ::testing::Test
{
protected:
    // Key clicks go to the window itself.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window, key, modifiers);
    }
    KeysOnlyHost host;
    Tf_text window{host};
};

TEST_F(InfoWindowKeysTest, CreatedHiddenWithTheHint)
{
    EXPECT_FALSE(window.isVisible());
    // The start timer already exists with its 100 ms interval but is not running yet.
    EXPECT_FALSE(window.ti_start->isActive());
    EXPECT_EQ(window.ti_start->interval(), 100);
    EXPECT_EQ(window.Label1->text(), "x oder / = leeren   ESC = schliessen");
    EXPECT_EQ(window.windowTitle(), "CV Detektion StartNr Info");
}

TEST_F(InfoWindowKeysTest, DigitFromTheDisplayStartsANewNumber)
{
    window.startNumberEntry(u'7');
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.e_startnr->text(), "7");
    // A keypad digit counts the same as a main-keyboard digit.
    type(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(window.e_startnr->text(), "74");
    // A further digit from the display replaces the number instead of appending to it.
    window.startNumberEntry(u'4');
    EXPECT_EQ(window.e_startnr->text(), "4");
}

TEST_F(InfoWindowKeysTest, TypingEditingAndEmptying)
{
    window.startNumberEntry(u'1');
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

TEST_F(InfoWindowKeysTest, EscClosesAndEmptiesTheResultButKeepsTheNumber)
{
    window.startNumberEntry(u'5');
    window.re_anz->setPlainText("Anna");
    type(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.re_anz->toPlainText().isEmpty());
    EXPECT_EQ(window.e_startnr->text(), "5");
}

} // namespace
