/*
 * Carries the model's blocking requests to the blocker and the lock, and brings their state back
 * through syncBlocks() and syncLock(). Switching a block on takes effect directly. Taking one away
 * goes through unblock(), which may first ask for the device owner and then leads to
 * confirmUnblock(), where a running lock refuses and otherwise the user must agree before the
 * action runs. Held blocks are counted for the day and announced by the redirect panel or by a
 * bubble, depending on how recently the panel was shown.
 */
#include "BlockingHooks.h"

#include "AlertPresenter.h"
#include "AppModel.h"
#include "BlockCatalog.h"
#include "Blocker.h"
#include "Clock.h"
#include "Defaults.h"
#include "DesktopEntries.h"
#include "Language.h"
#include "LiveIsland.h"
#include "Lock.h"
#include "Log.h"
#include "OverlayController.h"
#include "QuitDecision.h"
#include "RedirectController.h"
#include "TodayStore.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QPointer>
#include <QtConcurrent>

BlockingHooks::BlockingHooks(Parts parts, RedirectSource redirect, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_redirect(std::move(redirect))
{}

void BlockingHooks::unblockApp(BlockedApp app)
{
    // The action can run after an owner check, when these hooks may be gone, so it checks a
    // guarded pointer and carries its own copy of the id.
    QPointer<BlockingHooks> self(this);
    const QString bundleID = app.bundleID;
    unblock(app.name, [self, bundleID] {
        if (self)
            self->m_parts.blocker.unblockApp(bundleID);
    });
}

void BlockingHooks::unblockSite(QString host)
{
    QPointer<BlockingHooks> self(this);
    unblock(host, [self, host] {
        if (self)
            self->m_parts.blocker.unblockSite(host);
    });
}

void BlockingHooks::setCategory(QString categoryID, bool on)
{
    Blocker &b = m_parts.blocker;
    if (on) {
        b.categories.insert(categoryID);
        b.save();
        b.hideRunningBlockedApps();
        Log::write(QStringLiteral("category on id=") + categoryID);
        return;
    }
    // An id that is not in the catalogue is shown as it stands.
    QString name = categoryID;
    for (const BlockCategory &category : BlockCatalog::all()) {
        if (category.id == categoryID) {
            name = category.title;
            break;
        }
    }
    QPointer<BlockingHooks> self(this);
    unblock(name, [self, categoryID] {
        if (!self)
            return;
        self->m_parts.blocker.categories.remove(categoryID);
        self->m_parts.blocker.save();
    });
    // The removal above may have been refused or may still be waiting for the owner check.
    // Mirroring the blocker now makes the model show the category as still on in those cases,
    // rather than what the user switched to.
    syncBlocks();
}

void BlockingHooks::blockApp(InstalledApp app)
{
    m_parts.blocker.blockApp(app.bundleID, app.name);
}

bool BlockingHooks::blockSite(QString site)
{
    return m_parts.blocker.blockSite(site).has_value();
}

void BlockingHooks::loadInstalledApps()
{
    auto *watcher = new QFutureWatcher<QList<Blocker::InstalledApp>>(this);
    // Connected before setFuture(), so a scan that finishes at once is still reported. The watcher
    // belongs to these hooks and is deleted after delivering the list.
    connect(watcher, &QFutureWatcher<QList<Blocker::InstalledApp>>::finished, this, [this, watcher] {
        m_parts.model.setInstalledApps(watcher->result());
        watcher->deleteLater();
    });
    // The folders and the own id are read here and copied into the worker, which therefore touches
    // no member from another thread.
    const QStringList folders = DesktopEntries::defaultFolders();
    const QString own = m_parts.blocker.ownAppID();
    watcher->setFuture(QtConcurrent::run([folders, own] { return Blocker::installedApps(folders, own); }));
}

void BlockingHooks::lockFor(double seconds)
{
    confirmLock(seconds);
}

void BlockingHooks::blockHeld(const QString &name)
{
    m_parts.today.recordBlockHeld();
    showBlocked(name, false);
}

void BlockingHooks::redirectFinished(RedirectOutcome outcome)
{
    if (outcome != RedirectOutcome::Dismissed)
        m_parts.today.recordRedirect();
}

void BlockingHooks::syncBlocks()
{
    const Blocker &blocker = m_parts.blocker;
    m_parts.model.setCategories(blocker.categories);
    m_parts.model.setBlockedApps(blocker.apps);
    m_parts.model.setBlockedSites(blocker.sites);
    m_parts.model.setDeniedBrowsers(blocker.deniedBrowsers);
}

void BlockingHooks::syncLock()
{
    const std::optional<QDateTime> until = m_parts.lock.until();
    m_parts.model.setLockedUntil(until);
    if (!until) {
        m_parts.island.remove(QStringLiteral("lock"));
        return;
    }
    LiveIsland::Activity activity;
    activity.id = QStringLiteral("lock");
    activity.symbol = QStringLiteral("lock.fill");
    activity.title = QStringLiteral("Blocks locked");
    activity.ends = *until;
    // At least 60 seconds: a lock with 20 seconds left gets 60, one with 90 minutes left gets
    // 5400.
    activity.total = qMax(60.0, m_parts.clock.now().msecsTo(*until) / 1000.0);
    m_parts.island.set(activity);
}

void BlockingHooks::showBlocked(const QString &name, bool justAdded)
{
    // A look in progress drops the announcement; it is not kept for later. Asked before
    // m_redirect(), which may have to make the controller.
    if (m_parts.lookInProgress && m_parts.lookInProgress())
        return;
    RedirectController &redirect = m_redirect();
    if (redirect.hasPanel())
        return;
    const QDateTime now = m_parts.clock.now();
    // A held block opens the panel when it was last shown 180 seconds ago or more: after 200
    // seconds it opens, after 60 the bubble below is used. A block the user just added gets the
    // bubble whatever the time.
    if (!justAdded && redirect.lastShown().secsTo(now) >= 180) {
        m_parts.overlay.dismiss();
        redirect.present(name);
        return;
    }
    const QString text =
        justAdded ? QStringLiteral("Done. I'll close ") + name +
                        QStringLiteral(" each time it comes back. You can undo this in Ostrelle OS.")
                  : QStringLiteral("I closed ") + name + QStringLiteral(". You asked me to guard you from it.");
    QString screenName;
    // Stands in when there is no primary screen; the bubble is then at x 1440 / 2 - 200 = 520 and
    // y 900 - 60 = 840.
    QRect screen(QPoint(), QSize(1440, 900));
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        screenName = primary->name();
        screen = primary->geometry();
    }
    m_parts.overlay.prepare(screenName);
    Answer answer;
    answer.who = QStringLiteral("Vellmora");
    // The bubble sits 60 points above the bottom edge, a little left of the middle.
    answer.cursor = QPointF(screen.width() / 2.0 - 200, screen.height() - 60);
    answer.label = QString();
    answer.speech = text;
    m_parts.overlay.showAnswer(answer);
    m_parts.overlay.showBubble(answer);
    m_parts.overlay.dismiss(5.0);
}

void BlockingHooks::confirmLock(double seconds)
{
    const QDateTime end = m_parts.clock.now().addMSecs(qint64(seconds * 1000));
    Alert alert;
    alert.title = QuitDecision::lockQuestion(end, m_parts.clock.now());
    alert.text = ::tr("Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens "
                      "itself if closed.");
    alert.buttons = {::tr("Lock"), ::tr("Cancel")};
    // Index 0 is Lock. Any other answer returns without calling lock(), and a lock() that returns
    // true ends here too, so the warning below appears after an agreed lock that returned false.
    if (m_parts.alerts.present(alert) != 0 || m_parts.lock.lock(seconds))
        return;
    // The promise above cannot be kept here: say so while the user is still in the lock's flow.
    m_parts.alerts.present({::tr("Ostrelle OS can't reopen itself on this computer"),
                            ::tr("The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the "
                                 "user service manager (systemctl --user) is missing or refused the lock's service."),
                            {::tr("OK")},
                            Alert::Style::Warning});
}

void BlockingHooks::unblock(const QString &name, std::function<void()> apply)
{
    const bool askOwner = m_parts.defaults.boolean(QStringLiteral("requireTouchIDToUnblock")).value_or(false);
    if (!askOwner) {
        confirmUnblock(name, apply);
        return;
    }
    if (!m_parts.confirmOwner) {
        // The user asked for the owner's check and none is wired: keep the block rather than skip the check.
        Log::write(QStringLiteral("unblock check unavailable"));
        return;
    }
    unblockAfterCheck(name, std::move(apply));
}

// name and apply are the coroutine's own copies, since the caller's may be gone once this
// suspends.
QCoro::Task<> BlockingHooks::unblockAfterCheck(QString name, std::function<void()> apply)
{
    QPointer<BlockingHooks> self(this);
    const bool confirmed = co_await m_parts.confirmOwner(QStringLiteral("unblock ") + name);
    if (self && confirmed)
        self->confirmUnblock(name, apply);
}

void BlockingHooks::confirmUnblock(const QString &name, const std::function<void()> &apply)
{
    // Read after the owner check, so a lock begun during that wait still refuses the unblock.
    const std::optional<QDateTime> until = m_parts.lock.until();
    Alert alert;
    if (!until) {
        alert.title = QStringLiteral("Unblock ") + name + QStringLiteral("?");
        alert.text = ::tr("You blocked this to protect your time. If it's still pulling at you, keep it blocked for "
                          "today.");
        alert.buttons = {::tr("Keep it blocked"), ::tr("Unblock")};
        // Index 1 is Unblock, so index 0 keeps the block; an empty apply is tolerated.
        if (m_parts.alerts.present(alert) == 1 && apply)
            apply();
        return;
    }
    alert.title = QuitDecision::lockedUntilText(*until);
    alert.text = name + QStringLiteral(" stays blocked until then. That's the promise you made yourself.");
    m_parts.alerts.present(alert);
}

void BlockingHooks::blockFront()
{
    const std::optional<QString> name = m_parts.blocker.blockFrontmost();
    if (!name) {
        if (m_parts.beep)
            m_parts.beep();
        return;
    }
    // The log gets the kind and not the name: a name with a dot is logged as a site, one without
    // as an app.
    Log::write(QStringLiteral("blocked kind=") +
               (name->contains(QLatin1Char('.')) ? QStringLiteral("site") : QStringLiteral("app")));
    showBlocked(*name, true);
}
