/*
 * Starts, watches and ends the programs a test runs beside itself. A caller ties a process to the
 * test with endsWithTest before starting it, gets a display from startXServer, builds an
 * environment around that display with x11Session or appSession, and finishes with stop. runToEnd
 * does the tying, running and collecting of output in one call.
 */
#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

namespace ChildProcess {

void endsWithTest(QProcess &process)
{
    // The modifier runs in the child between fork and exec, so it must keep to calls that are
    // allowed there, as prctl is. The setting outlasts the exec. Linux sends the signal when the
    // thread that started the child ends.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // The child gets 5 s to end by itself and 2 s more after the kill, so a stuck one holds the
    // test up for about 7 s at most.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

QString appState(const QProcess &app, const QString &log, qsizetype lines)
{
    // A log that ends in a newline yields an empty last element, which counts as one of the lines.
    // With fewer lines than asked for, qMax starts at 0 and the whole log is shown.
    const QStringList all = log.split(QLatin1Char('\n'));
    return QStringLiteral("\n--- app ") +
           (app.state() == QProcess::Running ? QStringLiteral("running") : QStringLiteral("ended")) +
           QStringLiteral("\n--- log tail:\n") + all.mid(qMax(0, all.size() - lines)).join(QLatin1Char('\n'));
}

std::optional<QString> missingProgram(std::initializer_list<const char *> programs)
{
    for (const char *program : programs) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/setup.sh installs it)")
                .arg(QString::fromLatin1(program));
    }
    return std::nullopt;
}

std::optional<QString> startXServer(QProcess &xvfb, QSize size, QString &problem)
{
    // It writes its display number to its standard output once it accepts connections.
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
    const QDeadlineTimer deadline(15000);
    // Output may arrive without its newline, so the loop goes on until a full line is there. All
    // passes share the one 15 s deadline, and an Xvfb that exits early ends the loop at once.
    while (!xvfb.canReadLine() && xvfb.state() != QProcess::NotRunning && !deadline.hasExpired())
        xvfb.waitForReadyRead(int(deadline.remainingTime()));
    if (!xvfb.canReadLine()) {
        problem = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(xvfb.readAllStandardError());
        return std::nullopt;
    }
    return QStringLiteral(":") + QString::fromLatin1(xvfb.readLine().trimmed());
}

QProcessEnvironment x11Session(const QString &display)
{
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    session.insert(QStringLiteral("DISPLAY"), display);
    session.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Inherited values would steer the program to the desktop the test was started from instead of
    // the test's own display.
    for (const char *name : {"XAUTHORITY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        session.remove(QString::fromLatin1(name));
    return session;
}

QProcessEnvironment appSession(const QString &display, const QString &busAddress)
{
    QProcessEnvironment session = x11Session(display);
    session.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    session.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return session;
}

std::optional<QString> runToEnd(const QProcessEnvironment &session, const QString &program,
                                const QStringList &arguments, int waitMs)
{
    QProcess process;
    endsWithTest(process);
    process.setProcessEnvironment(session);
    process.start(program, arguments);
    // Failing to start also ends here. After a timeout the local QProcess is destroyed while still
    // running, which kills the child.
    if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace ChildProcess
