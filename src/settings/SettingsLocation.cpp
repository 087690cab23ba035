#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ZB_INSTALLED_BINDIR
#define ZB_INSTALLED_BINDIR "/usr/bin"
#endif

namespace {

const QString FileName = QStringLiteral("Zielblick.ini");

bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

SettingsLocation chooseSettingsLocation(const SettingsPlaces& places)
{
    const bool installed = sameFolder(places.programFolder, places.installedProgramFolder);
    const bool beside = places.programFolderWritable &&
                        (places.fileBesideExists || !installed || places.userConfigHome.isEmpty());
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
    places.installedProgramFolder = QStringLiteral(ZB_INSTALLED_BINDIR);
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
    return location.inUserFolder ? location.folder : QDir::currentPath();
}
