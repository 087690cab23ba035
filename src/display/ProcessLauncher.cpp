#include "ProcessLauncher.h"

#include <QFileInfo>
#include <QProcess>

bool StartProcessAndWait(const QString& program, const QString& parameters, int showMode)
{
    Q_UNUSED(showMode);
    QProcess process;
    process.setProgram(program);
    process.setArguments(QProcess::splitCommand(parameters));
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    // The tool's own output goes where ours goes, so no pipe can fill up while we wait.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    process.waitForFinished(-1);
    return true;
}
