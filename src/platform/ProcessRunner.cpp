/*
 * Blocks the caller for about 16 seconds at worst: 5 to start, 10 to run and 1 after a kill.
 */
#include "ProcessRunner.h"

#include <QProcess>

int SystemProcessRunner::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return -1;
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    // After a crash the exit code means nothing, so -1 stands in.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
