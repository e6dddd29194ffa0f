/*
 * Drives the voice mode controller with a scripted recogniser and a counting chat, and checks its
 * life cycle, its words and the orb's motion without a window. Opening makes a listener through
 * the factory and starts a chat thread, tucking keeps both, and closing stops the speech and has
 * the thread summarised. The live mark is passed on to the button's controller, whose request to
 * end comes back and closes the conversation. VoiceModeRig holds all these parts, and its step
 * names let a test row spell out a whole sequence.
 */
#include "TestMain.h"
#include "VoiceModeController.h"

#include "DictationHints.h"
#include "FakeClock.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "MemoryDefaults.h"
#include "RecordingSpeech.h"
#include "ScriptedRecognizer.h"
#include "SessionSteps.h"
#include "TempHome.h"
#include "VoiceButtonController.h"
#include "VoiceChat.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets a Failure travel through a QVariant, which the table columns and QFETCH in failureWords
// rely on. The macro has to stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(VoiceSession::Failure)

namespace {

// Counts the threads begun and summarised. Its send() gives neither a reply nor an error, which is
// how transcriptArea gets to the general words for an answer that did not come.
class CountingChat : public VoiceChat
{
public:
    QCoro::Task<std::optional<QString>> send(QString) override { co_return std::nullopt; }
    std::optional<Chat::Error> error() const override { return std::nullopt; }
    void startThread() override { ++threads; }
    void summariseCurrentThread() override { ++summaries; }
    int threads = 0;
    int summaries = 0;
};

// The order of the members matters: mode is built from references to those above it, so it comes
// last and is destroyed first. Its factory captures this, so a rig must stay where it was made and
// not be copied or moved.
struct VoiceModeRig
{
    FakeClock clock;
    MemoryDefaults defaults;
    ScriptedRecognizer recognizer;
    DictationHints hints{{}, [] { return QStringList(); }};
    CountingChat chat;
    RecordingSpeech speech;
    VoiceButtonController button{defaults};
    int listeners = 0;
    int chats = 0;
    VoiceModeController mode{{clock, chat, button, [this] {
                                  // Raised when the controller asks for a listener, so it tells a
                                  // new conversation from an old one brought back.
                                  ++listeners;
                                  return std::make_unique<Listener>(Listener::Services{
                                      clock, std::make_shared<FileAudioInput>(),
                                      [this](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                      [] { return u"en-US"_s; }, hints});
                              }}};

    VoiceModeRig()
    {
        QObject::connect(&mode, &VoiceModeController::chatRequested, &mode, [this] { ++chats; });
    }

    // Performs one named step and then delivers the queued events, so that the next step finds the
    // effects of this one complete. A misspelt name fails the test instead of passing as a step
    // that did nothing.
    void run(const QString &step)
    {
        if (step == u"open")
            mode.show(speech);
        else if (step == u"tuck")
            mode.tuck();
        else if (step == u"close")
            mode.close();
        else if (step == u"chat")
            mode.continueInChat();
        else if (step == u"buttonOff")
            defaults.setBoolean(VoiceButtonController::settingKey, false);
        else if (step == u"dismiss")
            button.dismiss();
        else
            QFAIL(qPrintable(u"unknown step "_s + step));
        QCoreApplication::sendPostedEvents();
    }
};

} // namespace

class TestVoiceMode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    void lifecycle_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<VoiceButtonController::Live>("live");
        QTest::addColumn<bool>("buttonShown");
        QTest::addColumn<int>("conversations"); // listeners made, one per conversation
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("summaries");
        QTest::addColumn<int>("chats");
        using L = VoiceButtonController::Live;
        QTest::newRow("opening listens in a fresh thread")
            << steps({"open"}) << true << true << L::Open << true << 1 << 1 << 0 << 0;
        // The second opening must not make another listener or thread, hence 1 and 1 and not 2 and
        // 2.
        QTest::newRow("opening again brings the same conversation")
            << steps({"open", "open"}) << true << true << L::Open << true << 1 << 1 << 0 << 0;
        QTest::newRow("tucking keeps the conversation")
            << steps({"open", "tuck"}) << true << false << L::Tucked << true << 1 << 1 << 0 << 0;
        QTest::newRow("a tucked panel comes back")
            << steps({"open", "tuck", "open"}) << true << true << L::Open << true << 1 << 1 << 0 << 0;
        // The setting is off throughout these two rows; tucking alone brings the button up, and
        // while the panel shows it stays away.
        QTest::newRow("tucked with the button off still shows the button")
            << steps({"buttonOff", "open", "tuck"}) << true << false << L::Tucked << true << 1 << 1 << 0 << 0;
        QTest::newRow("the button is off while the panel shows")
            << steps({"buttonOff", "open"}) << true << true << L::Open << false << 1 << 1 << 0 << 0;
        // Without a conversation the stored false applies again, so the button that tucking had
        // brought up goes away.
        QTest::newRow("closing with the button off hides it")
            << steps({"buttonOff", "open", "tuck", "close"}) << false << false << L::None << false << 1 << 1 << 1 << 0;
        QTest::newRow("closing with the button on leaves it")
            << steps({"open", "close"}) << false << false << L::None << true << 1 << 1 << 1 << 0;
        QTest::newRow("closing twice ends once")
            << steps({"open", "close", "close"}) << false << false << L::None << true << 1 << 1 << 1 << 0;
        // Goes the long way round: the button's dismiss() sends endRequested, the controller
        // closes and clears the live mark. The setting is not touched on the way, so the button is
        // still shown.
        QTest::newRow("the button's close ends a tucked conversation")
            << steps({"open", "tuck", "dismiss"}) << false << false << L::None << true << 1 << 1 << 1 << 0;
        QTest::newRow("open chat closes first")
            << steps({"open", "chat"}) << false << false << L::None << true << 1 << 1 << 1 << 1;
        // Two listeners and two threads but one summary, since the second conversation is still
        // running at the end.
        QTest::newRow("a new opening is a new conversation")
            << steps({"open", "close", "open"}) << true << true << L::Open << true << 2 << 2 << 1 << 0;
        // The button is hidden here although its setting was never written: it appears at a
        // refresh, and tucking with nothing open does not cause one.
        QTest::newRow("tucking a closed panel does nothing")
            << steps({"tuck"}) << false << false << L::None << false << 0 << 0 << 0 << 0;
    }
    void lifecycle()
    {
        QFETCH(QStringList, script);
        QFETCH(bool, open);
        QFETCH(bool, panelShown);
        QFETCH(VoiceButtonController::Live, live);
        QFETCH(bool, buttonShown);
        QFETCH(int, conversations);
        QFETCH(int, threads);
        QFETCH(int, summaries);
        QFETCH(int, chats);

        VoiceModeRig rig;
        for (const QString &step : script)
            rig.run(step);
        QCOMPARE(rig.mode.isOpen(), open);
        QCOMPARE(rig.mode.panelShown(), panelShown);
        QCOMPARE(rig.button.state().live, live);
        QCOMPARE(rig.button.hasPanel(), buttonShown);
        QCOMPARE(rig.listeners, conversations);
        // The listener count shows how many were made, this one how many actually asked the
        // recogniser to start.
        QCOMPARE(rig.recognizer.requests.size(), conversations); // each conversation started listening once
        QCOMPARE(rig.chat.threads, threads);
        QCOMPARE(rig.chat.summaries, summaries);
        QCOMPARE(rig.speech.stops, summaries); // ending silences the voice
        // Each new conversation gets exactly one thread, so both counts must agree in every row,
        // whatever the row says.
        QCOMPARE(rig.chat.threads, conversations);
        QCOMPARE(rig.chats, chats);
        // The session is asked for only while voice mode is open; after closing there need not be
        // one.
        if (open)
            QCOMPARE(rig.mode.session()->state(), VoiceSession::State::Listening);
    }

    void statusTexts_data()
    {
        QTest::addColumn<VoiceSession::State>("state");
        QTest::addColumn<QString>("text");
        using S = VoiceSession::State;
        QTest::newRow("starting") << S::Starting << u"Starting…"_s;
        QTest::newRow("listening") << S::Listening << u"Listening"_s;
        QTest::newRow("thinking") << S::Thinking << u"Thinking"_s;
        QTest::newRow("speaking") << S::Speaking << u"Speaking · tap to cut in"_s;
        QTest::newRow("paused") << S::Paused << u"Paused · tap to talk"_s;
        QTest::newRow("error") << S::Error << u"Tap to try again"_s;
    }
    void statusTexts()
    {
        QFETCH(VoiceSession::State, state);
        QFETCH(QString, text);
        QCOMPARE(VoiceModeController::statusText(state), text);
    }

    // The transcript area shows the error alone, the reply only while speaking with words heard, the sent
    // words while thinking and the live words otherwise.
    void transcriptArea()
    {
        using K = VoiceModeController::TranscriptKind;
        VoiceModeRig rig;
        QCOMPARE(rig.mode.transcriptKind(), K::None);
        rig.run(u"open"_s);
        // Opening alone brings no words. The kind stays None until the recogniser has sent
        // something.
        QCOMPARE(rig.mode.transcriptKind(), K::None);
        rig.recognizer.send(u"hello there"_s);
        QCOMPARE(rig.mode.transcriptKind(), K::Heard);
        QCOMPARE(rig.mode.transcript(), u"hello there"_s);
        // Set up after the live words, so that only the changes caused by the finished utterance
        // are counted.
        QSignalSpy changes(&rig.mode, &VoiceModeController::stateChanged);
        // The conversation store gives no reply: the error shows, whatever was heard.
        Q_EMIT rig.mode.session()->listener().finished(u"hello there"_s);
        QVERIFY(!changes.isEmpty());
        // The heard words are kept in the session; they are only covered by the error in the
        // transcript area.
        QCOMPARE(rig.mode.session()->heard(), u"hello there"_s);
        QCOMPARE(rig.mode.transcriptKind(), K::Error);
        QCOMPARE(rig.mode.transcript(), u"Your Vellmora couldn't answer. Tap to try again."_s);
        QCOMPARE(rig.mode.status(), u"Tap to try again"_s);
        QCOMPARE(rig.mode.stateSymbol(), u"arrow.clockwise"_s);
    }

    // An error shows the chat's error as the chat page words it, else the dictation's reason, else that no answer
    // came.
    void failureWords_data()
    {
        QTest::addColumn<VoiceSession::Failure>("failure");
        QTest::addColumn<QString>("words");
        using Kind = Chat::Error::Kind;
        // A Failure holds a dictation problem first and a chat error second, both optional. With
        // neither set, the general words are used.
        QTest::newRow("no answer") << VoiceSession::Failure{} << u"Your Vellmora couldn't answer. Tap to try again."_s;
        QTest::newRow("dictation") << VoiceSession::Failure{DictationProblem::Unavailable, std::nullopt}
                                   << u"Speech recognition isn't available right now. Type instead."_s;
        // No text comes with this error, so its kind decides the words. In the row below a text is
        // given, and it is shown as it stands.
        QTest::newRow("sign-in") << VoiceSession::Failure{std::nullopt, Chat::Error{Kind::SignInNeeded, std::nullopt}}
                                 << u"Sign in under Account to talk with your Vellmora."_s;
        QTest::newRow("the server's words")
            << VoiceSession::Failure{std::nullopt, Chat::Error{Kind::NoAnswer, u"The server is busy."_s}}
            << u"The server is busy."_s;
    }
    void failureWords()
    {
        QFETCH(VoiceSession::Failure, failure);
        QFETCH(QString, words);
        QCOMPARE(VoiceModeController::failureText(failure), words);
    }

    // The orb's rings breathe while listening, one after another, and the orb shrinks and fades while paused.
    void orbMotion()
    {
        VoiceModeRig rig;
        QVERIFY(!rig.mode.ringsActive());
        rig.run(u"open"_s);
        QCOMPARE(rig.mode.session()->state(), VoiceSession::State::Listening);
        QVERIFY(rig.mode.ringsActive());
        for (int i = 0; i < 3; ++i) {
            const QVariantMap timing = rig.mode.ringTiming(i);
            QCOMPARE(timing.value(u"duration"_s).toDouble(), 3.2);
            // qFuzzyCompare does not work against zero, and the first ring's delay is 0, so both
            // sides are raised by 1. The delays are 0, 0.15 and 0.3.
            QVERIFY(qFuzzyCompare(1 + timing.value(u"delay"_s).toDouble(), 1 + 0.15 * i));
            const QVariantList poses = timing.value(u"poses"_s).toList();
            // The second pose is the widest one checked: 1.06, 1.09 and 1.12 for the three rings,
            // so an outer ring swells further than an inner one, while the first pose is the plain
            // size for all.
            QVERIFY(qFuzzyCompare(poses.at(1).toMap().value(u"scale"_s).toDouble(), 1.06 + 0.03 * i));
            QCOMPARE(poses.at(0).toMap().value(u"scale"_s).toDouble(), 1.0);
        }
        // The orb has a timing of its own, apart from the rings: 9 s with a turn of 1 in its
        // second pose.
        QCOMPARE(rig.mode.orbTiming().value(u"duration"_s).toDouble(), 9.0);
        QCOMPARE(rig.mode.orbTiming().value(u"poses"_s).toList().at(1).toMap().value(u"turn"_s).toDouble(), 1.0);
        QCOMPARE(rig.mode.orbScale(), 1.0);
        QCOMPARE(rig.mode.orbSaturation(), 1.0);

        QSignalSpy scale(&rig.mode, &VoiceModeController::orbScaleChanged);
        // A tap while listening pauses the conversation. The rings must stop, and the change of
        // size must be signalled, or a view bound to it would keep the full size.
        rig.mode.session()->tapOrb();
        QCOMPARE(rig.mode.session()->state(), VoiceSession::State::Paused);
        QVERIFY(!scale.isEmpty());
        QVERIFY(!rig.mode.ringsActive());
        QCOMPARE(rig.mode.orbScale(), 0.9);
        QCOMPARE(rig.mode.orbSaturation(), 0.4);
    }

private:
    std::unique_ptr<TempHome> m_home;
};

VQ_TEST_GUILESS_MAIN(TestVoiceMode)
#include "tst_voicemode.moc"
