/*
 * Builds the automation socket path: inside the runtime folder when XDG_RUNTIME_DIR is non-empty,
 * else in the shared temp folder with a per-user suffix so different users get different paths.
 */
#include "AutomationSocketPath.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString userTag()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace

QString automationSocketPath()
{
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty())
        return QDir(runtimeDir).filePath(QStringLiteral("chronovis-automation"));
    return QDir::tempPath() + QStringLiteral("/chronovis-automation-") + userTag();
}
