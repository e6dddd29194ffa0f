/*
 * Tests a whole look, from the hot key to the answer bubble. A tap opens an ask box, while a hold
 * opens the canvas and a listener; both lead to a capture, the reading of its text, a request and
 * a reply. LookRig answers those steps with scripted results under a clock moved by hand, and
 * settle() lets waiting coroutines go on. A Gate can hold one capture or request open while the
 * test does something else. Many tests also read the log in a temporary home, which shows the
 * order and timing of the steps.
 */
#include "ScriptedRecognizer.h"
#include "AppModel.h"
#include "CursorHalo.h"
#include "DictationHints.h"
#include "DrawCanvas.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeFrontWindow.h"
#include "FakeGlobalKeys.h"
#include "FakeHttpServer.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "LookHandlers.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "RecordingSpeech.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestScreens.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <chrono>
#include <coroutine>
#include <limits>
#include <vector>

using namespace std::chrono_literals;

// Lets the type be used as a column in a test table; it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(CaptureError)

namespace {

// Holds a fake step until the test lets it go.
struct Gate
{
    // Null while nobody waits. There is room for one waiting coroutine, so a gate serves a single
    // step.
    std::coroutine_handle<> handle;
    bool open = false;

    // Opens the gate for good and runs the waiting coroutine inside this call, up to its next wait
    // or its end. If nobody waits yet, a later wait passes straight through.
    void release()
    {
        open = true;
        // The handle is cleared before resuming, so a second release cannot resume a coroutine
        // that has already gone on.
        if (auto h = std::exchange(handle, nullptr))
            h.resume();
    }
};

// Awaiting this suspends the fake step and leaves its handle in the gate. The gate must outlive
// the wait, since only its address is kept.
struct GateWait
{
    Gate *gate;
    bool await_ready() const noexcept { return gate->open; }
    void await_suspend(std::coroutine_handle<> h) noexcept { gate->handle = h; }
    void await_resume() const noexcept {}
};

// A white picture of 800 by 500 pixels. At the default scale of 0.5 a pixel stands for two points,
// so it covers 1600 by 1000 points; the cursor is given in points.
Shot shotAt(QPointF cursor, double scale = 0.5)
{
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    return Shot{image, screenA, scale, cursor, std::nullopt};
}

// Sets only the speech. A test that needs a quote, a point or a figure adds it to the result
// afterwards.
QuibraReply replyOf(const QString &speech)
{
    QuibraReply reply;
    reply.speech = speech;
    return reply;
}

// What one request was given, kept so that a test can check it after the look has ended.
struct AskCall
{
    QString question;
    std::optional<QString> figure;
    QList<QuibraTurn> recent;
    // Only the number of screen lines passed along, not their text.
    int lines = 0;
};

// Remembers the path of every request made through it, at the moment it is made.
class RecordingNetwork : public QNetworkAccessManager
{
public:
    QStringList paths;

protected:
    // get, post and the other verbs of the manager all come through this virtual, so one override
    // records them. The request is then really sent.
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *body) override
    {
        paths << request.url().path();
        return QNetworkAccessManager::createRequest(operation, request, body);
    }
};

// The look with fakes of every outside service, on the real overlay, canvas and halo over a fake clock.
struct LookRig
{
    // The clock and the services come before the look and are destroyed after it, because the look
    // and several of the services hold references to them.
    FakeClock clock;
    MemoryDefaults defaults;
    AppModel model{defaults, QUrl(QStringLiteral("http://127.0.0.1:9"))};
    OverlayController overlay{clock};
    DrawCanvas canvas;
    CursorHalo halo{clock};
    FakeGlobalKeys keys;
    RecordingNetwork network;
    EssenceLedger essence{defaults, clock};
    ScriptedRecognizer recognizer;
    std::shared_ptr<FileAudioInput> input = std::make_shared<FileAudioInput>();
    std::shared_ptr<FakeFrontWindow> frontWindow = std::make_shared<FakeFrontWindow>();
    DictationHints hints{frontWindow};

    // Copied when a capture starts, so a test can set a new value for the next look while an
    // earlier capture still waits.
    CaptureResult capture{shotAt(QPointF(200, 150)), std::nullopt};
    // One entry for each capture; an empty one means that it was asked for without a drawing.
    QList<std::optional<Drawing>> captures;
    QList<ScreenLine> lines{ScreenLine{QStringLiteral("File Edit"), QRectF(10, 10, 100, 20)}};
    QuibraResult result{replyOf(QStringLiteral("That is your editor.")), std::nullopt};
    QList<AskCall> asks;
    // Used up by the next capture, which sets it back to null, so a second look started meanwhile
    // is not held.
    Gate *captureGate = nullptr;
    // When set, the capture tells where its shot lies (this, without a picture) before it waits at its gate.
    std::optional<Shot> pixelsInFirst;
    QList<QImage> readImages;
    Gate *askGate = nullptr;
    bool ignoreStop = false; // the request answers even after a stop
    // Only for looking at: the listeners are handed over to the look, and a pointer here is valid
    // as long as the look keeps its listener.
    QList<Listener *> listeners;
    RecordingSpeech speech;
    int rudizOv = 0;
    int hides = 0;
    int guides = 0;
    int readingsPrepared = 0;
    // Declared last and so destroyed first, before the services it refers to.
    std::unique_ptr<LookHandlers> look;

    explicit LookRig(QUrl server = QUrl(QStringLiteral("http://127.0.0.1:9")))
    {
        overlay.setScreens([] { return QList<ScreenInfo>{screenA}; });
        canvas.setScreens([] { return QList<ScreenInfo>{screenA}; });
        canvas.setPointer([] { return QPointF(300, 300); });
        halo.setPointer([] { return QPointF(300, 300); });

        LookServices outside;
        // Stands in for the screen capture: records the call, may report the shot's place early,
        // may wait at a gate, then gives the scripted answer.
        outside.captureUnderCursor =
            [this](std::optional<Drawing> drawing,
                   const std::function<void(const Shot &)> &placed) -> QCoro::Task<CaptureResult> {
            captures.append(drawing);
            // Taken before the wait and reset at once, so the gate holds this capture alone.
            Gate *gate = std::exchange(captureGate, nullptr);
            const CaptureResult answer = capture;
            // Called before the gate, which is how a test gets the state in which the place is
            // known but the picture is not finished.
            if (placed && pixelsInFirst)
                placed(*pixelsInFirst);
            if (gate) {
                GateWait wait{gate};
                co_await wait;
            }
            co_return answer;
        };
        outside.prepareReading = [this] { ++readingsPrepared; };
        // Has no wait of its own, so the text is ready as soon as it is asked for. The picture is
        // kept to show which one was read.
        outside.read = [this](QImage image) -> QCoro::Task<QList<ScreenLine>> {
            readImages.append(image);
            const QList<ScreenLine> found = lines;
            co_return found;
        };
        outside.ask = [this](Shot, QList<ScreenLine> seen, QString question, std::optional<QString> figure,
                             QList<QuibraTurn> recent, std::stop_token stop) -> QCoro::Task<QuibraResult> {
            asks.append({question, figure, recent, int(seen.size())});
            Gate *gate = std::exchange(askGate, nullptr);
            // Copied before the wait as well: a reply changed by the test meanwhile belongs to a
            // later request.
            const QuibraResult answer = result;
            if (gate) {
                GateWait wait{gate};
                co_await wait;
            }
            // Checked after the wait, so a look closed while its request was held gets a cancelled
            // result. With ignoreStop the request answers as if nobody had stopped it.
            if (stop.stop_requested() && !ignoreStop)
                co_return QuibraResult{std::nullopt, QuibraError::cancelled()};
            co_return answer;
        };
        outside.newListener = [this] {
            // Listeners share one recognizer and one input, so a test speaks through
            // rig.recognizer whichever listener is active.
            auto listener = std::make_unique<Listener>(Listener::Services{
                clock, input, [this](const QString &) -> SpeechRecognizer * { return &recognizer; }, {}, hints});
            // The plain pointer is taken while the listener is still owned here; the return moves
            // the ownership out.
            listeners.append(listener.get());
            return listener;
        };
        // The front window's name becomes the screen context of the dictation hints while a hold
        // listens.
        frontWindow->info = FrontWindow::Info{QStringLiteral("Editor"), {}};
        outside.dictationHints = &hints;
        outside.essence = &essence;
        outside.showScreenAccess = [this](AppModel &) { ++guides; };

        // Built once the fakes are wired, since it takes references to them. The two lambdas count
        // how often Rudiz Ov is started and the app is hidden.
        look = std::make_unique<LookHandlers>(LookHandlers::Services{clock, overlay, canvas, halo, model, keys, network,
                                                                     server, outside, speech, [this] { ++rudizOv; },
                                                                     [this] { ++hides; }});
    }

    // A look still waiting for the ask box or the canvas is closed as the user would close it, and runs to
    // its end before the services it holds go.
    ~LookRig()
    {
        if (overlay.askOpen())
            overlay.finishAsk(std::nullopt);
        if (canvas.isOpen())
            canvas.finish(std::nullopt);
        // Runs the event loop while it waits. A look that does not end gives a warning, as a
        // destructor has no test result to fail.
        if (!QTest::qWaitFor([this] { return !look->lookInProgress(); }))
            qWarning("a look was still running when its test ended");
    }

    // Delivers the events now pending, which is what lets coroutines resumed through the event
    // loop go on. It does not move the fake clock.
    void settle() { QCoreApplication::processEvents(); }
    // A press of 100 ms, well under the 350 ms at which a press turns into a hold.
    void tap()
    {
        look->hotKeyDown();
        clock.advance(100ms);
        look->hotKeyUp();
        settle();
    }
    // Ends the ask box with a question as the box itself would, then lets the look run on; without
    // a gate that is as far as its answer.
    void answer(const QString &question)
    {
        overlay.finishAsk(question);
        settle();
    }
    // Escape counts as grabbed only without modifiers, the same combination that the tests press.
    bool escapeGrabbed() const
    {
        return keys.grabs.values().contains(FakeGlobalKeys::Combination{Qt::Key_Escape, Qt::NoModifier});
    }
};

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;
    // Gives only the lines added since the last call. If the first call returned 6 lines and 1 has
    // come since, the second returns that one. Tests also call it just to discard what is already
    // there.
    QStringList newLog()
    {
        const QStringList all = m_home->logLines();
        const QStringList fresh = all.mid(m_seen);
        m_seen = int(all.size());
        return fresh;
    }
    // How many log lines newLog() has handed out. It must go back to 0 with each new home, whose
    // log starts afresh.
    int m_seen = 0;

private Q_SLOTS:
    // Qt Test calls this before each test and each table row, so no row sees the log of another.
    void init()
    {
        m_home = std::make_unique<TempHome>();
        m_seen = 0;
    }
    void cleanup() { m_home.reset(); }

    void readingIsPreparedWhenALookMayFollow()
    {
        LookRig rig;
        QCOMPARE(rig.readingsPrepared, 0);
        // The press, before anyone knows whether it becomes a tap or a hold.
        rig.look->hotKeyDown();
        QCOMPARE(rig.readingsPrepared, 1);
        rig.look->hotKeyUp();
        rig.settle();
        QVERIFY(rig.overlay.askOpen());
        rig.answer(QStringLiteral("what is this"));
        rig.overlay.dismiss();
        // Counted from here, so the check below does not depend on how often the first look
        // prepared.
        const int beforePreset = rig.readingsPrepared;
        // A look asked from elsewhere, without the key.
        rig.look->runQuibra(QStringLiteral("why"));
        rig.settle();
        QCOMPARE(rig.asks.size(), 2);
        QCOMPARE(rig.readingsPrepared, beforePreset + 1);
    }

    void aTapOpensTheAskBoxAndAnswers_data()
    {
        QTest::addColumn<bool>("voiceOn");
        QTest::newRow("silent: 14 s") << false;
        QTest::newRow("spoken: 6 s after speech") << true;
    }
    // The voice setting changes only how long the answer stays. Up to the bubble both rows take
    // the same path and write the same log.
    void aTapOpensTheAskBoxAndAnswers()
    {
        QFETCH(bool, voiceOn);
        LookRig rig;
        rig.model.setVoiceOn(voiceOn);
        rig.tap();
        QVERIFY(rig.overlay.askOpen());
        QVERIFY(!rig.canvas.isOpen());
        // The picture is taken before the question is known, and without a drawing, since a tap
        // never opens the canvas.
        QCOMPARE(rig.captures, QList<std::optional<Drawing>>{std::nullopt});
        // Time spent in the ask box; it comes back in the log as ask=2000.
        rig.clock.advance(2s);
        rig.answer(QStringLiteral("what is this"));

        QCOMPARE(rig.asks.size(), 1);
        QCOMPARE(rig.asks[0].question, QStringLiteral("what is this"));
        QCOMPARE(rig.asks[0].figure, std::nullopt);
        QCOMPARE(rig.asks[0].lines, 1);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
        QCOMPARE(rig.overlay.answer()->speech, QStringLiteral("That is your editor."));
        QCOMPARE(rig.overlay.answer()->who, QStringLiteral("Vellmora"));
        QCOMPARE(rig.overlay.answer()->cursor, QPointF(200, 150));
        QCOMPARE(rig.overlay.answer()->target, std::nullopt);
        QCOMPARE(rig.overlay.answer()->label, QString());
        QVERIFY(rig.overlay.bubbleShown());
        QCOMPARE(rig.overlay.bubble(), rig.overlay.answer());
        QVERIFY(!rig.look->lookInProgress());
        QVERIFY(!rig.halo.isVisible());
        QCOMPARE(rig.hints.screenContext(), QStringList());

        const QStringList log = newLog();
        // The figures follow from the fake clock and the texts: key=100 is the tap, the steps that
        // take no fake time show 0, "what is this" has 12 characters and the reply 20.
        QCOMPARE(log, (QStringList{QStringLiteral("captured 800x500 ms=0"),
                                   QStringLiteral("look split key=100 capture=0 shown=0"),
                                   QStringLiteral("timing ask=2000 ocrWait=0"),
                                   QStringLiteral("ocr lines=1 questionChars=12 figure=vellmora recent=0"),
                                   QStringLiteral("timing server=0"),
                                   QStringLiteral("reply speechChars=20 quote=no point=no")}));

        if (voiceOn) {
            QCOMPARE(rig.speech.said, QStringList{QStringLiteral("That is your editor.")});
            // Longer than the 14 s of a silent answer, which shows that no time runs out while the
            // speech goes on.
            rig.clock.advance(20s); // still speaking
            QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
            // Takes the waiting callback and calls it, which tells the look that the speech has
            // ended. The 6 s start here: still shown after 5.9 s, gone after 6.1 s.
            rig.speech.completions.takeFirst()();
            rig.clock.advance(5900ms);
            QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
            rig.clock.advance(200ms);
        } else {
            QVERIFY(rig.speech.said.isEmpty());
            // Brackets the 14 s of a silent answer: still shown at 13.9 s, gone at 14.1 s.
            rig.clock.advance(13900ms);
            QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
            rig.clock.advance(200ms);
        }
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        QVERIFY(!rig.overlay.bubbleShown());
    }

    void aNamedFigureIsSentAndCharactersAreCountedAsSeen()
    {
        LookRig rig;
        rig.model.setFigure(QStringLiteral("Seneca"));
        rig.result.reply->figure = QStringLiteral("Seneca");
        // A combining accent and an emoji count as one character each, as the user sees them.
        const QString question = QString::fromUtf8("he\xcc\x81llo \xf0\x9f\x91\x8b");
        // Nine UTF-16 units: five letters, the accent, the space and two for the emoji. The log
        // below counts 7, as the accent joins its letter and the emoji counts once.
        QCOMPARE(question.size(), 9);
        rig.look->runQuibra(question);
        rig.settle();
        QCOMPARE(rig.asks.size(), 1);
        QCOMPARE(rig.asks[0].figure, std::optional<QString>(QStringLiteral("Seneca")));
        QCOMPARE(rig.overlay.answer()->who, QStringLiteral("Seneca"));
        QVERIFY(newLog().contains(QStringLiteral("ocr lines=1 questionChars=7 figure=named recent=0")));
    }

    void aHoldDrawsAndTalksThenAsksWithoutTheAskBox()
    {
        LookRig rig;
        rig.look->hotKeyDown();
        // Ten milliseconds short of a hold: the canvas must stay closed at 340 ms and open at 350
        // ms.
        rig.clock.advance(340ms);
        QVERIFY(!rig.canvas.isOpen());
        rig.clock.advance(10ms);
        rig.settle();
        QVERIFY(rig.canvas.isOpen());
        QCOMPARE(rig.listeners.size(), 1);
        // The listener is set to end with the key's release instead of deciding for itself when
        // the speaker is done.
        QVERIFY(rig.listeners[0]->holdToTalk);
        QCOMPARE(rig.hints.screenContext(), QStringList{QStringLiteral("Editor")});
        QVERIFY(rig.escapeGrabbed());

        rig.canvas.view()->mouseDown(QPointF(10, 10));
        rig.canvas.view()->mouseDragged(QPointF(40, 40));
        // The two spaces are deliberate: the question must reach the request as recognised.
        rig.recognizer.send(QStringLiteral("what  is this"));
        rig.clock.advance(800ms);
        rig.look->hotKeyUp();
        rig.settle();
        QVERIFY(!rig.canvas.isOpen());
        // The look already shows as thinking while it still waits for the end of the dictation.
        QCOMPARE(rig.halo.mode(), CursorHalo::Mode::Thinking);
        rig.clock.advance(800ms); // the dictation's last words
        rig.settle();

        // Unlike with a tap, the picture is taken after the release, so it can be given the
        // drawing.
        QCOMPARE(rig.captures.size(), 1);
        QVERIFY(rig.captures[0].has_value());
        QCOMPARE(rig.captures[0]->strokeCount(), 1);
        QCOMPARE(rig.asks.size(), 1);
        QCOMPARE(rig.asks[0].question, QStringLiteral("what  is this"));
        QVERIFY(!rig.overlay.askOpen());
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
        QVERIFY(!rig.look->holding());
        // The doubled space does not add a word, so the count is 3.
        QVERIFY(newLog().contains(QStringLiteral("held ask ms=1600 strokes=1 words=3")));
    }

    void aPressWhileDrawingCancelsTheDrawing()
    {
        LookRig rig;
        rig.look->hotKeyDown();
        rig.clock.advance(350ms);
        rig.settle();
        QVERIFY(rig.canvas.isOpen());
        // A second press without a release before it. It must close the canvas and the listening,
        // not start another hold.
        rig.look->hotKeyDown();
        rig.settle();
        rig.clock.advance(2s);
        rig.settle();
        QVERIFY(!rig.canvas.isOpen());
        QVERIFY(rig.canvas.isCancelled());
        QVERIFY(!rig.halo.isVisible());
        QVERIFY(!rig.look->holding());
        QVERIFY(!rig.listeners.isEmpty());
        QCOMPARE(rig.hints.screenContext(), QStringList());
        // The release that belongs to the cancelling press must not be taken for a tap, or a
        // capture would follow.
        rig.look->hotKeyUp();
        rig.clock.advance(2s);
        rig.settle();
        QVERIFY(rig.captures.isEmpty());
        QVERIFY(rig.asks.isEmpty());
    }

    void aPressWhileAskingSendsWhatTheBoxHolds()
    {
        LookRig rig;
        rig.tap();
        QVERIFY(rig.overlay.askOpen());
        rig.look->hotKeyDown();
        // The press does not close the box itself. It asks the box to send, and the box then ends
        // the ask with the text it holds.
        QCOMPARE(rig.overlay.askControl()->sends(), 1);
        // The press is used up by sending, so holding the key on does not lead to the canvas.
        QVERIFY(!rig.look->hotKeyHeld());
        rig.answer(QString()); // the box sends its empty text
        // An empty question is still asked; only a missing one, as after Escape, ends the look.
        QCOMPARE(rig.asks.size(), 1);
        QCOMPARE(rig.asks[0].question, QString());
    }

    void aPressWhileThinkingClosesEverything()
    {
        LookRig rig;
        Gate gate;
        // Keeps the request unanswered, so the look stays in its thinking phase until the gate is
        // released.
        rig.askGate = &gate;
        rig.look->runQuibra(QStringLiteral("why"));
        rig.settle();
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Thinking);
        rig.look->hotKeyDown();
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        QVERIFY(!rig.look->lookInProgress());
        QVERIFY(!rig.look->hotKeyHeld());
        QVERIFY(!rig.halo.isVisible());
        QCOMPARE(rig.speech.stops, 1);
        // Drops the lines written so far, so that the next comparison sees only what the late
        // reply adds.
        newLog();
        // The stopped request now ends as cancelled. It may leave a log line but must not bring up
        // a bubble.
        gate.release();
        rig.settle();
        QCOMPARE(newLog(), QStringList{QStringLiteral("quibra cancelled")});
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        // Well past the 350 ms of a hold: the press that closed the look must not open the canvas
        // afterwards.
        rig.clock.advance(1s);
        QVERIFY(!rig.canvas.isOpen());
    }

    // With an answer on show, one press does two things: it silences and hides the answer, and it
    // begins a new look. While a look is thinking, a press only closes it.
    void aPressWhileAnAnswerShowsStartsANewPress()
    {
        LookRig rig;
        rig.look->runQuibra(QStringLiteral("why"));
        rig.settle();
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
        rig.look->hotKeyDown();
        QCOMPARE(rig.speech.stops, 1);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        QVERIFY(rig.look->hotKeyHeld());
        QCOMPARE(rig.halo.mode(), CursorHalo::Mode::Listening);
        // No time has passed since the press, and a release that early still counts as a tap.
        rig.look->hotKeyUp();
        rig.settle();
        QVERIFY(rig.overlay.askOpen());
    }

    void escapeClosesTheLookAndIsReleasedWhenIdle_data()
    {
        QTest::addColumn<bool>("drawing");
        QTest::newRow("ask box open") << false;
        QTest::newRow("canvas open") << true;
    }
    // Escape has to close the look from either state and must afterwards be given back, so that
    // other programs get the key again.
    void escapeClosesTheLookAndIsReleasedWhenIdle()
    {
        QFETCH(bool, drawing);
        LookRig rig;
        rig.look->hotKeyDown();
        if (drawing) {
            rig.clock.advance(350ms);
            rig.settle();
            QVERIFY(rig.canvas.isOpen());
        } else {
            rig.look->hotKeyUp();
            rig.settle();
            QVERIFY(rig.overlay.askOpen());
        }
        QVERIFY(rig.escapeGrabbed());
        rig.clock.advance(2s); // the watch keeps Escape while something is open
        QVERIFY(rig.escapeGrabbed());
        newLog();

        rig.keys.press(Qt::Key_Escape, Qt::NoModifier);
        rig.settle();
        rig.settle();
        QCOMPARE(newLog(), QStringList{QStringLiteral("quibra closed by esc")});
        QVERIFY(!rig.overlay.askOpen());
        QVERIFY(!rig.canvas.isOpen());
        QVERIFY(!rig.look->lookInProgress());
        QVERIFY(!rig.look->holding());
        QVERIFY(!rig.halo.isVisible());
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        // The grab is not checked right after closing: it may take up to 500 ms of clock time to
        // go.
        rig.clock.advance(500ms);
        QVERIFY(!rig.escapeGrabbed());
        QVERIFY(rig.asks.isEmpty());
        rig.clock.advance(2s);
        // With the ask box the picture was taken before Escape. With the canvas it would have been
        // taken only after the release, so there is none.
        QCOMPARE(rig.captures.size(), drawing ? 0 : 1);
    }

    void theAskBoxComesUpOnceThePixelsAreIn_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("the picture is finished") << QStringLiteral("finished");
        QTest::newRow("the capture fails after all") << QStringLiteral("fails");
        QTest::newRow("a press closes the look meanwhile") << QStringLiteral("pressed");
    }
    // The capture can report its place before the picture is ready, and the box opens on that. The
    // three rows then finish the picture, fail it, or close the look in between.
    void theAskBoxComesUpOnceThePixelsAreIn()
    {
        QFETCH(QString, ending);
        LookRig rig;
        Gate finishing;
        rig.captureGate = &finishing;
        Shot placed = shotAt(QPointF(200, 150));
        // The early report has the cursor and the screen but no picture, so nothing can be read
        // from it yet.
        placed.image = QImage();
        rig.pixelsInFirst = placed;
        if (ending == QStringLiteral("fails"))
            rig.capture = CaptureResult{std::nullopt, CaptureError::of(CaptureError::Kind::platform)};
        rig.look->hotKeyDown();
        rig.clock.advance(100ms);
        rig.look->hotKeyUp();
        rig.settle();
        // The box is up while the picture is still being finished, at the cursor the pixels were read for.
        QVERIFY(rig.overlay.askOpen());
        QCOMPARE(rig.overlay.askFrame(), OverlayController::askBoxFrame(screenA, QPointF(200, 150), {screenA}));
        QVERIFY(rig.look->lookInProgress());
        // Reading has to wait for the finished picture; the empty one must not be sent to it.
        QVERIFY(rig.readImages.isEmpty());
        rig.clock.advance(30ms);

        if (ending == QStringLiteral("pressed")) {
            // Without a question this call closes a look that is in progress, as a press of the
            // key would.
            rig.look->runQuibra();
            QVERIFY(!rig.overlay.askOpen());
            // The capture ends after its look was closed, and its picture must then be neither
            // read nor asked about.
            finishing.release();
            rig.settle();
            QVERIFY(!rig.look->lookInProgress());
            QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
            QVERIFY(rig.readImages.isEmpty());
            QVERIFY(rig.asks.isEmpty());
            return;
        }
        finishing.release();
        rig.settle();
        if (ending == QStringLiteral("fails")) {
            // The box was opened on the promise of a picture. When that fails it is taken down and
            // the error takes its place.
            QVERIFY(!rig.overlay.askOpen());
            QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Error);
            QCOMPARE(rig.overlay.errorText(), CaptureError::of(CaptureError::Kind::platform).description);
            QTRY_VERIFY(!rig.look->lookInProgress());
            QVERIFY(rig.asks.isEmpty());
            return;
        }
        // The text is read from the finished picture, and the split tells the box's wait from the whole capture.
        QVERIFY(rig.overlay.askOpen());
        QCOMPARE(rig.readImages.size(), 1);
        QCOMPARE(rig.readImages[0].size(), QSize(800, 500));
        rig.clock.advance(2s);
        rig.answer(QStringLiteral("what is this"));
        QCOMPARE(rig.asks.size(), 1);
        QCOMPARE(rig.overlay.answer()->cursor, QPointF(200, 150));
        const QStringList log = newLog();
        // The split comes first here, before the "captured" line, because the box was shown before
        // the picture was done. The capture took 30 ms, and the ask time of 2030 includes them,
        // since it runs from the opening of the box.
        QCOMPARE(log.mid(0, 3),
                 (QStringList{QStringLiteral("look split key=100 capture=0 shown=0"),
                              QStringLiteral("captured 800x500 ms=30"), QStringLiteral("timing ask=2030 ocrWait=0")}));
    }

    void failuresShowTheErrorBubble_data()
    {
        QTest::addColumn<bool>("captureFails");
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("server refuses") << false << QPointF(200, 150) << QStringLiteral("You're out of credits.")
                                        << QPointF(200, 150);
        // A cursor at (0, 0) is treated like an unknown one, so the bubble goes to (80, 80), the
        // same place as when there is no shot at all.
        QTest::newRow("cursor at the origin") << false << QPointF(0, 0) << QStringLiteral("Busy.") << QPointF(80, 80);
        QTest::newRow("capture fails") << true << QPointF() << QStringLiteral("Screen capture failed.")
                                       << QPointF(80, 80);
    }
    void failuresShowTheErrorBubble()
    {
        QFETCH(bool, captureFails);
        QFETCH(QPointF, cursor);
        QFETCH(QString, message);
        QFETCH(QPointF, at);
        LookRig rig;
        if (captureFails)
            rig.capture = CaptureResult{std::nullopt, CaptureError::of(CaptureError::Kind::platform)};
        else
            rig.capture.shot->cursorLocal = cursor;
        // In the row where the capture fails, this result is never used: the look ends before the
        // request, and the message is the capture's own.
        rig.result = QuibraResult{std::nullopt, QuibraError::server(message)};
        rig.look->runQuibra(QStringLiteral("why"));
        rig.settle();
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Error);
        QCOMPARE(rig.overlay.errorText(), message);
        QCOMPARE(rig.overlay.cursor(), at);
        // Holds without a shot too, as the overlay then falls back to a screen it knows.
        QCOMPARE(rig.overlay.screen(), std::optional<ScreenInfo>(screenA));
        QVERIFY(!rig.halo.isVisible());
        QVERIFY(!rig.look->lookInProgress());
        QVERIFY(newLog().contains(QStringLiteral("error ") + message));
        // An error stays for 6 s: still there at 5.9 s, gone at 6.1 s.
        rig.clock.advance(5900ms);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Error);
        rig.clock.advance(200ms);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
    }

    // A refusal, and a session that offers no capture at all (Wayland, where no panel bears a bubble), open the guide.
    void aCaptureThatCannotBeOpensTheGuideWithoutABubble_data()
    {
        QTest::addColumn<CaptureError>("error");
        QTest::newRow("refused") << CaptureError::of(CaptureError::Kind::permission);
        QTest::newRow("no capture in this session")
            << CaptureError{CaptureError::Kind::unavailable, QStringLiteral("Screen capture isn't available here.")};
    }
    void aCaptureThatCannotBeOpensTheGuideWithoutABubble()
    {
        QFETCH(CaptureError, error);
        LookRig rig;
        // Starts as granted, so that the check below can see the failed capture take it back.
        rig.model.setScreenRecording(true);
        rig.capture = CaptureResult{std::nullopt, error};
        rig.tap();
        // Other capture failures show an error bubble; these two kinds leave the overlay hidden
        // and call the guide instead.
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        QVERIFY(!rig.overlay.askOpen());
        QVERIFY(!rig.model.screenRecording());
        QCOMPARE(rig.guides, 1);
        QVERIFY(!rig.look->lookInProgress());
        QVERIFY(newLog().contains(QStringLiteral("error ") + error.description));
    }

    void rudizOvInTheQuestionStartsIt_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("starts");
        QTest::newRow("as said") << QStringLiteral("Rudiz Ov") << true;
        QTest::newRow("upper case in a sentence") << QStringLiteral("please start RUDIZ OV for me") << true;
        QTest::newRow("mixed case") << QStringLiteral("rUdIz oV") << true;
        // Both words occur, but not side by side, so this is an ordinary question.
        QTest::newRow("words apart") << QStringLiteral("rudiz and ov") << false;
    }
    // The phrase counts anywhere in the question and in any case. Starting it takes the place of
    // the request, so a question leads to one or the other, never both.
    void rudizOvInTheQuestionStartsIt()
    {
        QFETCH(QString, question);
        QFETCH(bool, starts);
        LookRig rig;
        rig.tap();
        rig.answer(question);
        QCOMPARE(rig.rudizOv, starts ? 1 : 0);
        QCOMPARE(rig.asks.size(), starts ? 0 : 1);
        QCOMPARE(rig.overlay.phase(), starts ? OverlayController::Phase::Hidden : OverlayController::Phase::Answer);
        QVERIFY(!rig.look->lookInProgress());
    }

    void aQuoteEarnsEssenceAndIsSpoken()
    {
        LookRig rig;
        rig.model.setVoiceOn(true);
        rig.result.reply->quote = QuibraReply::Quote{QStringLiteral("Begin at once to live."), QStringLiteral("Seneca"),
                                                     QStringLiteral("q1")};
        rig.look->runQuibra(QStringLiteral("why"));
        rig.settle();
        QCOMPARE(rig.essence.recent().size(), 1);
        QCOMPARE(rig.essence.recent().first().kind, EssenceKind::osWisdomReflect);
        QCOMPARE(rig.essence.recent().first().label, QStringLiteral("Wisdom from Seneca"));
        // The quote is joined to the spoken text with its author. The bubble keeps it as a
        // separate part.
        QCOMPARE(rig.speech.said,
                 QStringList{QStringLiteral("That is your editor. As Seneca put it: Begin at once to live.")});
        QVERIFY(rig.overlay.answer()->quote.has_value());
        // speechChars still counts only the 20 characters of the reply's speech, without the
        // quote.
        QVERIFY(newLog().contains(QStringLiteral("reply speechChars=20 quote=yes point=no")));
    }

    void aPointBecomesTheTargetInPoints_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPointF>("target");
        // The shot's scale is 0.5: two points per picture pixel. The line's centre is (550, 310), about 103 pixels
        // from the point (600, 400), which lies outside its box.
        QTest::newRow("no line named: the reply's own point") << QStringLiteral("Nothing") << QPointF(1200, 800);
        // The centre (550, 310) divided by the scale of 0.5 gives (1100, 620).
        QTest::newRow("snapped to the named line") << QStringLiteral("File Edit") << QPointF(1100, 620);
    }
    // The reply gives its point in picture pixels and the bubble needs points, so the place is
    // divided by the shot's scale: (600, 400) becomes (1200, 800). If the label names a line that
    // was read nearby, the centre of that line is used instead.
    void aPointBecomesTheTargetInPoints()
    {
        QFETCH(QString, label);
        QFETCH(QPointF, target);
        LookRig rig;
        rig.lines = {ScreenLine{QStringLiteral("File Edit"), QRectF(500, 300, 100, 20)}};
        rig.result.reply->point = QuibraReply::Point{600, 400, label};
        rig.look->runQuibra(QStringLiteral("where"));
        rig.settle();
        QVERIFY(rig.overlay.answer().has_value());
        QCOMPARE(rig.overlay.answer()->target, std::optional<QPointF>(target));
        QCOMPARE(rig.overlay.answer()->label, label);
    }

    // The picture is 800 × 500 pixels at scale 0.5. A point off the picture, or not a number at all, names no place
    // on the screen: the answer shows as for a reply without a point.
    void onlyAPointOnThePictureIsATarget_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<std::optional<QPointF>>("target");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const auto none = std::optional<QPointF>();
        QTest::newRow("inside") << QPointF(400, 250) << std::optional(QPointF(800, 500));
        QTest::newRow("top-left corner") << QPointF(0, 0) << std::optional(QPointF(0, 0));
        // The far edges belong to the picture: x = 800 and y = 500 are accepted, and half a pixel
        // more is not.
        QTest::newRow("bottom-right corner") << QPointF(800, 500) << std::optional(QPointF(1600, 1000));
        QTest::newRow("just right of it") << QPointF(800.5, 250) << none;
        QTest::newRow("just above it") << QPointF(400, -0.5) << none;
        QTest::newRow("just below it") << QPointF(400, 500.5) << none;
        QTest::newRow("+3e9") << QPointF(3e9, 250) << none;
        QTest::newRow("-3e9") << QPointF(400, -3e9) << none;
        QTest::newRow("+1e308") << QPointF(1e308, 1e308) << none;
        QTest::newRow("-1e308") << QPointF(-1e308, 250) << none;
        // Comparisons with NaN are false, so a check written as "reject if below 0 or above the
        // width" would let it through. This row guards against that.
        QTest::newRow("NaN") << QPointF(nan, 250) << none;
        QTest::newRow("infinite") << QPointF(400, inf) << none;
        QTest::newRow("minus infinite") << QPointF(-inf, -inf) << none;
    }
    void onlyAPointOnThePictureIsATarget()
    {
        QFETCH(QPointF, point);
        QFETCH(std::optional<QPointF>, target);
        LookRig rig;
        // With no lines to snap to, the target can come only from the reply's own point.
        rig.lines.clear();
        rig.result.reply->point = QuibraReply::Point{point.x(), point.y(), QStringLiteral("Save")};
        rig.look->runQuibra(QStringLiteral("where"));
        rig.settle();
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
        QVERIFY(rig.overlay.answer().has_value());
        QCOMPARE(rig.overlay.answer()->target, target);
        // The label goes together with the point: without a target there is nothing on the screen
        // for it to name.
        QCOMPARE(rig.overlay.answer()->label, target ? QStringLiteral("Save") : QString());
        QCOMPARE(rig.overlay.glide() != nullptr, target.has_value());
        QVERIFY(rig.overlay.bubbleShown());
        QVERIFY(!rig.look->lookInProgress());
    }

    // The reply's decoder hands on every finite number as sent and refuses one beyond the range of a double, so
    // NaN and infinity never come from the server.
    void replyCoordinatesAreFiniteOrTheReplyIsRefused_data()
    {
        // The text is pasted into the JSON as it stands, without quotes. NaN and Infinity are
        // therefore not valid JSON, while 1e999 is well formed but too large for a double.
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<std::optional<double>>("decoded");
        QTest::newRow("3e9") << QByteArray("3e9") << std::optional(3e9);
        QTest::newRow("-1e308") << QByteArray("-1e308") << std::optional(-1e308);
        QTest::newRow("1e999") << QByteArray("1e999") << std::optional<double>();
        QTest::newRow("NaN") << QByteArray("NaN") << std::optional<double>();
        QTest::newRow("Infinity") << QByteArray("Infinity") << std::optional<double>();
    }
    void replyCoordinatesAreFiniteOrTheReplyIsRefused()
    {
        QFETCH(QByteArray, x);
        QFETCH(std::optional<double>, decoded);
        QString error;
        const std::optional<QuibraReply> reply =
            QuibraReply::decode(R"({"speech":"Here.","point":{"x":)" + x + R"(,"y":1,"label":"Save"}})", &error);
        // One bad coordinate refuses the whole reply, its speech included, and fills in the error
        // text.
        QCOMPARE(reply.has_value(), decoded.has_value());
        if (decoded)
            QCOMPARE(reply->point->x, *decoded);
        else
            QCOMPARE(error, QStringLiteral("The data couldn't be read because it isn't in the correct format."));
    }

    void theServerIsWarmedAtMostOncePerMinute()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.on("GET", QStringLiteral("/api/health"), FakeHttpServer::Reply::json(200, QJsonObject()));
        LookRig rig(server.url());
        // Opens a look with the key and closes it without a question. Each call moves the clock by
        // the 100 ms of the tap, which counts in the times below.
        const auto pressAndClose = [&rig] {
            rig.tap();
            rig.overlay.finishAsk(std::nullopt);
            rig.settle();
        };
        pressAndClose();
        // The request travels over a real local connection, so its arrival is awaited.
        QTRY_COMPARE(server.count(QStringLiteral("/api/health")), 1);
        // The second press comes at 59.1 s after the first: 0.1 s for the first tap and 59 s here.
        // Its own tap and the 800 ms below bring the third to 60.0 s, which is still too early.
        rig.clock.advance(59s);
        pressAndClose();
        rig.clock.advance(800ms); // exactly 60 s after the first press
        pressAndClose();
        // The warm-up request is made during the press or not at all.
        QCOMPARE(rig.network.paths.count(QStringLiteral("/api/health")), 1);
        // The fourth press comes at 62.1 s, past the minute, and warms the server again.
        rig.clock.advance(2s);
        pressAndClose();
        QTRY_COMPARE(server.count(QStringLiteral("/api/health")), 2);
    }

    void recentTurnsAreTheLastThreeYoungerThanFiveMinutes()
    {
        LookRig rig;
        // Six looks 10 s apart, each with its own question and answer, so that a wrong turn or a
        // wrong order shows up by name.
        for (int i = 1; i <= 6; ++i) {
            rig.result.reply->speech = QStringLiteral("a%1").arg(i);
            rig.look->runQuibra(QStringLiteral("q%1").arg(i));
            rig.settle();
            rig.overlay.dismiss();
            rig.clock.advance(10s);
        }
        QCOMPARE(rig.asks.size(), 6);
        // A turn joins the list only once it has been answered, so the first request has none and
        // the second sees just q1.
        QCOMPARE(rig.asks[0].recent, QList<QuibraTurn>());
        QCOMPARE(rig.asks[1].recent, QList<QuibraTurn>{(QuibraTurn{QStringLiteral("q1"), QStringLiteral("a1")})});
        QCOMPARE(rig.asks[5].recent, (QList<QuibraTurn>{{QStringLiteral("q3"), QStringLiteral("a3")},
                                                        {QStringLiteral("q4"), QStringLiteral("a4")},
                                                        {QStringLiteral("q5"), QStringLiteral("a5")}}));
        // q6 is 10 s old now, q5 20 s: after 280 s more q5 is past 300 s and q6 is not.
        rig.clock.advance(280s + 1ms);
        QCOMPARE(rig.look->recentQuibras(),
                 QList<QuibraTurn>{(QuibraTurn{QStringLiteral("q6"), QStringLiteral("a6")})});
        // q6 is now just over 310 s old and drops out as well.
        rig.clock.advance(20s);
        QVERIFY(rig.look->recentQuibras().isEmpty());
    }

    void anOldLookEndingLateLeavesTheNewOneAlone_data()
    {
        QTest::addColumn<bool>("holdCapture");
        QTest::addColumn<bool>("ignoreStop");
        QTest::addColumn<bool>("replies");
        QTest::newRow("capture fails late") << true << false << false;
        QTest::newRow("request ends as cancelled") << false << false << true;
        QTest::newRow("request fails anyway") << false << true << false;
        QTest::newRow("reply arrives anyway") << false << true << true;
    }
    // Closes a look while one of its steps is still held, starts a second look, and then lets the
    // old step end. Whatever the old one brings must not touch the box, halo or phase of the new
    // one.
    void anOldLookEndingLateLeavesTheNewOneAlone()
    {
        QFETCH(bool, holdCapture);
        QFETCH(bool, ignoreStop);
        QFETCH(bool, replies);
        LookRig rig;
        rig.ignoreStop = ignoreStop;
        Gate oldGate;
        // Decides which step of the first look is held: its capture, which then fails, or its
        // request.
        if (holdCapture) {
            rig.captureGate = &oldGate;
            rig.capture = CaptureResult{std::nullopt, CaptureError::of(CaptureError::Kind::platform)};
        } else {
            rig.askGate = &oldGate;
            if (!replies)
                rig.result = QuibraResult{std::nullopt, QuibraError::server(QStringLiteral("late"))};
        }
        rig.look->runQuibra(QStringLiteral("first"));
        rig.settle();
        QVERIFY(rig.look->lookInProgress());
        rig.look->runQuibra(); // closes the first look
        QVERIFY(!rig.look->lookInProgress());

        // The new look waits in its ask box.
        rig.capture = CaptureResult{shotAt(QPointF(200, 150)), std::nullopt};
        rig.look->runQuibra();
        rig.settle();
        QVERIFY(rig.overlay.askOpen());
        QVERIFY(rig.look->lookInProgress());
        QVERIFY(rig.halo.isVisible());

        oldGate.release();
        rig.settle();
        QVERIFY(rig.look->lookInProgress());
        QVERIFY(rig.halo.isVisible());
        QVERIFY(rig.overlay.askOpen());
        // An open ask box leaves the phase at Hidden; Error or Answer here would come from the old
        // look.
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        QVERIFY(!newLog().contains(QStringLiteral("error late")));
        // A look closed during its capture never reaches its request. In the other rows the one
        // request is the first look's, as the new one has no question yet.
        QCOMPARE(rig.asks.size(), holdCapture ? 0 : 1);

        // The new look still runs to its answer.
        rig.result = QuibraResult{replyOf(QStringLiteral("New.")), std::nullopt};
        // Reset so that the second request follows the normal rules again.
        rig.ignoreStop = false;
        rig.answer(QStringLiteral("second"));
        QCOMPARE(rig.overlay.answer()->speech, QStringLiteral("New."));
        QVERIFY(!rig.look->lookInProgress());
    }

    void askFromHomeHidesTheAppAndLooksLater()
    {
        LookRig rig;
        // The app is hidden at once, and the picture is taken 400 ms later: not yet after 390 ms,
        // but after 10 more.
        rig.look->askFromHome();
        QCOMPARE(rig.hides, 1);
        rig.clock.advance(390ms);
        QVERIFY(rig.captures.isEmpty());
        rig.clock.advance(10ms);
        rig.settle();
        QCOMPARE(rig.captures.size(), 1);
        QVERIFY(rig.overlay.askOpen());
    }

    // A look started without the key (the menu, the home window) takes Escape too, and Escape closes it.
    void escapeClosesALookStartedElsewhere()
    {
        LookRig rig;
        QVERIFY(!rig.escapeGrabbed());
        // Called without a question and with no look in progress, this opens the ask box as a tap
        // does.
        rig.look->runQuibra();
        rig.settle();
        QVERIFY(rig.overlay.askOpen());
        QVERIFY(rig.escapeGrabbed());
        rig.keys.press(Qt::Key_Escape, Qt::NoModifier);
        rig.settle();
        QVERIFY(!rig.overlay.askOpen());
        QVERIFY(!rig.look->lookInProgress());
        rig.clock.advance(500ms);
        QVERIFY(!rig.escapeGrabbed());
        QVERIFY(rig.asks.isEmpty());
    }

    void theFirstLookAsksItsFixedQuestion()
    {
        LookRig rig;
        // A look that is given its question skips the ask box and goes straight to the request.
        rig.look->runQuibra(LookHandlers::firstQuibraQuestion);
        rig.settle();
        QCOMPARE(rig.asks.size(), 1);
        QCOMPARE(rig.asks[0].question,
                 QStringLiteral("This is our first quibra together. Name one specific thing you can see on my "
                                "screen, then give me one short, grounding line about it."));
        QVERIFY(!rig.overlay.askOpen());
    }
};

// As the class is defined in this source file, its generated moc code is included below.
VQ_TEST_MAIN(TestLook)
#include "tst_look.moc"
