#pragma once

#include "BlockCategory.h"
#include "BlockedApp.h"
#include "InstalledApp.h"
#include "RunningApp.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Clock;
class Defaults;
class SitePages;
class Timer;
class WindowSystem;

// App and site blocking: the user's three lists (apps, sites, built-in categories), kept in the settings,
// and their enforcement on apps. On this platform an app's bundle identifier is its desktop entry id
// ("org.gnome.Nautilus.desktop"). A blocked app is hidden the moment its window becomes active, and
// blocked() reports the attempt. Our own app and the desktop shell are never hidden or blocked.
class Blocker : public QObject
{
    Q_OBJECT

public:
    using BlockedApp = ::BlockedApp;
    using InstalledApp = ::InstalledApp;

    // Loads the saved lists. ownAppID: our own desktop entry id.
    Blocker(Defaults &defaults, Clock &clock, WindowSystem &windows, QString ownAppID, QObject *parent = nullptr);
    ~Blocker() override;

    QList<BlockedApp> apps;
    QStringList sites;
    QSet<QString> categories;
    // Switched on for a timed focus session; they count only until sessionUntil. Kept in memory only.
    QSet<QString> sessionCategories;
    std::optional<QDateTime> sessionUntil;
    // Holds the categories until the moment (or lets them go with an empty set and none) and announces it, so the
    // page poll and the browser's rules follow at once.
    void holdSession(const QSet<QString> &categories, const std::optional<QDateTime> &until);
    QSet<QString> deniedBrowsers;

    // Watches activations and starts the page poll, which runs while a site is blocked. Call once, after its
    // signals are connected.
    void start();
    // Whether a site or an active category's site is blocked.
    bool blocksSites() const;
    // Whether the page in front is being polled.
    bool pollsPages() const;
    bool isStarted() const { return m_started; }
    // False where other apps' windows can be neither seen nor hidden (a Wayland session).
    bool canEnforceApps() const;
    const QString &ownAppID() const { return m_ownAppID; }

    // Blocks the app in front and returns its name; none for nothing in front, our own app, the desktop
    // shell and an app without a desktop entry. For a browser, blocks the host of the page it shows and returns
    // the host (none when the page cannot be read or has no host): a browser's page is blocked, never the browser.
    std::optional<QString> blockFrontmost();
    // Trims and lower-cases the text, reads its host ("https://" added when no scheme is given), drops one
    // leading "www.", stores the host and returns it; none when the host has no dot or has a blank.
    std::optional<QString> blockSite(const QString &text);
    // Adds the app unless listed (a listed app keeps its name) and hides it at once.
    void blockApp(const QString &bundleID, const QString &name);
    void unblockApp(const QString &bundleID);
    void unblockSite(const QString &site);
    // Writes the three lists and emits changed, then listsSaved.
    void save();
    // Hides every running app that the list or an active category blocks; reports nothing.
    void hideRunningBlockedApps();
    // The activation handler: hides a blocked app and reports it.
    void enforceApp(const std::optional<RunningApp> &app);
    // The page poll's work, done by the browser half; there is nothing to look at without it.
    void enforceSite();
    // Installs the browser half once, before start(); it must outlive the blocker's polling.
    void setSitePages(SitePages &pages) { m_pages = &pages; }
    // The browser half sent a blocked page away: reported like a hidden app.
    void reportBlocked(const QString &name) { Q_EMIT blocked(name); }
    // The browser half could (not) reach the browser; emits changed when the record changes.
    void setBrowserDenied(const QString &browser, bool denied);

    // The categories in force now: the user's, and a focus session's until it ends.
    QSet<QString> activeCategories() const;
    // The first active category, in catalogue order, covering the app or the host; none when none does.
    std::optional<BlockCategory> blockingCategory(const QString &bundleID, const QString &name) const;
    std::optional<BlockCategory> blockingCategory(const QString &host) const;

    // The applications of the desktop entry folders (the first folder wins for an id), sorted by name,
    // without hidden entries and without our own app. Reads files only; safe off the GUI thread.
    static QList<InstalledApp> installedApps(const QStringList &folders, const QString &ownAppID);
    // The host blockSite() would store for a text; none when it would store nothing.
    static std::optional<QString> siteHost(const QString &text);
    // Web browsers, whose pages are blocked instead of the app.
    static bool isBrowser(const QString &bundleID);

Q_SIGNALS:
    // The lists were written (save()) or the record of the browsers that cannot be reached changed.
    void changed();
    // The lists were written (save()); a page poll may also find a focus session's categories ended.
    void listsSaved();
    // A focus session's categories or end changed (holdSession()).
    void sessionChanged();
    // A blocked app was hidden or a blocked page sent away; name is the app's name or the site.
    void blocked(const QString &name);

private:
    void followPagePoll();
    bool isListed(const QString &bundleID) const;
    bool isExempt(const RunningApp &app) const;

    Defaults &m_defaults;
    Clock &m_clock;
    WindowSystem &m_windows;
    QString m_ownAppID;
    std::unique_ptr<Timer> m_timer;
    bool m_started = false;
    SitePages *m_pages = nullptr;
};
