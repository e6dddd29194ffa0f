/*
 * Writes, enables and removes a systemd user service and timer that bring the program back while a
 * lock runs. The text builders are static and touch no files: guardScript makes the shell code,
 * serviceText quotes it into a unit, and install puts the results on disk before asking systemctl
 * to load them. Both install and a later clean-up go through remove, so it has to cope with units
 * that are partly or wholly absent.
 */
#include "LockAgent.h"

#include "Log.h"
#include "ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

bool writeFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Nothing reaches the target path until commit, which also fails if this write did, so a
    // half-written unit never appears there.
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

LockAgent::LockAgent(ProcessRunner &runner, QString unitFolder, QString executable, QString name)
    : m_runner(runner)
    , m_unitFolder(std::move(unitFolder))
    , m_executable(std::move(executable))
    , m_name(std::move(name))
{}

QString LockAgent::servicePath() const
{
    return QDir(m_unitFolder).filePath(name() + QStringLiteral(".service"));
}

QString LockAgent::timerPath() const
{
    return QDir(m_unitFolder).filePath(name() + QStringLiteral(".timer"));
}

QString LockAgent::quoted(const QString &argument)
{
    QString out = QStringLiteral("\"");
    // Systemd undoes this escaping before the shell sees the argument: the script's $1 is written
    // as $$1 and %s as %%s, or systemd would fill them in itself. A control character with code 7
    // becomes \x07.
    for (const QChar c : argument) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '%':
            out += QStringLiteral("%%");
            break;
        case '$':
            out += QStringLiteral("$$");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QStringLiteral("\"");
}

// The guard: before the end, leave a running copy of ours alone or start one; after it, take the agent away.
// $1 is our program, $2 and $3 the agent's two files.
QString LockAgent::guardScript(const QDateTime &end, const QString &name)
{
    // The -ef test compares the files themselves rather than their path text, and the first match
    // ends the script. The program is started through systemd-run to get a unit of its own; as a
    // plain child of the oneshot service it would be killed when that service finishes.
    return QStringLiteral("if [ \"$(date +%s)\" -lt ") + QString::number(end.toSecsSinceEpoch()) +
           QStringLiteral(" ]; then for p in /proc/[0-9]*/exe; do [ \"$p\" -ef \"$1\" ] && exit 0; done; systemd-run "
                          "--user --quiet --collect -- \"$1\"; else systemctl --user "
                          "disable --now ") +
           name + QStringLiteral(".timer; rm -f \"$2\" \"$3\"; systemctl --user daemon-reload; fi");
}

QString LockAgent::serviceText(const QDateTime &end, const QString &name, const QString &executable,
                               const QString &servicePath, const QString &timerPath)
{
    // With sh -c the first word after the script becomes $0, so quibra-lock fills that place and
    // the three paths land in $1, $2 and $3. Their order must match what guardScript expects.
    return QStringLiteral("[Unit]\n"
                          "Description=Keeps the Ostrelle OS block lock\n"
                          "\n"
                          "[Service]\n"
                          "Type=oneshot\n"
                          "ExecStart=/bin/sh -c ") +
           quoted(guardScript(end, name)) + QStringLiteral(" quibra-lock ") + quoted(executable) + QLatin1Char(' ') +
           quoted(servicePath) + QLatin1Char(' ') + quoted(timerPath) + QLatin1Char('\n');
}

QString LockAgent::timerText()
{
    // OnActiveSec gives the first run after the timer starts, and OnUnitActiveSec repeats from
    // each run of the service. Without the tighter accuracy, systemd could delay a run by up to a
    // minute.
    return QStringLiteral("[Unit]\n"
                          "Description=Checks the Ostrelle OS block lock every 30 seconds\n"
                          "\n"
                          "[Timer]\n"
                          "OnActiveSec=30s\n"
                          "OnUnitActiveSec=30s\n"
                          "AccuracySec=1s\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n");
}

bool LockAgent::install(const QDateTime &end)
{
    remove();
    // The checks stop at the first failure, so the timer file is written only once the service
    // file is in place.
    if (!QDir().mkpath(m_unitFolder) ||
        !writeFile(servicePath(), serviceText(end, m_name, m_executable, servicePath(), timerPath())) ||
        !writeFile(timerPath(), timerText())) {
        Log::write(QStringLiteral("lock agent files not written"));
        QFile::remove(servicePath());
        QFile::remove(timerPath());
        return false;
    }
    // Files that no service manager reads restart nothing: without one, or when it refuses them, they go again.
    if (!systemctl({QStringLiteral("daemon-reload")}) ||
        !systemctl({QStringLiteral("enable"), QStringLiteral("--now"), name() + QStringLiteral(".timer")})) {
        remove();
        return false;
    }
    return true;
}

void LockAgent::remove()
{
    // Looked up before the files are deleted, because it decides whether a failing disable is
    // logged.
    const bool present = QFile::exists(servicePath()) || QFile::exists(timerPath());
    // Asked for even without the files, to take away a timer left enabled; its failure then means nothing.
    systemctl({QStringLiteral("disable"), QStringLiteral("--now"), name() + QStringLiteral(".timer")}, present);
    const bool removedService = QFile::remove(servicePath());
    const bool removedTimer = QFile::remove(timerPath());
    // The manager rereads its units only if a file really went; QFile::remove returns false for a
    // missing one.
    if (removedService || removedTimer)
        systemctl({QStringLiteral("daemon-reload")});
}

bool LockAgent::systemctl(const QStringList &arguments, bool log)
{
    // The argument list must not be empty, since its first entry names the action in the log line.
    const int code = m_runner.run(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    if (code != 0 && log)
        Log::write(QStringLiteral("lock agent systemctl ") + arguments.first() + QStringLiteral(" failed code=") +
                   QString::number(code));
    return code == 0;
}
