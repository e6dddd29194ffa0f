#pragma once

#include "BlockedApp.h"
#include "InstalledApp.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class Defaults;

// App and site blocking. On this platform an app's bundle identifier is its desktop entry id
// ("org.gnome.Nautilus.desktop"). Until enforcement lands this keeps, loads and saves the three lists;
// start() enforces nothing yet and blockFrontmost() finds nothing in front.
class Blocker : public QObject
{
    Q_OBJECT

public:
    using BlockedApp = ::BlockedApp;
    using InstalledApp = ::InstalledApp;

    // Loads the saved lists.
    explicit Blocker(Defaults &defaults, QObject *parent = nullptr);

    QList<BlockedApp> apps;
    QStringList sites;
    QSet<QString> categories;
    QSet<QString> deniedBrowsers;
    std::function<void()> onChange;
    std::function<void(QString name)> onBlocked;

    void start();
    bool isStarted() const { return m_started; }
    // The name or host of what was blocked in front; none when nothing can be blocked.
    std::optional<QString> blockFrontmost();
    // Trims and lower-cases the text, reads its host ("https://" added when no scheme is given), drops a
    // leading "www.", stores the host and returns it; none when no host results.
    std::optional<QString> blockSite(const QString &text);
    void blockApp(const QString &bundleID, const QString &name);
    void unblockApp(const QString &bundleID);
    void unblockSite(const QString &site);
    // Writes the three lists and runs onChange.
    void save();
    void hideRunningBlockedApps();
    // The applications of the XDG application folders, sorted by name. Safe off the GUI thread.
    static QList<InstalledApp> installedApps();

    // The host blockSite() would store for a text.
    static std::optional<QString> siteHost(const QString &text);

private:
    Defaults &m_defaults;
    bool m_started = false;
};
