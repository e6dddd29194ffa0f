#pragma once

#include <QDateTime>
#include <QString>

class ProcessRunner;

// The systemd user service and timer that hold a lock when the application is not running: every 30 s the
// service starts the application unless a process of ours runs, and once the end has passed it disables and
// deletes both units. The end is the only value written into the guard script; the paths go to it as separate,
// quoted arguments.
class LockAgent
{
public:
    // unitFolder: the user's systemd unit folder; executable: the application's own program file; name: the
    // units' name without suffix.
    LockAgent(ProcessRunner &runner, QString unitFolder, QString executable, QString name = defaultName());

    static QString defaultName() { return QStringLiteral("app.torvanel.vellmora-quibra.lock"); }
    QString name() const { return m_name; }
    QString servicePath() const;
    QString timerPath() const;

    // Replaces any earlier agent with one for the end; false (logged) when it cannot run: the files could not be
    // written, or the user's service manager did not take them (none runs, or it refused). Then nothing of it is
    // left behind.
    bool install(const QDateTime &end);
    // Disables the agent and deletes its files; missing ones are no error. A failure of the service manager is
    // logged where there was an agent to take away.
    void remove();

    static QString serviceText(const QDateTime &end, const QString &name, const QString &executable,
                               const QString &servicePath, const QString &timerPath);
    static QString timerText();
    // The shell script the service runs, before systemd's quoting: $1 is our program, $2 and $3 the two unit files.
    static QString guardScript(const QDateTime &end, const QString &name);
    // One argument of a unit's command line: double-quoted, with systemd's specifiers (%), variables ($),
    // quotes, backslashes and control characters escaped.
    static QString quoted(const QString &argument);

private:
    // True when `systemctl --user` with the arguments succeeded; a failure is logged when log is set.
    bool systemctl(const QStringList &arguments, bool log = true);

    ProcessRunner &m_runner;
    QString m_unitFolder;
    QString m_executable;
    QString m_name;
};
