#pragma once

#include <QString>

// Where both programs keep "Zielblick.ini" (and the display's "logo.png").
//
// The rule, the same for the display and the tool:
// 1. "Zielblick.ini" beside the programs, when the program folder can be written and either the
//    file is there or the folder is not a system program folder (/usr/bin, /usr/local/bin, the
//    folder the build installs to). A build folder or a
//    portable copy on a stick keeps its settings with it, as it always has.
// 2. Otherwise the user's configuration folder, "$XDG_CONFIG_HOME/Zielblick" (else
//    "~/.config/Zielblick"); "logo.png" is then taken from that folder too.

struct SettingsPlaces
{
    QString programFolder;
    bool installed = false; // in a system program folder, as a package puts it
    bool programFolderWritable = false;
    bool fileBesideExists = false;
    QString userConfigHome; // $XDG_CONFIG_HOME or ~/.config; empty when neither is known
};

struct SettingsLocation
{
    QString filePath;
    QString folder;
    bool inUserFolder = false;
};

SettingsLocation chooseSettingsLocation(const SettingsPlaces& places);

// The places of the running program: its folder, the environment, the file system.
SettingsPlaces currentSettingsPlaces();
SettingsLocation currentSettingsLocation();

// The folder "logo.png" is read from: the working folder with settings beside the programs
// (as always), the user's folder otherwise.
QString logoFolder();
