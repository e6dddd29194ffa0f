#pragma once

#include "BlockingActions.h"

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

// The glue between blocking, the redirect panel, the self-lock and the central model: the model's
// blocking actions, the mirror of the blocker and the lock, how a block is announced, and the
// confirmations before unblocking and locking.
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
    };
    // The redirect controller is made on first use by the delegate.
    using RedirectSource = std::function<RedirectController &()>;

    BlockingHooks(Parts parts, RedirectSource redirect, QObject *parent = nullptr);

    // The redirect panel's outcome and the blocker's callbacks.
    void installBlocking();
    // The lock's callback.
    void installLock();

    void unblockApp(BlockedApp app) override;
    void unblockSite(QString host) override;
    void setCategory(QString categoryID, bool on) override;
    void blockApp(InstalledApp app) override;
    bool blockSite(QString site) override;
    void loadInstalledApps() override;
    void lockFor(double seconds) override;

    // A screen look is in progress: announcements wait.
    std::function<bool()> lookInProgress = [] { return false; };
    // The system beep.
    std::function<void()> beep = [] {};
    // The device-owner check before an unblock when the user asked for one; true when confirmed.
    std::function<QCoro::Task<bool>(QString reason)> confirmOwner;

    void syncBlocks();
    void syncLock();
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
