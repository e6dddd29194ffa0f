/*
 * Loads the voice QML and its windows on real controllers with faked surroundings, checks what the
 * items show, clicks through them and saves pictures. A test builds its stores and fakes first and
 * the QML harness after them, so the harness is torn down while the objects its items are bound to
 * still exist. Changes go in through a controller or a simulated mouse and are checked in the
 * controller's state and in items found by objectName. The wait for an exposed window comes before
 * item checks, clicks and snapshots, because showing a window is asynchronous.
 */
#include "LiveIsland.h"
#include "TestMain.h"
#include "VoiceButtonController.h"
#include "VoiceModeController.h"
#include "VoiceModeWindow.h"
#include "VoiceButtonWindow.h"
#include "FakePresenceFacts.h"
#include "VellmoraFigureModel.h"
#include "VellmoraPresence.h"
#include "Vellmoras.h"

#include "DictationHints.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "RecordingSpeech.h"
#include "ScriptedRecognizer.h"
#include "VoiceChat.h"

#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeIslandScreens.h"
#include "FakeMotionSettings.h"
#include "FakeWindowList.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "TempHome.h"
#include "Typography.h"

#include <QCursor>
#include <QMenu>
#include <QSignalSpy>
#include <QPointer>
#include <QQuickView>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Searches depth first through the visual tree (childItems, not QObject children), so an item is
// found by where it is shown, whoever owns it. When a name occurs twice the first match wins, a
// parent before its children. Null comes back for a null start or a name that is nowhere, which a
// QVERIFY on the result turns into a plain test failure.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// A conversation partner for tests that look at pictures and windows alone: send() completes at
// once with no reply, error() has no reason to give and the thread calls do nothing. The co_return
// makes send() a coroutine, which lets it yield a plain nullopt through its task type.
class SilentChat : public VoiceChat
{
public:
    QCoro::Task<std::optional<QString>> send(QString) override { co_return std::nullopt; }
    std::optional<Chat::Error> error() const override { return std::nullopt; }
    void startThread() override {}
    void summariseCurrentThread() override {}
};

// Renders the voice views offscreen (the island's pill collapsed and expanded with two activities, the voice
// mode panel, the voice button), saves the pictures beside the test and fails on any QML warning.
class TestVoiceViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Kept in a member so that it lasts across all the test functions, and created before
        // anything else here runs.
        m_home = std::make_unique<TempHome>();
        Typography::registerFonts();
    }

    void pill_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::newRow("collapsed") << false;
        QTest::newRow("expanded") << true;
    }

    void pill()
    {
        QFETCH(bool, expanded);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true); // the picture shows the settled pill
        DesignSystem design(defaults, motion);
        FakeClock clock;
        FakeWindowList windows;
        FakeIslandScreens screens;
        LiveIsland island(clock, windows, screens);

        LiveIsland::Activity lock;
        lock.id = u"lock"_s;
        lock.symbol = u"lock.fill"_s;
        lock.title = u"Blocks locked"_s;
        // 247 s is 4 min 7 s, so the countdown below must read 4:07. The end is counted from the
        // clock handed to the island, not from the computer's own.
        lock.ends = clock.now().addSecs(247);
        lock.total = 600;
        lock.endTitle = u"End"_s;
        // The lock comes with an end title and a third argument, the reading with a done title and
        // a second one, so that between them the expanded list has both an islandEnd and an
        // islandDone to find.
        island.set(lock, {}, [] {});
        LiveIsland::Activity reading;
        reading.id = u"aligning"_s;
        reading.symbol = u"sparkles"_s;
        reading.title = u"Your Vellmora is reading your screen"_s;
        // Ends long after the lock (3900 s against 247 s) and is set second, yet the countdown and
        // title checked below are the lock's. Both orders favour the lock here, so the test does
        // not tell which of them decides.
        reading.ends = clock.now().addSecs(3900);
        reading.total = 7200;
        reading.doneTitle = u"Done"_s;
        island.set(reading, [] {});
        // Has to come before the load: island.frame() is read once there for the root's width and
        // height, and a later expansion would not reach those values.
        if (expanded)
            island.setExpanded(true);

        // The pointer rests away from the pill: only the island's own state decides whether it is expanded.
        QCursor::setPos(QPoint(1500, 900));
        // Declared after the island and the design system, hence destroyed before them.
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Voice/IslandPill.qml"_s),
                                     {{u"island"_s, QVariant::fromValue(&island)},
                                      {u"width"_s, island.frame().width()},
                                      {u"height"_s, island.frame().height()}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        auto *rootItem = qobject_cast<QQuickItem *>(root);
        QCOMPARE(findItem(rootItem, u"islandCountdown"_s)->property("text").toString(), u"4:07"_s);
        QCOMPARE(findItem(rootItem, u"islandTitle"_s)->property("text").toString(), u"Blocks locked"_s);
        QCOMPARE(island.expanded(), expanded);
        // The list is looked up in both rows, so it must exist in the collapsed pill too and
        // merely be invisible. The two buttons are asked for in the expanded row alone.
        QCOMPARE(findItem(rootItem, u"islandList"_s)->isVisible(), expanded);
        if (expanded) {
            QVERIFY(findItem(rootItem, u"islandDone"_s));
            QVERIFY(findItem(rootItem, u"islandEnd"_s));
        }
        // One file name for each row, so that the second picture does not overwrite the first.
        const QImage image =
            harness.snapshot(expanded ? u"island-pill-expanded.png"_s : u"island-pill-collapsed.png"_s);
        QVERIFY(!image.isNull());
        // Checked last, so that warnings raised while loading, showing and rendering all count.
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void voiceModePanel()
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        FakeClock clock;
        ScriptedRecognizer recognizer;
        DictationHints hints{{}, [] { return QStringList(); }};
        SilentChat chat;
        RecordingSpeech speech;
        VoiceButtonController button(defaults);
        // The last entry is a factory that makes the listener for a conversation. Whatever
        // argument its recogniser callback gets, it hands out the address of the one scripted
        // recogniser, which is how recognizer.send() below can play the user's speech. The
        // recogniser and the hints are captured by reference, so they have to be declared before
        // the controller and outlive it.
        VoiceModeController mode({clock, chat, button, [&] {
                                      return std::make_unique<Listener>(Listener::Services{
                                          clock, std::make_shared<FileAudioInput>(),
                                          [&recognizer](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                          [] { return u"en-US"_s; }, hints});
                                  }});
        mode.show(speech);
        // Delivers whatever show() has queued, so that the words sent next meet a conversation
        // that has already started.
        QCoreApplication::sendPostedEvents();
        recognizer.send(u"what should I focus on this afternoon"_s);
        // Checked in the controller before any QML is loaded: if this passes and the
        // voiceTranscript check fails, the fault lies in the panel.
        QCOMPARE(mode.transcript(), u"what should I focus on this afternoon"_s);

        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Voice/VoiceModePanel.qml"_s),
                                     {{u"mode"_s, QVariant::fromValue(&mode)},
                                      {u"companionName"_s, u"Mira"_s},
                                      {u"width"_s, 360},
                                      {u"height"_s, 480}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        auto *rootItem = qobject_cast<QQuickItem *>(root);
        QCOMPARE(findItem(rootItem, u"voiceStatus"_s)->property("text").toString(), u"Listening"_s);
        QCOMPARE(findItem(rootItem, u"voiceTranscript"_s)->property("text").toString(),
                 u"what should I focus on this afternoon"_s);
        QVERIFY(!harness.snapshot(u"voice-mode-panel.png"_s).isNull());

        // The header's buttons tuck the panel away and end voice mode.
        const auto tap = [&harness, rootItem](const QString &name) {
            QQuickItem *button = findItem(rootItem, name);
            QVERIFY2(button, qPrintable(name));
            QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                              button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        };
        // Tucking hides the panel but keeps the conversation, so isOpen stays true. The close
        // button can still be clicked afterwards because the root sits in the harness's window,
        // which does not follow panelShown.
        tap(u"tuckButton"_s);
        QVERIFY(mode.isOpen());
        QVERIFY(!mode.panelShown());
        tap(u"closeButton"_s);
        QVERIFY(!mode.isOpen());
        // Destroys objects waiting in deleteLater(). Otherwise findItem could return an outgoing
        // button that still bears the same objectName as its successor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every button says what it does (read after the taps: reading a help first disturbed them offscreen); the size
        // button what a press would do, and the orb the status.
        const QList<std::pair<QString, QString>> helps{
            {u"tuckButton"_s, u"Tuck into the floating orb (keeps listening)"_s},
            {u"sizeButton"_s, u"Larger"_s},
            {u"closeButton"_s, u"End voice mode"_s},
            {u"voiceEnd"_s, u"End voice mode (Esc)"_s},
            {u"voiceOrb"_s, mode.status()}};
        for (const auto &[name, help] : helps)
            QCOMPARE(QmlHarness::toolTip(findItem(rootItem, name)), help);
        // The same button must change from Larger to Smaller, which shows that its help follows
        // the panel's size and is not fixed text.
        root->setProperty("large", true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the header's buttons made anew
        QCOMPARE(QmlHarness::toolTip(findItem(rootItem, u"sizeButton"_s)), u"Smaller"_s);

        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The panel's window opens at the top right, hides while tucked, comes back as the same window, and goes
    // when its own end button closes voice mode.
    void voiceModeWindow()
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        FakeClock clock;
        ScriptedRecognizer recognizer;
        DictationHints hints{{}, [] { return QStringList(); }};
        SilentChat chat;
        RecordingSpeech speech;
        VoiceButtonController button(defaults);
        VoiceModeController mode({clock, chat, button, [&] {
                                      return std::make_unique<Listener>(Listener::Services{
                                          clock, std::make_shared<FileAudioInput>(),
                                          [&recognizer](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                          [] { return u"en-US"_s; }, hints});
                                  }});
        QmlHarness harness;
        // Takes the harness's engine, so it is declared after the harness and goes before it. The
        // name is passed as a function instead of a value.
        VoiceModeWindow panel(mode, harness.engine(), [] { return u"Mira"_s; });
        // Constructing the panel makes no window yet; the first show() does.
        QVERIFY(!panel.window());
        mode.show(speech);
        QVERIFY(panel.window());
        // A QPointer turns null when the view is destroyed, which is what lets the last lines see
        // that the window is really gone and not just hidden.
        QPointer<QQuickView> window = panel.window();
        QTRY_VERIFY(window->isExposed());
        const QRect visible = window->screen()->availableGeometry();
        // QRect::right() is left + width - 1, hence 359 and not 360. On a screen whose available
        // area starts at x 0 and is 1920 wide, right() is 1919 and the window starts at 1919 - 24
        // - 359 = 1536; its own right() is then 1895, 24 short of the edge.
        QCOMPARE(window->geometry(), QRect(visible.right() - 24 - 359, visible.top() + 24, 360, 480));
        QVERIFY(harness.warnings().isEmpty());

        mode.tuck();
        // Tucking must hide the window without destroying it: the comparison after the next show()
        // expects the very same view.
        QVERIFY(!window->isVisible());
        mode.show(speech);
        QCOMPARE(panel.window(), window.data());
        QTRY_VERIFY(window->isExposed());

        // The large size is one and a half times the small one: 360 x 480 becomes 540 x 720. The
        // top right corner stays put, so on the 1920 wide screen above the left edge moves from
        // 1536 to 1895 - 539 = 1356.
        panel.toggleSize();
        QCOMPARE(window->size(), QSize(540, 720));
        QCOMPARE(window->geometry().topRight(), QPoint(visible.right() - 24, visible.top() + 24));
        panel.toggleSize();
        QCOMPARE(window->size(), QSize(360, 480));

        QQuickItem *end = findItem(window->rootObject(), u"voiceEnd"_s);
        QVERIFY(end);
        // The click takes the whole path a user's would: from the QML button to the controller,
        // and from there back to the panel, which drops its window.
        QTest::mouseClick(window, Qt::LeftButton, {}, end->mapToScene(QPointF(22, 22)).toPoint());
        QTRY_VERIFY(!mode.isOpen());
        // QTRY keeps the event loop turning while it waits, which a deletion put off with
        // deleteLater() needs in order to happen.
        QTRY_VERIFY(window.isNull());
        QVERIFY(!panel.window());
    }

    void voiceButton_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("idle") << false;
        QTest::newRow("live") << true;
    }
    void voiceButton()
    {
        QFETCH(bool, live);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        VoiceButtonController button(defaults);
        // Set before the load, so the ring is judged on the state the button starts with and not
        // on a change.
        if (live)
            button.setLive(VoiceButtonController::Live::Tucked);
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Voice/VoiceButton.qml"_s),
                                     {{u"button"_s, QVariant::fromValue(&button)}, {u"companionName"_s, u"Mira"_s}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        QCOMPARE(findItem(qobject_cast<QQuickItem *>(root), u"voiceButtonRing"_s)->isVisible(), live);
        QVERIFY(!harness.snapshot(live ? u"voice-button-live.png"_s : u"voice-button.png"_s).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The button's context menu and tooltips say what a click and the badge do now, and do it.
    void voiceButtonMenuAndTips_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("openText");
        QTest::addColumn<QString>("dismissText");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("badgeTip");
        QTest::newRow("idle") << false << u"Talk to your Vellmora"_s << u"Hide voice button"_s << u"Talk to Mira"_s
                              << u"Hide voice button (bring it back in Settings)"_s;
        QTest::newRow("tucked") << true << u"Show voice mode"_s << u"End voice mode"_s
                                << u"Mira is listening · click to open"_s << u"End voice mode"_s;
    }
    void voiceButtonMenuAndTips()
    {
        QFETCH(bool, live);
        QFETCH(QString, openText);
        QFETCH(QString, dismissText);
        QFETCH(QString, tip);
        QFETCH(QString, badgeTip);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        VoiceButtonController button(defaults);
        int opened = 0;
        // Nothing but this counter answers openRequested. No voice mode is attached, so triggering
        // the open item leaves the live mark as it is and the second item can still be tested in
        // the same state.
        QObject::connect(&button, &VoiceButtonController::openRequested, &button, [&opened] { ++opened; });
        QSignalSpy ended(&button, &VoiceButtonController::endRequested);
        QmlHarness harness;
        // Exists before setLive() and refresh(), so that it can follow them. The setting is not
        // written in either row, which makes refresh() show the button in both.
        VoiceButtonWindow host(button, defaults, harness.engine(), [] { return u"Mira"_s; });
        button.setLive(live ? VoiceButtonController::Live::Tucked : VoiceButtonController::Live::None);
        button.refresh();
        QQuickView *window = host.window();
        QVERIFY(window);
        QTRY_VERIFY(window->isExposed());

        // Two moves, so the pointer arrives even where an earlier test left it at the same place.
        QTest::mouseMove(window, QPoint(5, 5));
        QTest::mouseMove(window, QPoint(30, 40));
        QTRY_COMPARE(host.tip(), tip);
        QQuickItem *badge = findItem(window->rootObject(), u"voiceButtonBadge"_s);
        // The badge is awaited only once the pointer is over the button, and only then is the
        // pointer moved on to it; the badge has a tip of its own that replaces the button's.
        QTRY_VERIFY(badge->isVisible());
        QTest::mouseMove(window, badge->mapToScene(QPointF(9, 9)).toPoint());
        QTRY_COMPARE(host.tip(), badgeTip);
        // A point outside the window counts as leaving it, and the tip has to go empty.
        QTest::mouseMove(window, QPoint(-20, -20));
        QTRY_COMPARE(host.tip(), QString());

        QTest::mouseClick(window, Qt::RightButton, {}, QPoint(30, 40));
        QMenu *menu = host.menu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0)->text(), openText);
        QCOMPARE(menu->actions().at(1)->text(), dismissText);
        // trigger() runs the action without a click on the popup, so the menu does not close by
        // itself and is hidden by hand two lines below.
        menu->actions().at(0)->trigger();
        QCOMPARE(opened, 1);
        menu->hide();
        menu->actions().at(1)->trigger();
        if (live) {
            // During a conversation the close item ends it and leaves the setting alone.
            QCOMPARE(ended.count(), 1);
            QVERIFY(!defaults.boolean(VoiceButtonController::settingKey).has_value());
        } else {
            QCOMPARE(ended.count(), 0);
            // A stored false differs from an empty optional, which would mean that the setting was
            // never written. With it stored, the window has to disappear as well.
            QCOMPARE(defaults.boolean(VoiceButtonController::settingKey), std::optional<bool>(false));
            QTRY_VERIFY(!window->isVisible());
        }
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void figure_data()
    {
        QTest::addColumn<QString>("mood"); // how the presence is set up
        QTest::addColumn<QString>("guide");
        QTest::addColumn<bool>("showLine");
        QTest::addColumn<QString>("line");
        QTest::newRow("calm") << u"calm"_s << u"lamp"_s << true << u"I'm here when you need me."_s;
        QTest::newRow("speaking") << u"speaking"_s << u"owl"_s << true << u"Speaking with you."_s;
        // The mood is not given to the presence directly: figure() turns "night" into a clock time
        // of 22:30, and "speaking" into setSpeaking(true) at 14:00.
        QTest::newRow("night") << u"night"_s << u"lamp"_s << true << u"Time to wind down; tomorrow can wait."_s;
        // An unknown guide changes the picture alone; the line stays the calm one.
        QTest::newRow("no picture") << u"calm"_s << u"no_such_figure"_s << true << u"I'm here when you need me."_s;
        // The empty text is not compared, since figure() checks the words only when the line is
        // shown.
        QTest::newRow("no line") << u"calm"_s << u"lamp"_s << false << QString();
    }
    void figure()
    {
        QFETCH(QString, mood);
        QFETCH(QString, guide);
        QFETCH(bool, showLine);
        QFETCH(QString, line);
        MemoryDefaults defaults;
        // Written before the model and the Vellmoras are built on the same store, so the guide is
        // already there if they read it while being constructed.
        defaults.setText(VellmoraFigureModel::guideKey, guide);
        FakeMotionSettings motion;
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        FakePresenceFacts facts;
        // The same in every row, so differences between the rows come from the time, the speaking
        // mark, the guide and showLine.
        facts.intention = true;
        const QTime time = mood == u"night"_s ? QTime(22, 30) : QTime(14, 0);
        // The hour is set in local time and then converted, so that it is 22:30 on the user's wall
        // clock whatever the machine's time zone. At two hours ahead of UTC, for example, the
        // clock is given 20:30 UTC.
        FakeClock clock(QDateTime(QDate(2026, 3, 11), time, Qt::LocalTime).toUTC());
        VellmoraPresence presence(facts);
        presence.setSpeaking(mood == u"speaking"_s);
        // The function returns a constant, so whatever is derived from it comes out the same on
        // every run.
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        VellmoraFigureModel model(presence, clock, defaults, vellmoras);

        QmlHarness harness;
        // The figure is wrapped in a Rectangle that receives the model and showLine as required
        // properties. Inside VellmoraFigure they are read as parent.figure and parent.showLine,
        // because the bare names would mean the figure's own properties and bind them to
        // themselves.
        QObject *root = harness.loadText(R"(
            import VellmoraQuibra.Design
            import QtQuick
            import VellmoraQuibra.Voice
            Rectangle {
                required property var figure
                required property bool showLine
                width: 260
                height: 230
                color: Theme.ink
                VellmoraFigure {
                    objectName: "figure"
                    anchors.centerIn: parent
                    figure: parent.figure
                    size: 140
                    showLine: parent.showLine
                }
            })",
                                         {{u"figure"_s, QVariant::fromValue(&model)}, {u"showLine"_s, showLine}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        auto *rootItem = qobject_cast<QQuickItem *>(root);
        QQuickItem *stage = findItem(rootItem, u"figureStage"_s);
        // 182 x 156.8 for a size of 140, and the same in each row: neither a missing picture nor a
        // hidden line may change the room the figure takes.
        QCOMPARE(stage->size(), QSizeF(1.3 * 140, 1.12 * 140));
        QCOMPARE(findItem(rootItem, u"figureLine"_s)->isVisible(), showLine);
        if (showLine)
            QCOMPARE(findItem(rootItem, u"figureLine"_s)->property("text").toString(), line);
        // The picture and the orb exclude each other: the orb appears exactly when the guide has
        // no picture.
        const bool picture = guide != u"no_such_figure"_s;
        QCOMPARE(findItem(rootItem, u"figurePicture"_s)->isVisible(), picture);
        QCOMPARE(findItem(rootItem, u"figureOrb"_s)->isVisible(), !picture);
        // The picture item is taller than the nominal size by the shadow's radius above and below;
        // a radius of 10 would make it 140 + 20 = 160.
        if (picture)
            QCOMPARE(findItem(rootItem, u"figurePicture"_s)->height(), 140 + 2 * model.shadowRadius());
        // Built from the row's name with its spaces replaced, so "no picture" is saved as
        // vellmora-figure-no-picture.png.
        const QString name =
            u"vellmora-figure-%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY(!harness.snapshot(name).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

private:
    std::unique_ptr<TempHome> m_home;
};

// The .moc include that follows is needed because a Q_OBJECT class declared in a .cpp file has its
// meta-object code generated for that file.
VQ_TEST_MAIN(TestVoiceViews)
#include "tst_voice_views.moc"
