/*
 * Drives VellmoraCall from start to end against fakes for its page, window, chat, clock and
 * settings, with a loopback HTTP server answering its requests. A test posts the messages a page
 * would send: an offer becomes a POST to the call path, the reply goes back to the page as an
 * answer script, and a live message completes the connection. Ending a live call records its
 * captions and reports its id to the end path. Each test run builds its own rig, so no state
 * carries over. Network results need the event loop, hence the QTRY waits, while call time moves
 * by the fake clock.
 */
#include "TestMain.h"
#include "VellmoraCall.h"

#include "CallFakes.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "MemoryDefaults.h"
#include "RequestAuthoriser.h"
#include "TempHome.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QString callPath = u"/api/mirror/call"_s;
const QString endPath = u"/api/mirror/call/end"_s;
const QString offerSdp = u"v=0\r\no=- 1 2 IN IP4 127.0.0.1\r\n"_s;
// Quotes, line breaks and a closing script tag are here on purpose: pasted unescaped into a
// script, they would break it, so this text shows whether the answer is encoded.
const QString answerSdp = u"v=0\r\no=answer \"quoted\" </script>\r\n"_s;

// Everything a call needs, wired to fakes and a loopback server.
struct VellmoraCallRig
{
    VellmoraCallRig()
    {
        server.start();
        // Ends are confirmed by default, so a test that ends a live call finds nothing left in the
        // queue. The call path gets no default reply; a test that posts an offer registers one
        // first.
        server.on("POST", endPath, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        // This token is what the tests later expect to see as "Bearer tok-1" on both the call and
        // the end request.
        authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"tok-1"_s; });
        authoriser.allowOrigin(server.url());
        chat.leads = QJsonArray{QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"My name is Ada."_s}}};
        // The consent, address and credit callbacks read the rig when they are called, so a test
        // can change rig.consent after construction and the next start() sees it.
        call = std::make_unique<VellmoraCall>(VellmoraCall::Services{
            defaults, clock, network, authoriser, pages, panel, chat, [this] { return consent; },
            [this] { return server.url(); }, [] { return u"amber"_s; }, [this] { ++creditRefreshes; }});
    }

    // Requests still running (an exchange or a settle the test did not wait for) end before the call goes.
    ~VellmoraCallRig()
    {
        // One still running after the wait is aborted with the network manager, as at quitting.
        std::ignore = QTest::qWaitFor([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // Use it after start(), which is what makes a page. After a second call it gives the new
    // call's page, so a test that still needs the old one keeps its own pointer.
    FakeCallPage *page() const { return pages.last(); }

    // Starts a call whose offer the server answers with reply.
    void startWithReply(const FakeHttpServer::Reply &reply)
    {
        // The reply has to be registered before the offer is posted, because the offer is what
        // sends the request.
        server.on("POST", callPath, reply);
        call->start();
        page()->post(callMessage("offer", {{u"sdp"_s, offerSdp}}));
    }

    // Starts a call and brings it live through the exchange.
    void goLive(const QJsonObject &extra = {})
    {
        QJsonObject reply{{u"ok"_s, true}, {u"sdp"_s, answerSdp}, {u"callId"_s, u"call-1"_s}};
        // Inserting an existing key overwrites it, so extra can replace a default field as well as
        // add one such as maxSeconds.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            reply.insert(it.key(), it.value());
        startWithReply(FakeHttpServer::Reply::json(200, reply));
        // The reply arrives through the event loop. Waiting for the answer script makes sure the
        // exchange is finished, and the call id taken, before the page reports live.
        QTRY_VERIFY(!pages.lastScripts().isEmpty() && pages.lastScripts().last().startsWith(u"answer("_s));
        // The HTTP reply alone does not make the call live; the phase changes on this message from
        // the page.
        page()->post(callMessage("live"));
    }

    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    FakeHttpServer server;
    FakeCallPages pages;
    FakeCallPanel panel;
    FakeCallChat chat;
    bool consent = true;
    int creditRefreshes = 0;
    // Declared last so that it is destroyed first, while the members its callbacks and services
    // refer to still exist. Keep new members above it.
    std::unique_ptr<VellmoraCall> call;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name, which then runs once per row with a new rig.
class TestVellmoraCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void consentOffShowsTheMessageAndSendsNothing()
    {
        VellmoraCallRig rig;
        // Starting a call normally resends queued ends. Seeding one shows that with consent off
        // even those stay unsent and remain in the queue.
        rig.defaults.setTextList(VellmoraCall::pendingEndsKey, {u"old"_s});
        rig.consent = false;
        rig.call->start();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Failed);
        QCOMPARE(rig.call->failure(), u"SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy."_s);
        QVERIFY(rig.panel.visible);
        QVERIFY(rig.pages.made.isEmpty());
        // The round trip comes before the empty check to give a wrongly sent request time to
        // arrive. Checked straight after start(), the list would be empty even with a request on
        // its way.
        QVERIFY(rig.server.roundTrip(rig.network));
        QVERIFY(rig.server.requests().isEmpty());
        QCOMPARE(rig.defaults.textList(VellmoraCall::pendingEndsKey), QStringList{u"old"_s});
    }

    void callGoesLiveAndEndsRecordedAndSettled()
    {
        VellmoraCallRig rig;
        rig.call->setTucked(true); // no window yet: nothing
        QVERIFY(!rig.call->tucked());
        rig.goLive();
        // A QPointer turns null when its object is deleted, which lets the test see the page's
        // later destruction without touching freed memory.
        QPointer<FakeCallPage> page = rig.page();
        QVERIFY(page->loaded);
        QVERIFY(rig.panel.visible);

        const FakeHttpServer::Request request = rig.server.requestsTo(callPath).constFirst();
        QCOMPARE(request.header("authorization"), QByteArray("Bearer tok-1"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        const QJsonObject body = request.json().toObject();
        QCOMPARE(body.value(u"sdp"_s).toString(), offerSdp);
        QCOMPARE(body.value(u"voice"_s).toString(), u"reflective"_s);
        QCOMPARE(body.value(u"spokenVoice"_s).toString(), u"amber"_s);
        QCOMPARE(body.value(u"engines"_s).toArray(), QJsonArray{u"realtime"_s});
        QCOMPARE(body.value(u"leadsIn"_s).toString(), u"session"_s);
        const QJsonArray leads = body.value(u"leads"_s).toArray();
        // Two leads: the fixed opening line comes first, then the one message the rig put into the
        // chat.
        QCOMPARE(leads.size(), 2);
        QCOMPARE(leads[0].toObject().value(u"content"_s).toString(), VellmoraCall::openingLine);
        QCOMPARE(leads[1].toObject().value(u"content"_s).toString(), u"My name is Ada."_s);

        // The answer reaches the page as an encoded array, whatever characters it holds.
        const QString script = rig.pages.lastScripts().last();
        QVERIFY(script.endsWith(u"[0], [])"_s));
        // The script has the form answer(<array>[0], []). Dropping the 7 characters of "answer("
        // and the 8 of "[0], [])" leaves the JSON array, whose first element must decode to the
        // exact answer text.
        const QString encoded = script.mid(7, script.size() - 7 - 8);
        QCOMPARE(QJsonDocument::fromJson(encoded.toUtf8()).array().at(0).toString(), answerSdp);

        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Live);
        QCOMPARE(rig.call->callId(), u"call-1"_s);
        page->post(callMessage("mic", {{u"open"_s, true}}));
        // The spaces around the text are trimmed before it is kept, as the expected "Hi Ada."
        // below shows.
        page->post(callMessage("said", {{u"text"_s, u" Hi Ada. "_s}, {u"item"_s, u"a1"_s}}));
        page->post(callMessage("heard", {{u"text"_s, u"Hello there"_s}, {u"item"_s, u"u1"_s}}));
        // 65.5 seconds count as 65: the part of a second is dropped, not rounded.
        rig.clock.advance(65500ms);
        QCOMPARE(rig.call->seconds(), 65);

        rig.call->end();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Ended);
        QCOMPARE(rig.pages.lastScripts().last(), u"hangup()"_s);
        // The call lets go of its page within end(), but the object itself lives until the event
        // loop runs. This check therefore needs no wait and the next one does.
        QVERIFY(!rig.call->page());
        QTRY_VERIFY(!page); // the page goes once the event loop runs
        // Captions keep the order in which they arrived; "said" becomes the assistant's side and
        // "heard" the user's.
        const QList<CallCaption> expected{{u"assistant"_s, u"Hi Ada."_s}, {u"user"_s, u"Hello there"_s}};
        QCOMPARE(rig.chat.recorded, QList<QList<CallCaption>>{expected});
        QCOMPARE(rig.chat.recordedSeconds, QList<int>{65});
        QCOMPARE(rig.defaults.boolean(VellmoraCall::calledBeforeKey), true);
        QCOMPARE(rig.creditRefreshes, 1);
        QTRY_COMPARE(rig.server.count(endPath), 1);
        QCOMPARE(rig.server.requestsTo(endPath).constFirst().json().toObject(),
                 QJsonObject({{u"callId"_s, u"call-1"_s}}));
        QCOMPARE(rig.server.requestsTo(endPath).constFirst().header("authorization"), QByteArray("Bearer tok-1"));
        // Once the end is sent the id is gone, so the same call cannot be settled again through
        // it.
        QVERIFY(!rig.call->callId());

        // The finished call keeps showing until closed; a second end changes nothing.
        QCOMPARE(rig.call->captions().size(), 2);
        QCOMPARE(rig.call->seconds(), 65);
        rig.call->close();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Idle);
        QVERIFY(!rig.panel.visible);
        rig.call->end();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Idle);
        QCOMPARE(rig.chat.recorded.size(), 1);
    }

    void aCallRunningAtQuitIsRecordedAndItsEndKept()
    {
        VellmoraCallRig rig;
        rig.goLive();
        // Seeded after goLive(), because starting a call resends whatever is queued and would have
        // taken this entry out.
        rig.defaults.setTextList(VellmoraCall::pendingEndsKey, {u"older"_s});
        QPointer<FakeCallPage> page = rig.page();
        page->post(callMessage("said", {{u"text"_s, u"Good night."_s}, {u"item"_s, u"a1"_s}}));
        rig.clock.advance(3000ms);
        // Clearing here makes the later count cover just what quitting sends.
        rig.server.clearRequests();

        rig.call->endAtQuit();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Ended);
        QCOMPARE(rig.pages.lastScripts().last(), u"hangup()"_s);
        QCOMPARE(rig.chat.recorded, (QList<QList<CallCaption>>{{{u"assistant"_s, u"Good night."_s}}}));
        QCOMPARE(rig.chat.recordedSeconds, QList<int>{3});
        QCOMPARE(rig.defaults.boolean(VellmoraCall::calledBeforeKey), true);
        // No request can finish while the app quits: the end waits for the next call, after the older ones.
        QCOMPARE(rig.defaults.textList(VellmoraCall::pendingEndsKey), (QStringList{u"older"_s, u"call-1"_s}));
        // Unlike end(), which refreshes the credits once, quitting asks for no refresh.
        QCOMPARE(rig.creditRefreshes, 0);
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.count(endPath), 0);

        // Idle or already ended: nothing more.
        rig.call->endAtQuit();
        QCOMPARE(rig.chat.recorded.size(), 1);
    }

    void pageMessagesSetTheState_data()
    {
        QTest::addColumn<QJsonObject>("sent");
        // The property is read by name through QObject::property(), so one test body can check
        // level, speaking, micOpen and phase.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("level") << callMessage("level", {{u"v"_s, 0.42}}) << QByteArray("level") << QVariant(0.42);
        // A value of the wrong type is read as 0 and still replaces the 0.9 set before; it does
        // not leave the old level standing.
        QTest::newRow("level not a number")
            << callMessage("level", {{u"v"_s, u"loud"_s}}) << QByteArray("level") << QVariant(0.0);
        QTest::newRow("speaking on") << callMessage("speaking", {{u"on"_s, true}}) << QByteArray("speaking")
                                     << QVariant(true);
        QTest::newRow("speaking without on") << callMessage("speaking") << QByteArray("speaking") << QVariant(false);
        // A missing field has a different default for each message: mic without "open" means open,
        // while speaking without "on" means not speaking.
        QTest::newRow("mic without open") << callMessage("mic") << QByteArray("micOpen") << QVariant(true);
        QTest::newRow("response") << callMessage("response", {{u"n"_s, 1}}) << QByteArray("phase")
                                  << QVariant::fromValue(VellmoraCall::Phase::Connecting);
        // A connected transport is not yet a live call. The phase stays Connecting until the page
        // posts "live".
        QTest::newRow("state connected") << callMessage("state", {{u"s"_s, u"connected"_s}}) << QByteArray("phase")
                                         << QVariant::fromValue(VellmoraCall::Phase::Connecting);
        QTest::newRow("unknown type") << callMessage("hello") << QByteArray("phase")
                                      << QVariant::fromValue(VellmoraCall::Phase::Connecting);
        // Without a type the message is dropped whole, so the level keeps the 0.9 posted before it
        // instead of becoming 0.1.
        QTest::newRow("no type") << QJsonObject{{u"v"_s, 0.1}} << QByteArray("level") << QVariant(0.9);
        QTest::newRow("live") << callMessage("live") << QByteArray("phase")
                              << QVariant::fromValue(VellmoraCall::Phase::Live);
    }

    void pageMessagesSetTheState()
    {
        QFETCH(QJsonObject, sent);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        VellmoraCallRig rig;
        rig.call->start();
        // The starting level applies to the rows that expect a number or a bool; the phase rows do
        // not look at it.
        if (expected.typeId() == QMetaType::Double || expected.typeId() == QMetaType::Bool)
            rig.page()->post(
                callMessage("level", {{u"v"_s, 0.9}})); // a value the message replaces, or keeps when it is not read
        rig.page()->post(callMessage("speaking", {{u"on"_s, true}}));
        // Confirms that speaking was on beforehand; otherwise a row expecting false would pass
        // without the message doing anything.
        if (property == "speaking" && !expected.toBool())
            QVERIFY(rig.call->speaking());
        rig.page()->post(sent);
        const QVariant value = rig.call->property(property.constData());
        if (property == "phase")
            QCOMPARE(value.value<VellmoraCall::Phase>(), expected.value<VellmoraCall::Phase>());
        else
            QCOMPARE(value, expected);
    }

    void captionsAreTrimmedAndEachItemKeptOnce()
    {
        VellmoraCallRig rig;
        rig.call->start();
        FakeCallPage *page = rig.page();
        // Of the seven messages below four are kept. The second repeats item i1 and is dropped
        // although it comes from the other side, the blank text is dropped, and so is the text
        // that is a number.
        page->post(callMessage("heard", {{u"text"_s, u"one"_s}, {u"item"_s, u"i1"_s}}));
        page->post(callMessage("said", {{u"text"_s, u"one again"_s}, {u"item"_s, u"i1"_s}}));
        page->post(callMessage("heard", {{u"text"_s, u"  \n "_s}, {u"item"_s, u"i2"_s}}));
        // Captions without an item cannot be told apart as repeats, so both of these are kept even
        // with equal text. An empty item counts as none.
        page->post(callMessage("said", {{u"text"_s, u"no item"_s}}));
        page->post(callMessage("said", {{u"text"_s, u"no item"_s}, {u"item"_s, u""_s}}));
        page->post(callMessage("heard", {{u"text"_s, 7}}));
        // Item i2 is still free here: the blank caption above was dropped without marking its item
        // as seen.
        page->post(callMessage("heard", {{u"text"_s, u"two"_s}, {u"item"_s, u"i2"_s}}));
        const QList<CallCaption> expected{{u"user"_s, u"one"_s},
                                          {u"assistant"_s, u"no item"_s},
                                          {u"assistant"_s, u"no item"_s},
                                          {u"user"_s, u"two"_s}};
        QCOMPARE(rig.call->captions(), expected);
        QVERIFY(rig.home.logText().contains(u"call: repeated caption event"_s));
        // The call window reads each caption's side and text.
        QCOMPARE(rig.call->captionItems().at(3).value<CallCaption>().side(), CallCaption::Side::User);
        // The role string is "assistant", but the side the window reads is Companion. Index 1 is
        // the first caption without an item.
        QCOMPARE(rig.call->captionItems().at(1).value<CallCaption>().side(), CallCaption::Side::Companion);
    }

    void onlyTheFirstOfferIsExchanged_data()
    {
        QTest::addColumn<bool>("firstHasSdp");
        QTest::newRow("first with sdp") << true;
        QTest::newRow("first without sdp") << false;
    }

    void onlyTheFirstOfferIsExchanged()
    {
        QFETCH(bool, firstHasSdp);
        VellmoraCallRig rig;
        rig.server.on("POST", callPath, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        rig.call->start();
        // An offer without an sdp still uses up the call's single offer: the second is ignored
        // although it is complete, and no request is sent at all.
        rig.page()->post(firstHasSdp ? callMessage("offer", {{u"sdp"_s, u"first"_s}}) : callMessage("offer"));
        rig.page()->post(callMessage("offer", {{u"sdp"_s, u"second"_s}}));
        QVERIFY(rig.home.logText().contains(u"call: second offer ignored"_s));
        // Gives a wrongly sent second request time to reach the server before the count.
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.count(callPath), firstHasSdp ? 1 : 0);
        if (firstHasSdp)
            QCOMPARE(rig.server.requestsTo(callPath).constFirst().json()[u"sdp"_s].toString(), u"first"_s);
    }

    void failedExchangesEndTheCall_data()
    {
        using Reply = FakeHttpServer::Reply;
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<VellmoraCall::Problem>("problem");
        QTest::addColumn<QString>("failure");
        const QString signIn = u"Sign in under Account to call your Vellmora."_s;
        const QString gems = u"Calls use gems: 1 a minute. Get more from Gems in the sidebar."_s;
        using P = VellmoraCall::Problem;
        QTest::newRow("401") << Reply::json(401, QJsonObject{}) << P::SignIn << signIn;
        // The status 401 is decided before the code in the body, so this asks for sign-in and not
        // for gems.
        QTest::newRow("401 before no_credits")
            << Reply::json(401, QJsonObject{{u"code"_s, u"no_credits"_s}}) << P::SignIn << signIn;
        QTest::newRow("auth_required") << Reply::json(403, QJsonObject{{u"code"_s, u"auth_required"_s}}) << P::SignIn
                                       << signIn;
        // Status 402 is enough by itself; the body need not be JSON. The next row is the reverse,
        // where the code decides although the status is 200.
        QTest::newRow("402 not json") << Reply::text(402, "Payment Required") << P::Gems << gems;
        QTest::newRow("no_credits") << Reply::json(200, QJsonObject{{u"ok"_s, false}, {u"code"_s, u"no_credits"_s}})
                                    << P::Gems << gems;
        // An error text from the server is shown as it is, in place of the general message with
        // the status.
        QTest::newRow("server error text")
            << Reply::json(503, QJsonObject{{u"error"_s, u"Calls are paused for a moment."_s}}) << P::None
            << u"Calls are paused for a moment."_s;
        QTest::newRow("status only") << Reply::text(500, "oops") << P::None << u"The call couldn't start (HTTP 500)."_s;
        // A usable answer needs both ok and an sdp. With either one missing, even a 200 ends the
        // call, and the message carries that status.
        QTest::newRow("ok without sdp") << Reply::json(200, QJsonObject{{u"ok"_s, true}}) << P::None
                                        << u"The call couldn't start (HTTP 200)."_s;
        QTest::newRow("sdp without ok") << Reply::json(200, QJsonObject{{u"sdp"_s, u"v=0"_s}}) << P::None
                                        << u"The call couldn't start (HTTP 200)."_s;
        QTest::newRow("unreachable") << Reply::dropped() << P::None << u"Can't reach the Torvanel server."_s;
    }

    void failedExchangesEndTheCall()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(VellmoraCall::Problem, problem);
        QFETCH(QString, failure);
        VellmoraCallRig rig;
        rig.startWithReply(reply);
        QTRY_COMPARE(rig.call->phase(), VellmoraCall::Phase::Failed);
        QCOMPARE(rig.call->failure(), failure);
        QCOMPARE(rig.call->problem(), problem);
        // The page is told to hang up before the call lets go of it.
        QCOMPARE(rig.pages.lastScripts().last(), u"hangup()"_s);
        QVERIFY(!rig.call->page());
        // The call never became live, so there is no conversation to record.
        QVERIFY(rig.chat.recorded.isEmpty());
        QVERIFY(rig.home.logText().contains(u"call failed: "_s + failure));

        // The next call starts clean.
        rig.call->start();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Connecting);
        QCOMPARE(rig.call->problem(), VellmoraCall::Problem::None);
    }

    void aFailedAnswerStillSettlesItsCall()
    {
        VellmoraCallRig rig;
        // A refusal can still carry a call id. The call fails, but the id has to be reported to
        // the end path all the same.
        rig.startWithReply(FakeHttpServer::Reply::json(402, QJsonObject{{u"callId"_s, u"c-9"_s}}));
        QTRY_COMPARE(rig.server.count(endPath), 1);
        QCOMPARE(rig.server.requestsTo(endPath).constFirst().json()[u"callId"_s].toString(), u"c-9"_s);
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Failed);
    }

    void pageFailures_data()
    {
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<bool>("live");
        QTest::addColumn<VellmoraCall::Phase>("phase");
        QTest::addColumn<QString>("failure");
        using Ph = VellmoraCall::Phase;
        const QString mic = u"Allow the microphone for Ostrelle OS in your desktop's privacy settings."_s;
        QTest::newRow("microphone refused")
            << callMessage("error", {{u"code"_s, u"permission"_s}}) << false << Ph::Failed << mic;
        QTest::newRow("other error") << callMessage("error", {{u"code"_s, u"setup"_s}}) << false << Ph::Failed
                                     << u"The call couldn't start."_s;
        QTest::newRow("error while live")
            << callMessage("error") << true << Ph::Failed << u"The call couldn't start."_s;
        // While connecting, these three connection states fail the call alike. Once live, "closed"
        // is a normal end, as the last row shows.
        for (const char *state : {"failed", "disconnected", "closed"}) {
            QTest::addRow("%s while connecting", state)
                << callMessage("state", {{u"s"_s, QString::fromUtf8(state)}}) << false << Ph::Failed
                << u"The call couldn't connect. Try again."_s;
        }
        QTest::newRow("closed while live")
            << callMessage("state", {{u"s"_s, u"closed"_s}}) << true << Ph::Ended << QString();
    }

    void pageFailures()
    {
        QFETCH(QJsonObject, sent);
        QFETCH(bool, live);
        QFETCH(VellmoraCall::Phase, phase);
        QFETCH(QString, failure);
        VellmoraCallRig rig;
        if (live)
            rig.goLive();
        else
            rig.call->start();
        rig.page()->post(sent);
        QCOMPARE(rig.call->phase(), phase);
        QCOMPARE(rig.call->failure(), failure);
        QVERIFY(!rig.call->page());
        // Only a call that was live and ended normally is recorded; a failure records nothing.
        const bool recorded = live && phase == VellmoraCall::Phase::Ended;
        QCOMPARE(rig.chat.recorded.size(), recorded ? 1 : 0);
        // The stored value is optional: it stays unset, rather than false, until a call has been
        // recorded.
        QCOMPARE(rig.defaults.boolean(VellmoraCall::calledBeforeKey).has_value(), recorded);
    }

    void noWebEngineFailsWithAClearMessage()
    {
        VellmoraCallRig rig;
        // Without a way to run pages, start() goes straight to Failed, yet the window is shown so
        // that the message can be read.
        rig.pages.canRun = false;
        rig.call->start();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Failed);
        QVERIFY(rig.call->failure().contains(u"Qt WebEngine"_s));
        QVERIFY(rig.panel.visible);
    }

    void aPageThatStopsRunningFailsTheCall_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("connecting") << false;
        QTest::newRow("live") << true;
    }

    void aPageThatStopsRunningFailsTheCall()
    {
        QFETCH(bool, live);
        VellmoraCallRig rig;
        if (live)
            rig.goLive();
        else
            rig.call->start();
        QPointer<FakeCallPage> page = rig.page();
        page->lose();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Failed);
        QVERIFY(rig.call->failure().contains(u"Qt WebEngine"_s));
        QVERIFY(!rig.call->page());
        // A live call has an id from the exchange and must be settled even though its page is
        // gone. The connecting row sent no offer, so there is no id to report.
        if (live)
            QTRY_COMPARE(rig.server.count(endPath), 1);
        // A page lost after its call ended changes nothing.
        rig.call->close();
        rig.call->start();
        // The old page may already be deleted, since its deletion waits for the event loop and the
        // live row has run it above. If it still exists, its loss must not touch the new call.
        if (page)
            page->lose();
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Connecting);
        rig.call->end();
    }

    void aLateAnswerOnlySettlesItsCall_data()
    {
        QTest::addColumn<bool>("newCall");
        QTest::newRow("call ended") << false;
        QTest::newRow("new call started") << true;
    }

    void aLateAnswerOnlySettlesItsCall()
    {
        QFETCH(bool, newCall);
        VellmoraCallRig rig;
        // The reply is complete and carries a limit of 30, so the checks below can show that none
        // of it is applied to the ended call or to the new one.
        rig.startWithReply(FakeHttpServer::Reply::json(
            200, QJsonObject{{u"ok"_s, true}, {u"sdp"_s, answerSdp}, {u"callId"_s, u"late"_s}, {u"maxSeconds"_s, 30}}));
        rig.call->end(); // before the answer arrives
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Ended);
        if (newCall)
            rig.call->start();
        // The id is first learned from the late reply, and that is when the end is sent. Exactly
        // one request is expected in both rows.
        QTRY_COMPARE(rig.server.count(endPath), 1);
        QCOMPARE(rig.server.requestsTo(endPath).constFirst().json()[u"callId"_s].toString(), u"late"_s);
        QCOMPARE(rig.call->phase(), newCall ? VellmoraCall::Phase::Connecting : VellmoraCall::Phase::Ended);
        QCOMPARE(rig.call->maxSeconds(), VellmoraCall::defaultMaxSeconds);
        QVERIFY(!rig.call->callId());
        // Looks through the scripts of every page made, so an answer handed to the old page is
        // caught as well as one handed to the new page.
        for (const auto &scripts : rig.pages.scripts) {
            for (const QString &script : *scripts)
                QVERIFY(!script.startsWith(u"answer("_s));
        }
    }

    void theLimitEndsTheCallAndCarriesOver_data()
    {
        QTest::addColumn<QJsonValue>("secondLimit");
        // A null value stands for a reply with no maxSeconds at all; the test leaves the key out
        // for this row.
        QTest::newRow("none") << QJsonValue();
        QTest::newRow("zero") << QJsonValue(0);
        QTest::newRow("negative") << QJsonValue(-5);
        QTest::newRow("text") << QJsonValue(u"90"_s);
        // 0.5 holds no whole second, so it is refused like zero and the earlier limit stays.
        QTest::newRow("a fraction below one") << QJsonValue(0.5);
    }

    void theLimitEndsTheCallAndCarriesOver()
    {
        QFETCH(QJsonValue, secondLimit);
        VellmoraCallRig rig;
        rig.goLive({{u"maxSeconds"_s, 3}});
        QCOMPARE(rig.call->maxSeconds(), 3);
        // One millisecond short of the limit of 3 seconds the call must still be live.
        rig.clock.advance(2999ms);
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Live);
        rig.clock.advance(1ms);
        rig.clock.advance(1s); // the tick after three whole seconds
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Ended);
        // The clock has moved 2999 + 1 + 1000 = 4000 ms by now, but the call reports and records 3
        // seconds, not more than its limit.
        QCOMPARE(rig.call->seconds(), 3);
        QCOMPARE(rig.chat.recordedSeconds, QList<int>{3});

        QJsonObject extra;
        if (!secondLimit.isUndefined() && !secondLimit.isNull())
            extra.insert(u"maxSeconds"_s, secondLimit);
        // A finished call can be followed by a new one without close(). The count starts again at
        // 0, while the limit of 3 stays because none of the rows gives a usable new one.
        rig.goLive(extra);
        QCOMPARE(rig.call->maxSeconds(), 3);
        QCOMPARE(rig.call->seconds(), 0);
        rig.clock.advance(2s);
        QCOMPARE(rig.call->seconds(), 2);
        rig.call->end();
        rig.clock.advance(5s); // the clock stopped with the call
        QCOMPARE(rig.call->seconds(), 2);
    }

    void unsettledEndsAreQueuedAndRetried()
    {
        VellmoraCallRig rig;
        rig.server.on("POST", endPath, FakeHttpServer::Reply::json(500, QJsonObject{}));
        // The signal comes after each attempt, confirmed or not, so its count tells when an
        // attempt is over and the queue has been updated.
        QSignalSpy settled(rig.call.get(), &VellmoraCall::settled);
        // One at a time, so the queue's order is the order of the calls (parallel answers may come back in any order).
        for (int i = 0; i < 25; ++i) {
            rig.call->settle(u"c%1"_s.arg(i));
            QTRY_COMPARE(settled.size(), i + 1);
        }
        // Settling an id that is already queued must not add it twice. The signal still comes,
        // which makes 26.
        rig.call->settle(u"c24"_s);
        QTRY_COMPARE(settled.size(), 26);
        QStringList expected;
        // The queue holds 20 ids and drops the oldest: of c0 to c24, the first five go and c5 to
        // c24 remain in order.
        for (int i = 5; i < 25; ++i)
            expected << u"c%1"_s.arg(i);
        QCOMPARE(rig.defaults.textList(VellmoraCall::pendingEndsKey), expected);
        QVERIFY(rig.home.logText().contains(u"call end not settled, kept to retry"_s));

        // A new call sends them again, oldest first; those confirmed leave the queue.
        rig.server.clearRequests();
        rig.server.on("POST", endPath, FakeHttpServer::Reply::json(200, QJsonObject{}));
        // The queued reply is used up by the first request, so c5 gets the 503 and the other 19
        // get the 200.
        rig.server.enqueue("POST", endPath, FakeHttpServer::Reply::json(503, QJsonObject{}));
        rig.call->start();
        QTRY_COMPARE(rig.server.count(endPath), 20);
        // Index 1 is the second request, and c6 there shows that the queue is sent oldest first.
        QCOMPARE(rig.server.requestsTo(endPath).at(1).json()[u"callId"_s].toString(), u"c6"_s);
        // 26 earlier signals plus 20 from the retries make 46. After that, c5, the one refused, is
        // all that is left in the queue.
        QTRY_COMPARE(settled.size(), 46);
        QCOMPARE(rig.defaults.textList(VellmoraCall::pendingEndsKey), QStringList{u"c5"_s});
    }

    void muteIsPassedToThePage()
    {
        VellmoraCallRig rig;
        rig.call->start();
        rig.call->setMuted(true);
        QCOMPARE(rig.pages.lastScripts().last(), u"mute(true)"_s);
        // Goes through the property system instead of the setter, to show that both ways reach the
        // page.
        rig.call->setProperty("muted", false);
        QCOMPARE(rig.pages.lastScripts().last(), u"mute(false)"_s);
        rig.call->setMuted(true);
        rig.call->end();
        QVERIFY(rig.call->muted()); // the finished call keeps showing its switch
        rig.call->start();
        // Muting belongs to one call: a new start switches it off, so nobody begins a call muted
        // by the last one.
        QVERIFY(!rig.call->muted());
    }

    void startWhileActiveOnlyRaisesTheWindow()
    {
        VellmoraCallRig rig;
        rig.call->start();
        rig.call->start();
        QCOMPARE(rig.pages.made.size(), 1);
        // The second start() shows the window again but makes no second page, so the running call
        // is left alone.
        QCOMPARE(rig.panel.shows, 2);
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Connecting);
    }

    void tuckingAndClosing()
    {
        VellmoraCallRig rig;
        rig.call->start();
        rig.call->setTucked(true);
        // Setting the same value again does nothing, so the panel glides once.
        rig.call->setTucked(true);
        QCOMPARE(rig.panel.glides, QList<bool>{true});
        // Closing during a call ends it too: the phase goes straight to Idle and the page is let
        // go. With true passed, the stored home page is "account" afterwards.
        rig.call->close(true);
        QCOMPARE(rig.call->phase(), VellmoraCall::Phase::Idle);
        QVERIFY(!rig.call->tucked());
        QVERIFY(!rig.panel.visible);
        // Closing also untucks the window, which is the second glide, so the next call does not
        // open tucked away.
        QCOMPARE(rig.panel.glides, (QList<bool>{true, false}));
        QCOMPARE(rig.defaults.text(u"homePage"_s), u"account"_s);
        QVERIFY(!rig.call->page());
    }
};

VQ_TEST_GUILESS_MAIN(TestVellmoraCall)
#include "tst_vellmoracall.moc"
