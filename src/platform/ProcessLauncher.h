#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class Clock;

// A program that keeps running beside the app, with a pipe to its standard input and one from its standard
// output. Its standard error goes to the app's. GUI thread; not to be deleted from inside its own signals
// (deleteLater there).
class PipedProcess : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~PipedProcess() override = default;

    // Bytes to the program's input; nothing once the input is closed or the program ended.
    virtual void write(const QByteArray &bytes) = 0;
    // The process id while the program runs; 0 otherwise.
    virtual qint64 processId() const = 0;

Q_SIGNALS:
    // Bytes the program wrote to its output, in order and in pieces of any size.
    void received(const QByteArray &bytes);
    // The program ended, crashed or could not start. Emitted once.
    void ended();
};

// Starts programs with an argument list (never a shell string). Dropping a running program's object closes
// its input: the program is expected to end by itself, and is stopped when it has not after a short grace.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // The program started (or starting); a program that cannot start reports ended() from the event loop.
    virtual std::unique_ptr<PipedProcess> launch(const QString &program, const QStringList &arguments) = 0;
};

// The real launcher. It keeps the programs whose objects were dropped until they end; when it goes itself it
// waits for those still running for one grace, then stops them.
class SystemProcessLauncher : public ProcessLauncher
{
public:
    static constexpr std::chrono::milliseconds grace{3000};

    explicit SystemProcessLauncher(Clock &clock);
    ~SystemProcessLauncher() override;

    std::unique_ptr<PipedProcess> launch(const QString &program, const QStringList &arguments) override;

private:
    Clock &m_clock;
    std::unique_ptr<QObject> m_leaving; // parent of the dropped programs that still run
};
