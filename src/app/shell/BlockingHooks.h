#pragma once

#include "BlockingActions.h"
#include "RedirectOutcome.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

class AlertPresenter;
class AppModel;
class Blocker;
class Clock;
class Defaults;
class LiveIsland;
class Lock;
class OverlayController;
class RedirectController;
class TodayStore;

// The model's blocking actions over blocking, the redirect panel and the self-lock: the mirror of the blocker and
// the lock, how a block is announced, and the confirmations before unblocking and locking. The composition root
// connects the blocker's, the lock's and the redirect panel's signals to it.
class BlockingHooks : public QObject, public BlockingActions
{
    Q_OBJECT

public:
    struct Parts
    {
        AppModel &model;
        Blocker &blocker;
        Lock &lock;
        OverlayController &overlay;
        LiveIsland &island;
        TodayStore &today;
        Defaults &defaults;
        Clock &clock;
        AlertPresenter &alerts;
        // A screen look is in progress: announcements wait. None: never.
        std::function<bool()> lookInProgress = {};
        // The system beep.
        std::function<void()> beep = {};
        // The device-owner check before an unblock when the user asked for one; true when confirmed. None: the
        // check is unavailable and the block is kept.
        std::function<QCoro::Task<bool>(QString reason)> confirmOwner = {};
    };
    // The redirect controller, made on its first use.
    using RedirectSource = std::function<RedirectController &()>;

    BlockingHooks(Parts parts, RedirectSource redirect, QObject *parent = nullptr);

    void unblockApp(BlockedApp app) override;
    void unblockSite(QString host) override;
    void setCategory(QString categoryID, bool on) override;
    void blockApp(InstalledApp app) override;
    bool blockSite(QString site) override;
    void loadInstalledApps() override;
    void lockFor(double seconds) override;

    // The model's mirror of the blocker's lists; runs when the blocker changed.
    void syncBlocks();
    // The model's and the live island's mirror of the lock; runs when the lock changed.
    void syncLock();
    // The blocker hid an app or sent a page away: counted for today and announced.
    void blockHeld(const QString &name);
    // The redirect panel closed: a choice the user made counts for today.
    void redirectFinished(RedirectOutcome outcome);
    void showBlocked(const QString &name, bool justAdded);
    void confirmLock(double seconds);
    void unblock(const QString &name, std::function<void()> apply);
    void confirmUnblock(const QString &name, const std::function<void()> &apply);
    void blockFront();

private:
    QCoro::Task<> unblockAfterCheck(QString name, std::function<void()> apply);

    Parts m_parts;
    RedirectSource m_redirect;
};
