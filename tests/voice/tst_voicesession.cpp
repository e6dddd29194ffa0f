/*
 * Drives a VoiceSession through short text scripts and checks the state, texts and call counts it
 * ends with. VoiceSessionRig builds a real session and listener on a fake clock, a scripted
 * recogniser and a chat whose replies wait for the test, so time and answers move only when a step
 * moves them. Each step calls one of these parts and then drains the event queue, because turns
 * are started through queued events. The events_data() table supplies the scripts and expected
 * results, and events() plays each row in a new rig.
 */
#include "TestMain.h"
#include "VoiceSession.h"

#include "DictationHints.h"
#include "FakeClock.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "ScriptedRecognizer.h"
#include "SessionSteps.h"
#include "TempHome.h"
#include "VoiceChat.h"

#include <QCoroSignal>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// QTest stores column values by meta type, so the State column and its QFETCH need this
// declaration.
Q_DECLARE_METATYPE(VoiceSession::State)

namespace {

// A conversation store whose requests wait until the test answers them.
class FakeVoiceChat : public QObject, public VoiceChat
{
    Q_OBJECT

public:
    // The text is recorded before the coroutine suspends, so a test can see a request that has no
    // answer yet. The reply is read from m_answer only after the signal arrives.
    QCoro::Task<std::optional<QString>> send(QString text) override
    {
        sent << text;
        co_await qCoro(this, &FakeVoiceChat::answered);
        co_return m_answer;
    }
    std::optional<Chat::Error> error() const override { return storeError; }
    void startThread() override {}
    void summariseCurrentThread() override { ++summaries; }

    // The reply is stored before the signal, since the resumed send() reads it from the member. An
    // empty optional stands for a failed request. With no request waiting the signal does nothing,
    // and a later send() still waits for the next one.
    void answer(const std::optional<QString> &reply)
    {
        m_answer = reply;
        Q_EMIT answered();
    }

    QStringList sent;
    std::optional<Chat::Error> storeError;
    int summaries = 0;

Q_SIGNALS:
    void answered();

private:
    std::optional<QString> m_answer;
};

// A session's failure in the events table: none, the dictation's reason, the chat error's given words (or "chat"),
// or "no answer".
QString shown(const std::optional<VoiceSession::Failure> &failure)
{
    if (!failure)
        return {};
    // A chat error takes precedence over a dictation problem. "no answer" is left for a failure
    // that carries neither.
    if (failure->chat)
        return failure->chat->given.value_or(u"chat"_s);
    return failure->dictation ? dictationProblemText(*failure->dictation) : u"no answer"_s;
}

// The session is declared last because its callbacks point back into the members above it, which
// therefore have to outlive it.
struct VoiceSessionRig
{
    FakeClock clock;
    std::shared_ptr<FileAudioInput> input = std::make_shared<FileAudioInput>();
    ScriptedRecognizer recognizer;
    DictationHints hints{{}, [] { return QStringList(); }};
    FakeVoiceChat chat;
    QStringList spoken;
    std::function<void()> speechDone;
    // The next spoken reply overwrites speechDone, so the "keepSpeech" step copies it here for a
    // script that completes an older speech later.
    std::function<void()> earlierSpeechDone;
    int speechStops = 0;
    std::unique_ptr<VoiceSession> session;

    VoiceSessionRig()
    {
        // The same recogniser is handed out for every turn, so its requests and handlers build up
        // in turn order and can be counted or picked by position.
        auto listener = std::make_unique<Listener>(
            Listener::Services{clock, input, [this](const QString &) -> SpeechRecognizer * { return &recognizer; },
                               [] { return QStringLiteral("en-US"); }, hints});
        session = std::make_unique<VoiceSession>(
            clock, std::move(listener), chat,
            [this](const QString &text, std::function<void()> done) {
                // Nothing is really spoken: the speech lasts until a script step calls the stored
                // callback.
                spoken << text;
                speechDone = std::move(done);
            },
            [this] { ++speechStops; });
    }
    // A request still waiting ends without a reply once the session is gone, so that none outlives the test.
    ~VoiceSessionRig()
    {
        // The session goes first so that the empty answer is not handled as a failed request. The
        // resumption is a queued call on chat, so it has to be delivered while chat still exists.
        session.reset();
        chat.answer(std::nullopt);
        QCoreApplication::sendPostedEvents(&chat, QEvent::MetaCall);
    }

    // One step of a script: a word, optionally followed by ":" and an argument.
    void run(const QString &step)
    {
        // Only the first colon splits the step, so the argument keeps its spaces, line breaks and
        // further colons. A step without a colon has an empty argument.
        const QString verb = step.section(u':', 0, 0);
        const QString argument = step.section(u':', 1);
        if (verb == u"listen") {
            session->listen();
        } else if (verb == u"say") {
            // Words, a pause long enough to end the turn, then the recogniser's final text.
            recognizer.send(argument);
            clock.advance(1000ms);
            recognizer.send(argument, true);
        } else if (verb == u"partial") {
            recognizer.send(argument);
        } else if (verb == u"deliver") {
            // Emitting the listener's signal directly bypasses the recogniser and the clock, so
            // the session gets the text exactly as written, blanks included.
            Q_EMIT session->listener().finished(argument);
        } else if (verb == u"lateFinal") {
            // The first turn's recognition hands over its final text after that turn has ended.
            recognizer.handlers.front()({argument, true, std::nullopt});
            // Whatever the handler queued runs first, so the clock passes the pause only after the
            // late text has arrived.
            QCoreApplication::processEvents();
            clock.advance(1000ms);
        } else if (verb == u"reply") {
            chat.answer(argument);
        } else if (verb == u"fail") {
            chat.answer(std::nullopt);
        } else if (verb == u"storeError") {
            // This only sets what error() returns. The session learns of the failure from a later
            // "fail" step, so "storeError" has to come before it.
            chat.storeError = Chat::Error{Chat::Error::Kind::NoAnswer, argument};
        } else if (verb == u"speechDone") {
            // A reply must have been spoken earlier in the script, as calling an empty
            // std::function throws. The callback is kept, so it can also be called after a tap has
            // cut the speech off.
            speechDone();
        } else if (verb == u"keepSpeech") {
            earlierSpeechDone = speechDone;
        } else if (verb == u"lateSpeechDone") {
            earlierSpeechDone();
        } else if (verb == u"tap") {
            session->tapOrb();
        } else if (verb == u"end") {
            session->end();
        } else if (verb == u"noRecognizer") {
            recognizer.available = false;
        } else if (verb == u"wait") {
            clock.advance(std::chrono::milliseconds(argument.toInt()));
        } else {
            // QFAIL marks the test as failed but returns from run() only, so the caller's loop
            // goes on with the next step.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // A speech completion queues a new turn, whose listener queues its own start: drain both.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
    }
};

} // namespace

class TestVoiceSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The temporary home is in place before the first test and stays until the test object is
    // destroyed, so all tests share it.
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    // Until listen() is called a tap has no effect: the state stays Starting and the recogniser
    // gets no request.
    void newSessionWaits()
    {
        VoiceSessionRig rig;
        QCOMPARE(rig.session->state(), VoiceSession::State::Starting);
        rig.run(QStringLiteral("tap"));
        QCOMPARE(rig.session->state(), VoiceSession::State::Starting);
        QCOMPARE(rig.recognizer.requests.size(), 0);
    }

    // Values in a row follow the order of the columns below, and their types must match exactly.
    // events() fetches them by column name, so a renamed column has to be changed there too.
    void events_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<VoiceSession::State>("state");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<int>("speechStops");
        QTest::addColumn<int>("recognitions"); // listening turns that reached the recogniser
        QTest::addColumn<int>("summaries");

        using S = VoiceSession::State;
        const QString hello = QStringLiteral("hello there");
        const QString hi = QStringLiteral("Hi, I am here.");
        const QString noAnswer = u"no answer"_s;

        QTest::newRow("listening shows the live words")
            << steps({"listen", "partial:hello"}) << S::Listening << QString() << u"hello"_s << QString()
            << QStringList() << QStringList() << 0 << 1 << 0;
        QTest::newRow("an utterance is sent")
            << steps({"listen", "say:hello there"}) << S::Thinking << QString() << hello << QString()
            << QStringList{hello} << QStringList() << 0 << 1 << 0;
        QTest::newRow("the utterance is trimmed")
            << steps({"listen", "deliver:  hello there \n"}) << S::Thinking << QString() << hello << QString()
            << QStringList{hello} << QStringList() << 0 << 1 << 0;
        // The blank text ends the first turn without sending anything. A second turn starts, hence
        // two recognitions, and the "um" is cleared.
        QTest::newRow("blank speech listens again")
            << steps({"listen", "partial:um", "deliver: \n "}) << S::Listening << QString() << QString() << QString()
            << QStringList() << QStringList() << 0 << 2 << 0;
        QTest::newRow("the reply is spoken")
            << steps({"listen", "say:hello there", "reply:Hi, I am here."}) << S::Speaking << QString() << hello << hi
            << QStringList{hello} << QStringList{hi} << 0 << 1 << 0;
        // A new turn clears the heard words but keeps the last reply.
        QTest::newRow("after speaking it listens again")
            << steps({"listen", "say:hello there", "reply:Hi, I am here.", "speechDone"}) << S::Listening << QString()
            << QString() << hi << QStringList{hello} << QStringList{hi} << 0 << 2 << 0;
        QTest::newRow("partial words while thinking leave the sent words")
            << steps({"listen", "say:hello there", "partial:something else"}) << S::Thinking << QString() << hello
            << QString() << QStringList{hello} << QStringList() << 0 << 1 << 0;
        QTest::newRow("a failed request shows the store's error")
            << steps({"listen", "say:hello there", "storeError:The server is busy.", "fail"}) << S::Error
            << u"The server is busy."_s << hello << QString() << QStringList{hello} << QStringList() << 0 << 1 << 0;
        QTest::newRow("a failed request without a store error")
            << steps({"listen", "say:hello there", "fail"}) << S::Error << noAnswer << hello << QString()
            << QStringList{hello} << QStringList() << 0 << 1 << 0;
        QTest::newRow("tapping an error listens again without resending")
            << steps({"listen", "say:hello there", "fail", "tap"}) << S::Listening << QString() << QString()
            << QString() << QStringList{hello} << QStringList() << 0 << 2 << 0;
        QTest::newRow("tapping while listening pauses")
            << steps({"listen", "partial:hel", "tap"}) << S::Paused << QString() << u"hel"_s << QString()
            << QStringList() << QStringList() << 0 << 1 << 0;
        QTest::newRow("tapping a pause listens again")
            << steps({"listen", "tap", "tap"}) << S::Listening << QString() << QString() << QString() << QStringList()
            << QStringList() << 0 << 2 << 0;
        // The tap does not cancel the request: the reply is still spoken, and its completion opens
        // the second turn.
        QTest::newRow("tapping while thinking changes nothing")
            << steps({"listen", "say:hello there", "tap", "reply:Hi, I am here.", "speechDone"}) << S::Listening
            << QString() << QString() << hi << QStringList{hello} << QStringList{hi} << 0 << 2 << 0;
        QTest::newRow("tapping while speaking cuts in")
            << steps({"listen", "say:hello there", "reply:Hi, I am here.", "tap"}) << S::Listening << QString()
            << QString() << hi << QStringList{hello} << QStringList{hi} << 1 << 2 << 0;
        QTest::newRow("a speech completion after cutting in starts nothing")
            << steps({"listen", "say:hello there", "reply:Hi, I am here.", "tap", "speechDone"}) << S::Listening
            << QString() << QString() << hi << QStringList{hello} << QStringList{hi} << 1 << 2 << 0;
        // The callback of "one" is kept, the tap cuts that speech off (one stop, second
        // recognition), and "two" is being spoken when the old callback arrives. The state stays
        // Speaking and no third recognition starts.
        QTest::newRow("a speech completion of an earlier turn while speaking again starts nothing")
            << steps({"listen", "say:hello there", "reply:one", "keepSpeech", "tap", "say:hello there", "reply:two",
                      "lateSpeechDone"})
            << S::Speaking << QString() << hello << u"two"_s << QStringList{hello, hello} << steps({"one", "two"}) << 1
            << 2 << 0;
        // The check falls due at exactly 400 ms; the next row stops at 399 ms and still expects
        // Listening. No request reaches the recogniser in either.
        QTest::newRow("dictation unavailable becomes an error")
            << steps({"noRecognizer", "listen", "wait:400"}) << S::Error
            << dictationProblemText(DictationProblem::Unavailable) << QString() << QString() << QStringList()
            << QStringList() << 0 << 0 << 0;
        QTest::newRow("the availability check waits its time")
            << steps({"noRecognizer", "listen", "wait:399"}) << S::Listening << QString() << QString() << QString()
            << QStringList() << QStringList() << 0 << 0 << 0;
        // The clock reaches 500 ms, past the 400 ms check, but the pause at 100 ms keeps the error
        // from showing.
        QTest::newRow("a pause within the check stays paused")
            << steps({"noRecognizer", "listen", "wait:100", "tap", "wait:400"}) << S::Paused << QString() << QString()
            << QString() << QStringList() << QStringList() << 0 << 0 << 0;
        // The second turn starts at 200 ms and the clock stops at 400 ms, so only the first turn's
        // check has fallen due. It finds the recogniser gone for the turn now running and reports
        // the error.
        QTest::newRow("an earlier turn's check tests the current turn")
            << steps({"listen", "wait:200", "tap", "noRecognizer", "tap", "wait:200"}) << S::Error
            << dictationProblemText(DictationProblem::Unavailable) << QString() << QString() << QStringList()
            << QStringList() << 0 << 1 << 0;
        QTest::newRow("a dictation of an earlier turn is dropped")
            << steps({"listen", "tap", "tap", "lateFinal:old words"}) << S::Listening << QString() << QString()
            << QString() << QStringList() << QStringList() << 0 << 2 << 0;
        // Ending asks for speech to stop even though none was started, and it leaves the state as
        // it was.
        QTest::newRow("ending without a turn summarises the thread")
            << steps({"listen", "end"}) << S::Listening << QString() << QString() << QString() << QStringList()
            << QStringList() << 1 << 1 << 1;
        QTest::newRow("a reply after the end is dropped")
            << steps({"listen", "say:hello there", "end", "reply:Hi, I am here."}) << S::Thinking << QString() << hello
            << QString() << QStringList{hello} << QStringList() << 1 << 1 << 1;
        // Two stops are expected over the whole script, but the state stays Speaking and the
        // recognitions stay at one.
        QTest::newRow("ending while speaking starts no further turn")
            << steps({"listen", "say:hello there", "reply:Hi, I am here.", "end", "speechDone", "tap"}) << S::Speaking
            << QString() << hello << hi << QStringList{hello} << QStringList{hi} << 2 << 1 << 1;
        // After the end neither listen() nor a tap leaves the error state, so the failure and
        // heard words remain.
        QTest::newRow("an ended session does not listen")
            << steps({"listen", "say:hello there", "fail", "end", "listen", "tap"}) << S::Error << noAnswer << hello
            << QString() << QStringList{hello} << QStringList() << 1 << 1 << 1;
    }

    void events()
    {
        QFETCH(QStringList, script);
        QFETCH(VoiceSession::State, state);
        QFETCH(QString, failure);
        QFETCH(QString, heard);
        QFETCH(QString, reply);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, spoken);
        QFETCH(int, speechStops);
        QFETCH(int, recognitions);
        QFETCH(int, summaries);

        // A new rig for each row starts the clock, the counters and the recorded texts afresh.
        VoiceSessionRig rig;
        for (const QString &step : script)
            rig.run(step);

        QCOMPARE(rig.session->state(), state);
        QCOMPARE(shown(rig.session->failure()), failure);
        QCOMPARE(rig.session->heard(), heard);
        QCOMPARE(rig.session->reply(), reply);
        QCOMPARE(rig.chat.sent, sent);
        QCOMPARE(rig.spoken, spoken);
        QCOMPARE(rig.speechStops, speechStops);
        QCOMPARE(rig.recognizer.requests.size(), recognitions);
        QCOMPARE(rig.chat.summaries, summaries);
    }

    // Pausing and ending stop the microphone at once.
    void listenerStopsWithTheSession()
    {
        VoiceSessionRig rig;
        rig.run(QStringLiteral("listen"));
        QVERIFY(rig.session->listener().listening());
        rig.run(QStringLiteral("tap"));
        QVERIFY(!rig.session->listener().listening());
        rig.run(QStringLiteral("tap"));
        QVERIFY(rig.session->listener().listening());
        rig.run(QStringLiteral("end"));
        QVERIFY(!rig.session->listener().listening());
        // The audio input itself must have stopped too, not just the listener's own flag.
        QVERIFY(!rig.input->isRunning());
    }

private:
    std::unique_ptr<TempHome> m_home;
};

// The moc include below is needed because the Q_OBJECT classes are defined in this source file and
// not in a header.
VQ_TEST_GUILESS_MAIN(TestVoiceSession)
#include "tst_voicesession.moc"
