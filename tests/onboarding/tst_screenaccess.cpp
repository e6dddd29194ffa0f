/*
 * Checks the screen access guide at three levels: the stage logic on its own, the geometry that
 * finds the settings window and places the panel beside it, and the real QML panel with both
 * joined. The stage tests build a State, call show(), feed it ticks, drops and menu choices, and
 * read back the stage, the note and two signal counts. The guide's delays run on a fake clock. The
 * panel tests hand the same state and clock to a ScreenAccessGuide, so one advance drives both the
 * closing delay and the panel's moves.
 */
#include "ScreenAccessGuide.h"
#include "TestMain.h"

#include "AppModel.h"
#include "Appearance.h"
#include "FakeClock.h"
#include "FakePermissionProbe.h"
#include "FakeWindowList.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "ViewSetting.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Stage = ScreenAccessState::Stage;
using Window = WindowList::Window;
using ScreenAccessPlacement::Screen;

namespace {

const QString waylandReason = u"Screen capture isn't available under Wayland. Log in with an X11 session to let "
                              u"Ostrelle OS see your screen."_s;

// Member order matters: permissions, clock and wayland are set up before state, which is built
// from them, and the spies come last because they connect to state. The lambda captures this, so a
// State has to stay where it was built.
struct State
{
    FakePermissionProbe permissions;
    FakeClock clock;
    bool wayland = false;
    ScreenAccessState state{
        {permissions, clock, [this] { return wayland ? std::optional(waylandReason) : std::nullopt; }}};
    QSignalSpy granted{&state, &ScreenAccessState::granted};
    QSignalSpy closes{&state, &ScreenAccessState::closeRequested};

    // The initialiser of state has already run when this body sets the flags, but the lambda reads
    // wayland at each call and so sees the new value. The flags start as opposites;
    // tickFinishesOnce() then changes one alone.
    explicit State(bool x11)
    {
        permissions.screenCapture = x11;
        wayland = !x11;
    }
};

const Screen wide{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}};
const Screen right{{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}};

} // namespace

class TestScreenAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // On X11 the screen can always be read: a showing is done at once and tells the model, and the guide closes 1.4 s
    // later. Under Wayland it stays on its first stage, which says why in the session's words.
    void show_data()
    {
        QTest::addColumn<bool>("x11");
        QTest::addColumn<Stage>("stage");
        // Doubles as the expected number of close requests after 1.4 s, since a showing that
        // didn't finish has nothing to close.
        QTest::addColumn<int>("granted");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("X11") << true << Stage::Done << 1 << u"The Vellmora sees only when you press the hotkey."_s;
        QTest::newRow("Wayland") << false << Stage::Drag << 0 << waylandReason;
    }
    void show()
    {
        QFETCH(bool, x11);
        QFETCH(Stage, stage);
        QFETCH(int, granted);
        QFETCH(QString, subtitle);
        State s(x11);
        s.state.show();
        QCOMPARE(s.state.stage(), stage);
        QCOMPARE(s.granted.count(), granted);
        QCOMPARE(s.state.subtitle(), subtitle);
        // 1399 ms plus 1 ms lands exactly on the 1400 ms delay, so closing a millisecond early or
        // late fails.
        s.clock.advance(1399ms);
        QCOMPARE(s.closes.count(), 0);
        s.clock.advance(1ms);
        QCOMPARE(s.closes.count(), granted);
    }

    // A menu choice within the 1.4 s after done keeps the guide up.
    void leavingDoneKeepsTheGuide()
    {
        State s(true);
        s.state.show();
        s.clock.advance(700ms);
        s.state.setStage(Stage::SwitchOn);
        // 700 ms plus 1 s is 1700 ms after done, past the 1400 ms at which a close still pending
        // would have come.
        s.clock.advance(1s);
        QCOMPARE(s.closes.count(), 0);
    }

    void litDashes_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<int>("lit");
        QTest::newRow("drag") << Stage::Drag << 1;
        QTest::newRow("switch on") << Stage::SwitchOn << 2;
        QTest::newRow("verify") << Stage::Verify << 3;
        QTest::newRow("reopen") << Stage::Reopen << 3;
        QTest::newRow("done") << Stage::Done << 3;
    }
    void litDashes()
    {
        QFETCH(Stage, stage);
        QFETCH(int, lit);
        State s(false);
        s.state.show(stage);
        QCOMPARE(s.state.stage(), stage);
        QCOMPARE(s.state.litDashes(), lit);
    }

    // Under Wayland, "Grant Access" says why and offers the reset, which has nothing to reset and says what to do; a
    // new showing clears both. A preview is never tested, not even by the follow timer.
    void waylandVerifyAndReset()
    {
        State s(false);
        s.state.show(Stage::Verify);
        s.state.tick();
        QCOMPARE(s.state.stage(), Stage::Verify);
        // No clock is advanced between this call and the checks, so the answer has to be there
        // when verify() returns.
        s.state.verify();
        QVERIFY(!s.state.checking());
        QVERIFY(s.state.stuck());
        QVERIFY(s.state.note().startsWith(u"Not on yet."_s));
        s.state.resetAndAsk();
        QVERIFY(s.state.note().startsWith(u"Couldn't reset it."_s));
        QCOMPARE(s.state.stage(), Stage::Verify);
        s.state.openSettings();
        QVERIFY(!s.state.note().isEmpty());
        s.state.show();
        QCOMPARE(s.state.stage(), Stage::Drag);
        QVERIFY(s.state.note().isEmpty());
        QVERIFY(!s.state.stuck());
        QCOMPARE(s.granted.count(), 0);
    }

    // Only a drop another program took moves the drag stage on.
    void dragEnded()
    {
        State s(false);
        s.state.show();
        s.state.dragEnded(false);
        QCOMPARE(s.state.stage(), Stage::Drag);
        s.state.dragEnded(true);
        QCOMPARE(s.state.stage(), Stage::SwitchOn);
    }

    // The follow timer finishes the guide once the screen can be read, once.
    void tickFinishesOnce()
    {
        State s(false);
        s.state.show();
        // Only the probe changes; the lambda still returns the Wayland reason, so tick() goes by
        // the probe.
        s.permissions.screenCapture = true;
        s.state.tick();
        s.state.tick();
        QCOMPARE(s.state.stage(), Stage::Done);
        QCOMPARE(s.granted.count(), 1);
    }

    void settingsFrame_data()
    {
        // Listed from bottom to top: of two matching windows the later one wins.
        QTest::addColumn<QList<Window>>("stacking");
        QTest::addColumn<std::optional<QRect>>("frame");
        const QRect back(100, 100, 800, 600);
        const QRect front(300, 200, 700, 500);
        QTest::newRow("none") << QList<Window>{} << std::optional<QRect>();
        QTest::newRow("another program's")
            << QList<Window>{{back, WindowList::Type::Normal, 99, false}} << std::optional<QRect>();
        QTest::newRow("the frontmost of two")
            << QList<Window>{{back, WindowList::Type::Normal, 7, false}, {front, WindowList::Type::Normal, 8, false}}
            << std::optional(front);
        // The narrow window is on top and belongs to 8, yet the one below it is chosen: a width
        // has to exceed 200 to count.
        QTest::newRow("exactly 200 wide is passed over")
            << QList<Window>{{back, WindowList::Type::Normal, 7, false},
                             {{0, 0, 200, 500}, WindowList::Type::Normal, 8, false}}
            << std::optional(back);
        QTest::newRow("hidden or a dock is passed over") << QList<Window>{{back, WindowList::Type::Normal, 7, false},
                                                                          {front, WindowList::Type::Normal, 8, true},
                                                                          {front, WindowList::Type::Dock, 8, false}}
                                                         << std::optional(back);
    }
    void settingsFrame()
    {
        QFETCH(QList<Window>, stacking);
        QFETCH(std::optional<QRect>, frame);
        QCOMPARE(ScreenAccessPlacement::settingsFrame(stacking, {7, 8}), frame);
    }

    void place_data()
    {
        QTest::addColumn<std::optional<QRect>>("settings");
        QTest::addColumn<QList<Screen>>("screens");
        QTest::addColumn<QPoint>("at");
        const QSize panel(420, 250);
        const QList<Screen> one{wide};
        // x centres the 420 wide panel on 1920: 960 - 210 = 750. y leaves 60 below it: 1080 - 60 -
        // 250 = 770.
        QTest::newRow("no settings window: bottom centre")
            << std::optional<QRect>() << one << QPoint(960 - 210, 32 + 1048 - 60 - 250);
        // The window spans x 500 to 1300, so its centre 900 minus 210 gives 690. It ends at y =
        // 600 and a gap of 10 gives 610; the panel then ends at 860, within the screen's 1080.
        QTest::newRow("under the window") << std::optional(QRect(500, 100, 800, 500)) << one << QPoint(690, 610);
        // Below the window the panel would end at 900 + 10 + 250 = 1160, past 1080, so it goes
        // inside, 16 above the window's bottom edge, at y = 634.
        QTest::newRow("no room below: inside its bottom")
            << std::optional(QRect(500, 300, 800, 600)) << one << QPoint(690, 300 + 600 - 16 - 250);
        QTest::newRow("near the left edge") << std::optional(QRect(0, 100, 300, 400)) << one << QPoint(8, 510);
        // Centring gives 1850 - 210 = 1640, and the right bound lowers it to 1492. In the row
        // above, centring gives -60, which is raised to the margin of 8.
        QTest::newRow("near the right edge")
            << std::optional(QRect(1700, 100, 300, 400)) << one << QPoint(1920 - 420 - 8, 510);
        // The window's centre 2550 gives x = 2340, beyond the wide screen's bound of 1492, so the
        // bounds come from the window's own screen and not from the first one. There is no room
        // below: 1080 + 10 + 250 is past 1024.
        QTest::newRow("on the second screen") << std::optional(QRect(2000, 100, 1100, 980))
                                              << QList<Screen>{wide, right} << QPoint(2340, 100 + 980 - 16 - 250);
        // The left bound is 8 and the right bound is -28, so both can't hold. The result is -28:
        // the panel keeps its right margin and sticks out on the left.
        QTest::newRow("a screen narrower than the panel: the right bound wins")
            << std::optional(QRect(0, 0, 300, 300)) << QList<Screen>{{{0, 0, 400, 800}, {0, 0, 400, 800}}}
            << QPoint(400 - 420 - 8, 310);
    }
    void place()
    {
        QFETCH(std::optional<QRect>, settings);
        QFETCH(QList<Screen>, screens);
        QFETCH(QPoint, at);
        QCOMPARE(ScreenAccessPlacement::place({420, 250}, settings, screens, screens.first()), at);
    }

    // A difference of one pixel in both directions is tolerated, two pixels in one direction are
    // not, and a new size counts even when the position is the same.
    void needsMove()
    {
        const QRect at(100, 100, 420, 250);
        QVERIFY(!ScreenAccessPlacement::needsMove(at, at.translated(1, -1)));
        QVERIFY(ScreenAccessPlacement::needsMove(at, at.translated(2, 0)));
        QVERIFY(ScreenAccessPlacement::needsMove(at, QRect(100, 100, 420, 260)));
    }

    // The panel shows each stage without a QML warning, at the standard and the larger text size and in German; on X11
    // it tells the model on its very first showing and hides 1.4 s later; the follow timer moves it beside the
    // settings window once one appears.
    void panel_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::newRow("drag") << Stage::Drag << u"standard"_s << u"en"_s << u"appTile"_s;
        QTest::newRow("switch on") << Stage::SwitchOn << u"standard"_s << u"en"_s << u"itsOnButton"_s;
        QTest::newRow("verify") << Stage::Verify << u"standard"_s << u"en"_s << u"grantButton"_s;
        QTest::newRow("reopen") << Stage::Reopen << u"standard"_s << u"en"_s << u"reopenButton"_s;
        QTest::newRow("done") << Stage::Done << u"standard"_s << u"en"_s << u"doneSymbol"_s;
        QTest::newRow("drag, larger, German") << Stage::Drag << u"larger"_s << u"de"_s << u"appTile"_s;
        QTest::newRow("verify, larger, German") << Stage::Verify << u"larger"_s << u"de"_s << u"grantButton"_s;
    }
    void panel()
    {
        QFETCH(Stage, stage);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(QString, control);
        // Built before the harness and the guide, so the text size and language are in place
        // before the panel loads, and stay until it is gone.
        ViewSetting setting(textSize, language);
        // With the screen unreadable the follow timer can move the panel but can't finish the
        // guide, so each row stays on its stage.
        State s(false);
        FakeWindowList windows;
        QmlHarness harness;
        QList<QUrl> relaunches;
        // The guide gets s.clock, the clock that s.state runs on, and works with objects declared
        // above it, which therefore outlive it. Process 7 is the settings program.
        ScreenAccessGuide guide({harness.engine(), s.state, windows, s.clock, [] { return QSet<qint64>{7}; },
                                 [] { return QList<Screen>{wide}; }, [] {}, QUrl(u"file:///apps/ostrelle.desktop"_s)});
        AppModel model(setting.defaults, QUrl(u"http://127.0.0.1:9"_s));
        guide.show(model, stage);
        QQuickView *panel = guide.panel();
        QVERIFY(panel);
        // Exposure comes from the window system in real time, so it is waited for and not driven
        // by the fake clock.
        QTRY_VERIFY(panel->isExposed());
        QQuickItem *root = panel->rootObject();
        QVERIFY(root);
        QCOMPARE(panel->width(), 420);
        QVERIFY(QmlHarness::visualItem(root, control)->isVisible());
        QCOMPARE(QmlHarness::visualItem(root, u"guideTitle"_s)->property("text").toString(), s.state.title());
        QVERIFY2(QmlHarness::cutTexts(root).isEmpty(), qPrintable(QmlHarness::cutTexts(root).join(u", "_s)));
        // Placed at the bottom of the screen, then beside the settings window once it shows.
        QTRY_COMPARE(panel->position(), QPoint(960 - 210, 32 + 1048 - 60 - panel->height()));
        windows.windows = {{QRect(500, 100, 800, 500), WindowList::Type::Normal, 7, false}};
        // Long enough for the follow timer to fire. It runs on the fake clock, so the move is done
        // when advance() returns and needs no waiting.
        s.clock.advance(400ms);
        QCOMPARE(panel->position(), QPoint(690, 610));
        const QImage image = panel->grabWindow();
        QVERIFY(!image.isNull());
        // The name carries stage, text size and language, so no row overwrites another's picture.
        QVERIFY(image.save(QCoreApplication::applicationDirPath() +
                           u"/screenaccess-%1-%2-%3.png"_s.arg(QString::number(int(stage)), textSize, language)));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void x11TellsTheModelAtOnce()
    {
        ViewSetting setting(u"standard"_s, u"en"_s);
        State s(true);
        FakeWindowList windows;
        QmlHarness harness;
        ScreenAccessGuide guide({harness.engine(), s.state, windows, s.clock, [] { return QSet<qint64>(); },
                                 [] { return QList<Screen>{wide}; }, [] {}, QUrl()});
        AppModel model(setting.defaults, QUrl(u"http://127.0.0.1:9"_s));
        // Starts from false, so the true read below can only come from the showing.
        model.setScreenRecording(false);
        guide.show(model);
        QVERIFY(model.screenRecording());
        QVERIFY(guide.panel()->isVisible());
        s.clock.advance(1400ms);
        QVERIFY(!guide.panel()->isVisible());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestScreenAccess)
#include "tst_screenaccess.moc"
