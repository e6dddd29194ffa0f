/*
 * Follows a text through Speaker: split if long, fetched as clips from an HTTP server, played and
 * reported as done, with the system voice stepping in when offline. SpeakerRig joins a real
 * network manager to a fake server and fakes the clock, clip player, system voice and
 * reachability. Its say() counts completions and modeChanged fills modes, so tests read the
 * outcome there and in what the fakes recorded. QTRY_ checks run the event loop while replies
 * arrive; a plain QCOMPARE demands the result at that moment. Time-outs run on the fake clock, so
 * a test reaches one by advancing it.
 */
#include "Speaker.h"
#include "TestMain.h"

#include "FakeClipPlayer.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "FakeNetworkReachability.h"
#include "FakeSystemVoice.h"
#include "RequestAuthoriser.h"
#include "SpeakServer.h"
#include "TempHome.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Holds the next clip request at its token until opened.
class TokenGate : public QObject
{
    Q_OBJECT

public:
    // Works once: the next token request clears it before it starts to wait, so the requests after
    // that pass straight through.
    bool closed = false;
    // The signal is not remembered. Opening before a request has begun to wait does nothing, and
    // that request would then go on waiting.
    void open() { Q_EMIT opened(); }

Q_SIGNALS:
    void opened();
};

// What Speaker is handed (network, clock, authoriser) and what its callbacks use (token, gate) is
// declared before it, so it is built earlier and destroyed later.
struct SpeakerRig
{
    FakeHttpServer server;
    QNetworkAccessManager network;
    FakeClock clock;
    // These three are borrowed: ownership passes to Speaker with outputs, so they must not be used
    // once speaker is gone.
    FakeClipPlayer *player = nullptr;
    FakeSystemVoice *voice = nullptr;
    FakeNetworkReachability *reachability = nullptr;
    // What the token callback answers; left empty, there is no token to send.
    std::optional<QString> token;
    TokenGate gate;
    RequestAuthoriser authoriser;
    std::unique_ptr<Speaker> speaker;
    QList<Speaker::Mode> modes;
    int completions = 0;
    // Counts tries from Speaker's side, so one whose connection fails is counted as well.
    int fetches = 0;

    SpeakerRig()
    {
        // Started first, because the URL is read further down and copied into Speaker's callback.
        server.start();
        Speaker::Outputs outputs;
        auto clipPlayer = std::make_unique<FakeClipPlayer>();
        auto systemVoice = std::make_unique<FakeSystemVoice>();
        auto path = std::make_unique<FakeNetworkReachability>();
        // The pointers have to be taken before the moves below, which leave the unique_ptrs empty.
        player = clipPlayer.get();
        voice = systemVoice.get();
        reachability = path.get();
        outputs.player = std::move(clipPlayer);
        outputs.voice = std::move(systemVoice);
        outputs.reachability = std::move(path);
        outputs.voiceId = [] { return QStringLiteral("marin"); };
        const QUrl base = server.url();
        speaker = std::make_unique<Speaker>([base] { return base; },
                                            [this]() -> QCoro::Task<std::optional<QString>> {
                                                ++fetches; // every clip request asks for the token once
                                                if (gate.closed) {
                                                    gate.closed = false;
                                                    co_await qCoro(&gate, &TokenGate::opened);
                                                }
                                                // Read after the wait, so a request held at the gate
                                                // gets the token as it stands when the gate opens.
                                                const std::optional<QString> value = token;
                                                co_return value;
                                            },
                                            authoriser, network, clock, std::move(outputs));
        QObject::connect(speaker.get(), &Speaker::modeChanged, speaker.get(),
                         [this](const Speaker::Mode &mode) { modes << mode; });
    }

    // Completions are counted rather than flagged, so a callback that runs twice, or for a text
    // already replaced, shows up.
    void say(const QString &text)
    {
        speaker->say(text, [this] { ++completions; });
    }
};

} // namespace

// The tests share nothing but m_home; those that need a Speaker build a rig of their own.
class TestSpeaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test; the temporary home then lasts as long as the test object.
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    // A text over 140 characters is cut after the first sentence end that comes late enough and
    // leaves enough text behind it. An empty rest column means the text stays in one piece.
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("rest");
        const QString tail =
            QStringLiteral("and then a long rest that surely has forty characters in it, more or less.");
        // 139 letters and a stop make 140, a length that still stays whole.
        const QString exactly140 = QString(139, u'a') + u'.';
        QTest::newRow("140 never splits") << exactly140 << exactly140 << QString();
        // 31 + 74 + 40 = 145 characters, just over the limit. The first piece is 30 long, and the
        // space after it goes to neither piece.
        QTest::newRow("first sentence end")
            << QStringLiteral("A first sentence that is long. ") + tail + QString(40, u'x')
            << QStringLiteral("A first sentence that is long.") << tail + QString(40, u'x');
        // The first stop is the 10th character, short of the 24 needed. The next one closes a
        // first piece of 11 + 74 = 85 characters and leaves 74.
        const QString early = QStringLiteral("Too early. ") + tail + u' ' + tail;
        QTest::newRow("a stop before 24 never splits; the next one decides")
            << early
            << QStringLiteral("Too early. and then a long rest that surely has forty characters in it, more or less.")
            << tail;
        // The point in 3.5 is the 29th character, so its position would allow a cut; what rules it
        // out is that no space follows.
        const QString decimal = QStringLiteral("The measured value here is 3.5 units today ") + tail + u' ' + tail;
        QTest::newRow("decimal point does not split")
            << decimal << QStringLiteral("The measured value here is 3.5 units today ") + tail << tail;
        // Of these 149 characters the first stop leaves 10 + 2 + 25 = 37 and the second leaves 25.
        // Both are too few, so nothing is cut even though the text is over 140.
        const QString shortRest =
            QString(110, u'b') + QStringLiteral(". ") + QString(10, u'c') + QStringLiteral(". ") + QString(25, u'd');
        QTest::newRow("short rest keeps the whole text") << shortRest << shortRest << QString();
        // 30 + 1 + 120 = 151 characters without a single space; the stop itself stays with the
        // first piece.
        const QString wide = QString(30, u'\u4e2d') + QStringLiteral("\u3002") + QString(120, u'\u6587');
        QTest::newRow("full-width stop splits without a space")
            << wide << QString(30, u'\u4e2d') + QStringLiteral("\u3002") << QString(120, u'\u6587');
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, rest);
        const auto [gotFirst, gotRest] = Speaker::splitFirstSentence(text);
        QCOMPARE(gotFirst, first);
        QCOMPARE(gotRest.value_or(QString()), rest);
        // value_or() makes a missing rest and an empty one look alike, so has_value() is compared
        // as well.
        QCOMPARE(gotRest.has_value(), !rest.isEmpty());
    }

    void offlineSpeaksWithTheSystemVoiceWithoutARequest()
    {
        SpeakerRig rig;
        // Has to come before say(): the choice is made within that call, which is why the checks
        // after it are plain ones with no waiting.
        rig.reachability->setOnline(false);
        rig.say(QStringLiteral("Hello there."));
        QCOMPARE(rig.modes, QList<Speaker::Mode>{Speaker::Mode::offline()});
        QCOMPARE(rig.voice->spoken, QStringList{QStringLiteral("Hello there.")});
        QVERIFY(rig.speaker->speaking());
        rig.voice->finishSpeaking();
        QCOMPARE(rig.completions, 1);
        QVERIFY(!rig.speaker->speaking());
        QVERIFY(rig.server.roundTrip(rig.network)); // a request made meanwhile would have reached the server
        QCOMPARE(rig.server.requests().size(), 0);
    }

    void theServerVoicePlaysTheClip()
    {
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "clip-1", "audio/mpeg"));
        rig.say(QStringLiteral("Hello there."));
        QTRY_COMPARE(rig.player->played, QList<QByteArray>{"clip-1"});
        QCOMPARE(rig.modes, QList<Speaker::Mode>{Speaker::Mode::vellmora()});
        const auto request = rig.server.requestsTo(kPath).first();
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        // The rig has no token unless a test sets one, so the header is absent here.
        QVERIFY(request.header("authorization").isEmpty());
        QCOMPARE(request.json().toObject().value(u"text").toString(), QStringLiteral("Hello there."));
        QCOMPARE(request.json().toObject().value(u"voice").toString(), QStringLiteral("marin"));
        QVERIFY(!request.json().toObject().contains(u"style"));
        // The clip has started but not ended; completion waits for the player to finish.
        QCOMPARE(rig.completions, 0);
        rig.player->finishCurrent();
        QCOMPARE(rig.completions, 1);
    }

    void theTokenGoesOnlyToTheMakersServer()
    {
        SpeakerRig rig;
        // The token is there from the start, but the server's origin is not yet allowed, so the
        // first request leaves without it.
        rig.token = QStringLiteral("tok-123");
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "clip", "audio/mpeg"));
        rig.say(QStringLiteral("One."));
        QTRY_COMPARE(rig.server.count(kPath), 1);
        QVERIFY(rig.server.requestsTo(kPath).first().header("authorization").isEmpty());
        // A new text stops the one before it: the first clip's answer is awaited, or it would be dropped.
        QTRY_COMPARE(rig.player->played.size(), 1);

        // Server and token stay the same; the allowed origin is what changes, and it takes effect
        // with the next request.
        rig.authoriser.allowOrigin(rig.server.url());
        rig.say(QStringLiteral("Two."));
        QTRY_COMPARE(rig.server.count(kPath), 2);
        QCOMPARE(rig.server.requestsTo(kPath).last().header("authorization"), QByteArray("Bearer tok-123"));
        QTRY_COMPARE(rig.player->played.size(), 2); // the second clip's answer is in before the test ends
    }

    // 401 and 503 both lead to the sign-in text, the other rows to a text with the status in it. A
    // 200 without a body is a failure too, as there is nothing to play.
    void serverRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        QTest::newRow("401") << 401 << QByteArray("{}") << Speaker::signInText;
        QTest::newRow("503") << 503 << QByteArray("{}") << Speaker::signInText;
        QTest::newRow("500") << 500 << QByteArray("{}") << QStringLiteral("Vellmora voice unavailable (HTTP 500)");
        QTest::newRow("200 empty") << 200 << QByteArray() << QStringLiteral("Vellmora voice unavailable (HTTP 200)");
    }
    void serverRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(status, body));
        rig.say(QStringLiteral("Hello."));
        // The utterance completes although nothing was heard: a refusal changes the mode but,
        // unlike being offline, does not hand the text to the system voice. One request and one
        // token fetch show that there was no second try.
        QTRY_COMPARE(rig.completions, 1);
        QCOMPARE(rig.modes, QList<Speaker::Mode>{Speaker::Mode::system(reason)});
        QCOMPARE(rig.server.count(kPath), 1);
        QCOMPARE(rig.fetches, 1);
        QVERIFY(rig.voice->spoken.isEmpty());
        QVERIFY(rig.player->played.isEmpty());
    }

    void anUnreachableServerIsAskedTwice()
    {
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::dropped());
        rig.say(QStringLiteral("Hello."));
        QTRY_COMPARE(rig.completions, 1);
        // Two token fetches mean two tries. The mode is reported once, after the second has
        // failed, so the first failure stays unseen.
        QCOMPARE(rig.fetches, 2);
        QCOMPARE(rig.modes, QList<Speaker::Mode>{Speaker::Mode::system(Speaker::cantReachText)});
    }

    // Only a server that could not be reached is asked again; the decision is the failure's kind, never its
    // text, which is the user's to read.
    void retryFollowsTheFailureKind_data()
    {
        using Result = Speaker::VoiceResult;
        using Failure = Result::Failure;
        // The kind travels as an int and is cast back in the test. Some rows pair a kind with
        // another kind's wording, so a decision made on the text would fail.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("retried");
        QTest::newRow("unreachable") << int(Failure::Unreachable) << Speaker::cantReachText << true;
        QTest::newRow("unreachable, other words") << int(Failure::Unreachable) << u"Offline for now"_s << true;
        QTest::newRow("sign-in") << int(Failure::SignIn) << Speaker::signInText << false;
        QTest::newRow("sign-in reading like unreachable") << int(Failure::SignIn) << Speaker::cantReachText << false;
        QTest::newRow("unavailable") << int(Failure::Unavailable) << u"Vellmora voice unavailable (HTTP 500)"_s
                                     << false;
        QTest::newRow("unavailable reading like unreachable")
            << int(Failure::Unavailable) << u"Can't reach it (HTTP 500)"_s << false;
    }
    void retryFollowsTheFailureKind()
    {
        QFETCH(int, failure);
        QFETCH(QString, reason);
        QFETCH(bool, retried);
        using Result = Speaker::VoiceResult;
        QCOMPARE(Speaker::worthRetry(Result::failed(Result::Failure(failure), reason)), retried);
        // A clip is never fetched again.
        QVERIFY(!Speaker::worthRetry(Result::clip(QByteArrayLiteral("clip"))));
    }

    // Each try waits 30 s on the clock; an unanswered one is tried once more.
    void clipRequestsTimeOutAfterThirtySeconds()
    {
        SpeakerRig rig;
        // Held back so that neither try gets its answer within its wait.
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "late", "audio/mpeg").delayed(60000));
        rig.say(QStringLiteral("Hello."));
        QTRY_COMPARE(rig.server.count(kPath), 1);
        // 29.9 s is not enough; the further 0.1 s makes 30 and sets off the second try.
        rig.clock.advance(std::chrono::milliseconds(29900));
        QCOMPARE(rig.server.count(kPath), 1);
        rig.clock.advance(std::chrono::milliseconds(100));
        // The second request has to be seen before the clock moves again: its wait starts with it,
        // so time advanced earlier would not count towards it.
        QTRY_COMPARE(rig.server.count(kPath), 2);
        QCOMPARE(rig.completions, 0);
        rig.clock.advance(std::chrono::seconds(30));
        QTRY_COMPARE(rig.completions, 1);
        QCOMPARE(rig.modes, QList<Speaker::Mode>{Speaker::Mode::system(Speaker::cantReachText)});
    }

    // A redirect is a refusal of the server: the text and the token never reach its target, and it is not
    // tried again.
    void redirectsAreRefused_data()
    {
        QTest::addColumn<int>("status");
        for (const int status : {301, 302, 307, 308})
            QTest::addRow("%d", status) << status;
    }
    void redirectsAreRefused()
    {
        QFETCH(int, status);
        SpeakerRig rig;
        FakeHttpServer other;
        QVERIFY(other.start());
        // Following a 301 or 302 may turn a POST into a GET, while 307 and 308 keep the method.
        // The target answers both, so a followed redirect would succeed and be noticed.
        other.on("POST", kPath, FakeHttpServer::Reply::text(200, "clip", "audio/mpeg"));
        other.on("GET", kPath, FakeHttpServer::Reply::text(200, "clip", "audio/mpeg"));
        rig.token = QStringLiteral("tok-123");
        // Allowed so that the first request really carries the token; the target's empty request
        // list then speaks for the token as well as the text.
        rig.authoriser.allowOrigin(rig.server.url());
        rig.server.on("POST", kPath, FakeHttpServer::Reply::redirect(status, QUrl(other.url().toString() + kPath)));
        rig.say(QStringLiteral("Hello."));
        QTRY_COMPARE(rig.completions, 1);
        QCOMPARE(rig.modes, QList<Speaker::Mode>{Speaker::Mode::system(
                                QStringLiteral("Vellmora voice unavailable (HTTP %1)").arg(status))});
        QCOMPARE(rig.server.requestsTo(kPath).first().header("authorization"), QByteArray("Bearer tok-123"));
        QVERIFY(other.requests().isEmpty());
        QCOMPARE(rig.fetches, 1);
        QVERIFY(rig.player->played.isEmpty());
    }

    // A clip of a few megabytes plays; one larger than the limit ends the request at once as unavailable.
    void clipSizeLimit_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<bool>("plays");
        // 3 * 1024 * 1024 = 3145728 bytes are accepted and twice that, 6291456, is not, so the
        // limit lies between the two.
        const QByteArray threeMegabytes(3 * 1024 * 1024, 'a');
        QTest::newRow("3 MB") << FakeHttpServer::Reply::text(200, threeMegabytes, "audio/mpeg") << true;
        QTest::newRow("3 MB in chunks") << FakeHttpServer::Reply::text(200, threeMegabytes, "audio/mpeg").chunked()
                                        << true;
        // The body is just 4 bytes, so it is the announced length that ends the request.
        QTest::newRow("announcing 10 MB")
            << FakeHttpServer::Reply::text(200, "clip", "audio/mpeg").announcing(10 * 1024 * 1024) << false;
        // With chunks there is no length to go by, and here no end either, so the bytes have to be
        // counted as they come in.
        QTest::newRow("6 MB without end")
            << FakeHttpServer::Reply::text(200, threeMegabytes + threeMegabytes, "audio/mpeg").chunked(false) << false;
    }
    void clipSizeLimit()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(bool, plays);
        SpeakerRig rig;
        rig.server.on("POST", kPath, reply);
        rig.say(QStringLiteral("Hello."));
        if (plays) {
            QTRY_COMPARE(rig.player->played.size(), 1);
            QCOMPARE(rig.player->played.first(), reply.body);
            return;
        }
        QTRY_COMPARE(rig.completions, 1); // the fake clock never reaches the time-out
        // The reason says 502 although the server answered 200: a clip over the limit is reported
        // under that status.
        QCOMPARE(rig.modes,
                 QList<Speaker::Mode>{Speaker::Mode::system(QStringLiteral("Vellmora voice unavailable (HTTP 502)"))});
        QVERIFY(rig.player->played.isEmpty());
    }

    void goingOfflineDuringTheRequestSpeaksTheWholeText()
    {
        SpeakerRig rig;
        // The failure comes after 100 ms, by which time the rig is offline. Online, a 500 would
        // end the utterance unspoken; here the system voice gets all of kLong, not just the piece
        // that was being fetched.
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(500, "{}").delayed(100));
        rig.say(kLong);
        rig.reachability->setOnline(false);
        QTRY_COMPARE(rig.voice->spoken, QStringList{kLong});
        QCOMPARE(rig.modes, QList<Speaker::Mode>{Speaker::Mode::offline()});
    }

    void aLongTextPlaysItsRestAfterTheFirstClip()
    {
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "clip", "audio/mpeg"));
        rig.say(kLong);
        // Both pieces are requested while the first clip has yet to finish, so the second can be
        // ready when it does.
        QTRY_COMPARE(rig.server.count(kPath), 2);
        QTRY_COMPARE(rig.player->played.size(), 1);
        QStringList texts;
        for (const auto &request : rig.server.requestsTo(kPath))
            texts << request.json().toObject().value(u"text").toString();
        // Sorted so that the check does not depend on which request arrives first. "And" sorts
        // before "This", which puts the rest in front.
        texts.sort();
        QCOMPARE(texts.first(), QStringLiteral("And the rest goes on for well over forty characters, so that the "
                                               "whole text is longer than one hundred and forty."));
        QCOMPARE(texts.last(), QStringLiteral("This first sentence is long enough."));
        // The end of the first clip starts the second and must not run the callback; two clips
        // make one completion.
        rig.player->finishCurrent();
        QTRY_COMPARE(rig.player->played.size(), 2);
        QCOMPARE(rig.completions, 0);
        rig.player->finishCurrent();
        QCOMPARE(rig.completions, 1);
    }

    void aStopDropsTheLateClip()
    {
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "late", "audio/mpeg").delayed(150));
        rig.say(kLong);
        // Both requests have to be under way before stop(), or there would be no late answers to
        // drop.
        QTRY_COMPARE(rig.server.count(kPath), 2);
        rig.speaker->stop();
        QVERIFY(!rig.speaker->speaking());
        QTRY_COMPARE(rig.clock.activeTimers(), 0); // both requests have ended
        QVERIFY(rig.server.roundTrip(rig.network));
        // A stopped utterance plays no clip, reports no mode and never runs its callback, so a
        // caller must not wait for completion after stop().
        QVERIFY(rig.player->played.isEmpty());
        QVERIFY(rig.modes.isEmpty());
        QCOMPARE(rig.completions, 0);
    }

    // Stopping while the rest is being fetched abandons its request instead of letting it run to its end.
    void aStopAbandonsTheRestUnderWay()
    {
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "clip", "audio/mpeg"));
        rig.gate.closed = true; // the rest asks for its token first and waits there
        rig.say(kLong);
        QTRY_COMPARE(rig.player->played.size(), 1);
        QCOMPARE(rig.server.count(kPath), 1);
        // Replaced while the rest is held at the gate, so the long delay applies to the rest and
        // not to the first clip.
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "rest", "audio/mpeg").delayed(60000));
        rig.gate.open();
        QTRY_COMPARE(rig.server.count(kPath), 2);
        QCOMPARE(rig.clock.activeTimers(), 1); // the rest's time-out
        rig.speaker->stop();
        // The clock has not moved, so the timer goes because the request was abandoned and not
        // because its time ran out.
        QTRY_COMPARE(rig.clock.activeTimers(), 0);
        // A finish reported after the stop must neither start the rest nor run the callback.
        rig.player->finishCurrent();
        QCOMPARE(rig.player->played.size(), 1);
        QCOMPARE(rig.completions, 0);
    }

    void aNewSayReplacesThePlayingClip()
    {
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "clip", "audio/mpeg"));
        rig.say(QStringLiteral("First."));
        QTRY_COMPARE(rig.player->played.size(), 1);
        rig.say(QStringLiteral("Second."));
        // The second say() stops the first clip before it returns. A count of 1 also shows that
        // the first say(), with nothing playing, did not stop the player.
        QCOMPARE(rig.player->stops, 1);
        QTRY_COMPARE(rig.player->played.size(), 2);
        rig.player->finishCurrent();
        QCOMPARE(rig.completions, 1); // only the second one's
    }

    void anUnplayableClipFinishesAtOnce()
    {
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "unreadable", "audio/mpeg"));
        rig.say(QStringLiteral("Hello."));
        // The test never calls finishCurrent(), so completion has to come from the clip being
        // turned down. The mode is still that of the server voice, as the fetch itself succeeded.
        QTRY_COMPARE(rig.completions, 1);
        QCOMPARE(rig.modes, QList<Speaker::Mode>{Speaker::Mode::vellmora()});
    }

    void aClipThatBreaksOffEndsTheUtteranceWithoutItsRest()
    {
        SpeakerRig rig;
        rig.server.on("POST", kPath, FakeHttpServer::Reply::text(200, "clip", "audio/mpeg"));
        rig.say(kLong);
        QTRY_COMPARE(rig.player->played.size(), 1);
        // Waits until the rest has been requested, so that there is something to drop when the
        // first clip breaks off.
        QTRY_COMPARE(rig.server.count(kPath), 2);
        // Unlike stop(), a broken clip counts as the end of the utterance: the callback runs once,
        // before this emit returns.
        Q_EMIT rig.player->failed();
        QCOMPARE(rig.completions, 1);
        QVERIFY(!rig.speaker->speaking());
        QTRY_COMPARE(rig.clock.activeTimers(), 0); // the rest's request has ended
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.player->played.size(), 1); // the rest never plays
        QCOMPARE(rig.completions, 1);
    }

private:
    std::unique_ptr<TempHome> m_home;
};

VQ_TEST_GUILESS_MAIN(TestSpeaker)
#include "tst_speaker.moc"
