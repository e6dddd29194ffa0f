#include "Blocker.h"

#include "Defaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace {

const QString appsKey = QStringLiteral("blockedApps");
const QString sitesKey = QStringLiteral("blockedSites");
const QString categoriesKey = QStringLiteral("blockedCategories");

} // namespace

Blocker::Blocker(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    for (const QJsonValue &entry : m_defaults.array(appsKey).value_or(QJsonArray())) {
        const QJsonObject app = entry.toObject();
        const QString bundleID = app.value(QStringLiteral("bundleID")).toString();
        if (!bundleID.isEmpty())
            apps.append({bundleID, app.value(QStringLiteral("name")).toString()});
    }
    sites = m_defaults.textList(sitesKey).value_or(QStringList());
    const QStringList ids = m_defaults.textList(categoriesKey).value_or(QStringList());
    categories = QSet<QString>(ids.cbegin(), ids.cend());
}

void Blocker::start()
{
    m_started = true;
}

std::optional<QString> Blocker::blockFrontmost()
{
    return std::nullopt;
}

std::optional<QString> Blocker::siteHost(const QString &text)
{
    QString trimmed = text.trimmed().toLower();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (!trimmed.contains(QStringLiteral("://")))
        trimmed.prepend(QStringLiteral("https://"));
    QString host = QUrl(trimmed).host();
    if (host.startsWith(QStringLiteral("www.")))
        host.remove(0, 4);
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

std::optional<QString> Blocker::blockSite(const QString &text)
{
    const std::optional<QString> host = siteHost(text);
    if (!host)
        return std::nullopt;
    if (!sites.contains(*host))
        sites.append(*host);
    save();
    return host;
}

void Blocker::blockApp(const QString &bundleID, const QString &name)
{
    const bool known =
        std::any_of(apps.cbegin(), apps.cend(), [&](const BlockedApp &a) { return a.bundleID == bundleID; });
    if (!known)
        apps.append({bundleID, name});
    save();
    hideRunningBlockedApps();
}

void Blocker::unblockApp(const QString &bundleID)
{
    apps.removeIf([&](const BlockedApp &a) { return a.bundleID == bundleID; });
    save();
}

void Blocker::unblockSite(const QString &site)
{
    sites.removeAll(site);
    save();
}

void Blocker::save()
{
    QJsonArray list;
    for (const BlockedApp &app : apps)
        list.append(QJsonObject{{QStringLiteral("bundleID"), app.bundleID}, {QStringLiteral("name"), app.name}});
    m_defaults.setArray(appsKey, list);
    m_defaults.setTextList(sitesKey, sites);
    QStringList ids(categories.cbegin(), categories.cend());
    ids.sort();
    m_defaults.setTextList(categoriesKey, ids);
    if (onChange)
        onChange();
}

void Blocker::hideRunningBlockedApps() {}

QList<Blocker::InstalledApp> Blocker::installedApps()
{
    QList<InstalledApp> found;
    QSet<QString> seen;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seen.contains(id))
                continue; // the first folder wins, as for the desktop itself
            seen.insert(id);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QString name;
            bool hidden = false;
            bool inEntry = false;
            QTextStream in(&file);
            while (!in.atEnd()) {
                const QString line = in.readLine().trimmed();
                if (line.startsWith(QLatin1Char('[')))
                    inEntry = line == QStringLiteral("[Desktop Entry]");
                else if (inEntry && line.startsWith(QStringLiteral("Name=")) && name.isEmpty())
                    name = line.mid(5);
                else if (inEntry && (line == QStringLiteral("NoDisplay=true") || line == QStringLiteral("Hidden=true")))
                    hidden = true;
            }
            if (!hidden && !name.isEmpty())
                found.append({id, name, QUrl::fromLocalFile(path)});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const InstalledApp &a, const InstalledApp &b) { return a.name.localeAwareCompare(b.name) < 0; });
    return found;
}
