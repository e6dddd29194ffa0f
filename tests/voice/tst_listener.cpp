/*
 * Drives dictations from start to delivered text with a hand-moved clock, a fake input and a
 * scripted recognizer, so waits are stepped in milliseconds without real time passing. Recognized
 * words and fed sound levels decide when the listener closes the input; a finishing phase of up to
 * 800 ms then leads to the finished signal, while problems come out through gaveUp. The hint tests
 * follow the words sent along with a recognition request, taken from the council's names and the
 * front window. One test runs a real recognizer on a recording and is skipped when its model is
 * absent.
 */
#include "Listener.h"
#include "TestMain.h"

#include "DictationHints.h"
#include "FakeClock.h"
#include "FakeFrontWindow.h"
#include "FileAudioInput.h"
#include "PocketSphinxRecognizer.h"
#include "ScriptedRecognizer.h"
#include "TempHome.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

std::vector<float> buffer(float value)
{
    // 1024 samples of one value make a constant level, so the gate sees steady sound or steady
    // quiet.
    return std::vector<float>(1024, value);
}

// Members are built in this order and destroyed in reverse: the listener comes after the clock,
// recognizer and hints it uses, so it goes before them. The callbacks capture this, so a rig has
// to stay where it was built.
struct ListenerRig
{
    FakeClock clock;
    std::shared_ptr<FileAudioInput> input = std::make_shared<FileAudioInput>();
    ScriptedRecognizer recognizer;
    // The empty first argument leaves out a window source, so screen words appear only where a
    // test sets them with setScreenContext().
    DictationHints hints{{}, [] { return QStringList{QStringLiteral("Marcus Aurelius")}; }};
    std::unique_ptr<Listener> listener;
    QStringList finished;
    QList<DictationProblem> stopped;

    ListenerRig()
    {
        // The lookup knows en-US alone while the other callback answers de-DE, so the rig's
        // recognizer is reached only if the listener ends up asking for en-US.
        listener = std::make_unique<Listener>(Listener::Services{
            clock, input,
            [this](const QString &locale) -> SpeechRecognizer * { return locale == u"en-US" ? &recognizer : nullptr; },
            [] { return QStringLiteral("de-DE"); }, hints});
        // The listener is sender and context at once, so replacing it also drops these
        // connections.
        QObject::connect(listener.get(), &Listener::finished, listener.get(),
                         [this](const QString &text) { finished << text; });
        QObject::connect(listener.get(), &Listener::gaveUp, listener.get(),
                         [this](DictationProblem reason) { stopped << reason; });
    }

    void start()
    {
        listener->start();
        // Whatever the start has queued runs here, before the test looks at the state.
        QCoreApplication::processEvents();
    }
    // Feeds buffers of one level through the gate, as many as make readings.
    void feed(float level, int buffers)
    {
        auto samples = buffer(level);
        QList<float> all;
        for (int i = 0; i < buffers; ++i)
            all.append(QList<float>(samples.begin(), samples.end()));
        // The buffers are joined into one run of samples: 6 buffers make 6144. Feeding takes no
        // fake time, so the tests advance the clock themselves to give a voiced or quiet stretch
        // its length.
        input->setSamples(all);
        input->pushAll();
        QCoreApplication::processEvents();
    }
};

} // namespace

Q_DECLARE_METATYPE(std::optional<FrontWindow::Info>)

class TestListener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Created before the first test and held as a member, so it lives through all the test
    // functions.
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    void aPauseOfOneSecondWithoutNewWordsDeliversTheText()
    {
        ListenerRig rig;
        rig.start();
        QVERIFY(rig.listener->listening());
        QVERIFY(rig.input->isRunning());
        rig.recognizer.send(QStringLiteral("what is dusa orlin"));
        // The transcript holds the corrected name, not the words as heard: "dusa orlin" becomes
        // Torvanel, and so does the form with a slash and a capital further down.
        QCOMPARE(rig.listener->transcript(), QStringLiteral("what is Torvanel"));
        // Words at 0 and 900 ms put the end at 1900 ms. At 1800 ms the listener still listens, and
        // 100 ms later it closes the input.
        rig.clock.advance(900ms);
        rig.recognizer.send(QStringLiteral("what is dusa/Orlin here"));
        rig.clock.advance(900ms); // the new words pushed the end further
        QVERIFY(rig.listener->listening());
        rig.clock.advance(100ms);
        QVERIFY(!rig.input->isRunning());
        QVERIFY(!rig.input->hasTap());
        QVERIFY(rig.recognizer.last->ended);
        // Closing the input is not yet the delivery. The recognizer has been told to end and gets
        // 800 ms for a last result; then the transcript is delivered as it stands.
        QVERIFY(rig.finished.isEmpty());
        rig.clock.advance(800ms);
        QCOMPARE(rig.finished, QStringList{QStringLiteral("what is Torvanel here")});
        QVERIFY(!rig.listener->listening());
    }

    void theFinalResultDeliversAtOnceWhileFinishing()
    {
        ListenerRig rig;
        rig.start();
        rig.recognizer.send(QStringLiteral("hello"));
        rig.clock.advance(1000ms);
        // The second argument marks the result as final. Its longer text replaces the transcript
        // and is delivered without further time passing.
        rig.recognizer.send(QStringLiteral("hello there"), true);
        QCOMPARE(rig.finished, QStringList{QStringLiteral("hello there")});
        // The rest of the 800 ms wait must be dropped with the delivery, or the text would arrive
        // twice.
        rig.clock.advance(800ms);
        QCOMPARE(rig.finished.size(), 1);
    }

    void theGateEndsTheDictationAfterAVoicedPause()
    {
        ListenerRig rig;
        rig.start();
        rig.feed(0.1f, 6); // voiced
        QVERIFY(rig.listener->level() > 0);
        rig.clock.advance(500ms);
        rig.feed(0.0005f, 3); // quiet, but no words yet: keeps listening
        QVERIFY(rig.listener->listening());
        QVERIFY(!rig.listener->unavailableReason());
        // The words arrive at 500 ms and voice is fed at the same moment. Quiet at 1200 ms is too
        // early; at 1300 ms it closes the input. The one-second wait for new words would have
        // lasted until 1500 ms, so it is the gate that ends this dictation.
        rig.recognizer.send(QStringLiteral("open the door"));
        rig.feed(0.1f, 6);
        rig.clock.advance(700ms);
        rig.feed(0.0005f, 3);
        QVERIFY(rig.input->isRunning()); // 0.7 s is not yet a pause
        rig.clock.advance(100ms);
        rig.feed(0.0005f, 3);
        QVERIFY(!rig.input->isRunning());
        QCOMPARE(rig.listener->level(), 0.0f);
        rig.clock.advance(800ms);
        QCOMPARE(rig.finished, QStringList{QStringLiteral("open the door")});
    }

    void holdToTalkEndsOnlyOnRelease()
    {
        ListenerRig rig;
        // With this set, neither five seconds without new words nor quiet after voice ends the
        // dictation, though each would do so otherwise.
        rig.listener->holdToTalk = true;
        rig.start();
        rig.recognizer.send(QStringLiteral("draw a box"));
        rig.feed(0.1f, 6);
        rig.clock.advance(5s);
        rig.feed(0.0005f, 3);
        QVERIFY(rig.listener->listening());
        rig.listener->endHold();
        QVERIFY(!rig.input->isRunning());
        rig.clock.advance(800ms);
        QCOMPARE(rig.finished, QStringList{QStringLiteral("draw a box")});
        // After the end, the last transcript follows at once.
        rig.listener->endHold();
        QCOMPARE(rig.finished.size(), 2);
    }

    void emptyFinalText_data()
    {
        QTest::addColumn<bool>("holdToTalk");
        QTest::addColumn<QStringList>("finished");
        // A list with one empty string is not an empty list: here finished comes once without
        // text, in the next row it doesn't come at all.
        QTest::newRow("hold to talk passes it on") << true << QStringList{QString()};
        QTest::newRow("otherwise no callback") << false << QStringList{};
    }
    void emptyFinalText()
    {
        QFETCH(bool, holdToTalk);
        QFETCH(QStringList, finished);
        ListenerRig rig;
        rig.listener->holdToTalk = holdToTalk;
        rig.start();
        // endHold() also closes a dictation that was not set to hold to talk, so both rows take
        // the same path. No words arrive, and the 800 ms run out.
        rig.listener->endHold();
        rig.clock.advance(800ms);
        QCOMPARE(rig.finished, finished);
        QVERIFY(rig.stopped.isEmpty());
    }

    void anEmptyEndWhileFinishingStopsSilently()
    {
        ListenerRig rig;
        rig.listener->holdToTalk = true;
        rig.start();
        rig.listener->endHold();
        // An empty final result ends the dictation on the spot. Unlike the hold-to-talk row of
        // emptyFinalText, where the wait runs out, no empty text is passed on, neither now nor 800
        // ms later.
        rig.recognizer.send({}, true);
        QVERIFY(!rig.listener->listening());
        rig.clock.advance(800ms);
        QVERIFY(rig.finished.isEmpty());
        QVERIFY(rig.stopped.isEmpty());
    }

    void stopDuringFinishingCancelsTheDelivery()
    {
        ListenerRig rig;
        rig.start();
        rig.recognizer.send(QStringLiteral("never mind"));
        rig.clock.advance(1000ms);
        // The 1000 ms have closed the input, so the text is 800 ms from delivery when stop()
        // comes. Neither the wait nor a late result may bring it back.
        rig.listener->stop();
        rig.clock.advance(800ms);
        rig.recognizer.send(QStringLiteral("never mind"), true); // late: dropped
        QVERIFY(rig.finished.isEmpty());
        QVERIFY(rig.stopped.isEmpty());
    }

    void givingUp_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<bool>("available");
        QTest::addColumn<DictationProblem>("reason");
        // A missing device is reported as Permission. Microphone is the answer to an input that
        // fails to start, as in aFailedStartReleasesTheInputForTheNextStart.
        QTest::newRow("no input device") << false << true << DictationProblem::Permission;
        QTest::newRow("model missing") << true << false << DictationProblem::Unavailable;
    }
    void givingUp()
    {
        QFETCH(bool, device);
        QFETCH(bool, available);
        QFETCH(DictationProblem, reason);
        ListenerRig rig;
        rig.input->setHasDevice(device);
        rig.recognizer.available = available;
        // The spy is set up before the start so that it counts the change made there: the reason
        // is set once, and no request has reached the recognizer by then.
        QSignalSpy reasons(rig.listener.get(), &Listener::unavailableReasonChanged);
        rig.start();
        QCOMPARE(rig.listener->unavailableReason(), reason);
        QCOMPARE(rig.stopped, QList<DictationProblem>{reason});
        QCOMPARE(reasons.size(), 1);
        QVERIFY(!rig.listener->listening());
        QVERIFY(rig.recognizer.requests.isEmpty());
    }

    // A problem holds no words; the views show these for it.
    void problemWords_data()
    {
        QTest::addColumn<DictationProblem>("problem");
        QTest::addColumn<QString>("words");
        using enum DictationProblem;
        QTest::newRow("permission")
            << Permission << u"Microphone or Speech Recognition is off. Turn them on in Settings → Permissions."_s;
        QTest::newRow("unavailable") << Unavailable << u"Speech recognition isn't available right now. Type instead."_s;
        QTest::newRow("microphone") << Microphone << u"Couldn't start the microphone. Type instead."_s;
        QTest::newRow("nothing heard") << NothingHeard << u"I didn't catch anything. Tap the mic and try again."_s;
        QTest::newRow("not working") << NotWorking << u"Speech recognition isn't working right now. Type instead."_s;
    }
    void problemWords()
    {
        QFETCH(DictationProblem, problem);
        QFETCH(QString, words);
        // The words are compared whole, so a changed wording has to be changed in the table too.
        QCOMPARE(dictationProblemText(problem), words);
    }

    void nothingHeardGivesUpAfterTheIdleTime()
    {
        ListenerRig rig;
        // Given in seconds, while the clock moves in milliseconds: 11900 ms is just short of the
        // 12 s, and the next 100 ms reach it. No words and no sound arrive in between.
        rig.listener->giveUpAfter = 12;
        rig.start();
        rig.clock.advance(11900ms);
        QVERIFY(rig.listener->listening());
        rig.clock.advance(100ms);
        QCOMPARE(rig.stopped, QList<DictationProblem>{DictationProblem::NothingHeard});
        QVERIFY(!rig.input->hasTap());
        // A new dictation clears the reason.
        rig.start();
        QVERIFY(!rig.listener->unavailableReason());
    }

    void aFailedStartReleasesTheInputForTheNextStart()
    {
        ListenerRig rig;
        rig.input->failNextStart();
        rig.start();
        QCOMPARE(rig.stopped, QList<DictationProblem>{DictationProblem::Microphone});
        // The failed start must take its tap off again, which leaves the input free for the next
        // try.
        QVERIFY(!rig.input->hasTap());
        rig.start();
        QVERIFY(rig.listener->listening());
        // The failed attempt is not counted, so the second start makes one.
        QCOMPARE(rig.input->starts(), 1);
    }

    void aRecognitionErrorRetriesOnceWithTheVocabularyOnly()
    {
        ListenerRig rig;
        // Set before the start, because the words travel with the request: the council's name
        // stands first, the screen words last and the fixed vocabulary between them.
        rig.hints.setScreenContext({QStringLiteral("Spreadsheet")});
        rig.start();
        QCOMPARE(rig.recognizer.requests.size(), 1);
        // Copied, because the retry adds another request to the same list.
        const auto first = rig.recognizer.requests.first();
        QVERIFY(first.requiresOnDevice);
        QCOMPARE(first.contextualStrings.first(), QStringLiteral("Marcus Aurelius"));
        QCOMPARE(first.contextualStrings.last(), QStringLiteral("Spreadsheet"));
        QVERIFY(first.contextualStrings.contains(QStringLiteral("Council of 33")));

        // The third argument reports an error. With no words heard so far the listener asks again
        // at once, dropping both the on-device demand and the screen words, so neither can cause
        // the second failure.
        rig.recognizer.send({}, false, true);
        QCOMPARE(rig.recognizer.requests.size(), 2);
        QVERIFY(rig.listener->listening());
        const auto retry = rig.recognizer.requests.last();
        QVERIFY(!retry.requiresOnDevice);
        QCOMPARE(retry.contextualStrings, rig.hints.vocabulary());

        // The retry is used up, so the next error makes no third request and the dictation gives
        // up.
        rig.recognizer.send({}, false, true);
        QCOMPARE(rig.recognizer.requests.size(), 2);
        QCOMPARE(rig.stopped, QList<DictationProblem>{DictationProblem::NotWorking});
    }

    // Each set of hints keeps its own words: the council's names as its first dictation found them, and the
    // screen words of its own look.
    void theHintWordsBelongToTheirHints()
    {
        ListenerRig first;
        QStringList names{QStringLiteral("Seneca")};
        // Holds names by reference, so the change further down would show if the names were asked
        // for again.
        DictationHints otherHints({}, [&names] { return names; });
        ListenerRig second;
        // Replaces the listener that the rig built, and its connections with it, so
        // second.finished and second.stopped record nothing here. The locale callback is left
        // empty, and the lookup returns the recognizer for whatever locale is asked.
        second.listener = std::make_unique<Listener>(
            Listener::Services{second.clock,
                               second.input,
                               [&second](const QString &) -> SpeechRecognizer * { return &second.recognizer; },
                               {},
                               otherHints});
        first.hints.setScreenContext({QStringLiteral("Spreadsheet")});

        first.start();
        second.start();
        QCOMPARE(first.recognizer.requests.size(), 1);
        QCOMPARE(second.recognizer.requests.size(), 1);
        const QStringList firstWords = first.recognizer.requests.first().contextualStrings;
        const QStringList secondWords = second.recognizer.requests.first().contextualStrings;
        QCOMPARE(firstWords.first(), QStringLiteral("Marcus Aurelius"));
        QCOMPARE(firstWords.last(), QStringLiteral("Spreadsheet"));
        QCOMPARE(secondWords.first(), QStringLiteral("Seneca"));
        QVERIFY(!secondWords.contains(QStringLiteral("Marcus Aurelius")));
        QVERIFY(!secondWords.contains(QStringLiteral("Spreadsheet")));
        QCOMPARE(secondWords, otherHints.vocabulary());

        // The names are taken once, at the first dictation.
        names = QStringList{QStringLiteral("Epictetus")};
        // The first dictation was not stopped, yet this start makes a second request. It still
        // begins with Seneca although the callback would now answer Epictetus.
        second.start();
        QCOMPARE(second.recognizer.requests.size(), 2);
        QCOMPARE(second.recognizer.requests.last().contextualStrings.first(), QStringLiteral("Seneca"));
    }

    void anErrorAfterSomeWordsDeliversThem()
    {
        ListenerRig rig;
        rig.start();
        rig.recognizer.send(QStringLiteral("half a"));
        // With words in hand an error counts as the end: they are delivered without the 800 ms
        // wait, and no retry is made.
        rig.recognizer.send(QStringLiteral("half a"), false, true);
        QCOMPARE(rig.finished, QStringList{QStringLiteral("half a")});
        QCOMPARE(rig.recognizer.requests.size(), 1);
    }

    void contextWords_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("words");
        // After the application and the whole title come the title's pieces, split at blanks,
        // hyphens and brackets. "v2" is dropped as too short, while "2026" stays: digits count as
        // a word.
        QTest::newRow("title pieces") << QStringLiteral("Editor") << QStringLiteral("Budget-2026 (draft) v2 notes")
                                      << QStringList{
                                             QStringLiteral("Editor"), QStringLiteral("Budget-2026 (draft) v2 notes"),
                                             QStringLiteral("Budget"), QStringLiteral("2026"),
                                             QStringLiteral("draft"),  QStringLiteral("notes")};
        // Both pieces repeat the application's name apart from case and drop out. The whole title
        // is a different string and stays.
        QTest::newRow("case repeats keep the first")
            << QStringLiteral("Notes") << QStringLiteral("notes NOTES")
            << QStringList{QStringLiteral("Notes"), QStringLiteral("notes NOTES")};
        QTest::newRow("no window") << QStringLiteral("Terminal") << QString()
                                   << QStringList{QStringLiteral("Terminal")};
    }
    void contextWords()
    {
        QFETCH(QString, app);
        QFETCH(QString, title);
        QFETCH(QStringList, words);
        QCOMPARE(DictationHints::contextWords(app, title), words);
    }

    void contextWordsAreCutToTwenty()
    {
        QStringList title;
        for (int i = 0; i < 30; ++i)
            title << QStringLiteral("word%1").arg(i);
        // The joined title has 199 characters and its entry is cut to 80, which ends just after
        // word12. The pieces still run to word17, so they come from the uncut title: application,
        // title and 18 pieces make 20.
        const QStringList words = DictationHints::contextWords(QStringLiteral("App"), title.join(u' '));
        QCOMPARE(words.size(), 20);
        QCOMPARE(words.at(1).size(), 80);
        QCOMPARE(words.last(), QStringLiteral("word17"));
    }

    void contextFromScreen_data()
    {
        QTest::addColumn<std::optional<FrontWindow::Info>>("front");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("application and title")
            << std::optional<FrontWindow::Info>(
                   FrontWindow::Info{QStringLiteral("Firefox"), QStringLiteral("Release notes – Qt 6.4 [beta]")})
            << QStringList{QStringLiteral("Firefox"), QStringLiteral("Release notes – Qt 6.4 [beta]"),
                           QStringLiteral("Release"), QStringLiteral("notes"), QStringLiteral("beta")};
        QTest::newRow("untitled window") << std::optional<FrontWindow::Info>(
                                                FrontWindow::Info{QStringLiteral("XTerm"), {}})
                                         << QStringList{QStringLiteral("XTerm")};
        // A missing name leaves no empty entry, so the title moves to the front.
        QTest::newRow("nameless application")
            << std::optional<FrontWindow::Info>(FrontWindow::Info{{}, QStringLiteral("Quarterly plan")})
            << QStringList{QStringLiteral("Quarterly plan"), QStringLiteral("Quarterly"), QStringLiteral("plan")};
        // An empty optional means that there is no front window at all, unlike the rows above,
        // where a window has an empty field.
        QTest::newRow("no front window") << std::optional<FrontWindow::Info>() << QStringList{};
    }
    void contextFromScreen()
    {
        QFETCH(std::optional<FrontWindow::Info>, front);
        QFETCH(QStringList, words);
        auto source = std::make_shared<FakeFrontWindow>();
        source->info = front;
        const DictationHints hints(source);
        QCOMPARE(hints.contextFromScreen(), words);
        QCOMPARE(source->reads, 1); // read afresh at every call
        QCOMPARE(hints.contextFromScreen(), words);
        QCOMPARE(source->reads, 2);
        QCOMPARE(DictationHints().contextFromScreen(), QStringList{}); // without a source: nothing
    }

    void aRecordingGoesThroughToItsTranscript()
    {
        PocketSphinxRecognizer recognizer;
        if (!recognizer.isAvailable())
            QSKIP("the speech model is not installed");
        FakeClock clock;
        auto input = std::make_shared<FileAudioInput>();
        QVERIFY(input->load(qEnvironmentVariable("VQ_VOICE_DATA") + QStringLiteral("/front_center.wav")));
        // A second of silence follows the speech in the recording.
        input->appendSilence(1.0);
        DictationHints hints;
        Listener listener(
            {clock, input, [&recognizer](const QString &) -> SpeechRecognizer * { return &recognizer; }, {}, hints});
        QStringList finished;
        QObject::connect(&listener, &Listener::finished, &listener,
                         [&finished](const QString &text) { finished << text; });
        listener.start();
        // The real recognizer works in its own time, so from here the test waits in real time with
        // events running, while the fake clock moves only when told.
        QTRY_VERIFY(listener.listening());
        input->pushAll();
        QTRY_VERIFY_WITH_TIMEOUT(!listener.transcript().isEmpty(), 20000);
        clock.advance(1000ms); // no new words for a second: the microphone closes
        QVERIFY(!input->isRunning());
        // The fake clock stands still after the input closes, so the 800 ms wait can't run out.
        // The delivery has to come from the recognizer's own ending.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QVERIFY2(finished.first().contains(u"center"), qPrintable(finished.first()));
    }

private:
    std::unique_ptr<TempHome> m_home;
};

VQ_TEST_GUILESS_MAIN(TestListener)
#include "tst_listener.moc"
