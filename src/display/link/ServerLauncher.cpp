/*
 * Starts the given program detached, with no shell, no arguments and all three standard streams on
 * the null device. Also names the default program file in the folder of the running executable.
 */
#include "ServerLauncher.h"

#include "CVError.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

void launchServerProgram(const QString& program)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        throw CVError(QStringLiteral("chronovis-sim konnte nicht gestartet werden (%1): %2")
                          .arg(QDir::toNativeSeparators(program), process.errorString()));
}

QString defaultServerProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("chronovis-sim"));
}
