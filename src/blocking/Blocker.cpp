/*
 * Keeps the lists of blocked apps and sites and acts on them in two ways: apps are hidden when the
 * window system reports an activation, and the browser page in front is checked by a repeating
 * timer. Edits to the lists end in save(), which writes the settings and emits listsSaved; that
 * signal and sessionChanged start or stop the timer. Category lookups go through
 * activeCategories(), which adds a focus session's set while it lasts. Page work is handed to
 * SitePages, and without one the page check does nothing.
 */
#include "Blocker.h"

#include "BlockCatalog.h"
#include "Clock.h"
#include "Defaults.h"
#include "DesktopEntries.h"
#include "Log.h"
#include "SitePages.h"
#include "WindowSystem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The names the lists are stored under; after a change here, lists saved earlier would read as
// missing and start out empty.
const QString appsKey = u"blockedApps"_s;
const QString sitesKey = u"blockedSites"_s;
const QString categoriesKey = u"blockedCategories"_s;

constexpr std::chrono::milliseconds kPagePoll{2500};

// Every entry must carry both keys as text, or the whole list is dropped.
QList<BlockedApp> decodeApps(const std::optional<QJsonArray> &stored)
{
    QList<BlockedApp> apps;
    if (!stored)
        return apps;
    for (const QJsonValue &entry : *stored) {
        const QJsonObject app = entry.toObject();
        const QJsonValue bundleID = app.value(u"bundleID"_s);
        const QJsonValue name = app.value(u"name"_s);
        if (!entry.isObject() || !bundleID.isString() || !name.isString())
            return {};
        apps.append({bundleID.toString(), name.toString()});
    }
    return apps;
}

} // namespace

Blocker::Blocker(Defaults &defaults, Clock &clock, WindowSystem &windows, QString ownAppID, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_windows(windows)
    , m_ownAppID(std::move(ownAppID))
{
    apps = decodeApps(m_defaults.array(appsKey));
    sites = m_defaults.textList(sitesKey).value_or(QStringList());
    const QStringList ids = m_defaults.textList(categoriesKey).value_or(QStringList());
    categories = QSet<QString>(ids.cbegin(), ids.cend());
}

// Defined here because the header only forward-declares Timer, and destroying the unique_ptr needs
// the complete type.
Blocker::~Blocker() = default;

void Blocker::start()
{
    if (m_started)
        return;
    m_started = true;
    // Without another app's windows to see (a Wayland session) the guard page says so; the log says it once.
    if (!m_windows.isAvailable())
        Log::write(u"app blocking unavailable"_s);
    // Apps are enforced when they become active, never by polling.
    connect(&m_windows, &WindowSystem::activated, this, [this](const RunningApp &app) {
        enforceApp(app);
        enforceSite();
    });
    // The page in front is looked at again and again only while a site is blocked: with none, the poll rests.
    m_timer = m_clock.createTimer();
    m_timer->setSingleShot(false);
    // A focus session runs out without a signal, so each tick also checks whether polling is still
    // needed. If a session ends 1 s after a tick and nothing else is blocked, the next tick, 1.5 s
    // later, stops the timer.
    connect(m_timer.get(), &Timer::timeout, this, [this] {
        enforceSite();
        followPagePoll();
    });
    connect(this, &Blocker::listsSaved, this, &Blocker::followPagePoll);
    connect(this, &Blocker::sessionChanged, this, &Blocker::followPagePoll);
    followPagePoll();
}

void Blocker::holdSession(const QSet<QString> &categories, const std::optional<QDateTime> &until)
{
    // The parameter hides the member of the same name, so the user's own categories stay untouched
    // and only the session's set is replaced.
    sessionCategories = categories;
    sessionUntil = until;
    Q_EMIT sessionChanged();
}

bool Blocker::blocksSites() const
{
    return !sites.isEmpty() || !activeCategories().isEmpty();
}

bool Blocker::pollsPages() const
{
    return m_timer && m_timer->isActive();
}

void Blocker::followPagePoll()
{
    if (!m_timer)
        return;
    // A running timer is left alone, so saves that follow each other faster than 2.5 s do not put
    // off the next look at the page.
    if (!blocksSites())
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start(kPagePoll);
}

bool Blocker::canEnforceApps() const
{
    return m_windows.isAvailable();
}

bool Blocker::isListed(const QString &bundleID) const
{
    return std::any_of(apps.cbegin(), apps.cend(), [&](const BlockedApp &a) { return a.bundleID == bundleID; });
}

bool Blocker::isExempt(const RunningApp &app) const
{
    return app.appID == m_ownAppID || app.shell;
}

void Blocker::enforceApp(const std::optional<RunningApp> &app)
{
    // The exemption is tested before the lists, so our own app stays visible even if it has been
    // listed.
    if (!app || app->appID.isEmpty() || isExempt(*app))
        return;
    const QString name = app->name.isEmpty() ? app->appID : app->name;
    if (!isListed(app->appID) && !blockingCategory(app->appID, name))
        return;
    m_windows.hide(app->appID);
    Q_EMIT blocked(name);
}

void Blocker::setBrowserDenied(const QString &browser, bool denied)
{
    // The two branches differ: remove() already takes the browser out and tells whether it was
    // there, while the denied branch only tests, and the insertion follows below. Repeating a
    // known state emits nothing.
    const bool changes = denied ? !deniedBrowsers.contains(browser) : deniedBrowsers.remove(browser);
    if (!changes)
        return;
    if (denied)
        deniedBrowsers.insert(browser);
    Q_EMIT changed();
}

void Blocker::enforceSite()
{
    if (m_pages)
        m_pages->enforceSite();
}

QSet<QString> Blocker::activeCategories() const
{
    // The end itself no longer counts: a session until 10:00:00 applies at 09:59:59 and not at
    // 10:00:00. Its set stays stored afterwards but is ignored here.
    if (sessionUntil && *sessionUntil > m_clock.now())
        return categories + sessionCategories;
    return categories;
}

std::optional<BlockCategory> Blocker::blockingCategory(const QString &bundleID, const QString &name) const
{
    const QSet<QString> active = activeCategories();
    // The loop runs over the catalogue, not the active set, because a QSet has no fixed order. An
    // app named "Reddit and Netflix" gives social when social and video are both active, and video
    // when only that is. Within a category the entry id is tried before the name.
    for (const BlockCategory &category : BlockCatalog::all()) {
        if (!active.contains(category.id))
            continue;
        if (category.appBundleIDs.contains(bundleID))
            return category;
        const bool named = std::any_of(category.appNames.cbegin(), category.appNames.cend(),
                                       [&](const QString &n) { return name.contains(n, Qt::CaseInsensitive); });
        if (named)
            return category;
    }
    return std::nullopt;
}

std::optional<BlockCategory> Blocker::blockingCategory(const QString &host) const
{
    const QSet<QString> active = activeCategories();
    for (const BlockCategory &category : BlockCatalog::all()) {
        if (active.contains(category.id) && category.matches(host))
            return category;
    }
    return std::nullopt;
}

std::optional<QString> Blocker::blockFrontmost()
{
    const std::optional<RunningApp> front = m_windows.frontmost();
    if (!front || front->appID.isEmpty() || isExempt(*front))
        return std::nullopt;
    if (isBrowser(front->appID)) {
        // The browser's page is blocked, never the browser; without a page there is nothing to block.
        const std::optional<QString> address = m_pages ? m_pages->frontPage() : std::nullopt;
        // An unread address becomes an empty, invalid URL, and "about:blank" is valid but has no
        // host; both end here with nothing stored.
        const QUrl url(address.value_or(QString()));
        if (!url.isValid() || url.host().isEmpty())
            return std::nullopt;
        QString host = url.host().toLower();
        if (host.startsWith(u"www."_s))
            host.remove(0, 4);
        if (!sites.contains(host))
            sites.append(host);
        // Saving first lets listsSaved wake a resting poll; the direct check then deals with the
        // page now instead of up to 2.5 s later.
        save();
        enforceSite();
        return host;
    }
    const QString name = front->name.isEmpty() ? front->appID : front->name;
    if (!isListed(front->appID))
        apps.append({front->appID, name});
    save();
    m_windows.hide(front->appID);
    return name;
}

std::optional<QString> Blocker::siteHost(const QString &text)
{
    const QString trimmed = text.trimmed().toLower();
    const QString address = trimmed.contains(u"://"_s) ? trimmed : u"https://"_s + trimmed;
    const QUrl url(address, QUrl::StrictMode);
    // When no host can be read, the typed text itself goes on to the last test: "my site.com" is
    // refused there for its blank, and "reddit", which does parse, for its missing dot.
    QString host = url.isValid() && !url.host().isEmpty() ? url.host() : trimmed;
    host = host.toLower();
    if (host.startsWith(u"www."_s))
        host.remove(0, 4);
    if (!host.contains(u'.') || host.contains(u' '))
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
    if (isListed(bundleID))
        return;
    apps.append({bundleID, name});
    save();
    if (bundleID != m_ownAppID)
        m_windows.hide(bundleID);
}

void Blocker::unblockApp(const QString &bundleID)
{
    // Only the list changes; a window that was hidden is not brought back here.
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
        list.append(QJsonObject{{u"bundleID"_s, app.bundleID}, {u"name"_s, app.name}});
    m_defaults.setArray(appsKey, list);
    m_defaults.setTextList(sitesKey, sites);
    QStringList ids(categories.cbegin(), categories.cend());
    // QSet order can differ from run to run; sorting makes the same categories always write the
    // same list. Session categories are left out.
    ids.sort();
    m_defaults.setTextList(categoriesKey, ids);
    Q_EMIT changed();
    Q_EMIT listsSaved();
}

// Deals with apps that are already open, for which no activation may come, for example after a
// category is switched on.
void Blocker::hideRunningBlockedApps()
{
    for (const RunningApp &app : m_windows.runningApps()) {
        // Our own app and the desktop shell stay, as when they become active.
        if (!app.regular || app.appID.isEmpty() || isExempt(app))
            continue;
        if (isListed(app.appID) || blockingCategory(app.appID, app.name))
            m_windows.hide(app.appID);
    }
}

QList<Blocker::InstalledApp> Blocker::installedApps(const QStringList &folders, const QString &ownAppID)
{
    QList<InstalledApp> found;
    for (const DesktopEntry &entry : DesktopEntries::scan(folders)) {
        if (entry.hidden || entry.id == ownAppID)
            continue;
        found.append({entry.id, entry.name, QUrl::fromLocalFile(entry.path), entry.icon});
    }
    // Case folding puts "files" and "Firefox" side by side whatever their capitals, and the stable
    // sort keeps apps of equal name in scan order.
    std::stable_sort(found.begin(), found.end(), [](const InstalledApp &a, const InstalledApp &b) {
        return a.name.toCaseFolded().localeAwareCompare(b.name.toCaseFolded()) < 0;
    });
    return found;
}

// Ids are compared exactly, and one browser can have several, depending on how it was packaged. A
// browser missing from this set is treated by blockFrontmost() as an ordinary app: listed and
// hidden as a whole.
bool Blocker::isBrowser(const QString &bundleID)
{
    static const QSet<QString> browsers{
        u"firefox.desktop"_s,
        u"firefox-esr.desktop"_s,
        u"org.mozilla.firefox.desktop"_s,
        u"google-chrome.desktop"_s,
        u"chromium.desktop"_s,
        u"chromium-browser.desktop"_s,
        u"org.chromium.Chromium.desktop"_s,
        u"brave-browser.desktop"_s,
        u"com.brave.Browser.desktop"_s,
        u"microsoft-edge.desktop"_s,
        u"vivaldi-stable.desktop"_s,
        u"opera.desktop"_s,
        u"com.google.Chrome.desktop"_s,
        u"com.microsoft.Edge.desktop"_s,
        u"librewolf.desktop"_s,
    };
    return browsers.contains(bundleID);
}
