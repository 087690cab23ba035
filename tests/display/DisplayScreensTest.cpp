// The display on a chosen screen and on high-density screens. Runs on whatever screens the
// platform offers: ctest starts it offscreen with a configured pair of screens side by side, and
// the one-screen cases also under Xvfb; the density cases start this program again with other
// screens.
#include "ElidingLabel.h"
#include "GeneralError.h"
#include "RowList.h"
#include "TTransparentRichEdit.h"
#include "Tf_anz.h"
#include "Tf_text.h"

#include <Options.h>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList kLayoutSettings{
    QStringLiteral("VollBild=ja"),
    QStringLiteral("AnzahlZeilen=20"),
    QStringLiteral("mitUeberschrift=ja"),
    QStringLiteral("mitStartNrInfo=ja"),
    QStringLiteral("InfoZeile=StartNr,Name,Verein"),
    QStringLiteral(
        R"(InfoZeileFormat={"1":{"schriftname":"DejaVu Sans","schriftgroesse":"40","farbe":"#FFFFFF","fett":"true","ausrichtung":"rechts","anzahlzeichen":"4"})"
        R"("2":{"schriftname":"DejaVu Sans","schriftgroesse":"40","farbe":"#FFFF00","fett":"false","ausrichtung":"links","anzahlzeichen":"20"})"
        R"("3":{"schriftname":"DejaVu Serif","schriftgroesse":"30","farbe":"#00FFFF","fett":"false","ausrichtung":"links","anzahlzeichen":"15"}})"),
    QStringLiteral(
        R"(UeberschriftFormat={"1":{"text":"Nr","schriftname":"DejaVu Sans","schriftgroesse":"20","farbe":"#FFFFFF","fett":"true"})"
        R"("2":{"text":"Name","schriftname":"DejaVu Sans","schriftgroesse":"20","farbe":"#FFFFFF","fett":"true"}})")};

// A display started up from settings written for it, with no timing application.
class ScreenDisplay
{
public:
    // With the info window's set-up run at once, or left to its own timer.
    explicit ScreenDisplay(const QStringList& settings, bool startInfoNow = true)
    {
        const QString path = m_dir.filePath(QStringLiteral("Zielblick.ini"));
        setSettingsFilePath(path);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("[Optionen]\r\n");
            for (const QString& line : settings)
                file.write(line.toUtf8() + "\r\n");
        }
        file.close();
        m_previousSink = setGeneralErrorSink([this](const QString& m) { errors.append(m); });
        window = std::make_unique<Tf_anz>();
        window->ti_start->stop();
        window->setLogoFolder(m_dir.path());
        window->setOfflineTranslator([](const QString& text) { return text; });
        window->ti_startTimer();
        if (startInfoNow) {
            window->infoWindow().ti_start->stop();
            window->infoWindow().ti_startTimer();
        }
    }
    ~ScreenDisplay() { setGeneralErrorSink(m_previousSink); }

    QStringList errors;
    std::unique_ptr<Tf_anz> window;

private:
    QTemporaryDir m_dir;
    GeneralErrorSink m_previousSink;
};

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What must come out the same on every density, in logical pixels.
QString layoutMeasures()
{
    ScreenDisplay display(kLayoutSettings);
    Tf_anz& w = *display.window;
    QStringList tabs;
    for (const QTextOption::Tab& tab : w.rows().tabStops())
        tabs.append(QString::number(tab.position, 'f', 1));
    return QStringLiteral("window %1; list %2; heading %3; status %4; fitted %5; tabs %6; info %7; errors %8")
        .arg(rectText(w.geometry()), rectText(w.anz->geometry()), rectText(w.anz_ueberschrift->geometry()),
             rectText(w.l_status->geometry()))
        .arg(w.fittedSize())
        .arg(tabs.join(u' '), rectText(w.infoWindow().geometry()), display.errors.join(u'|'));
}

QString screensConfig(QTemporaryDir& dir, QSize pixels)
{
    const QString path = dir.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(
            QStringLiteral(R"({"screens":[{"name":"S1","x":0,"y":0,"width":%1,"height":%2,"logicalDpi":96,)"
                           R"("logicalBaseDpi":96}]})")
                .arg(pixels.width())
                .arg(pixels.height())
                .toUtf8());
    return path;
}

struct DensityCase
{
    const char* name;
    QSize pixels;
    const char* scaleVariable; // how the screen gets scaled, empty for not at all
    const char* scale;
};

void PrintTo(const DensityCase& c, std::ostream* out)
{
    *out << c.name;
}

QString measureIn(const DensityCase& c)
{
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
        env.remove(QString::fromUtf8(variable));
    if (*c.scaleVariable)
        env.insert(QString::fromUtf8(c.scaleVariable), QString::fromUtf8(c.scale));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + screensConfig(dir, c.pixels));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure")});
    if (!child.waitForFinished(60000))
        return QStringLiteral("no answer");
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

class HighDensity : public testing::TestWithParam<DensityCase>
{
};

TEST_P(HighDensity, LaysOutAsOnTheFullHdScreen)
{
    static const QString reference = measureIn({"FullHd", {1920, 1080}, "", ""});
    ASSERT_TRUE(reference.startsWith(QStringLiteral("window 0,0 1920x1080;"))) << reference.toStdString();
    EXPECT_EQ(measureIn(GetParam()).toStdString(), reference.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HighDensity,
    testing::Values(DensityCase{"Uhd4kScaledByTheDesktop", {3840, 2160}, "QT_SCREEN_SCALE_FACTORS", "2"},
                    DensityCase{"ScaleFactor1_5", {2880, 1620}, "QT_SCALE_FACTOR", "1.5"},
                    DensityCase{"ScaleFactor2", {3840, 2160}, "QT_SCALE_FACTOR", "2"}),
    [](const testing::TestParamInfo<DensityCase>& info) { return std::string(info.param.name); });

// ---- two screens side by side: the first 1920 x 1080, the second 1280 x 1024

class TwoScreens : public testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 2)
            GTEST_SKIP() << "needs two screens (ctest runs this offscreen with two_screens.json)";
        second = QGuiApplication::screens().at(1);
        ASSERT_NE(second->geometry(), QGuiApplication::primaryScreen()->geometry());
    }
    QScreen* second = nullptr;
};

TEST_F(TwoScreens, SecondScreenGetsTheDisplayLaidOutForItsSize)
{
    ScreenDisplay onFirst(kLayoutSettings + QStringList{QStringLiteral("Bildschirm=1")});
    ScreenDisplay display(kLayoutSettings + QStringList{QStringLiteral("Bildschirm=2")});
    Tf_anz& w = *display.window;
    EXPECT_TRUE(display.errors.isEmpty()) << display.errors.join(u' ').toStdString();
    EXPECT_EQ(w.screen(), second);
    EXPECT_EQ(w.geometry(), second->geometry());
    EXPECT_EQ(w.anz->width(), second->geometry().width());
    EXPECT_LT(w.anz->height(), second->geometry().height());
    // Laid out for this screen: fewer pixels give a smaller fitted size than on the first screen.
    EXPECT_LT(w.fittedSize(), onFirst.window->fittedSize());
    EXPECT_GT(w.fittedSize(), 0);
    // The info window stands in the top right corner of the same screen.
    const QRect info = w.infoWindow().geometry();
    EXPECT_EQ(info.right(), second->geometry().right());
    EXPECT_EQ(info.top(), second->geometry().top());
    EXPECT_FALSE(w.m_debug->toPlainText().contains(QStringLiteral("nicht angeschlossen")));
}

// On any number of screens: one more than connected falls back, and the status line says so, also
// after the info window has reported its own start.
TEST(ChosenScreen, MissingScreenFallsBackToThePrimaryAndSaysSo)
{
    const int missing = int(QGuiApplication::screens().size()) + 1;
    const QString expected =
        QStringLiteral("Bildschirm %1 ist nicht angeschlossen, die Anzeige nutzt den Hauptbildschirm")
            .arg(missing);
    for (const bool withInfo : {false, true}) {
        ScreenDisplay display({QStringLiteral("VollBild=ja"), QStringLiteral("Bildschirm=%1").arg(missing),
                               QStringLiteral("mitStartNrInfo=%1").arg(withInfo ? "ja" : "nein")},
                              false);
        Tf_anz& w = *display.window;
        EXPECT_EQ(w.geometry(), QGuiApplication::primaryScreen()->geometry());
        EXPECT_EQ(w.screen(), QGuiApplication::primaryScreen());
        if (withInfo)
            QTRY_VERIFY(w.m_debug->toPlainText().contains(QStringLiteral("StartnummernInfo gestartet")));
        QTRY_VERIFY2(w.l_status->text().endsWith(expected), qPrintable(w.l_status->text()));
        EXPECT_EQ(w.m_debug->toPlainText().count(expected), 1);
    }
}

TEST(ChosenScreen, EmptyOrZeroIsThePrimaryScreen)
{
    for (const QString& value : {QStringLiteral("Bildschirm="), QStringLiteral("Bildschirm=0")}) {
        ScreenDisplay display({QStringLiteral("VollBild=ja"), value}, false);
        EXPECT_EQ(display.window->geometry(), QGuiApplication::primaryScreen()->geometry())
            << value.toStdString();
        EXPECT_TRUE(display.window->l_status->text().endsWith(QStringLiteral("... Anzeige gestartet")));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The platform comes from the caller: Xvfb, or offscreen with configured screens.
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--measure"))) {
        std::printf("%s\n", qUtf8Printable(layoutMeasures()));
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
