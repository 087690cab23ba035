/*
 * Answers -h/--help and -v/--version by printing to stdout and returning exit code 0, or returns
 * nullopt so the program starts normally. Only the help text builds a QCoreApplication, because it
 * needs the settings and logo paths.
 */
#include "ProgramInfo.h"

#include "Options.h"
#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

#ifndef ZB_VERSION
// Used when the build does not define ZB_VERSION.
#define ZB_VERSION "unbekannt"
#endif

namespace {

bool isOneOf(const char* argument, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (std::strcmp(argument, name) == 0)
            return true;
    return false;
}

} // namespace

QString zielblickVersion()
{
    return QStringLiteral(ZB_VERSION);
}

std::optional<int> answerInfoOptions(int argc, char** argv, const ProgramText& program)
{
    bool help = false;
    bool version = false;
    // Scans every argument from index 1, so the flags may appear in any order. When both are
    // given, the version wins.
    for (int i = 1; i < argc; ++i) {
        help = help || isOneOf(argv[i], {"-h", "--help"});
        version = version || isOneOf(argv[i], {"-v", "--version"});
    }
    if (!help && !version)
        return std::nullopt;

    if (version) {
        std::printf("%s %s\n", program.name, qUtf8Printable(zielblickVersion()));
        return 0;
    }
    // The program's folder decides where the settings are, so the application object is needed.
    const QCoreApplication probe(argc, argv);
    // The paths are shown with native separators; the logo path is logoFolder() joined with
    // "logo.png".
    std::printf(
        "Aufruf: %s [--help] [--version]\n\n%s\n\n"
        "Einstellungen: %s\n"
        "Logo:          %s\n\n"
        "  -h, --help     zeigt diese Hilfe\n"
        "  -v, --version  zeigt die Version\n",
        program.name, program.purpose, qUtf8Printable(QDir::toNativeSeparators(settingsFilePath())),
        qUtf8Printable(QDir::toNativeSeparators(QDir(logoFolder()).filePath(QStringLiteral("logo.png")))));
    return 0;
}
