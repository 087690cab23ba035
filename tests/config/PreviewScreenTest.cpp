// The preview takes the proportions of the screen the settings choose for the display. ctest
// runs it offscreen with two screens of different shapes side by side.
#include "LivePreview.h"
#include "PreviewRenderer.h"
#include "SettingTexts.h"
#include "SettingsFileFixture.h"
#include "Tf_root.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

namespace {

class PreviewScreenTest : public SettingsFileFixture
{
};

struct ScreenCase
{
    const char* stored;
    QSize pixels;
    bool missing;
};

TEST_F(PreviewScreenTest, DrawsAtTheSizeOfTheChosenScreen)
{
    ASSERT_GE(QGuiApplication::screens().size(), 2) << "ctest runs this offscreen with two_screens.json";
    const ScreenCase cases[] = {
        {"", QSize(1920, 1080), false},  // the primary screen
        {"2", QSize(1280, 1024), false}, // the second, narrower one
        {"5", QSize(1920, 1080), true},  // not connected: the display uses the primary one
    };
    for (const ScreenCase& c : cases) {
        writeIni(QByteArray("Bildschirm=") + c.stored + "\r\n");
        auto tool = std::make_unique<Tf_root>();
        tool->ti_startTimer();
        PreviewRenderer& renderer = tool->livePreview->renderer();
        const QHash<QString, QString> values = settingValues(tool->settingTexts());
        EXPECT_EQ(renderer.renderDisplay(values).size(), c.pixels) << c.stored;
        EXPECT_EQ(
            renderer.problems().join(' ').contains(QStringLiteral("Bildschirm 5 ist nicht angeschlossen")),
            c.missing)
            << c.stored;
    }
}

} // namespace
