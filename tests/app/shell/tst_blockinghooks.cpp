#include "BlockingHooks.h"
#include "TestMain.h"

#include "AlertPresenter.h"
#include "AppModel.h"
#include "Blocker.h"
#include "FakeWindowSystem.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "LiveIsland.h"
#include "Lock.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "QuitDecision.h"
#include "RecordingSpeech.h"
#include "RecordingProcessRunner.h"
#include "RecordingRedirectSurface.h"
#include "RedirectController.h"
#include "LockAgent.h"
#include "ScriptedAlertPresenter.h"
#include "TempHome.h"
#include "TimeText.h"
#include "TodayStore.h"

#include <QCoroSignal>
#include <QLocale>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString site = u"news.example.com"_s;
const QString requireCheck = u"requireTouchIDToUnblock"_s;

// Answers alerts from a script and lets the clock move while one is open, as a user taking their time would.
class SlowAlertPresenter : public AlertPresenter
{
public:
    int present(const Alert &alert) override
    {
        shown.append(alert);
        if (clock)
            clock->advance(thinking);
        return 0;
    }
    FakeClock *clock = nullptr;
    std::chrono::milliseconds thinking{0};
    QList<Alert> shown;
};

// The device owner's answer, given when the test says so.
class OwnerAnswer : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void answered(bool confirmed);
};

// Waits for the owner's answer. A coroutine keeps its parameters in its own frame, whereas a capturing lambda
// that is itself a coroutine reads its captures from the closure, which dies with the hooks that hold it.
QCoro::Task<bool> awaitOwner(OwnerAnswer &owner, bool &heard)
{
    const bool confirmed = co_await qCoro(&owner, &OwnerAnswer::answered);
    heard = true;
    co_return confirmed;
}

using OwnerCheck = std::function<QCoro::Task<bool>(QString reason)>;

// The blocking actions over the real stores and fakes for everything outside, installed in the model and
// connected to the blocker, the lock and the redirect panel as the composition root does. Without an owner check
// none is wired.
struct BlockingHooksRig
{
    explicit BlockingHooksRig(AlertPresenter *presenter = nullptr, OwnerCheck ownerCheck = {})
        : hooks(std::make_unique<BlockingHooks>(BlockingHooks::Parts{model, blocker, lock, overlay, island, today,
                                                                     defaults, clock, presenter ? *presenter : alerts,
                                                                     [this] { return looking; }, [this] { ++beeps; },
                                                                     std::move(ownerCheck)},
                                                [this]() -> RedirectController & { return redirect; }))
    {
        model.install({.blocking = hooks.get()});
        QObject::connect(&blocker, &Blocker::changed, hooks.get(), &BlockingHooks::syncBlocks);
        QObject::connect(&blocker, &Blocker::blocked, hooks.get(), &BlockingHooks::blockHeld);
        QObject::connect(&lock, &Lock::changed, hooks.get(), &BlockingHooks::syncLock);
        QObject::connect(&redirect, &RedirectController::finished, hooks.get(), &BlockingHooks::redirectFinished);
    }

    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    ScriptedAlertPresenter alerts;
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    FakeWindowSystem windows;
    Blocker blocker{defaults, clock, windows, u"app.torvanel.VellmoraQuibra.desktop"_s};
    RecordingProcessRunner runner;
    LockAgent lockAgent{runner, home.paths().systemdUserDir(), u"/opt/Vellmora/VellmoraQuibra"_s};
    Lock lock{defaults, clock, essence, lockAgent};
    OverlayController overlay{clock};
    LiveIsland island{clock};
    RecordingSpeech speech;
    RecordingRedirectSurface surface;
    RedirectController redirect{clock, speech, surface};
    bool looking = false; // a screen look is in progress
    int beeps = 0;
    std::unique_ptr<BlockingHooks> hooks;
};

QString shortTime(const QDateTime &moment)
{
    return TimeText::hoursAndMinutes(moment.toLocalTime().time());
}

} // namespace

class TestBlockingHooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Unblocking a site: the owner's check when asked for, then the confirmation, or the lock's explanation.
    void unblockingASite_data()
    {
        QTest::addColumn<bool>("checkAsked");
        QTest::addColumn<int>("ownerWired"); // 0: no check wired, 1: confirms, 2: refuses
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("alertTitle"); // empty: no alert at all
        QTest::addColumn<bool>("unblocked");

        const QString confirm = u"Unblock "_s + site + u'?';
        const QString locked = u"locked"_s; // the lock's own title, filled in by the test
        QTest::newRow("unblock chosen") << false << 0 << false << 1 << confirm << true;
        QTest::newRow("kept blocked") << false << 0 << false << 0 << confirm << false;
        QTest::newRow("alert closed without a button") << false << 0 << false << -1 << confirm << false;
        QTest::newRow("locked: explained and kept") << false << 0 << true << 1 << locked << false;
        QTest::newRow("owner confirms, unblock chosen") << true << 1 << false << 1 << confirm << true;
        QTest::newRow("owner confirms, kept blocked") << true << 1 << false << 0 << confirm << false;
        QTest::newRow("owner refuses: nothing shown") << true << 2 << false << 1 << QString() << false;
        QTest::newRow("owner confirms while locked") << true << 1 << true << 1 << locked << false;
        QTest::newRow("check asked but none wired: kept") << true << 0 << false << 1 << QString() << false;
        QTest::newRow("check wired but not asked") << false << 2 << false << 1 << confirm << true;
    }
    void unblockingASite()
    {
        QFETCH(bool, checkAsked);
        QFETCH(int, ownerWired);
        QFETCH(bool, locked);
        QFETCH(int, button);
        QFETCH(QString, alertTitle);
        QFETCH(bool, unblocked);

        QStringList reasons;
        OwnerCheck ownerCheck;
        if (ownerWired) {
            const bool confirms = ownerWired == 1;
            ownerCheck = [&reasons, confirms](QString reason) -> QCoro::Task<bool> {
                reasons << reason;
                co_return confirms;
            };
        }
        BlockingHooksRig rig(nullptr, ownerCheck);
        QVERIFY(rig.blocker.blockSite(site));
        if (checkAsked)
            rig.defaults.setBoolean(requireCheck, true);
        if (locked) {
            rig.lock.lock(3600);
            alertTitle = QuitDecision::lockedUntilText(*rig.lock.until());
        }
        rig.alerts.answers = {button};

        rig.model.blocking().unblockSite(site);

        if (checkAsked && ownerWired)
            QCOMPARE(reasons, QStringList{u"unblock "_s + site});
        else
            QVERIFY(reasons.isEmpty());
        if (alertTitle.isEmpty()) {
            QVERIFY(rig.alerts.shown.isEmpty());
        } else {
            QCOMPARE(rig.alerts.shown.size(), 1);
            const Alert &alert = rig.alerts.shown.first();
            QCOMPARE(alert.title, alertTitle);
            if (locked) {
                QCOMPARE(alert.text, site + u" stays blocked until then. That's the promise you made yourself."_s);
                QVERIFY(alert.buttons.isEmpty()); // the single default button
            } else {
                // The safe choice comes first, so it is the default.
                QCOMPARE(alert.buttons, (QStringList{u"Keep it blocked"_s, u"Unblock"_s}));
            }
        }
        QCOMPARE(rig.blocker.sites.contains(site), !unblocked);
        QCOMPARE(rig.model.blockedSites().contains(site), !unblocked);
    }

    void unblockingAnApp_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("unblocked");
        QTest::newRow("unblock") << 1 << true;
        QTest::newRow("keep") << 0 << false;
    }
    void unblockingAnApp()
    {
        QFETCH(int, button);
        QFETCH(bool, unblocked);
        BlockingHooksRig rig;
        rig.blocker.blockApp(u"org.example.Game.desktop"_s, u"Game"_s);
        rig.blocker.blockApp(u"org.example.Chat.desktop"_s, u"Chat"_s);
        rig.alerts.answers = {button};

        rig.model.blocking().unblockApp(Blocker::BlockedApp{u"org.example.Game.desktop"_s, u"Game"_s});

        QCOMPARE(rig.alerts.shown.size(), 1);
        QCOMPARE(rig.alerts.shown.first().title, u"Unblock Game?"_s);
        QStringList left;
        for (const Blocker::BlockedApp &app : rig.blocker.apps)
            left << app.bundleID;
        const QStringList expected = unblocked
                                         ? QStringList{u"org.example.Chat.desktop"_s}
                                         : QStringList{u"org.example.Game.desktop"_s, u"org.example.Chat.desktop"_s};
        QCOMPARE(left, expected);
    }

    // A category switched off goes through the same confirmation; the model shows it off only once applied.
    void switchingACategoryOff_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("staysOn");
        QTest::newRow("confirmed") << false << 1 << false;
        QTest::newRow("kept") << false << 0 << true;
        QTest::newRow("locked") << true << 1 << true;
    }
    void switchingACategoryOff()
    {
        QFETCH(bool, locked);
        QFETCH(int, button);
        QFETCH(bool, staysOn);
        const QString id = u"no-such-category"_s;
        BlockingHooksRig rig;
        rig.model.blocking().setCategory(id, true);
        QVERIFY(rig.blocker.categories.contains(id));
        QVERIFY(rig.model.categories().contains(id));
        if (locked)
            rig.lock.lock(600);
        rig.alerts.answers = {button};

        rig.model.blocking().setCategory(id, false);

        QCOMPARE(rig.alerts.shown.size(), 1);
        // A category the catalogue does not know is named by its id.
        if (locked)
            QVERIFY(rig.alerts.shown.first().text.startsWith(id + u" stays blocked"_s));
        else
            QCOMPARE(rig.alerts.shown.first().title, u"Unblock "_s + id + u'?');
        QCOMPARE(rig.blocker.categories.contains(id), staysOn);
        QCOMPARE(rig.model.categories().contains(id), staysOn);
        QCOMPARE(rig.blocker.categories == rig.model.categories(), true);
    }

    // The owner's check may still be open when the hooks go away; its answer then unblocks nothing.
    void anOwnerAnswerAfterTheHooksAreGoneDoesNothing_data()
    {
        QTest::addColumn<bool>("destroyFirst");
        QTest::newRow("hooks alive") << false;
        QTest::newRow("hooks gone") << true;
    }
    void anOwnerAnswerAfterTheHooksAreGoneDoesNothing()
    {
        QFETCH(bool, destroyFirst);
        OwnerAnswer owner;
        bool heard = false;
        BlockingHooksRig rig(nullptr, [&owner, &heard](QString) { return awaitOwner(owner, heard); });
        QVERIFY(rig.blocker.blockSite(site));
        rig.defaults.setBoolean(requireCheck, true);
        rig.alerts.answers = {1};

        rig.model.blocking().unblockSite(site);
        QVERIFY(rig.alerts.shown.isEmpty()); // nothing before the owner answers
        if (destroyFirst)
            rig.hooks.reset();
        Q_EMIT owner.answered(true);
        // The unblock goes on in the same turn as the check's answer.
        QTRY_VERIFY(heard);
        QCOMPARE(rig.alerts.shown.size(), destroyFirst ? 0 : 1);
        QCOMPARE(rig.blocker.sites.contains(site), destroyFirst);
    }

    void hooksDoNothingOnceTheirOwnerIsGone()
    {
        BlockingHooksRig rig;
        QVERIFY(rig.blocker.blockSite(site));
        rig.hooks.reset();
        rig.alerts.answers = {1, 0};
        rig.model.blocking().unblockSite(site);
        rig.model.blocking().lockFor(600);
        QVERIFY(rig.alerts.shown.isEmpty());
        QVERIFY(rig.blocker.sites.contains(site));
        QVERIFY(!rig.lock.until());
        QVERIFY(!rig.model.blocking().blockSite(u"video.example.org"_s));
    }

    // Locking asks first; only the first button locks, for the seconds asked, counted from the answer.
    void lockingAsksFirst_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("locks");
        QTest::addColumn<double>("islandTotal");
        QTest::newRow("lock for an hour") << 3600.0 << 0 << true << 3600.0;
        QTest::newRow("half a minute shows a minute") << 30.0 << 0 << true << 60.0;
        QTest::newRow("cancelled") << 3600.0 << 1 << false << 0.0;
        QTest::newRow("closed without a button") << 3600.0 << -1 << false << 0.0;
    }
    void lockingAsksFirst()
    {
        QFETCH(double, seconds);
        QFETCH(int, button);
        QFETCH(bool, locks);
        QFETCH(double, islandTotal);
        BlockingHooksRig rig;
        rig.alerts.answers = {button};
        const QDateTime end = rig.clock.now().addMSecs(qint64(seconds * 1000));

        rig.model.blocking().lockFor(seconds);

        QCOMPARE(rig.alerts.shown.size(), 1);
        const Alert &alert = rig.alerts.shown.first();
        QCOMPARE(alert.title, u"Lock until "_s + shortTime(end) + u'?');
        QCOMPARE(alert.buttons, (QStringList{u"Lock"_s, u"Cancel"_s}));
        QCOMPARE(rig.lock.until(), locks ? std::optional<QDateTime>(end) : std::nullopt);
        QCOMPARE(rig.model.lockedUntil(), rig.lock.until());
        const std::optional<LiveIsland::Activity> activity = rig.island.activity(u"lock"_s);
        QCOMPARE(activity.has_value(), locks);
        if (locks) {
            QCOMPARE(activity->symbol, u"lock.fill"_s);
            QCOMPARE(activity->title, u"Blocks locked"_s);
            QCOMPARE(activity->ends, end);
            QCOMPARE(activity->total, islandTotal);
        }
    }

    // Where the app cannot reopen itself, the lock's flow says so right after the lock is set; the lock holds.
    void aLockThatCannotReopenSaysSo_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<int>("alerts");
        QTest::newRow("the service manager takes the agent") << QStringList() << 1;
        QTest::newRow("no service manager takes it") << QStringList{u"daemon-reload"_s} << 2;
        QTest::newRow("the timer is refused") << QStringList{u"enable"_s} << 2;
    }
    void aLockThatCannotReopenSaysSo()
    {
        QFETCH(QStringList, failing);
        QFETCH(int, alerts);
        BlockingHooksRig rig;
        rig.runner.failing = failing;
        rig.alerts.answers = {0, 0};
        rig.model.blocking().lockFor(600);
        QCOMPARE(rig.alerts.shown.size(), alerts);
        QVERIFY(rig.lock.isLocked());
        if (alerts == 1)
            return;
        const Alert &told = rig.alerts.shown.last();
        QCOMPARE(told.title, u"Ostrelle OS can't reopen itself on this computer"_s);
        QVERIFY(told.text.contains(u"systemctl --user"_s));
        QCOMPARE(told.buttons, QStringList{u"OK"_s});
        QVERIFY(!QFile::exists(rig.lockAgent.servicePath()));
    }

    void aLockConfirmedLaterEndsLater()
    {
        SlowAlertPresenter slow;
        BlockingHooksRig rig(&slow);
        slow.clock = &rig.clock;
        slow.thinking = std::chrono::minutes(1);
        const QDateTime asked = rig.clock.now();
        rig.model.blocking().lockFor(600);
        QCOMPARE(slow.shown.size(), 1);
        QCOMPARE(slow.shown.first().title, u"Lock until "_s + shortTime(asked.addSecs(600)) + u'?');
        // The lock counts from the answer, a minute after the alert opened.
        QCOMPARE(rig.lock.until(), std::optional<QDateTime>(asked.addSecs(660)));
    }

    // "Till morning" asked for after midnight runs to the next day's morning: the question says so.
    void aLockPastTodayNamesTheDay()
    {
        BlockingHooksRig rig;
        rig.clock.setNow(QDateTime(QDate(2026, 1, 16), QTime(1, 0), Qt::LocalTime));
        const QDateTime morning(QDate(2026, 1, 17), QTime(7, 0), Qt::LocalTime);
        rig.alerts.answers = {0};
        rig.model.blocking().lockFor(rig.clock.now().secsTo(morning));
        QCOMPARE(rig.alerts.shown.first().title, u"Lock until tomorrow "_s + shortTime(morning) + u'?');
        // The end itself stays where it was asked for.
        QCOMPARE(rig.lock.until(), std::optional<QDateTime>(morning));
    }

    void theLockEndingClearsTheIsland()
    {
        BlockingHooksRig rig;
        rig.alerts.answers = {0};
        rig.model.blocking().lockFor(120);
        QVERIFY(rig.island.activity(u"lock"_s));
        rig.clock.advance(std::chrono::seconds(121));
        QVERIFY(!rig.island.activity(u"lock"_s));
        QCOMPARE(rig.model.lockedUntil(), std::nullopt);
    }

    // How a block is announced: the redirect panel at most every three minutes, a bubble in between, nothing
    // during a look; a block the user just added always gets its bubble.
    void announcingABlock_data()
    {
        QTest::addColumn<bool>("justAdded");
        QTest::addColumn<bool>("looking");
        QTest::addColumn<int>("secondsSincePanel"); // -1: no panel shown since launch, -2: one is up
        QTest::addColumn<QString>("shows");         // "panel", "closed", "added" or "nothing"

        QTest::newRow("first block after launch") << false << false << -1 << u"panel"_s;
        QTest::newRow("two minutes after the panel") << false << false << 120 << u"closed"_s;
        QTest::newRow("just under three minutes") << false << false << 179 << u"closed"_s;
        QTest::newRow("three minutes after the panel") << false << false << 180 << u"panel"_s;
        QTest::newRow("while the panel is up") << false << false << -2 << u"nothing"_s;
        QTest::newRow("just added, panel long ago") << true << false << 600 << u"added"_s;
        QTest::newRow("just added, never a panel") << true << false << -1 << u"added"_s;
        QTest::newRow("during a look") << false << true << -1 << u"nothing"_s;
        QTest::newRow("just added during a look") << true << true << 600 << u"nothing"_s;
    }
    void announcingABlock()
    {
        QFETCH(bool, justAdded);
        QFETCH(bool, looking);
        QFETCH(int, secondsSincePanel);
        QFETCH(QString, shows);
        BlockingHooksRig rig;
        rig.looking = looking;
        if (secondsSincePanel >= 0) {
            rig.redirect.present(u"Game"_s);
            rig.redirect.close();
            rig.clock.advance(std::chrono::seconds(secondsSincePanel));
        }
        if (secondsSincePanel == -2) {
            rig.redirect.present(u"Chat"_s);
            rig.clock.advance(std::chrono::seconds(600));
        }
        const QDateTime lastPanel = rig.redirect.lastShown();

        rig.hooks->showBlocked(u"Game"_s, justAdded);

        const bool panel = shows == u"panel"_s;
        QCOMPARE(rig.redirect.lastShown(), panel ? rig.clock.now() : lastPanel);
        QString speech;
        if (shows == u"closed"_s)
            speech = u"I closed Game. You asked me to guard you from it."_s;
        else if (shows == u"added"_s)
            speech = u"Done. I'll close Game each time it comes back. You can undo this in Ostrelle OS."_s;
        QCOMPARE(rig.overlay.bubbleShown(), !speech.isEmpty());
        if (!speech.isEmpty()) {
            QCOMPARE(rig.overlay.bubbleSpeech(), speech);
            QCOMPARE(rig.overlay.bubbleWho(), u"Vellmora"_s);
            // The bubble goes by itself after five seconds.
            rig.clock.advance(std::chrono::milliseconds(5100));
            QTRY_VERIFY(!rig.overlay.bubbleShown());
        }
    }

    // The blocker's own report of a block always counts it, even when nothing is shown.
    void aBlockIsCountedEvenDuringALook_data()
    {
        QTest::addColumn<bool>("looking");
        QTest::newRow("idle") << false;
        QTest::newRow("during a look") << true;
    }
    void aBlockIsCountedEvenDuringALook()
    {
        QFETCH(bool, looking);
        BlockingHooksRig rig;
        rig.looking = looking;
        const int before = rig.today.today().blocksHeld;
        rig.blocker.reportBlocked(u"Game"_s);
        QCOMPARE(rig.today.today().blocksHeld, before + 1);
        QCOMPARE(rig.redirect.lastShown() == rig.clock.now(), !looking);
    }

    void blockingWhatIsInFrontBeepsWhenNothingIs()
    {
        BlockingHooksRig rig;
        rig.hooks->blockFront();
        QCOMPARE(rig.beeps, 1);
        QVERIFY(!rig.overlay.bubbleShown());
    }
};

VQ_TEST_MAIN(TestBlockingHooks)
#include "tst_blockinghooks.moc"
