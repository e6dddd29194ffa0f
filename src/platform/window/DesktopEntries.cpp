/*
 * Turns .desktop files into a list of entries and matches a window to one of them. scan() walks
 * the folders in order and has read() parse each file whose id is new; identify() then searches
 * the finished list. Entries marked hidden stay in that list and can still be matched, so a caller
 * that shows entries has to look at the flag.
 */
#include "DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The program of an Exec line: its first word that is neither "env" nor a variable assignment.
QString programOf(const QString &exec)
{
    const QStringList words = exec.split(u' ', Qt::SkipEmptyParts);
    for (QString word : words) {
        if (word.startsWith(u'"') || word.startsWith(u'\''))
            word = word.mid(1);
        if (word.endsWith(u'"') || word.endsWith(u'\''))
            word.chop(1);
        // For "env LANG=C /usr/bin/foo %U" the first two words are skipped and the result is
        // "foo".
        if (word == u"env"_s || word.contains(u'='))
            continue;
        return QFileInfo(word).fileName();
    }
    return {};
}

bool same(const QString &a, const QString &b)
{
    // Two empty strings do not count as equal; otherwise an entry without a StartupWMClass would
    // match a window without a class.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList DesktopEntries::defaultFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<DesktopEntry> DesktopEntries::read(const QString &path, const QString &id)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    DesktopEntry entry;
    entry.id = id;
    entry.path = path;
    bool inEntry = false;
    bool sawGroup = false;
    QString type;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Other groups, such as those for actions, may carry their own Name and Exec, which
            // would overwrite the entry's.
            inEntry = line == u"[Desktop Entry]"_s;
            sawGroup = sawGroup || inEntry;
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // Keys are compared whole, so a translated "Name[de]" is passed over and the plain Name is
        // kept.
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"Name"_s)
            entry.name = value;
        else if (key == u"Icon"_s)
            entry.icon = value;
        else if (key == u"StartupWMClass"_s)
            entry.startupWMClass = value;
        else if (key == u"Exec"_s)
            entry.program = programOf(value);
        else if (key == u"Type"_s)
            type = value;
        else if ((key == u"NoDisplay"_s || key == u"Hidden"_s) && value == u"true"_s)
            entry.hidden = true;
    }
    if (!sawGroup)
        return std::nullopt;
    if (type != u"Application"_s || entry.name.isEmpty())
        entry.hidden = true;
    return entry;
}

QList<DesktopEntry> DesktopEntries::scan(const QStringList &folders)
{
    QList<DesktopEntry> found;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        QDirIterator it(folder, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The id comes from the path below the folder: "kde/foo.desktop" becomes
            // "kde-foo.desktop".
            const QString id = QDir(folder).relativeFilePath(path).replace(u'/', u'-');
            if (seen.contains(id))
                continue; // the first folder wins, as for the desktop itself
            // Noted before reading, so a file that read() rejects still shadows one with the same
            // id in a later folder.
            seen.insert(id);
            if (std::optional<DesktopEntry> entry = read(path, id))
                found.append(*entry);
        }
    }
    return found;
}

// Each rule goes through the whole list before the next is tried, so a strong match late in the
// list beats a weak one early on. The result points into the given list and is valid only while
// that list lives unchanged; it is null when nothing fits.
const DesktopEntry *DesktopEntries::identify(const QList<DesktopEntry> &entries, const QString &instance,
                                             const QString &windowClass, const QString &program)
{
    // The entry's own hint first, then its file name, then the program it starts.
    for (const DesktopEntry &entry : entries) {
        if (same(entry.startupWMClass, windowClass) || same(entry.startupWMClass, instance))
            return &entry;
    }
    for (const DesktopEntry &entry : entries) {
        QString base = entry.id;
        base.chop(8); // ".desktop"
        // The last part of a reverse-domain name: "org.example.Viewer" also matches a window of
        // class "viewer".
        const QString last = base.section(u'.', -1);
        if (same(base, windowClass) || same(base, instance) || same(last, windowClass) || same(last, instance))
            return &entry;
    }
    for (const DesktopEntry &entry : entries) {
        if (same(entry.program, program) || same(entry.program, instance))
            return &entry;
    }
    return nullptr;
}
