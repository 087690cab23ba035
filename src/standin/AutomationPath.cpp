/*
 * Builds the per-user socket path; without a runtime directory the uid in the name keeps users
 * apart.
 */
#include "AutomationPath.h"

#include <QDir>
#include <unistd.h>

QString automationSocketPath()
{
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty())
        return QDir(runtimeDir).filePath(QStringLiteral("chronovis-automation"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("chronovis-automation-%1").arg(getuid()));
}
