#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// SIGTERM (the session ending, a service manager stopping us) and SIGINT (Ctrl+C in a terminal) as a Qt signal on
// the event loop of the thread that made this object, so the application can quit the ordinary way and run its last
// saves instead of dying with unsaved changes. The handler does nothing but write the signal's number into a pipe.
// One instance at a time; the signals' earlier dispositions come back when it is destroyed, and as soon as a request
// has been delivered, so that a second signal still ends a quit that hangs.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // False when the pipe could not be made or another instance holds the signals: they keep their usual effect.
    bool isInstalled() const { return m_installed; }

Q_SIGNALS:
    // number: SIGTERM or SIGINT.
    void terminationRequested(int number);

private:
    void deliver();
    void restore();

    struct Saved;
    std::unique_ptr<Saved> m_saved;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_installed = false;
};
