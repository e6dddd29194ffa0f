#pragma once

#include "ProcessLauncher.h"

#include <QList>
#include <QPointer>

// A program that runs nothing: it keeps what it is given, and the test plays its output and its end.
class RecordingPipedProcess : public PipedProcess
{
    Q_OBJECT

public:
    // What the program was given goes to lastInputs when its object is dropped, where there is such a list.
    explicit RecordingPipedProcess(QList<QByteArray> *lastInputs = nullptr)
        : m_lastInputs(lastInputs)
    {}
    ~RecordingPipedProcess() override
    {
        if (m_lastInputs)
            m_lastInputs->append(input);
    }

    void write(const QByteArray &bytes) override
    {
        if (!hasEnded)
            input.append(bytes);
    }
    qint64 processId() const override { return hasEnded ? 0 : 4242; }

    // The program writes these bytes.
    void output(const QByteArray &bytes) { Q_EMIT received(bytes); }
    // The program ends (exits or crashes).
    void end()
    {
        hasEnded = true;
        Q_EMIT ended();
    }

    QByteArray input;
    bool hasEnded = false;

private:
    QList<QByteArray> *m_lastInputs;
};

// Records every launch; a dropped program's object is gone, which is how a test sees it was let go.
class RecordingProcessLauncher : public ProcessLauncher
{
public:
    std::unique_ptr<PipedProcess> launch(const QString &program, const QStringList &arguments) override
    {
        calls << (QStringList{program} + arguments);
        auto process = std::make_unique<RecordingPipedProcess>(&droppedInputs);
        launched << process.get();
        return process;
    }

    // The last program launched while its object lives.
    RecordingPipedProcess *last() const { return launched.isEmpty() ? nullptr : launched.last().data(); }

    QList<QStringList> calls;
    QList<QPointer<RecordingPipedProcess>> launched;
    // What each program had been given when its object was dropped, in the order they were dropped.
    QList<QByteArray> droppedInputs;
};
