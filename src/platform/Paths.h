#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

#include <sys/types.h>

// Where the application keeps its files, after the XDG base directory rules. Tests build one under a
// temporary folder, so nothing touches the real home.
class Paths
{
public:
    static Paths fromEnvironment(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // Every folder below one root, as a test or a portable run wants it.
    static Paths under(const QString &root);

    QString home() const { return m_home; }
    QString dataHome() const { return m_dataHome; }
    QString configHome() const { return m_configHome; }
    QString stateHome() const { return m_stateHome; }
    QString cacheHome() const { return m_cacheHome; }
    QString runtimeDir() const { return m_runtimeDir; }

    // "Vellmora Quibra" in the data home: the application's own files.
    QString appData() const;
    QString settingsDatabase() const;
    QString logFile() const;
    QString autostartDir() const;
    QString systemdUserDir() const;
    QString cacheDir() const;
    // A private temporary folder (mode 0700), created on demand; empty when it cannot be made.
    QString privateTemp() const;
    // Where the app's sockets go (the single-instance channel, the browser bridge): the runtime folder, which the
    // session keeps private to the user; without one, "vellmora-quibra-<uid>" in the shared temporary folder.
    QString socketDir() const;
    // Gets socketDir() ready: the runtime folder is taken as it is; our folder in the temporary folder is made
    // when missing and must then pass ownFolderProblem(). None when sockets may go there, else what is wrong.
    std::optional<QString> prepareSocketDir() const;
    // Makes folder (mode 0700) when it is missing, then checks what another user could have placed there first:
    // it must be a folder, not a link, owned by user, with no group or other bits. None when it is, else what is
    // wrong, for the log.
    static std::optional<QString> ownFolderProblem(const QString &folder, uid_t user);

    // Makes sure a folder is there and private to the user: each missing folder on the way is created with mode
    // 0700, and an existing one owned by the user loses its group and other bits. A link or a shared folder
    // (sticky, like /tmp) is left as it is. False, with errno set, when the folder is not there afterwards.
    static bool makePrivateFolder(const QString &folder);
    // Takes the group and other bits off a file or folder owned by the user; a missing one, a link or a shared
    // folder is left alone.
    static void narrowToOwner(const QString &path);

private:
    QString m_home;
    QString m_dataHome;
    QString m_configHome;
    QString m_stateHome;
    QString m_cacheHome;
    QString m_runtimeDir;
    QString m_tempDir; // $TMPDIR, else /tmp: shared with every other user
};
