/*
 * Decides where "Zielblick.ini" lives. It gathers facts about the running program into
 * SettingsPlaces and passes them to the pure chooseSettingsLocation, which can also be called with
 * made-up places. logoFolder follows the same decision.
 */
#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ZB_INSTALLED_BINDIR
// Used when the build does not define ZB_INSTALLED_BINDIR.
#define ZB_INSTALLED_BINDIR "/usr/bin"
#endif

namespace {

const QString FileName = QStringLiteral("Zielblick.ini");

bool isSystemProgramFolder(const QString& folder)
{
    // cleanPath on both sides makes "/usr/bin/" and "/usr//bin" match "/usr/bin".
    const QString clean = QDir::cleanPath(folder);
    for (const char* system : {"/usr/bin", "/usr/local/bin", ZB_INSTALLED_BINDIR})
        if (clean == QDir::cleanPath(QString::fromUtf8(system)))
            return true;
    return false;
}

} // namespace

SettingsLocation chooseSettingsLocation(const SettingsPlaces& places)
{
    // Without a user folder there is nowhere else to go.
    const bool beside = places.programFolderWritable &&
                        (places.fileBesideExists || !places.installed || places.userConfigHome.isEmpty());
    if (beside) {
        const QString folder = QDir::cleanPath(places.programFolder);
        return {QDir(folder).filePath(FileName), folder, false};
    }
    const QString folder = QDir::cleanPath(places.userConfigHome + QStringLiteral("/Zielblick"));
    return {QDir(folder).filePath(FileName), folder, true};
}

SettingsPlaces currentSettingsPlaces()
{
    SettingsPlaces places;
    places.programFolder = QCoreApplication::applicationDirPath();
    places.installed = isSystemProgramFolder(places.programFolder);
    places.programFolderWritable = QFileInfo(places.programFolder).isWritable();
    places.fileBesideExists = QFileInfo::exists(QDir(places.programFolder).filePath(FileName));
    places.userConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return places;
}

SettingsLocation currentSettingsLocation()
{
    return chooseSettingsLocation(currentSettingsPlaces());
}

QString logoFolder()
{
    const SettingsLocation location = currentSettingsLocation();
    // Settings beside the programs mean the logo is read from the working folder, not from the
    // program folder.
    return location.inUserFolder ? location.folder : QDir::currentPath();
}
