#pragma once

#include "ProcessRunner.h"

#include <QList>

// A runner that runs nothing: it records each call and answers with a chosen exit code.
class RecordingProcessRunner : public ProcessRunner
{
public:
    int run(const QString &program, const QStringList &arguments) override
    {
        calls << (QStringList{program} + arguments);
        return exitCode;
    }

    // Each call as the program followed by its arguments.
    QList<QStringList> calls;
    int exitCode = 0;
};
