#include "LookGesture.h"
#include "TestMain.h"

#include "AskControl.h"
#include "CursorHalo.h"
#include "DictationHints.h"
#include "DrawCanvas.h"
#include "FakeClock.h"
#include "FakeFrontWindow.h"
#include "FakeGlobalKeys.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "LookControl.h"
#include "OverlayController.h"
#include "RecordingSpeech.h"
#include "ScriptedRecognizer.h"
#include "TempHome.h"
#include "TestScreens.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The look's run as the gesture sees it: it records what it is asked and runs a look while told so.
class RecordingRun : public LookControl
{
public:
    // One call of runQuibra. An unset preset means no words came with the look, and an unset
    // drawing means nothing was drawn; a tap leaves both unset.
    struct Run
    {
        std::optional<QString> preset;
        std::optional<Drawing> drawing;
    };

    // Reports a flag the test sets itself. runQuibra doesn't turn it on, so a recorded look
    // doesn't count as running unless the test says so.
    bool lookInProgress() const override { return running; }
    void keyWentDown() override { ++presses; }
    void runQuibra(std::optional<QString> preset, std::optional<Drawing> drawing) override
    {
        runs.append({std::move(preset), std::move(drawing)});
    }
    // Ends the pretend look as well as counting the call, so lookInProgress() is false straight
    // afterwards.
    void cancelLook() override
    {
        ++cancels;
        running = false;
    }

    bool running = false;
    int presses = 0;
    int cancels = 0;
    QList<Run> runs;
};

// The gesture alone over the real overlay, canvas and halo, a fake clock and a recording run.
struct LookGestureRig
{
    TempHome home;
    // Members are built in the order written, so the clock must stand before the overlay and halo
    // that take it, and frontWindow before hints.
    FakeClock clock;
    OverlayController overlay{clock};
    DrawCanvas canvas;
    CursorHalo halo{clock};
    FakeGlobalKeys keys;
    RecordingSpeech speech;
    RecordingRun run;
    ScriptedRecognizer recognizer;
    std::shared_ptr<FileAudioInput> input = std::make_shared<FileAudioInput>();
    std::shared_ptr<FakeFrontWindow> frontWindow = std::make_shared<FakeFrontWindow>();
    DictationHints hints{frontWindow};
    // Plain pointers to listeners the gesture owns. The size counts the listeners made so far, but
    // an entry may be followed only while the gesture still keeps that listener.
    QList<Listener *> listeners;
    std::unique_ptr<LookGesture> gesture;

    LookGestureRig()
    {
        overlay.setScreens([] { return QList<ScreenInfo>{screenA}; });
        canvas.setScreens([] { return QList<ScreenInfo>{screenA}; });
        canvas.setPointer([] { return QPointF(300, 300); });
        halo.setPointer([] { return QPointF(300, 300); });
        frontWindow->info = FrontWindow::Info{u"Editor"_s, {}};
        LookServices outside;
        // The gesture gets its listeners through this factory. The rig notes the pointer before
        // giving ownership away, and every listener is given the one recognizer, so
        // recognizer.send() can play the spoken words.
        outside.newListener = [this] {
            auto listener = std::make_unique<Listener>(Listener::Services{
                clock, input, [this](const QString &) -> SpeechRecognizer * { return &recognizer; }, {}, hints});
            listeners.append(listener.get());
            return listener;
        };
        outside.dictationHints = &hints;
        gesture = std::make_unique<LookGesture>(
            LookGesture::Services{clock, overlay, canvas, halo, keys, speech, run, outside});
    }
    // The order matters: an open canvas is finished while the gesture still exists, then the
    // gesture goes, and a last turn of the event loop runs what is still queued while the other
    // members are alive.
    ~LookGestureRig()
    {
        if (canvas.isOpen())
            canvas.finish(std::nullopt);
        gesture.reset();
        QCoreApplication::processEvents();
    }

    void settle() { QCoreApplication::processEvents(); }
    // Holds the look key until the hold is decided: the canvas opens with its dictation.
    void hold()
    {
        gesture->hotKeyDown();
        // Advancing by exactly the limit is enough, since the limit itself already counts as a
        // hold. The key stays down afterwards; a test that wants the release calls hotKeyUp()
        // itself.
        clock.advance(std::chrono::milliseconds(LookGesture::holdDecisionMs));
        settle();
    }
    // Searches the values of the grabs, so it doesn't matter what a grab is filed under. Only
    // Escape without modifiers counts.
    bool escapeGrabbed() const
    {
        return keys.grabs.values().contains(FakeGlobalKeys::Combination{Qt::Key_Escape, Qt::NoModifier});
    }
};

} // namespace

class TestLookGesture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A release before 350 ms is a tap (the run's look with its ask box); the key still down at 350 ms is a hold
    // (the canvas with dictation, no look yet). Either way the press readies the run and takes Escape.
    void tapOrHold_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("tap");
        QTest::newRow("quick tap") << 100 << true;
        // 349 and 350 are written out instead of taken from holdDecisionMs, so moving the limit
        // either way makes one of these two rows fail.
        QTest::newRow("last moment of a tap") << 349 << true;
        QTest::newRow("hold") << 350 << false;
    }
    void tapOrHold()
    {
        QFETCH(int, heldMs);
        QFETCH(bool, tap);
        LookGestureRig rig;
        rig.gesture->hotKeyDown();
        QCOMPARE(rig.run.presses, 1);
        QVERIFY(rig.escapeGrabbed());
        QVERIFY(rig.halo.isVisible());
        QCOMPARE(rig.halo.mode(), CursorHalo::Mode::Listening);
        QVERIFY(rig.gesture->hotKeyHeld());

        // In the hold row the key is never released: the clock alone decides it. In the tap rows
        // the release comes after 100 or 349 ms, before the decision is due.
        rig.clock.advance(std::chrono::milliseconds(heldMs));
        if (tap)
            rig.gesture->hotKeyUp();
        rig.settle();
        QCOMPARE(rig.run.runs.size(), tap ? 1 : 0);
        if (tap) {
            QCOMPARE(rig.run.runs.first().preset, std::nullopt);
            QVERIFY(!rig.run.runs.first().drawing);
        }
        QCOMPARE(rig.canvas.isOpen(), !tap);
        QCOMPARE(rig.gesture->holding(), !tap);
        // A tap makes no listener at all, so dictation starts with the decision to hold and not
        // with the press.
        QCOMPARE(rig.listeners.size(), tap ? 0 : 1);
        if (!tap) {
            QVERIFY(rig.listeners.first()->holdToTalk);
            QCOMPARE(rig.hints.screenContext(), QStringList{u"Editor"_s});
        }
        // Nothing more comes of the press later.
        rig.clock.advance(2s);
        rig.settle();
        QCOMPARE(rig.run.runs.size(), tap ? 1 : 0);
    }

    void aHoldHandsItsDrawingAndWordsToTheRun()
    {
        LookGestureRig rig;
        rig.hold();
        // One press and one drag make a single stroke, which is the strokeCount() of 1 expected
        // below.
        rig.canvas.view()->mouseDown(QPointF(10, 10));
        rig.canvas.view()->mouseDragged(QPointF(40, 40));
        rig.recognizer.send(u"what is this"_s);
        rig.clock.advance(800ms);
        rig.gesture->hotKeyUp();
        rig.settle();
        QVERIFY(!rig.canvas.isOpen());
        QCOMPARE(rig.halo.mode(), CursorHalo::Mode::Thinking);
        QVERIFY(rig.run.runs.isEmpty()); // the dictation's last words are still coming
        // The release closes the canvas at once, but the run is called only when the dictation has
        // ended. Drawing and words then arrive together in one call.
        rig.clock.advance(800ms);
        rig.settle();

        QCOMPARE(rig.run.runs.size(), 1);
        QCOMPARE(rig.run.runs.first().preset, u"what is this"_s);
        QVERIFY(rig.run.runs.first().drawing);
        QCOMPARE(rig.run.runs.first().drawing->strokeCount(), 1);
        QVERIFY(!rig.gesture->holding());
        QCOMPARE(rig.hints.screenContext(), QStringList());
    }

    void aPressWhileDrawingCancelsTheDrawing()
    {
        LookGestureRig rig;
        rig.hold();
        // hold() left the key down, so this is a second press with no release between.
        rig.gesture->hotKeyDown();
        rig.settle();
        QVERIFY(!rig.canvas.isOpen());
        QVERIFY(rig.canvas.isCancelled());
        QVERIFY(!rig.halo.isVisible());
        QVERIFY(!rig.gesture->holding());
        QCOMPARE(rig.hints.screenContext(), QStringList());
        rig.gesture->hotKeyUp();
        rig.clock.advance(2s);
        rig.settle();
        QVERIFY(rig.run.runs.isEmpty());
        // The one press counted is that of hold(). The cancelling press never reaches
        // keyWentDown(), and its release isn't taken for a tap.
        QCOMPARE(rig.run.presses, 1);
    }

    void aPressWhileAskingSendsWhatTheBoxHolds()
    {
        LookGestureRig rig;
        QImage image(800, 500, QImage::Format_RGB32);
        QCoro::Task<std::optional<QString>> asking =
            rig.overlay.ask(Shot{image, screenA, 0.5, QPointF(200, 150), std::nullopt}, u"Vellmora"_s);
        QVERIFY(rig.overlay.askOpen());
        rig.gesture->hotKeyDown();
        // The press is spent on the ask box: it counts as one send, and neither the gesture nor
        // the run treats it as a key going down.
        QCOMPARE(rig.overlay.askControl()->sends(), 1);
        QVERIFY(!rig.gesture->hotKeyHeld());
        QCOMPARE(rig.run.presses, 0);
        // The ask has to be finished before waitFor(), which would otherwise wait for a task that
        // nothing ends.
        rig.overlay.finishAsk(std::nullopt);
        QCOMPARE(QCoro::waitFor(std::move(asking)), std::nullopt);
    }

    // While a look runs, or anything of one shows, a press closes everything and starts nothing; an answer on
    // screen alone gives way to a new press.
    void aPressWhileALookIsActive_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("newPress");
        QTest::newRow("a look runs") << true << false << false;
        QTest::newRow("a look runs, its answer showing") << true << true << false;
        QTest::newRow("an answer shows") << false << true << true;
    }
    void aPressWhileALookIsActive()
    {
        QFETCH(bool, running);
        QFETCH(bool, answer);
        QFETCH(bool, newPress);
        LookGestureRig rig;
        rig.run.running = running;
        if (answer) {
            rig.overlay.prepare(screenA);
            rig.overlay.showAnswer(Answer{u"Vellmora"_s, QPointF(80, 80), std::nullopt, QString(), u"Hi."_s, {}, {}});
            QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
        }
        rig.gesture->hotKeyDown();
        QCOMPARE(rig.run.presses, newPress ? 1 : 0);
        QCOMPARE(rig.gesture->hotKeyHeld(), newPress);
        // Closing everything is the run's; a new press stops the voice and takes the answer away itself.
        QCOMPARE(rig.run.runs.size(), newPress ? 0 : 1);
        QCOMPARE(rig.speech.stops, newPress ? 1 : 0);
        if (newPress)
            QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        rig.gesture->hotKeyUp();
        rig.settle();
        // The single run has two sources. With a look running it is the call made at the press,
        // and the release adds nothing; with only an answer showing it is the tap's look, made at
        // the release.
        QCOMPARE(rig.run.runs.size(), 1);
    }

    void escapeClosesEverythingAndIsGivenBackWhenIdle()
    {
        LookGestureRig rig;
        rig.hold();
        QVERIFY(rig.escapeGrabbed());
        rig.clock.advance(2s); // the watch keeps Escape while the canvas is open
        QVERIFY(rig.escapeGrabbed());

        rig.keys.press(Qt::Key_Escape, Qt::NoModifier);
        rig.settle();
        QCOMPARE(rig.run.cancels, 1);
        QCOMPARE(rig.speech.stops, 1);
        QVERIFY(!rig.canvas.isOpen());
        QVERIFY(rig.canvas.isCancelled());
        QVERIFY(!rig.gesture->holding());
        QVERIFY(!rig.halo.isVisible());
        QCOMPARE(rig.hints.screenContext(), QStringList());
        // Once the canvas is closed and no look runs, one watch period is enough for Escape to be
        // given back.
        rig.clock.advance(std::chrono::milliseconds(LookGesture::escapeWatchMs));
        QVERIFY(!rig.escapeGrabbed());
        // The look key was still down from hold(). Letting it go after Escape must not start a
        // look.
        rig.gesture->hotKeyUp();
        rig.clock.advance(2s);
        rig.settle();
        QVERIFY(rig.run.runs.isEmpty());
    }

    // Escape armed for a look the run started stays while it runs and goes once it has ended.
    void escapeStaysWhileTheRunRuns()
    {
        LookGestureRig rig;
        rig.run.running = true;
        // No key was pressed and no canvas is open, so the running flag alone keeps the grab.
        rig.gesture->armEscape();
        QVERIFY(rig.escapeGrabbed());
        rig.clock.advance(5s);
        QVERIFY(rig.escapeGrabbed());
        rig.run.running = false;
        rig.clock.advance(std::chrono::milliseconds(LookGesture::escapeWatchMs));
        QVERIFY(!rig.escapeGrabbed());
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code compiled in the same file.
VQ_TEST_MAIN(TestLookGesture)
#include "tst_lookgesture.moc"
