/*
 * Points HOME, the XDG variables and the log at a temporary folder, and reads that log back for a
 * test to check.
 */
#include "TempHome.h"

#include "Log.h"

#include <QDir>
#include <QFile>

TempHome::TempHome()
    : m_paths(Paths::under(m_dir.path()))
{
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_paths.dataHome().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_paths.configHome().toUtf8());
    qputenv("XDG_STATE_HOME", m_paths.stateHome().toUtf8());
    qputenv("XDG_CACHE_HOME", m_paths.cacheHome().toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_paths.runtimeDir().toUtf8());
    Log::setFile(m_paths.logFile());
}

TempHome::~TempHome()
{
    // Runs before the members are destroyed, so the log leaves its file while the folder still
    // exists.
    Log::setFile(QString());
}

QString TempHome::logText() const
{
    QFile file(m_paths.logFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList TempHome::logLines() const
{
    QStringList lines;
    // Cuts through the first space: "12:00 a b" gives "a b", and a line without a space gives an
    // empty string.
    for (const QString &line : logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.section(QLatin1Char(' '), 1);
    return lines;
}

bool TempHome::makeRuntimeDir() const
{
    const QString runtime = m_paths.runtimeDir();
    return QDir().mkpath(runtime) &&
           QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
