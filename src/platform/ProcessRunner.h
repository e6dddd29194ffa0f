#pragma once

#include <QString>
#include <QStringList>

// Runs a program with an argument list (never a shell string) and waits for it to end. GUI thread; meant for
// short commands.
class ProcessRunner
{
public:
    virtual ~ProcessRunner() = default;

    // The exit code, or -1 when the program could not be started, crashed or did not end in time. Its output
    // is discarded.
    virtual int run(const QString &program, const QStringList &arguments) = 0;
};

// The real runner: a child process with its output sent to the null device, given a few seconds to end.
class SystemProcessRunner : public ProcessRunner
{
public:
    int run(const QString &program, const QStringList &arguments) override;
};
