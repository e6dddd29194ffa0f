#pragma once

#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

class QProcess;

namespace ChildProcess {

// The child ends with the test, even when the test itself crashes: a stray X server or application would outlive
// the run and keep the test runner waiting on its output. Call before starting it.
void endsWithTest(QProcess &process);
// Asks the child to end and waits for it; kills it when it does not.
void stop(QProcess &process);
// For a failing check's message: whether the application still runs, and the last lines of its log.
QString appState(const QProcess &app, const QString &log, qsizetype lines = 20);

// Why a test cannot run without these programs: the first one not on the path, named with where it comes from.
std::optional<QString> missingProgram(std::initializer_list<const char *> programs);
// An X server of the test's own at this size: the display (":N") once it accepts connections, or nothing, with
// what it said in `problem`. Call endsWithTest on the process first.
std::optional<QString> startXServer(QProcess &xvfb, QSize size, QString &problem);
// The test's environment (with its temporary home's XDG folders) for a program on that X display.
QProcessEnvironment x11Session(const QString &display);
// The same for the application itself: on that display and the test's own session bus, drawing in software.
QProcessEnvironment appSession(const QString &display, const QString &busAddress);
// A program run to its end in that environment: its output, trimmed, or nothing when it did not start, end within
// waitMs or end with success.
std::optional<QString> runToEnd(const QProcessEnvironment &session, const QString &program,
                                const QStringList &arguments, int waitMs);

} // namespace ChildProcess
