#pragma once

#include "ProcessRunner.h"

#include <QList>
#include <QStringList>

// A runner that runs nothing: it records each call and answers with a chosen exit code.
class RecordingProcessRunner : public ProcessRunner
{
public:
    int run(const QString &program, const QStringList &arguments) override
    {
        calls << (QStringList{program} + arguments);
        for (const QString &argument : arguments) {
            if (failing.contains(argument))
                return 1;
        }
        return exitCode;
    }

    // Each call as the program followed by its arguments.
    QList<QStringList> calls;
    int exitCode = 0;
    // A call with one of these among its arguments exits with 1 whatever exitCode says.
    QStringList failing;
};
