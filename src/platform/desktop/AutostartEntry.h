#pragma once

#include <QString>

// Opening at login as an XDG autostart entry: "<autostart folder>/<app id>.desktop", started by the
// session with "--login-item" so the application knows the system launched it. The status is read
// back from the file, never remembered.
class AutostartEntry
{
public:
    // folder: the user's autostart folder (Paths::autostartDir()); executable: the program to start.
    AutostartEntry(QString folder, QString appID, QString executable, QString name);

    QString filePath() const;
    // Writes the entry (replacing one that is there); false when it cannot be written.
    bool enable();
    // Removes the entry; removing one that is not there succeeds.
    bool disable();
    // True when the entry exists, starts this program with "--login-item" and is not switched off.
    bool isEnabled() const;

    // The Exec value: the program quoted as desktop entries require, then "--login-item".
    static QString execLine(const QString &executable);

private:
    QString m_folder;
    QString m_appID;
    QString m_executable;
    QString m_name;
};
