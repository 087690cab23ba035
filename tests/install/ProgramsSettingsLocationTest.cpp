// Where the real programs take their settings from: each case copies the display and the tool into
// a folder of its own and asks both (--help names the file both of their readers use).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// One row of the table. fileBeside puts a settings file next to the programs, and folderWritable
// leaves their folder writable. xdgSet sets XDG_CONFIG_HOME. expectBeside says whether the path
// next to the programs is the expected answer.
struct ProgramCase
{
    const char* name;
    bool fileBeside;
    bool folderWritable;
    bool xdgSet;
    bool expectBeside;
};

// GoogleTest prints a failing case through this, by its name instead of its bytes.
void PrintTo(const ProgramCase& c, std::ostream* out)
{
    *out << c.name;
}

// Runs the program with --help in the given environment and returns the rest of its
// "Einstellungen:" line; mid(14) skips exactly those 14 characters. A timeout, a non-zero exit or
// a missing line returns a message naming the program instead. That message never equals a path,
// so the comparison fails and shows it.
QString settingsLine(const QString& program, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {QStringLiteral("--help")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("no answer from ") + program;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Einstellungen:")))
            return line.mid(14).trimmed();
    return QStringLiteral("no settings line from ") + program;
}

class ProgramsAgree : public testing::TestWithParam<ProgramCase>
{
};

TEST_P(ProgramsAgree, OnTheSettingsFile)
{
    const ProgramCase& c = GetParam();
    QTemporaryDir work;
    const QString programs = work.filePath(QStringLiteral("programs"));
    const QString home = work.filePath(QStringLiteral("home"));
    const QString xdg = work.filePath(QStringLiteral("xdg"));
    ASSERT_TRUE(QDir().mkpath(programs) && QDir().mkpath(home) && QDir().mkpath(xdg));
    // Copies are used so the programs' folder is a temporary one, whose contents and write
    // permission the case controls.
    for (const char* name : {"Zielblick", "ZielblickConfig"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZB_BIN_DIR "/") + QString::fromUtf8(name),
                                QDir(programs).filePath(QString::fromUtf8(name))));
    if (c.fileBeside) {
        QFile file(QDir(programs).filePath(QStringLiteral("Zielblick.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file only has to exist next to the programs; its content is not checked.
        file.write("[Optionen]\r\nAnzahlZeilen=9\r\n");
    }
    if (!c.folderWritable) {
        QFile::setPermissions(programs, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // If the folder is still writable after its write permission was removed, this user
        // ignores permissions. Write permission is given back so the temporary folder can be
        // removed, and the case is skipped.
        if (access(QFile::encodeName(programs).constData(), W_OK) == 0) {
            QFile::setPermissions(programs,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "this user can write any folder (root); the rule itself is table-tested";
        }
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME points into the temporary folder, so the fallback path is known in advance and the real
    // home is never touched.
    env.insert(QStringLiteral("HOME"), home);
    if (c.xdgSet)
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), xdg);
    else
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));

    const QString display = settingsLine(QDir(programs).filePath(QStringLiteral("Zielblick")), env);
    const QString tool = settingsLine(QDir(programs).filePath(QStringLiteral("ZielblickConfig")), env);
    // Restored right after both runs, so the temporary folder can be deleted even when an
    // expectation fails.
    QFile::setPermissions(programs, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A writable folder expects the path next to the programs, whether or not a file exists there.
    // A read-only folder expects the XDG folder when it is set, else .config under HOME, even when
    // a file lies next to the programs.
    const QString expected = c.expectBeside ? QDir(programs).filePath(QStringLiteral("Zielblick.ini"))
                             : c.xdgSet     ? xdg + QStringLiteral("/Zielblick/Zielblick.ini")
                                            : home + QStringLiteral("/.config/Zielblick/Zielblick.ini");
    // Both programs have to report the same path.
    EXPECT_EQ(display.toStdString(), expected.toStdString());
    EXPECT_EQ(tool.toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramsAgree,
                         testing::Values(ProgramCase{"FileBeside", true, true, true, true},
                                         ProgramCase{"NoFileWritableFolder", false, true, false, true},
                                         ProgramCase{"ReadOnlyFolderXdgSet", true, false, true, false},
                                         ProgramCase{"ReadOnlyFolderXdgUnset", false, false, false, false}),
                         [](const testing::TestParamInfo<ProgramCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
