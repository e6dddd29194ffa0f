#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The XDG application folders' desktop entries: what each app is called, its icon, and the hints that
// tie a window to it. Reads files only; an entry's Exec line is read for its program name, never run.
struct DesktopEntry
{
    QString id;             // the file's path below its folder with "/" as "-": "org.gnome.Nautilus.desktop"
    QString path;           // the file
    QString name;           // Name= of the [Desktop Entry] group
    QString icon;           // Icon=: a theme icon name or a file
    QString startupWMClass; // StartupWMClass=
    QString program;        // the file name of the program Exec= starts ("firefox-esr")
    bool hidden = false;    // NoDisplay=true, Hidden=true, or not an application

    bool operator==(const DesktopEntry &other) const = default;
};

namespace DesktopEntries {

// The folders in the order the desktop reads them: the user's first.
QStringList defaultFolders();

// Every entry of the folders and their sub-folders; for an id found in two folders the first wins.
QList<DesktopEntry> scan(const QStringList &folders);

// One entry file; none when it is no desktop entry.
std::optional<DesktopEntry> read(const QString &path, const QString &id);

// The entry a window belongs to, from its WM_CLASS instance and class and the file name of the program
// that runs it; none when nothing matches.
const DesktopEntry *identify(const QList<DesktopEntry> &entries, const QString &instance, const QString &windowClass,
                             const QString &program);

} // namespace DesktopEntries
