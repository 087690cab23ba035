#include "DisplayApplication.h"
#include "GeneralError.h"
#include "Options.h"
#include "PanelsStandIn.h"
#include "RowList.h"
#include "TempSettingsFile.h"
#include "Tf_anz.h"
#include "Tf_logo.h"
#include "Tf_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// The unattended display must come back after every way the configuration tool or a side window
// can end, and end only when its own window is closed. Each run happens inside the application's
// event loop, as in the program, so that an unwanted end of the program shows as a loop that
// stopped before the run was over.
namespace {

const char kSettings[] = "[Optionen]\r\n"
                         "VollBild=nein\r\n"
                         "AnzahlZeilen=8\r\n"
                         "TimeoutLogo=0\r\n"
                         "InfoZeile=Startnr\r\n"
                         "mitStartNrInfo=ja\r\n"
                         "SNRInfoFelder=Startnr\r\n";

enum class Tool { Exits, Crashes, Missing };

struct LifetimeRun
{
    const char* name;
    Tool tool;
    bool digitFirst;      // the info window shows when Alt+E is pressed
    bool logoWindowFirst; // the logo window is closed while the main window is still hidden
    friend void PrintTo(const LifetimeRun& run, std::ostream* os) { *os << run.name; }
};

class ProgramLifetimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_standIn.start(ZB_BIN_DIR, panelsDemoEventFile(), &error)) << error.toStdString();
        ASSERT_TRUE(m_dir.isValid());
        writeFile("Zielblick.ini", kSettings);
        m_previousSink = setGeneralErrorSink([this](const QString& message) { m_errors << message; });
    }
    void TearDown() override { setGeneralErrorSink(m_previousSink); }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file.fileName();
    }

    QString toolProgram(Tool tool)
    {
        switch (tool) {
        case Tool::Exits:
            return writeFile("tool-exits", "#!/bin/sh\nexit 0\n");
        case Tool::Crashes:
            return writeFile("tool-crashes", "#!/bin/sh\nkill -SEGV $$\n");
        case Tool::Missing:
            break;
        }
        return m_dir.filePath("no-such-tool");
    }

    // Runs `steps` inside the event loop. True when the loop was still running afterwards.
    // The timers are local, so that nothing of one run is left pending for the next.
    static bool runInEventLoop(const std::function<void()>& steps)
    {
        bool stillRunning = false;
        QTimer failsafe;
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        QTimer finish;
        finish.setSingleShot(true);
        QObject::connect(&finish, &QTimer::timeout, [&] {
            stillRunning = true;
            QCoreApplication::exit(0);
        });
        QTimer begin;
        begin.setSingleShot(true);
        QObject::connect(&begin, &QTimer::timeout, [&] {
            steps();
            QTest::qWait(100); // whatever end was asked for is reached meanwhile
            finish.start(0);
        });
        failsafe.start(60000);
        begin.start(0);
        EXPECT_NE(QCoreApplication::exec(), 7) << "the event loop hung";
        return stillRunning;
    }

    bool writesLines(Tf_anz& display)
    {
        const int before = display.rows().lineCount();
        m_standIn.call("Sim.Inject", {7, 2});
        return QTest::qWaitFor([&] { return display.rows().lineCount() > before; });
    }

    PanelsStandIn m_standIn;
    TempSettingsFile m_dir;
    GeneralErrorSink m_previousSink;
    QStringList m_errors;
};

class ProgramLifetimeRuns : public ProgramLifetimeTest, public ::testing::WithParamInterface<LifetimeRun>
{
};

TEST_P(ProgramLifetimeRuns, DisplayComesBackAfterTheConfigurationTool)
{
    const LifetimeRun run = GetParam();
    Tf_anz display;
    endWithMainWindowOnly(display);
    display.setLogoFolder(m_dir.folder());
    display.setConfigToolProgram(toolProgram(run.tool));
    bool cameBack = false;
    bool wroteLine = false;

    const bool stillRunning = runInEventLoop([&] {
        if (run.logoWindowFirst) {
            display.ti_start->stop();
            display.logoWindow().show();
            display.logoWindow().close();
            display.ti_start->start();
        }
        if (!QTest::qWaitFor([&] { return display.isVisible(); }, 20000))
            return;
        if (!QTest::qWaitFor([&] { return !display.infoWindow().ti_start->isActive(); }))
            return;
        if (run.digitFirst) {
            QTest::keyClick(&display, Qt::Key_7);
            if (!display.infoWindow().isVisible())
                return;
            display.activateWindow();
        }
        QTest::keyClick(&display, Qt::Key_E, Qt::AltModifier);
        if (!QTest::qWaitFor([&] { return !display.isVisible(); }))
            return;
        cameBack = QTest::qWaitFor([&] { return display.isVisible(); }, 20000);
        wroteLine = cameBack && writesLines(display);
    });

    EXPECT_TRUE(stillRunning) << "the program ended";
    EXPECT_TRUE(cameBack);
    EXPECT_TRUE(wroteLine);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramLifetimeRuns,
    ::testing::Values(LifetimeRun{"InfoWindowOpenToolEnds", Tool::Exits, true, false},
                      LifetimeRun{"InfoWindowOpenToolCrashes", Tool::Crashes, true, false},
                      LifetimeRun{"InfoWindowOpenToolMissing", Tool::Missing, true, false},
                      LifetimeRun{"ToolEnds", Tool::Exits, false, false},
                      LifetimeRun{"LogoWindowClosedDuringStartUp", Tool::Exits, false, true}),
    [](const ::testing::TestParamInfo<LifetimeRun>& info) { return std::string(info.param.name); });

TEST_F(ProgramLifetimeTest, ClosingTheMainWindowEndsTheProgram)
{
    Tf_anz display;
    endWithMainWindowOnly(display);
    display.setLogoFolder(m_dir.folder());
    bool wasUp = false;
    const bool stillRunning = runInEventLoop([&] {
        wasUp = QTest::qWaitFor([&] { return display.isVisible(); }, 20000);
        QTest::keyClick(&display, Qt::Key_7); // the info window shows, and closes with the display
        display.close();
    });
    EXPECT_TRUE(wasUp);
    EXPECT_FALSE(stillRunning);
    EXPECT_FALSE(display.infoWindow().isVisible());
}

} // namespace
