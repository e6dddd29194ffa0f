/*
 * Runs one AppDelegate over fakes and real services, and checks what it asks of the shell, the
 * account and its neighbours, and in what order. AppDelegateRig builds the whole graph and wires
 * its signals; the fake shell, home window and account write their calls into one Trace, where
 * each line also carries a snapshot of which services had started by then. A test typically
 * launches the delegate, clears the trace, makes one call and compares the lines or the facts
 * before and after. Services take their time from a FakeClock, so timers move by advance(), while
 * work left for the event loop is awaited with QTRY_COMPARE.
 */
#include "AIConsent.h"
#include "AccountLink.h"
#include "AppDelegate.h"
#include "AppModel.h"
#include "AuthCallback.h"
#include "BlockingHooks.h"
#include "ChatClient.h"
#include "ChatContext.h"
#include "ChatStore.h"
#include "ChatSummariser.h"
#include "ConditionalSpeech.h"
#include "CursorHalo.h"
#include "DayRhythm.h"
#include "DeeperMeaning.h"
#include "DrawCanvas.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeGlobalKeys.h"
#include "FakeNotifier.h"
#include "FakeWakeEvents.h"
#include "HaloPanels.h"
#include "HomeEvents.h"
#include "HomeWindowControl.h"
#include "LiveIsland.h"
#include "Lock.h"
#include "LookHandlers.h"
#include "MacNotifications.h"
#include "MemoryKeychain.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "Neighbours.h"
#include "PhoneSync.h"
#include "QuitDecision.h"
#include "RecordingProcessRunner.h"
#include "RecordingRedirectSurface.h"
#include "RedirectController.h"
#include "LockAgent.h"
#include "Relaunch.h"
#include "RequestAuthoriser.h"
#include "PlanClient.h"
#include "RudizOvController.h"
#include "RudizOvSurface.h"
#include "FakeScreenCapture.h"
#include "ScreenGrabber.h"
#include "ServerCheck.h"
#include "ScriptedAlertPresenter.h"
#include "ShellSurface.h"
#include "SingleInstance.h"
#include "Speaker.h"
#include "SpeakerSpeech.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TodayStore.h"
#include "UpdatePrompt.h"
#include "Updates.h"
#include "VellmoraCall.h"
#include "VoiceButtonController.h"
#include "VoiceModeController.h"
#include "CallFakes.h"
#include "ChatStoreVoiceChat.h"
#include "DictationHints.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "Blocker.h"
#include "FakeWindowSystem.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Everything the shell and the account are asked, in order, each with a snapshot of the neighbours.
struct Trace
{
    QStringList lines;
    // Gives an empty string until the rig's constructor puts in the real one, so a line added
    // while the members are still being built reads none of them.
    std::function<QString()> snapshot = [] { return QString(); };
    // The text may hold spaces itself, as in "edit Cut", so a reader that wants only the call has
    // to take the snapshot's words off the end.
    void add(const QString &what) { lines << what + u' ' + snapshot(); }
};

// Handed out by FakeShell::createHome and writing into the same trace, so showing the window
// appears in order among the shell's own calls. It keeps a reference, so the trace must outlive
// it.
class FakeHome : public HomeWindowControl
{
public:
    explicit FakeHome(Trace &trace)
        : m_trace(trace)
    {}
    void show() override { m_trace.add(u"home.show"_s); }
    void toggleImmersive() override { m_trace.add(u"home.immersive"_s); }

private:
    Trace &m_trace;
};

class FakeShell : public ShellSurface
{
public:
    explicit FakeShell(Trace &trace)
        : m_trace(trace)
    {}
    void setDarkAppearance() override { m_trace.add(u"dark"_s); }
    void buildMainMenu() override { m_trace.add(u"mainMenu"_s); }
    void createStatusItem() override { m_trace.add(u"statusItem"_s); }
    void setStatusMenu(const QList<MenuEntry> &entries) override
    {
        // Every menu is kept, not just the newest, so a test can count the rebuilds as well as
        // look into the last one.
        menus.append(entries);
        m_trace.add(u"statusMenu"_s);
    }
    void setActivationPolicy(ActivationPolicy p) override
    {
        // The newest policy is kept for tests that ask how things ended up, and the trace line is
        // for those that ask when it was set.
        policy = p;
        m_trace.add(p == ActivationPolicy::Regular ? u"regular"_s : u"accessory"_s);
    }
    std::unique_ptr<HomeWindowControl> createHome(AppModel &) override
    {
        m_trace.add(u"createHome"_s);
        // The raw pointer is taken before ownership moves to the caller; it does not keep the
        // window alive.
        auto made = std::make_unique<FakeHome>(m_trace);
        home = made.get();
        return made;
    }
    void hideApplication() override { m_trace.add(u"hide"_s); }
    void showAbout() override { m_trace.add(u"about"_s); }
    void closeWindow() override { m_trace.add(u"closeWindow"_s); }
    void minimizeWindow() override { m_trace.add(u"minimizeWindow"_s); }
    void edit(EditAction action) override
    {
        // Writes the enum's own key, so EditAction's Cut becomes "edit Cut", the text the dispatch
        // rows expect.
        m_trace.add(u"edit "_s + QString::fromLatin1(QMetaEnum::fromType<EditAction>().valueToKey(int(action))));
    }
    void beep() override { m_trace.add(u"beep"_s); }
    // Only the scheme is written down, so a support mail shows as "open mailto" whatever its
    // address and subject are.
    void openUrl(const QUrl &url) override { m_trace.add(u"open "_s + url.scheme()); }
    void exit() override { m_trace.add(u"exit"_s); }

    QList<QList<MenuEntry>> menus;
    FakeHome *home = nullptr;
    // Empty until the first call. An ordinary launch sets no policy, as the expected lines in
    // launchRunsInItsOrder show.
    std::optional<ActivationPolicy> policy;

private:
    Trace &m_trace;
};

class FakeAccount : public AccountLink
{
public:
    explicit FakeAccount(Trace &trace)
        : m_trace(trace)
    {}
    void readLoginItem() override { m_trace.add(u"account.loginItem"_s); }
    // A QCoro task starts running when it is called, and this one never suspends, so its line is
    // in the trace by the time the call returns. The co_return is what makes the body a coroutine.
    QCoro::Task<> restoreAndSync() override
    {
        m_trace.add(u"account.restore"_s);
        co_return;
    }
    void screenRecordingPreflight() override { m_trace.add(u"account.preflight"_s); }
    void refreshPermissions() override { m_trace.add(u"account.permissions"_s); }
    bool signedIn() const override { return signedInNow; }
    QCoro::Task<> loadCredits() override
    {
        m_trace.add(u"account.credits"_s);
        co_return;
    }
    QCoro::Task<std::optional<AccountError>> handleCallback(QUrl url) override
    {
        // The address is kept here and not in the trace, so tests read it from the callbacks list.
        // The result is whatever callbackError holds at that moment: nothing for a successful
        // sign-in, or the error a test has set beforehand.
        callbacks << url;
        co_return callbackError;
    }
    bool signedInNow = false;
    QList<QUrl> callbacks;
    std::optional<AccountError> callbackError;

private:
    Trace &m_trace;
};

// One delegate over fakes and the real stand-ins.
struct AppDelegateRig
{
    // Members are built in the order written and destroyed in reverse, and many hold references to
    // ones above them, so a member has to stay below everything its initialiser uses directly.
    // Where one needs something declared further down, as look needs the delegate and the redirect
    // factory needs blocking, it goes through a lambda that runs only after the rig is complete.
    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    ScriptedAlertPresenter alerts;
    FakeGlobalKeys keys;
    QNetworkAccessManager network;
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    MemoryKeychain keychain;
    ChatContext chatContext;
    AIConsent consent{defaults, alerts};
    RequestAuthoriser chatAuthoriser;
    ChatClient chatClient{network, clock, chatAuthoriser, QUrl(u"http://127.0.0.1:9"_s)};
    ChatStore chat{{defaults, clock, keychain, home.paths().appData(), consent, chatContext, chatClient}};
    ChatSummariser chatSummariser{chat, chatClient, defaults, clock};
    LiveIsland island{clock};
    FakeWakeEvents wake;
    // The last service asks the model each time it is called, so a change to the onboarded state
    // after construction is seen.
    DayRhythm rhythm{{clock, defaults, today, island, wake, {}, [this] { return model.onboarded(); }}, {}};
    FakeNotifier notifier;
    MacNotifications notifications{{clock, defaults, rhythm, notifier, wake}};
    // No manifest address: every check fails at once, as one without a connection would.
    Updates updates{{network, clock, defaults, notifier, chatAuthoriser,
                     [](const QString &, const QStringList &) { return false; }},
                    {}};
    PhoneSync phoneSync{clock, defaults, today};
    VoiceButtonController voiceButton{defaults};
    ChatStoreVoiceChat voiceChat{chat, chatSummariser};
    DictationHints hints{{}, [] { return QStringList(); }};
    // The listener comes from a factory that reads from a FileAudioInput, so opening voice mode
    // needs no microphone.
    VoiceModeController voiceMode{{clock, voiceChat, voiceButton, [this] {
                                       return std::make_unique<Listener>(Listener::Services{
                                           clock, std::make_shared<FileAudioInput>(), {}, {}, hints});
                                   }}};
    HomeEvents events;
    FakeCallPages callPages;
    FakeCallPanel callPanel;
    FakeCallChat callChat;
    RequestAuthoriser callAuthoriser;
    // The call runs over a fake page, panel and chat, so a test can read the scripts sent to the
    // page instead of holding a real call.
    VellmoraCall call{{defaults,
                       clock,
                       network,
                       callAuthoriser,
                       callPages,
                       callPanel,
                       callChat,
                       [] { return true; },
                       [] { return QUrl(u"http://127.0.0.1:9"_s); },
                       [] { return QString(); },
                       {}}};
    Neighbours neighbours{today,     chat,        chatSummariser, notifications, rhythm, updates,
                          phoneSync, voiceButton, voiceMode,      island,        events, call};
    // Declared before the shell and the account, which both keep a reference to it.
    Trace trace;
    FakeShell shell{trace};
    FakeAccount account{trace};
    RequestAuthoriser authoriser;
    const QUrl server{u"http://127.0.0.1:9"_s};
    // Nothing is built until the Lazy is first dereferenced, and made() tells whether that has
    // happened. The snapshot's s field relies on this to show that a launch does not create the
    // speaker.
    Lazy<Speaker> speaker{[this] {
        return std::make_unique<Speaker>([this] { return server; }, [] { return noToken(); }, authoriser, network,
                                         clock);
    }};
    // Takes the Lazy and not a Speaker, so the parts that are handed this speech can be built
    // without making the speaker.
    SpeakerSpeech speech{speaker};
    // Asks the model's voice setting through a lambda, so switching the voice off later takes
    // effect here too. The redirect and Rudiz Ov get this one, while the look handlers get the
    // plain speech.
    ConditionalSpeech speechWhenVoiceOn{speech, [this] { return model.voiceOn(); }};
    OverlayController overlay{clock};
    DrawCanvas canvas;
    CursorHalo halo{clock};
    // The delegate is declared far below, so it is reached through a lambda. Calling it while the
    // rig is still being built would touch an object that does not exist yet.
    LookHandlers look{LookHandlers::Services{clock,
                                             overlay,
                                             canvas,
                                             halo,
                                             model,
                                             keys,
                                             network,
                                             server,
                                             {},
                                             speech,
                                             [this] { delegate.startRudizOv(); },
                                             [this] { shell.hideApplication(); }}};
    FakeWindowSystem windows;
    Blocker blocker{defaults, clock, windows, u"app.torvanel.VellmoraQuibra.desktop"_s};
    RecordingProcessRunner runner;
    // The unit folder lies in the temporary home and commands go to a recording runner, so locking
    // in a test does not set up anything in the real user's session.
    LockAgent lockAgent{runner, home.paths().systemdUserDir(), u"/opt/Vellmora/VellmoraQuibra"_s};
    Lock lock{defaults, clock, essence, lockAgent};
    RecordingRedirectSurface redirectSurface;
    // The finished signal is connected inside the factory, because before the first use there is
    // no controller to connect to. Built any other way, the controller would end without blocking
    // hearing of it.
    Lazy<RedirectController> redirect{[this] {
        auto made = std::make_unique<RedirectController>(clock, speechWhenVoiceOn, redirectSurface);
        QObject::connect(made.get(), &RedirectController::finished, &blocking, &BlockingHooks::redirectFinished);
        return made;
    }};
    // The second argument is a function and not a reference to the controller: dereferencing the
    // Lazy here would make the redirect at once, and the launch test expects it to be unmade.
    BlockingHooks blocking{BlockingHooks::Parts{model, blocker, lock, overlay, island, today, defaults, clock, alerts,
                                                [this] { return look.lookInProgress(); }, [this] { shell.beep(); }},
                           [this]() -> RedirectController & { return *redirect; }};
    UpdatePrompt updatePrompt{updates, alerts, [this](const QUrl &url) { shell.openUrl(url); }};
    // Making the window goes through the fake shell, so the first use leaves a "createHome" line
    // in the trace, just before the "home.show" that needed it.
    Lazy<HomeWindowControl> homeWindow{[this] { return shell.createHome(model); }};
    // Rudiz Ov without a screen to read, with AI sharing declined: it answers at once with the reason.
    MemoryDefaults planDefaults;
    // Settings and alerts of its own keep the declined sharing question out of rig.alerts, whose
    // titles the dispatch rows compare, and leave the consent used by the chat untouched.
    ScriptedAlertPresenter planAlerts;
    AIConsent planConsent{planDefaults, planAlerts};
    PlanClient plan{network, clock, planConsent, authoriser};
    FakeScreenCapture capture; // unavailable: set in the constructor
    ScreenGrabber grabber{capture};
    struct : RudizOvSurface
    {
        void show(RudizOvCard &) override {}
        void close() override {}
    } cardSurface;
    // Hands back a bare object and not null, so the controller has a panel to own without any
    // window being drawn.
    struct : HaloPanels
    {
        std::unique_ptr<QObject> panelFor(CursorHalo &) override { return std::make_unique<QObject>(); }
    } haloPanels;
    Lazy<RudizOvController> rudizOv{[this] {
        return std::make_unique<RudizOvController>(RudizOvController::Services{today,
                                                                               essence,
                                                                               blocker,
                                                                               windows,
                                                                               island,
                                                                               plan,
                                                                               speechWhenVoiceOn,
                                                                               clock,
                                                                               capture,
                                                                               grabber,
                                                                               {},
                                                                               cardSurface,
                                                                               haloPanels});
    }};
    ServerCheck serverCheck{network, clock, server, model};
    // Comes last because it refers to nearly everything above, and so it is also destroyed first,
    // while the parts it uses are still there.
    AppDelegate delegate{
        {defaults, alerts, keys, server},
        {overlay, blocker, lock, look, blocking, updatePrompt, speech, homeWindow, rudizOv, serverCheck},
        neighbours,
        shell,
        model,
        account,
        nullptr};

    // Answers as a signed-out account does: the task completes with no token.
    static QCoro::Task<std::optional<QString>> noToken() { co_return std::nullopt; }

    AppDelegateRig()
    {
        // Makes a look or a focus session end in its error on the overlay. That gives the dispatch
        // and homeLooks rows a fixed outcome on any machine, with or without a screen.
        capture.unavailable = u"no screen"_s;
        planAlerts.fallback = 1; // "Not now"
        // As the composition root does.
        model.install({.blocking = &blocking, .look = &delegate});
        // Tests drive the delegate through these connections as well as by direct calls:
        // deeperAsked is emitted by hand, and continueInChat reaches showChat through
        // chatRequested. Without the matching line the stored page would stay as it was. A
        // connection added to the application's own wiring has to be added here before a test can
        // rely on it.
        QObject::connect(&blocker, &Blocker::changed, &blocking, &BlockingHooks::syncBlocks);
        QObject::connect(&blocker, &Blocker::blocked, &blocking, &BlockingHooks::blockHeld);
        QObject::connect(&lock, &Lock::changed, &blocking, &BlockingHooks::syncLock);
        QObject::connect(&rhythm, &DayRhythm::todayRequested, &delegate, &AppDelegate::showHome);
        QObject::connect(&notifications, &MacNotifications::homeRequested, &delegate, &AppDelegate::showHome);
        QObject::connect(&voiceButton, &VoiceButtonController::openRequested, &delegate, &AppDelegate::startVoiceMode);
        QObject::connect(&voiceMode, &VoiceModeController::chatRequested, &delegate, &AppDelegate::showChat);
        // The delegate is the context object, so the connection ends with it. It is destroyed
        // before the speech that the lambda uses.
        QObject::connect(&overlay, &OverlayController::bubbleClosed, &delegate, [this] { speech.stop(); });
        QObject::connect(&overlay, &OverlayController::deeperAsked, &delegate, &AppDelegate::openDeeper);
        QObject::connect(&model, &AppModel::figureChanged, &delegate, &AppDelegate::figureChanged);
        QObject::connect(&model, &AppModel::voiceOnChanged, &delegate, &AppDelegate::voiceOnChanged);
        trace.snapshot = [this] {
            // Seven space-separated fields, the number that calls() strips again, so both must
            // change together. Most are 0 or 1, but k is the number of hot keys held. The u field
            // turns 1 when the updater leaves Idle or when any timer runs on the shared clock,
            // since a waiting updater shows only as a timer.
            return u"n%1 u%2 k%3 r%4 b%5 s%6 x%7"_s.arg(int(notifications.isStarted()))
                .arg(int(updates.state().kind != Updates::State::Kind::Idle || clock.activeTimers() > 0))
                .arg(keys.grabs.size())
                .arg(int(rhythm.isStarted()))
                .arg(int(blocker.isStarted()))
                .arg(int(speaker.made()))
                .arg(int(redirect.made()));
        };
    }
};

// The shell's calls since the trace was cleared, without the neighbours' snapshot.
QStringList calls(const Trace &trace)
{
    QStringList out;
    for (const QString &line : trace.lines) {
        QStringList words = line.split(u' ');
        // Drops the seven snapshot words from the end. "edit Cut n1 u1 k3 r1 b1 s0 x0" splits into
        // nine words, is cut to two and becomes "edit Cut" again. Counting from the end keeps
        // calls of more than one word whole.
        words.resize(words.size() - 7);
        out << words.join(u' ');
    }
    return out;
}

// What the delegate's neighbours show, one fact a line, so a test can see what a call changed.
QStringList facts(AppDelegateRig &rig, int shortcutSheets)
{
    // Titles are joined into one fact, so a second alert changes that line and does not add
    // another. The number of facts stays fixed, which changed() depends on.
    QStringList titles;
    for (const Alert &alert : rig.alerts.shown)
        titles << alert.title;
    // The shortcut sheet leaves no state behind to read, so the caller counts its signal and
    // passes the number in. A page that was never stored shows as "-", apart from one stored as
    // empty text.
    return {
        u"page="_s + rig.defaults.text(u"homePage"_s).value_or(u"-"_s),
        u"figure="_s + rig.model.figure(),
        u"voiceOn=%1"_s.arg(int(rig.model.voiceOn())),
        u"alerts="_s + titles.join(u'|'),
        u"shortcuts=%1"_s.arg(shortcutSheets),
        u"overlay="_s +
            QString::fromLatin1(QMetaEnum::fromType<OverlayController::Phase>().valueToKey(int(rig.overlay.phase()))),
        u"voiceMode=%1"_s.arg(int(rig.voiceMode.isOpen())),
        u"rudizOv=%1"_s.arg(int(rig.rudizOv.made())),
    };
}

// Compares the two lists position by position and returns the new lines only. If voiceOn=1 became
// voiceOn=0 and nothing else moved, the result is just "voiceOn=0". Past the end of the earlier
// list value() gives an empty string, so an extra line counts as changed.
QStringList changed(const QStringList &before, const QStringList &after)
{
    QStringList out;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after.at(i) != before.value(i))
            out << after.at(i);
    }
    return out;
}

} // namespace

// Each test that needs a delegate builds its own rig on the stack, so settings, time and trace
// lines do not carry over from one test or row to the next.
class TestAppDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Comparing whole lines checks the services between the shell's calls too. Notifications and
    // the updater start between the main menu and the status item, the three hot keys and the
    // daily rhythm before the login item is read, and the blocker between restoring the account
    // and the screen recording check. Moving one of these steps changes a digit even when the
    // shell's calls keep their order.
    void launchRunsInItsOrder()
    {
        AppDelegateRig rig;
        QVERIFY(!rig.speaker.made());
        QVERIFY(!rig.homeWindow.made());
        QVERIFY(!rig.redirect.made());
        QVERIFY(!rig.delegate.isRunning());

        rig.delegate.didFinishLaunching();

        // n: notifications, u: updater, k: hot keys, r: daily rhythm, b: blocker, s: speaker, x: redirect. The
        // speaker, the redirect panel and the home window are made on their first use, not by the launch.
        const QStringList expected{
            u"dark n0 u0 k0 r0 b0 s0 x0"_s,
            u"mainMenu n0 u0 k0 r0 b0 s0 x0"_s,
            u"statusItem n1 u1 k0 r0 b0 s0 x0"_s,
            u"statusMenu n1 u1 k0 r0 b0 s0 x0"_s,
            u"account.loginItem n1 u1 k3 r1 b0 s0 x0"_s,
            u"account.restore n1 u1 k3 r1 b0 s0 x0"_s,
            u"account.preflight n1 u1 k3 r1 b1 s0 x0"_s,
            u"account.permissions n1 u1 k3 r1 b1 s0 x0"_s,
            u"createHome n1 u1 k3 r1 b1 s0 x0"_s,
            u"home.show n1 u1 k3 r1 b1 s0 x0"_s,
        };
        QCOMPARE(rig.trace.lines, expected);
        QVERIFY(rig.delegate.isRunning());
        // Rudiz Ov is made on its first use only.
        QVERIFY(!rig.rudizOv.made());
        QCOMPARE(rig.delegate.hotKeyCount(), 3);
        // The grabs are looked up by id, starting at 1. value() gives a default entry for an id
        // that is missing, so a lost hot key fails the comparison.
        QCOMPARE(rig.keys.grabs.value(1).key, Qt::Key_Space);
        QCOMPARE(rig.keys.grabs.value(2).key, Qt::Key_B);
        QCOMPARE(rig.keys.grabs.value(3).key, Qt::Key_A);
        QVERIFY(rig.voiceButton.hasPanel()); // the setting is absent, so the button shows
    }

    // The flag has to be set before didFinishLaunching, which decides there whether to show the
    // window. Besides staying hidden, the window must not even be made, and the app ends up as an
    // accessory.
    void loginItemLaunchShowsNoWindow()
    {
        AppDelegateRig rig;
        rig.delegate.setLaunchedAtLogin(true);
        rig.delegate.didFinishLaunching();
        QVERIFY(!rig.trace.lines.filter(u"home.show"_s).size());
        QVERIFY(!rig.homeWindow.made());
        QCOMPARE(rig.shell.policy, ActivationPolicy::Accessory);

        // A second start of the program (nothing forwarded) brings the window back.
        rig.trace.lines.clear();
        // An empty list is what a second start without arguments forwards. It has to restore the
        // regular policy and show the window exactly once; the trace was cleared just before, so
        // only this call is counted.
        rig.delegate.handleForwarded({});
        QCOMPARE(rig.shell.policy, ActivationPolicy::Regular);
        QCOMPARE(rig.trace.lines.filter(u"home.show"_s).size(), 1);
    }

    void closingTheHomeWindowLeavesTheTray()
    {
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        // Closing the window is not a quit: the delegate only steps back to the accessory policy.
        rig.delegate.homeWindowClosed();
        QCOMPARE(rig.shell.policy, ActivationPolicy::Accessory);
    }

    void quitDecision_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("powerOff");
        QTest::addColumn<int>("secondsLater");
        QTest::addColumn<bool>("terminates");

        QTest::newRow("no lock") << false << false << 0 << true;
        QTest::newRow("locked") << true << false << 0 << false;
        QTest::newRow("locked, system powering off") << true << true << 0 << true;
        // The lock lasts 3600 seconds, so 3601 puts the clock one second past its end. This row
        // covers a lock that was taken and ran out, unlike the first row, where there never was
        // one.
        QTest::newRow("lock ended") << true << false << 3601 << true;
    }
    void quitDecision()
    {
        QFETCH(bool, locked);
        QFETCH(bool, powerOff);
        QFETCH(int, secondsLater);
        QFETCH(bool, terminates);

        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        if (locked)
            rig.lock.lock(3600);
        if (powerOff)
            rig.delegate.systemWillPowerOff();
        rig.clock.advance(std::chrono::seconds(secondsLater));
        // Gives the day store something unsaved, so the test can tell whether the quit wrote it.
        // It comes after the clock has moved, as the passing hour could otherwise have written it
        // already; the next line makes sure that it is still waiting.
        rig.today.recordBlockHeld();
        QVERIFY(rig.today.isSavePending());
        rig.trace.lines.clear();

        rig.delegate.requestQuit();

        QCOMPARE(rig.trace.lines.filter(u"exit"_s).size(), terminates ? 1 : 0);
        // The day store's pending save is written exactly when the app ends.
        QCOMPARE(rig.today.isSavePending(), !terminates);
        // A refused quit must say why, with one alert naming the end of the lock. A quit that goes
        // through asks nothing.
        QCOMPARE(rig.alerts.shown.size(), terminates ? 0 : 1);
        if (!terminates) {
            QVERIFY(rig.alerts.shown.first().title.startsWith(u"Locked until "_s));
            QCOMPARE(rig.alerts.shown.first().text, u"You locked your blocks. The Vellmora stays on until then."_s);
        }
    }

    void quitDecisionWithoutEnd()
    {
        // A lock that reports itself running without an end does not hold the app.
        QVERIFY(QuitDecision::decide(true, false, std::nullopt).terminate);
        // The end is compared with nothing here: a running lock holds the app because it has an
        // end, even one that is this very moment. Whether the lock still runs is for the caller to
        // say in the first argument.
        QVERIFY(!QuitDecision::decide(true, false, QDateTime::currentDateTimeUtc()).terminate);
    }

    void lastSavesRunOnce()
    {
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        // Starts a conversation, so there is one to remember when the app ends.
        rig.chat.talkItThrough({u"t"_s, {}, u"a"_s});
        QSignalSpy remembered(&rig.chatSummariser, &ChatSummariser::rememberRequested);
        rig.delegate.willTerminate();
        rig.delegate.willTerminate();
        // The second willTerminate must add nothing, since a quit can reach it by more than one
        // way. The one request names the conversation that is open.
        QCOMPARE(remembered.size(), 1);
        QCOMPARE(remembered.first().first().toString(), *rig.chat.currentID());
    }

    void writingOnScreenIsSavedFirst_data()
    {
        QTest::addColumn<bool>("erased");
        QTest::newRow("a quit") << false;
        QTest::newRow("after erasing everything") << true;
    }

    // The last saves first tell what is written on screen to save itself, so it reaches the day store's last write;
    // after "Erase everything" nothing is told, so nothing personal is written again.
    void writingOnScreenIsSavedFirst()
    {
        QFETCH(bool, erased);
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        if (erased)
            rig.today.discardForErase();
        QSignalSpy told(&rig.delegate, &AppDelegate::terminating);
        // Plays the part of a page with unsaved writing: it saves a journal entry when the signal
        // arrives. The entry can only reach the settings if the signal comes before the day
        // store's final write.
        QObject::connect(&rig.delegate, &AppDelegate::terminating, &rig.today,
                         [&rig] { rig.today.saveJournal(false, {u"Steady"_s}); });
        rig.delegate.willTerminate();
        QCOMPARE(told.size(), erased ? 0 : 1);
        // Holds in both rows: after a quit the entry has been written, and after an erase there
        // was nothing left to write.
        QVERIFY(!rig.today.isSavePending());
        // Looks for the word in the stored bytes themselves. A missing value counts as empty, so
        // the erased row passes whether the days are absent or merely lack the entry.
        QCOMPARE(rig.defaults.data(u"todayDays"_s).value_or(QByteArray()).contains("Steady"), !erased);
    }

    // Quitting has to end a call even while it is still connecting. The phase shows that the call
    // itself ended, and the last script shows that the page was told to hang up too.
    void aCallStillRunningEndsAtQuit()
    {
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        rig.call.start();
        QCOMPARE(rig.call.phase(), VellmoraCall::Phase::Connecting);
        rig.delegate.willTerminate();
        QCOMPARE(rig.call.phase(), VellmoraCall::Phase::Ended);
        QCOMPARE(rig.callPages.lastScripts().last(), u"hangup()"_s);
    }

    void relaunch_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("powerOff");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("alert");

        // No try is made when the lock refuses, since nothing may be started or released then. A
        // system that is powering off overrides the lock, as it does for an ordinary quit.
        QTest::newRow("locked") << true << false << true << 0 << false << u"Locked until "_s;
        QTest::newRow("locked, system powering off") << true << true << true << 1 << true << QString();
        QTest::newRow("new instance starts") << false << false << true << 1 << true << QString();
        QTest::newRow("new instance fails to start")
            << false << false << false << 1 << false << u"Ostrelle OS couldn't restart"_s;
    }
    void relaunch()
    {
        QFETCH(bool, locked);
        QFETCH(bool, powerOff);
        QFETCH(bool, starts);
        QFETCH(int, tries);
        QFETCH(bool, ends);
        QFETCH(QString, alert);

        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        if (locked)
            rig.lock.lock(3600);
        if (powerOff)
            rig.delegate.systemWillPowerOff();
        // The guard's socket lives in a folder of its own, so the test neither meets nor disturbs
        // an instance running on the same desktop.
        QTemporaryDir runtime;
        SingleInstance instance(runtime.path());
        QVERIFY(instance.claim({}).running());
        rig.today.recordBlockHeld();
        QVERIFY(rig.today.isSavePending());

        int tried = 0;
        int exits = 0;
        bool guardHeldAtStart = false;
        bool savedAtStart = false;
        Relaunch relaunch({rig.lock, [&rig] { return rig.delegate.systemIsQuitting(); }, [&rig] { rig.today.flush(); },
                           [&] {
                               // The state is noted inside the start function because it cannot be
                               // read afterwards: when the start fails, the guard is taken back
                               // before run() returns. At this moment the guard must already be
                               // free and the day saved, or a new instance would find this one
                               // still running or read an old day.
                               ++tried;
                               guardHeldAtStart = instance.isPrimary();
                               savedAtStart = !rig.today.isSavePending();
                               return starts;
                           },
                           instance, [&rig] { rig.delegate.willTerminate(); }, [&exits] { ++exits; }, rig.alerts});

        QCOMPARE(relaunch.run(), ends);

        QCOMPARE(tried, tries);
        if (tried) {
            // The new instance must find the guard free and the newest day saved; this one's last saves wait
            // until it has started.
            QVERIFY(!guardHeldAtStart);
            QVERIFY(savedAtStart);
        }
        // Leaving happens only once the new instance has started; a failed start keeps this one
        // going.
        QCOMPARE(exits, ends ? 1 : 0);
        // Ending: the last saves ran and the guard is the new instance's. Going on: both are this one's still.
        QCOMPARE(rig.home.logText().count(u" quit\n"_s), ends ? 1 : 0);
        // Follows the tries and not the ending, because the day is flushed before a start is
        // attempted. With a failed start tries is 1 and ends is false: nothing is pending, yet the
        // app goes on. With a lock nothing was touched, so the save still waits.
        QCOMPARE(rig.today.isSavePending(), tries == 0);
        QCOMPARE(instance.isPrimary(), !ends);
        QCOMPARE(rig.alerts.shown.size(), alert.isEmpty() ? 0 : 1);
        if (!alert.isEmpty())
            QVERIFY(rig.alerts.shown.first().title.startsWith(alert));
        // Only a start that was tried and failed is logged. Being held by the lock is a normal
        // answer and leaves no such line.
        QCOMPARE(rig.home.logText().contains(u"relaunch failed"_s), tries == 1 && !ends);

        // The quit that comes later still runs the last saves, once in all.
        rig.delegate.willTerminate();
        // In the locked row this is the first chance for the pending save to be written. In the
        // rows that already ended, the last saves have run, so this call must not add a second
        // quit line to the log.
        QVERIFY(!rig.today.isSavePending());
        QCOMPARE(rig.home.logText().count(u" quit\n"_s), 1);
    }

    void authCallbackMatching_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("taken");

        QTest::newRow("the callback") << QStringList{u"torvanelquibra://auth-callback?code=1"_s}
                                      << u"torvanelquibra://auth-callback?code=1"_s;
        QTest::newRow("other host") << QStringList{u"torvanelquibra://elsewhere?code=1"_s} << QString();
        QTest::newRow("other scheme") << QStringList{u"https://auth-callback/?code=1"_s} << QString();
        // With two callbacks in one batch, only the earlier is used, so code=1 is taken and code=2
        // is dropped.
        QTest::newRow("first of two") << QStringList{u"torvanelquibra://auth-callback?code=1"_s,
                                                     u"torvanelquibra://auth-callback?code=2"_s}
                                      << u"torvanelquibra://auth-callback?code=1"_s;
        // An address that does not match is skipped and does not end the search. QUrl lowercases
        // the scheme and the host, so the mixed-case link matches and comes back in small letters,
        // with its fragment unchanged.
        QTest::newRow("after a stranger") << QStringList{u"mailto:x"_s, u"TorvanelQuibra://Auth-Callback#t"_s}
                                          << u"torvanelquibra://auth-callback#t"_s;
        QTest::newRow("none") << QStringList{} << QString();
    }
    void authCallbackMatching()
    {
        QFETCH(QStringList, urls);
        QFETCH(QString, taken);

        QList<QUrl> list;
        for (const QString &url : urls)
            list << QUrl(url);
        // The choice is checked twice, first on its own and then through the delegate, which must
        // hand the same address to the account. No match is turned into an empty string to fit the
        // rows.
        const std::optional<QUrl> first = AuthCallback::first(list);
        QCOMPARE(first ? first->toString() : QString(), taken);

        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        rig.trace.lines.clear();
        rig.delegate.open(list);
        QCOMPARE(rig.account.callbacks.size(), taken.isEmpty() ? 0 : 1);
        if (!taken.isEmpty()) {
            QCOMPARE(rig.account.callbacks.first().toString(), taken);
            // A successful sign-in brings the home window up. The launch showed it as well, which
            // is why the trace was cleared before the call.
            QCOMPARE(rig.trace.lines.filter(u"home.show"_s).size(), 1);
        }
    }

    void failedCallbackShowsTheAlert()
    {
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        rig.trace.lines.clear();
        // Set before the link arrives, because the fake account answers with whatever is stored
        // when it is called. The link goes in as a forwarded argument, the way a second start
        // passes it on, so that path is covered along with the alert.
        rig.account.callbackError = AccountError::of(AccountError::Kind::LinkWithoutCode);
        rig.delegate.handleForwarded({u"torvanelquibra://auth-callback?code=9"_s});
        QCOMPARE(rig.alerts.shown.size(), 1);
        QCOMPARE(rig.alerts.shown.first().title, u"Couldn't sign you in"_s);
        QCOMPARE(rig.alerts.shown.first().text,
                 u"That link didn't carry a sign-in. Send a new one from this computer."_s);
        // A failure is told by the alert and the log alone; the home window stays as it was.
        QVERIFY(rig.trace.lines.filter(u"home.show"_s).isEmpty());
        QVERIFY(rig.home.logText().contains(u"account email link failed"_s));
    }

    void deeperMeaning_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("withQuote");
        QTest::addColumn<QStringList>("facts");

        QTest::newRow("question and quote")
            << u"what is this"_s << true
            << QStringList{u"I asked about something on my screen: what is this."_s, u"The Vellmora said: Look."_s,
                           u"The line it gave: \u201cBe still.\u201d \u2014 Rumi."_s};
        // An empty question is replaced by "what's under my cursor", so the sentence still reads
        // well, and without a quote the third fact is left out altogether.
        QTest::newRow("no question, no quote")
            << QString() << false
            << QStringList{u"I asked about something on my screen: what's under my cursor."_s,
                           u"The Vellmora said: Look."_s};
    }
    void deeperMeaning()
    {
        QFETCH(QString, question);
        QFETCH(bool, withQuote);
        QFETCH(QStringList, facts);

        Answer answer;
        answer.question = question;
        answer.speech = u"Look."_s;
        if (withQuote)
            answer.quote = Answer::Quote{u"Be still."_s, u"Rumi"_s, QString()};

        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        rig.delegate.setLaunchedAtLogin(true);
        // Puts the app where it is with no window open, so the regular policy found at the end can
        // only have come from the request.
        rig.shell.setActivationPolicy(ActivationPolicy::Accessory);
        rig.trace.lines.clear();
        // Emitted on the overlay, as its own button would do, so the connection in the rig is
        // tested with it.
        Q_EMIT rig.overlay.deeperAsked(answer);

        const std::optional<ChatStore::Focus> focus = rig.chat.focus();
        QVERIFY(focus);
        QCOMPARE(focus->title, u"Deeper meaning"_s);
        QCOMPARE(focus->facts, facts);
        QCOMPARE(focus->ask, u"Give me the deeper meaning of this. Why does it matter for how I live, and what does "
                             u"it ask of me? "_s);
        QCOMPARE(rig.defaults.text(u"homePage"_s), u"chat"_s);
        QCOMPARE(rig.shell.policy, ActivationPolicy::Regular);
        QCOMPARE(rig.trace.lines.filter(u"home.show"_s).size(), 1);
        // The same focus must come from DeeperMeaning directly, which shows that the delegate
        // stored it unchanged.
        QCOMPARE(DeeperMeaning::focus(answer), *focus);
    }

    void speakAsAndSpeakAloudRebuildTheMenu()
    {
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        const int before = rig.shell.menus.size();
        // Dereferencing the Lazy makes the speaker here, because a spy needs an object to listen
        // to.
        QSignalSpy stopped(&*rig.speaker, &Speaker::stopped);

        rig.delegate.perform(MenuCommand::PickFigure, AppModel::figures.last());
        QCOMPARE(rig.shell.menus.size(), before); // rebuilt on the next turn, not at once
        // The wait lets the event loop run the queued rebuild. Exactly one more menu is expected,
        // so a change that queued two rebuilds would fail at the latest on the count after the
        // voice is switched off.
        QTRY_COMPARE(rig.shell.menus.size(), before + 1);
        // Entries are found by position: 5 is the submenu of figures and 6 the voice switch. An
        // entry inserted above them in the status menu means changing both numbers.
        const MenuEntry speakAs = rig.shell.menus.last().at(5);
        QCOMPARE(speakAs.children.size(), AppModel::figures.size());
        // Checks every entry and not just the chosen one, so a tick left on the former figure
        // fails.
        for (const MenuEntry &item : speakAs.children)
            QCOMPARE(item.checked, item.title == AppModel::figures.last());
        // Changing the figure lets current speech go on. Switching the voice off, further down,
        // must stop it at once.
        QCOMPARE(stopped.size(), 0);

        rig.delegate.perform(MenuCommand::ToggleVoice);
        QVERIFY(!rig.model.voiceOn());
        QCOMPARE(stopped.size(), 1);
        QTRY_COMPARE(rig.shell.menus.size(), before + 2);
        QVERIFY(!rig.shell.menus.last().at(6).checked);
    }

    void settingsOpensTheSettingsPage()
    {
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        // Both the page and the policy start at other values than the expected ones, so neither
        // check can pass without the command doing its work.
        rig.defaults.setText(u"homePage"_s, u"chat"_s);
        rig.shell.setActivationPolicy(ActivationPolicy::Accessory);
        rig.trace.lines.clear();
        rig.delegate.perform(MenuCommand::OpenSettings);
        QCOMPARE(rig.defaults.text(u"homePage"_s), u"settings"_s);
        QCOMPARE(rig.shell.policy, ActivationPolicy::Regular);

        // The shortcuts sheet shows the window without bringing back the taskbar entry.
        rig.shell.setActivationPolicy(ActivationPolicy::Accessory);
        QSignalSpy shortcuts(&rig.events, &HomeEvents::showShortcuts);
        rig.delegate.perform(MenuCommand::ShowShortcuts);
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(rig.shell.policy, ActivationPolicy::Accessory);
    }

    // Each menu command does its one thing: the shell calls it makes and the state it changes, nothing else.
    void dispatch_data()
    {
        QTest::addColumn<MenuCommand>("command");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("shellCalls");
        QTest::addColumn<QStringList>("changes");

        struct Effect
        {
            // The calls must match in order and in full, so a command that does something extra
            // fails as surely as one that does too little.
            QStringList shellCalls;
            QStringList changes;
        };
        const QString figure = AppModel::figures.last();
        using C = MenuCommand;
        // The facts name only what differs from just after the launch. ShowHome brings the window
        // up without touching the page, so its second list is empty, while OpenSettings makes the
        // same shell calls and also stores a page.
        const std::map<MenuCommand, Effect> effects{
            {C::About, {{u"about"_s}, {}}},
            {C::CheckForUpdates, {{}, {u"alerts=Couldn't check for updates"_s}}},
            {C::OpenSettings, {{u"regular"_s, u"home.show"_s}, {u"page=settings"_s}}},
            {C::ShowHome, {{u"regular"_s, u"home.show"_s}, {}}},
            {C::Hide, {{u"hide"_s}, {}}},
            {C::Terminate, {{u"exit"_s}, {}}},
            {C::Cut, {{u"edit Cut"_s}, {}}},
            {C::Copy, {{u"edit Copy"_s}, {}}},
            {C::Paste, {{u"edit Paste"_s}, {}}},
            {C::SelectAll, {{u"edit SelectAll"_s}, {}}},
            {C::ToggleImmersive, {{u"home.immersive"_s}, {}}},
            {C::Close, {{u"closeWindow"_s}, {}}},
            {C::Minimize, {{u"minimizeWindow"_s}, {}}},
            {C::ShowShortcuts, {{u"home.show"_s}, {u"shortcuts=1"_s}}},
            {C::ContactSupport, {{u"open mailto"_s}, {}}},
            {C::Quibra, {{}, {u"overlay=Error"_s}}}, // the look runs; with no capture here it ends in its error
            {C::StartRudizOv, {{}, {u"overlay=Error"_s, u"rudizOv=1"_s}}},
            {C::VoiceMode, {{}, {u"voiceMode=1"_s}}},
            {C::BlockFront, {{u"beep"_s}, {}}}, // nothing in front to block
            {C::PickFigure, {{u"statusMenu"_s}, {u"figure="_s + figure}}},
            {C::ToggleVoice, {{u"statusMenu"_s}, {u"voiceOn=0"_s}}},
        };
        const QMetaEnum commands = QMetaEnum::fromType<MenuCommand>();
        // Rows come from the enum's own keys and not from the map, so every command gets one,
        // named after its key.
        for (int i = 0; i < commands.keyCount(); ++i) {
            const auto command = MenuCommand(commands.value(i));
            // A command added without its expected effect fails here instead of going untested.
            const auto found = effects.find(command);
            const Effect effect = found != effects.end() ? found->second : Effect{{u"no expected effect"_s}, {}};
            QTest::newRow(commands.key(i))
                << command << (command == C::PickFigure ? figure : QString()) << effect.shellCalls << effect.changes;
        }
    }
    void dispatch()
    {
        QFETCH(MenuCommand, command);
        QFETCH(QString, argument);
        QFETCH(QStringList, shellCalls);
        QFETCH(QStringList, changes);

        AppDelegateRig rig;
        int shortcutSheets = 0;
        // Connected before the launch, so a sheet asked for during start-up would be part of the
        // earlier facts and not be blamed on the command.
        connect(&rig.events, &HomeEvents::showShortcuts, this, [&shortcutSheets] { ++shortcutSheets; });
        rig.delegate.didFinishLaunching();
        // Comes before the trace is cleared, so its own "accessory" line is not compared, and a
        // "regular" line found later belongs to the command.
        rig.shell.setActivationPolicy(ActivationPolicy::Accessory);
        rig.trace.lines.clear();
        const QStringList before = facts(rig, shortcutSheets);

        rig.delegate.perform(command, argument);

        // Both comparisons retry, because some effects come on a later turn of the event loop:
        // picking a figure changes the model at once but rebuilds the status menu afterwards.
        QTRY_COMPARE(changed(before, facts(rig, shortcutSheets)), changes);
        QTRY_COMPARE(calls(rig.trace), shellCalls);
    }

    // The looks the home window starts reach the delegate through the model.
    void homeLooks_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("shellCalls");
        QTest::addColumn<QStringList>("changes");
        // Asking from home hides the application first; the look runs once the window is gone.
        QTest::newRow("ask") << u"callAsk"_s << QStringList{u"hide"_s} << QStringList{u"overlay=Error"_s};
        QTest::newRow("first look") << u"callFirstQuibra"_s << QStringList{} << QStringList{u"overlay=Error"_s};
        QTest::newRow("focus session") << u"callRudizOv"_s << QStringList{}
                                       << QStringList{u"overlay=Error"_s, u"rudizOv=1"_s};
        QTest::newRow("voice mode") << u"callStartVoiceMode"_s << QStringList{} << QStringList{u"voiceMode=1"_s};
    }
    void homeLooks()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, shellCalls);
        QFETCH(QStringList, changes);
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        rig.trace.lines.clear();
        const QStringList before = facts(rig, 0);
        // Called by name through the meta-object. The check fails if the model has no such entry,
        // so a renamed one is noticed here.
        QVERIFY(QMetaObject::invokeMethod(&rig.model, entry.toLatin1().constData()));
        // Compared before the clock moves: the application has to be hidden at once, while the
        // look itself is still waiting.
        QCOMPARE(calls(rig.trace), shellCalls);
        // Moves the clock by exactly the delay that the handlers use, so the look asked from home
        // becomes due. The other entries do not need the wait.
        rig.clock.advance(std::chrono::milliseconds(LookHandlers::askFromHomeDelayMs));
        QTRY_COMPARE(changed(before, facts(rig, 0)), changes);
    }

    // Every place that turns the home window to a page stores that page's text.
    void pageWriters_data()
    {
        // The number picks the case in the test's switch, so the two have to be kept in step.
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("settings menu") << 0 << u"settings"_s;
        QTest::newRow("voice mode continues in the chat") << 1 << u"chat"_s;
        QTest::newRow("deeper meaning") << 2 << u"chat"_s;
        QTest::newRow("talking a focus through") << 3 << u"chat"_s;
    }
    void pageWriters()
    {
        QFETCH(int, writer);
        QFETCH(QString, stored);

        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        // None of the rows expects "today", so a writer that stores nothing is caught.
        rig.defaults.setText(u"homePage"_s, u"today"_s);
        switch (writer) {
        case 0:
            rig.delegate.perform(MenuCommand::OpenSettings);
            break;
        case 1:
            rig.delegate.perform(MenuCommand::VoiceMode);
            // Sends chatRequested, which the rig connects to showChat, so this case covers the way
            // from voice mode to the chat page.
            rig.voiceMode.continueInChat();
            break;
        case 2:
            // An empty answer is enough here: the chat page has to be stored whatever the answer
            // holds.
            Q_EMIT rig.overlay.deeperAsked(Answer{});
            break;
        case 3:
            rig.chat.talkItThrough({u"t"_s, {}, u"a"_s});
            break;
        }
        QCOMPARE(rig.defaults.text(u"homePage"_s), stored);
    }

    void becomingActiveLoadsCreditsWhenSignedIn()
    {
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        rig.trace.lines.clear();
        rig.delegate.didBecomeActive();
        // Becoming active happens once on each side of signing in. Permissions are read both
        // times, hence two lines, but credits are loaded only for the signed-in one. The launch
        // reads permissions as well, so the trace is cleared first.
        rig.account.signedInNow = true;
        rig.delegate.didBecomeActive();
        QCOMPARE(rig.trace.lines.filter(u"account.permissions"_s).size(), 2);
        QCOMPARE(rig.trace.lines.filter(u"account.credits"_s).size(), 1);
    }

    void secondRudizOvWhilePreparingDoesNothing()
    {
        AppDelegateRig rig;
        rig.delegate.didFinishLaunching();
        rig.delegate.startRudizOv();
        // With sharing declined the check-in answers at once with its error, which the overlay shows for 6 s.
        QVERIFY(rig.rudizOv.made());
        // A check-in that has failed must leave nothing running: neither the delegate nor the
        // island may still show it as under way, or a later start could be taken for a second one.
        QVERIFY(!rig.delegate.isAligning());
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Error);
        QVERIFY(!rig.island.activity(u"aligning"_s));
        // The overlay closes itself by a timer on the shared fake clock, so the test steps over
        // the six seconds without waiting for them.
        rig.clock.advance(std::chrono::seconds(6));
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
    }
};

VQ_TEST_GUILESS_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
