/*
 * Runs a command to its end; a failed start, a timeout, a crash or a nonzero exit code gives
 * false.
 */
#include "X11Tools.h"

#include <QProcess>

bool runX11Tool(const QString &program, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.start(program, arguments);
    const bool ok =
        process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput();
    return ok;
}
