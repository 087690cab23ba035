// What the display does with secrets and with outside text: passwords never in the settings file
// in clear, the status line, the log, stderr or the stand-in's call record; the configuration tool
// only from the display's own folder and never through a shell.
#include "ElidingLabel.h"
#include "GeneralError.h"
#include "Options.h"
#include "PanelsStandIn.h"
#include "ProcessLauncher.h"
#include "ProtectedPassword.h"
#include "SettingsKeys.h"
#include "TempSettingsFile.h"
#include "Tf_anz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// Everything written to stderr while it lives goes to a file instead.
class StderrCapture
{
public:
    // Points file descriptor 2 at the file for as long as the object lives. If the file can't be
    // opened, stderr stays as it was and only the saved duplicate is kept.
    explicit StderrCapture(const QString& path)
    {
        // Flushing first keeps output that was buffered before the switch from landing in the
        // capture file.
        std::fflush(stderr);
        // The destructor puts this duplicate of the original descriptor back on 2.
        m_saved = ::dup(2);
        m_file = std::fopen(QFile::encodeName(path).constData(), "w");
        if (m_file)
            ::dup2(::fileno(m_file), 2);
    }
    ~StderrCapture()
    {
        // Flushed before restoring, so everything written during the capture reaches the file and
        // not the terminal.
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        if (m_file)
            std::fclose(m_file);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

private:
    int m_saved = -1;
    FILE* m_file = nullptr;
};

// Returns an empty array when the file can't be opened, so a missing file reads as one that
// contains nothing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SecurityReview, PasswordsAreShownNowhere)
{
    const QByteArray customerPassword = "Kd-Kennwort-93f1";
    const QByteArray eventPassword = "VA-geheim-5521";
    TempSettingsFile dir;
    ASSERT_TRUE(dir.isValid());
    // The password key goes to a folder of the test's own, never into the real home.
    const QByteArray previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("CHRONOVIS_SES_PASSWORD", customerPassword);
    PanelsStandIn standIn;
    QString error;
    const bool started = standIn.start(ZB_BIN_DIR, panelsDemoEventFile(), &error);
    qunsetenv("CHRONOVIS_SES_PASSWORD");
    ASSERT_TRUE(started) << error.toStdString();

    const QString ini = dir.path();
    WriteOption(Key::AnzahlZeilen, QStringLiteral("6"));
    WriteOptionYesNo(Key::CVHostSES, true);
    WriteOption(Key::CVKundennummer, QStringLiteral("4711"));
    WritePasswordOption(Key::CVKDPasswort, QString::fromUtf8(customerPassword));
    WritePasswordOption(Key::CVVAPasswort, QString::fromUtf8(eventPassword));
    // Read right after the password writes, so the check covers exactly what those writes stored.
    const QByteArray settings = readAll(ini);

    QStringList generalErrors;
    // General errors are collected here instead of being shown. The test expects none, and the
    // previous sink is put back afterwards.
    const GeneralErrorSink previous =
        setGeneralErrorSink([&](const QString& message) { generalErrors << message; });
    const QString errPath = dir.filePath(QStringLiteral("stderr.txt"));
    QString log;
    QString statusLine;
    {
        // Capture and display share this block. The display's output while linking goes to the
        // file, and leaving the block flushes and closes the file before errPath is read.
        const StderrCapture capture(errPath);
        Tf_anz display;
        display.setLogoFolder(dir.folder());
        display.ti_startTimer();
        const bool linked = QTest::qWaitFor(
            [&] { return display.m_debug->toPlainText().contains(QStringLiteral("Trigger angelegt")); },
            15000);
        // Log and status text are copied while the display still exists.
        log = display.m_debug->toPlainText();
        statusLine = display.l_status->text();
        EXPECT_TRUE(linked) << log.toStdString();
    }
    setGeneralErrorSink(previous);
    if (previousConfigHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfigHome);
    // Read only after the capture block has ended, so the file is complete.
    const QByteArray errorOutput = readAll(errPath);
    const QByteArray calls = QJsonDocument(standIn.call(QStringLiteral("Sim.Calls")).toArray()).toJson();

    EXPECT_TRUE(generalErrors.isEmpty()) << generalErrors.join('\n').toStdString();
    EXPECT_TRUE(calls.contains("Application.Login")) << "the online login was not used";
    // The marker line reaching stderr shows that the capture caught the display's output. If the
    // capture were empty, the secret checks on it would pass without meaning anything.
    EXPECT_TRUE(errorOutput.contains("Trigger angelegt")) << "stderr was not captured";
    for (const QByteArray& secret : {customerPassword, eventPassword}) {
        EXPECT_FALSE(settings.contains(secret)) << secret.constData();
        EXPECT_FALSE(log.toUtf8().contains(secret)) << secret.constData();
        EXPECT_FALSE(statusLine.toUtf8().contains(secret)) << secret.constData();
        EXPECT_FALSE(errorOutput.contains(secret)) << secret.constData();
        EXPECT_FALSE(calls.contains(secret)) << secret.constData();
    }
}

TEST(SecurityReview, ConfigToolComesOnlyFromTheDisplaysFolder)
{
    // A tool of the same name in the working folder and on the search path is never the one run.
    TempSettingsFile dir;
    ASSERT_TRUE(dir.isValid());
    // An executable script with the tool's name goes into a temporary folder. That folder then
    // becomes both the working folder and the whole search path.
    QFile decoy(dir.filePath(QStringLiteral("ZielblickConfig")));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("#!/bin/sh\nexit 0\n");
    decoy.close();
    decoy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString previousFolder = QDir::currentPath();
    const QByteArray previousPath = qgetenv("PATH");
    ASSERT_TRUE(QDir::setCurrent(dir.folder()));
    qputenv("PATH", QFile::encodeName(dir.folder()));

    // A lookup through the working folder or PATH would find the script. Only a lookup in the
    // application's own folder gives the expected path.
    const QString program = Tf_anz().configToolProgram();

    // Working folder and PATH are put back before the check, so a failing expectation leaves
    // neither changed.
    QDir::setCurrent(previousFolder);
    qputenv("PATH", previousPath);
    EXPECT_EQ(program,
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ZielblickConfig")));
}

// The program is started by its full path. The pwned files can only appear if a shell interpreted
// the name or the parameters.
TEST(SecurityReview, ProgramsStartWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A name and parameters that a shell would take as further commands.
    const QString program = dir.filePath(QStringLiteral("tool;touch pwned-name"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its working folder, then one line per argument, to args.txt in that
    // working folder.
    script.write("#!/bin/sh\npwd > args.txt\nfor a in \"$@\"; do echo \"$a\" >> args.txt; done\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Parameters are split at spaces, and double quotes group "zwei drei" into one. The characters
    // ";", "$(" and ")" pass through as plain text, as the expected lines below show.
    ASSERT_TRUE(StartProcessAndWait(
        program, QStringLiteral("eins \"zwei drei\" ;touch pwned-arg $(touch pwned-sub)"), 1));

    // Splitting at newlines gives the folder line plus six argument lines. args.txt exists in the
    // temporary folder only if the program ran with that folder as its working folder.
    const QList<QByteArray> lines = readAll(dir.filePath(QStringLiteral("args.txt"))).split('\n');
    ASSERT_GE(lines.size(), 7);
    // Comparing canonical paths keeps the check true when the temporary folder is reached through
    // a symbolic link.
    EXPECT_EQ(QDir(QString::fromLocal8Bit(lines[0])).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(lines.mid(1, 6),
              (QList<QByteArray>{"eins", "zwei drei", ";touch", "pwned-arg", "$(touch", "pwned-sub)"}));
    for (const char* name : {"pwned-name", "pwned-arg", "pwned-sub"})
        EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(name)))) << name;
}

} // namespace
