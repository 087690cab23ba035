/*
 * Checks chooseSettingsLocation, which picks one settings file from a SettingsPlaces description,
 * and currentSettingsPlaces, which fills that description from the running program and
 * environment. A program not marked installed keeps its file beside itself when that folder is
 * writable, and otherwise uses Zielblick/Zielblick.ini under the configuration folder. An
 * installed program uses its own folder only when the folder is writable and the file already
 * exists there.
 */
#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct LocationCase
{
    const char* name;
    // The cases fill the places in this order: program folder, installed, program folder writable,
    // file present beside the program, configuration folder.
    SettingsPlaces places;
    const char* expectedFile;
    bool expectedInUserFolder;
};

const QString Build = QStringLiteral("/home/op/zielblick/build/bin");
const QString Installed = QStringLiteral("/usr/bin");
const QString Config = QStringLiteral("/home/op/.config");

// Lets googletest print a failing case by its name instead of raw bytes.
void PrintTo(const LocationCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsLocationTable : public testing::TestWithParam<LocationCase>
{
};

TEST_P(SettingsLocationTable, ChoosesTheFileBothProgramsUse)
{
    const LocationCase& c = GetParam();
    const SettingsLocation location = chooseSettingsLocation(c.places);
    EXPECT_EQ(location.filePath, QString::fromUtf8(c.expectedFile));
    EXPECT_EQ(location.inUserFolder, c.expectedInUserFolder);
    // The reported folder must be the directory part of the chosen file path.
    EXPECT_EQ(location.folder, QFileInfo(location.filePath).path());
}

// In InstalledWritableWithFile the program folder has a trailing slash, and the expected path has
// no doubled separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocationTable,
    testing::Values(
        LocationCase{"FileBesideWritableFolder",
                     {Build, false, true, true, Config},
                     "/home/op/zielblick/build/bin/Zielblick.ini",
                     false},
        LocationCase{"NoFileWritableBuildFolder",
                     {Build, false, true, false, Config},
                     "/home/op/zielblick/build/bin/Zielblick.ini",
                     false},
        LocationCase{"FileBesideReadOnlyFolder",
                     {Build, false, false, true, Config},
                     "/home/op/.config/Zielblick/Zielblick.ini",
                     true},
        LocationCase{"NoFileReadOnlyFolder",
                     {Build, false, false, false, Config},
                     "/home/op/.config/Zielblick/Zielblick.ini",
                     true},
        LocationCase{"InstalledReadOnly",
                     {Installed, true, false, false, Config},
                     "/home/op/.config/Zielblick/Zielblick.ini",
                     true},
        // The administrator can write /usr/bin, yet an installed program keeps its settings per user.
        LocationCase{"InstalledWritableNoFile",
                     {Installed, true, true, false, Config},
                     "/home/op/.config/Zielblick/Zielblick.ini",
                     true},
        LocationCase{"InstalledWritableWithFile",
                     {Installed + "/", true, true, true, Config},
                     "/usr/bin/Zielblick.ini",
                     false},
        LocationCase{"XdgConfigHomeElsewhere",
                     {Installed, true, false, false, "/srv/cfg"},
                     "/srv/cfg/Zielblick/Zielblick.ini",
                     true}),
    [](const testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

// The real places: the configuration folder follows XDG_CONFIG_HOME, else HOME/.config.
class ConfigHomeEnvironment : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        m_oldHome = qgetenv("HOME");
        m_oldXdg = qgetenv("XDG_CONFIG_HOME");
        // Kept apart from the value so TearDown can unset the variable instead of setting it
        // empty.
        m_hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    }
    void TearDown() override
    {
        qputenv("HOME", m_oldHome);
        if (m_hadXdg)
            qputenv("XDG_CONFIG_HOME", m_oldXdg);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QByteArray m_oldHome;
    QByteArray m_oldXdg;
    bool m_hadXdg = false;
};

TEST_P(ConfigHomeEnvironment, UserFolderFollowsTheEnvironment)
{
    QTemporaryDir home;
    QTemporaryDir xdg;
    qputenv("HOME", QFile::encodeName(home.path()));
    if (GetParam())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg.path()));
    else
        qunsetenv("XDG_CONFIG_HOME");

    SettingsPlaces places = currentSettingsPlaces();
    EXPECT_EQ(places.programFolder, QCoreApplication::applicationDirPath());
    // Marking the program folder read-only forces the choice into the configuration folder,
    // whatever the test binary's own folder allows.
    places.programFolderWritable = false; // as if installed read-only
    // With XDG_CONFIG_HOME set, its path is the root; otherwise the root is HOME/.config.
    const QString expectedRoot = GetParam() ? xdg.path() : home.path() + QStringLiteral("/.config");
    EXPECT_EQ(chooseSettingsLocation(places).filePath,
              expectedRoot + QStringLiteral("/Zielblick/Zielblick.ini"));
}

INSTANTIATE_TEST_SUITE_P(XdgSetOrNot, ConfigHomeEnvironment, testing::Bool());

} // namespace
