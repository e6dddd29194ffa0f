/*
 * Writes, removes and reads back the desktop entry that starts the program at login. Writing and
 * checking build the Exec value with the same function, so the check is a plain text comparison.
 * No on/off state is kept in memory; each query reads the file again.
 */
#include "AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString loginItemArgument = QStringLiteral("--login-item");

// The value of "key=" in the [Desktop Entry] group, or none.
std::optional<QString> entryValue(const QString &text, const QString &key)
{
    // Keys outside the wanted group are skipped, and the first match wins over later repeats.
    bool inEntry = false;
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        // A commented line such as "#Hidden=true" yields the key "#Hidden", so it does not match
        // "Hidden".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

} // namespace

AutostartEntry::AutostartEntry(QString folder, QString appID, QString executable, QString name)
    : m_folder(std::move(folder))
    , m_appID(std::move(appID))
    , m_executable(std::move(executable))
    , m_name(std::move(name))
{}

QString AutostartEntry::filePath() const
{
    return QDir(m_folder).filePath(m_appID + QStringLiteral(".desktop"));
}

QString AutostartEntry::execLine(const QString &executable)
{
    // Inside double quotes the desktop entry format escapes ", `, $ and \ with a backslash; a literal
    // % is written %% because Exec expands field codes.
    QString quoted;
    // The two escaping passes must stay in this order: a$b%c becomes a\$b%%c in this loop, then
    // a\\$b%%c once the backslashes are doubled.
    for (const QChar c : executable) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
    }
    // The file format escapes a backslash once more in every string value.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QStringLiteral("\" ") + loginItemArgument;
}

bool AutostartEntry::enable()
{
    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Both values go into one arg() call, so a "%2" inside the name is not taken for a
    // placeholder.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(m_name, execLine(m_executable));
    file.write(text.toUtf8());
    // QSaveFile replaces the target only here; after a failed write commit() returns false and an
    // earlier entry stays intact.
    return file.commit();
}

bool AutostartEntry::disable()
{
    QFile file(filePath());
    return !file.exists() || file.remove();
}

bool AutostartEntry::isEnabled() const
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    // A missing key gives no value, which compares unequal, so only an explicit "true" here or
    // "false" below switches the entry off.
    if (entryValue(text, QStringLiteral("Hidden")) == QStringLiteral("true"))
        return false;
    if (entryValue(text, QStringLiteral("X-GNOME-Autostart-enabled")) == QStringLiteral("false"))
        return false;
    const auto exec = entryValue(text, QStringLiteral("Exec"));
    // The stored text is compared still escaped, so an entry for another path or with other
    // arguments counts as not enabled.
    return exec && *exec == execLine(m_executable);
}
