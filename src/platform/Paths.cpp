/*
 * Turns the environment, or one root, into a set of base folders, and builds the app's own paths
 * by appending to them. Most of the path getters only join text; the folder functions are what
 * create, check and narrow entries on disk. An empty runtime folder is the shared signal that the
 * session has none, and it sends sockets and temporary files elsewhere. prepareSocketDir() has to
 * succeed before sockets are put in socketDir().
 */
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The XDG rules: a variable that is unset, empty or relative is ignored.
QString xdg(const QProcessEnvironment &environment, const char *name, const QString &fallback)
{
    const QString value = environment.value(QString::fromLatin1(name));
    // The cleaned path has no trailing slash, so the getters can append to it: "/srv//data/"
    // becomes "/srv/data".
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// Group and other bits off an entry of the user's. The change never follows a link, so a link swapped in
// after the check cannot redirect it.
void narrow(const QByteArray &path)
{
    struct stat info;
    // The owner test matters for root, whose change would succeed on anybody's entry.
    if (::lstat(path.constData(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
        return;
    // A sticky folder is meant to be shared, so it stays open even when this user owns it.
    if (S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX))
        return;
    // Mode 0755 becomes 0700 and 0640 becomes 0600; an entry that is already private is not
    // touched.
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        ::fchmodat(AT_FDCWD, path.constData(), info.st_mode & (S_ISUID | S_ISGID | S_IRWXU), AT_SYMLINK_NOFOLLOW);
}
} // namespace

Paths Paths::fromEnvironment(const QProcessEnvironment &environment)
{
    Paths paths;
    QString home = environment.value(QStringLiteral("HOME"));
    if (home.isEmpty())
        home = QDir::homePath();
    paths.m_home = QDir::cleanPath(home);
    paths.m_dataHome = xdg(environment, "XDG_DATA_HOME", paths.m_home + QStringLiteral("/.local/share"));
    paths.m_configHome = xdg(environment, "XDG_CONFIG_HOME", paths.m_home + QStringLiteral("/.config"));
    paths.m_stateHome = xdg(environment, "XDG_STATE_HOME", paths.m_home + QStringLiteral("/.local/state"));
    paths.m_cacheHome = xdg(environment, "XDG_CACHE_HOME", paths.m_home + QStringLiteral("/.cache"));
    // No fallback here: socketDir() and privateTemp() test for the empty string.
    paths.m_runtimeDir = xdg(environment, "XDG_RUNTIME_DIR", QString());
    paths.m_tempDir = xdg(environment, "TMPDIR", QStringLiteral("/tmp"));
    return paths;
}

Paths Paths::under(const QString &root)
{
    Paths paths;
    paths.m_home = QDir::cleanPath(root);
    paths.m_dataHome = paths.m_home + QStringLiteral("/.local/share");
    paths.m_configHome = paths.m_home + QStringLiteral("/.config");
    paths.m_stateHome = paths.m_home + QStringLiteral("/.local/state");
    paths.m_cacheHome = paths.m_home + QStringLiteral("/.cache");
    // As this is set, socketDir() returns it and prepareSocketDir() reports no problem; neither of
    // them creates it.
    paths.m_runtimeDir = paths.m_home + QStringLiteral("/run");
    paths.m_tempDir = paths.m_home + QStringLiteral("/tmp");
    return paths;
}

QString Paths::appData() const
{
    return m_dataHome + QStringLiteral("/Vellmora Quibra");
}

QString Paths::settingsDatabase() const
{
    return appData() + QStringLiteral("/settings.sqlite");
}

QString Paths::logFile() const
{
    return m_stateHome + QStringLiteral("/VellmoraQuibra/VellmoraQuibra.log");
}

QString Paths::autostartDir() const
{
    return m_configHome + QStringLiteral("/autostart");
}

QString Paths::systemdUserDir() const
{
    return m_configHome + QStringLiteral("/systemd/user");
}

QString Paths::cacheDir() const
{
    return m_cacheHome + QStringLiteral("/VellmoraQuibra");
}

QString Paths::privateTemp() const
{
    // The runtime folder is private to the user already; without one, a folder in the cache home.
    const QString base = m_runtimeDir.isEmpty() ? cacheDir() : m_runtimeDir;
    const QString folder = base + QStringLiteral("/VellmoraQuibra-tmp");
    if (!QDir().mkpath(folder))
        return {};
    // mkpath() also succeeds when the folder was already there, so a link or another user's folder
    // is ruled out before the mode is set.
    const QFileInfo info(folder);
    if (info.isSymLink() || info.ownerId() != ::getuid())
        return {};
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString Paths::socketDir() const
{
    if (!m_runtimeDir.isEmpty())
        return m_runtimeDir;
    // The user id keeps users apart in the shared folder: uid 1000 with /tmp gives
    // /tmp/vellmora-quibra-1000.
    return m_tempDir + QStringLiteral("/vellmora-quibra-") + QString::number(::geteuid());
}

std::optional<QString> Paths::prepareSocketDir() const
{
    if (!m_runtimeDir.isEmpty())
        return std::nullopt;
    return ownFolderProblem(socketDir(), ::geteuid());
}

std::optional<QString> Paths::ownFolderProblem(const QString &folder, uid_t user)
{
    const QByteArray name = QFile::encodeName(folder);
    // mkdir() is itself the test for existence, which leaves no gap between looking and making.
    // Whatever already has the name, even a dangling link, gives EEXIST and goes on to the checks
    // below.
    if (::mkdir(name.constData(), S_IRWXU) == 0)
        ::fchmodat(AT_FDCWD, name.constData(), S_IRWXU, AT_SYMLINK_NOFOLLOW); // whatever the umask took
    else if (errno != EEXIST)
        return QStringLiteral("cannot be made: ") + QString::fromLocal8Bit(std::strerror(errno));
    // Checked as it is, never through a link: in a shared folder anyone may have put one there first.
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("is a link");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("is not a folder");
    if (info.st_uid != user)
        return QStringLiteral("belongs to another user");
    // An open folder is refused rather than narrowed, since narrowing would leave in place
    // whatever others had put inside.
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        return QStringLiteral("is open to other users");
    return std::nullopt;
}

bool Paths::makePrivateFolder(const QString &folder)
{
    // An absolute path makes sure the climb below ends at "/".
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList missing;
    // Collects the missing folders with the topmost first, the order mkdir() needs: for /a/b/c
    // where just /a exists, the list is /a/b, /a/b/c.
    for (QString at = clean; !QFileInfo::exists(at) && at != QStringLiteral("/"); at = QFileInfo(at).path())
        missing.prepend(at);
    for (const QString &at : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(at);
        // EEXIST is no failure yet: another process may have made the folder meanwhile, and the
        // stat() below decides. Any other error returns with errno as mkdir() left it.
        if (::mkdir(name.constData(), S_IRWXU) == 0) {
            // The umask may have taken the owner's own bits too; a new folder is exactly 0700.
            ::fchmodat(AT_FDCWD, name.constData(), S_IRWXU, AT_SYMLINK_NOFOLLOW);
        } else if (errno != EEXIST) {
            return false;
        }
    }
    const QByteArray name = QFile::encodeName(clean);
    struct stat info;
    // stat() follows links, so a link to a folder is accepted here, and narrow() then leaves it
    // alone.
    if (::stat(name.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode)) {
        // stat() succeeded, so errno has to be set by hand for the caller.
        errno = ENOTDIR;
        return false;
    }
    // Just the last folder is narrowed; parents that already existed keep their mode.
    narrow(name);
    return true;
}

void Paths::narrowToOwner(const QString &path)
{
    narrow(QFile::encodeName(path));
}
