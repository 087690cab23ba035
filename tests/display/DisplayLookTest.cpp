#include "DisplayApplication.h"
#include "ElidingLabel.h"
#include "TempSettingsFile.h"
#include "Tf_anz.h"
#include "Tf_logo.h"
#include "Tf_text.h"

#include <Options.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

// What the operator reads on the display's windows: their captions, the bottom band, the info
// window's result area, and Qt's own texts.
namespace {

class DisplayLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setUpDisplayApplication();
        window.ti_start->stop();
        window.setLogoFolder(dir.folder());
        window.setOfflineTranslator([](const QString& text) { return text; });
    }

    TempSettingsFile dir;
    Tf_anz window;
};

} // namespace

TEST_F(DisplayLookTest, EachWindowHasExactlyItsOwnCaption)
{
    // Qt appends an application display name to every title shown; the display sets none, so
    // the display name is just whatever the application name is.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(name, QStringLiteral("Chronovis Detektion")); // the title message boxes carry

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Chronovis Detektion"));
    EXPECT_EQ(window.infoWindow().windowTitle(), QStringLiteral("CV Detektion StartNr Info"));
    EXPECT_EQ(window.logoWindow().windowTitle(), QStringLiteral("Vendrix"));
}

TEST_F(DisplayLookTest, BottomBandLabelsArePlainTahomaInTheirSizes)
{
    window.ti_startTimer();
    EXPECT_TRUE(window.font().bold()); // the window's own font stays bold
    const struct
    {
        QWidget* label;
        int points;
    } labels[] = {{window.l_status, 12}, {window.l_anzeige, 8}, {window.anz_version, 12}};
    for (const auto& [label, points] : labels) {
        SCOPED_TRACE(label->metaObject()->className());
        EXPECT_EQ(label->font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(label->font().pointSize(), points);
        EXPECT_FALSE(label->font().bold());
        EXPECT_FALSE(QFontInfo(label->font()).bold());
    }
}

TEST_F(DisplayLookTest, InfoResultAreaScalesWithTheWindow)
{
    window.ti_startTimer();
    Tf_text& info = window.infoWindow();
    info.ti_startTimer();
    const QRect screen = info.screen()->geometry();
    const qreal factor = qreal(screen.width() / 3) / 435;
    EXPECT_NEAR(info.re_anz->font().pointSizeF(), 16 * factor, 0.01);
    EXPECT_NEAR(info.e_startnr->font().pointSizeF(), 16 * factor, 0.01);
    // The "gibt es nicht" line is plain text in the area's own font.
    info.re_anz->setPlainText(QStringLiteral("999 gibt es nicht"));
    EXPECT_NEAR(info.re_anz->document()->defaultFont().pointSizeF(), 16 * factor, 0.01);
}

TEST_F(DisplayLookTest, QtsOwnButtonsSpeakGerman)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel | QMessageBox::Yes);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
}
