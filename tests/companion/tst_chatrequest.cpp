#include "ChatFixture.h"
#include "ChatRequest.h"
#include "FakeHttpServer.h"
#include "Json.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace Chat;
using namespace std::chrono_literals;

namespace {

// The words the chat page shows for the store's error; none without one.
QString shown(const std::optional<Chat::Error> &error)
{
    return error ? chatErrorText(*error) : QString();
}

// A reply that comes long after any time-out on the fake clock.
FakeHttpServer::Reply never()
{
    return answered(u"too late"_s).delayed(60000);
}

struct RequestRig : ChatRig
{
    FakeHttpServer server;

    RequestRig()
    {
        QVERIFY(server.start());
        open(server.url());
    }

    QJsonObject lastBody() const { return server.requestsTo(chatPath).last().json().toObject(); }
    QStringList sentContents() const
    {
        QStringList contents;
        for (const QJsonValue &line : lastBody().value(u"messages"_s).toArray())
            contents.append(line[u"content"_s].toString());
        return contents;
    }
};

} // namespace

Q_DECLARE_METATYPE(std::optional<Chat::ErrorAction>)

class TestChatRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answeredExchangeIsFiled()
    {
        RequestRig rig;
        rig.authoriser.allowOrigin(rig.server.url());
        rig.authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"TOKEN"_s; });
        rig.server.on(
            "POST", chatPath,
            FakeHttpServer::Reply::json(
                200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, u"I'm here."_s}, {u"specialistLabel"_s, u"Sleep"_s}}));
        rig.context.leadLines = QJsonArray{QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"LEAD"_s}}};

        const std::optional<QString> reply = await(rig.store->send(u"  I can't sleep \n"_s, false));
        QCOMPARE(reply, u"I'm here."_s);
        const Thread thread = *rig.store->current();
        QCOMPARE(thread.messages.size(), 2);
        QCOMPARE(thread.messages.at(0).content, u"I can't sleep"_s);
        QCOMPARE(thread.messages.at(0).role, u"user"_s);
        QCOMPARE(thread.messages.at(1).role, u"assistant"_s);
        QCOMPARE(thread.messages.at(1).specialist, u"Sleep"_s);
        QCOMPARE(thread.messages.at(1).council, std::nullopt);
        QCOMPARE(thread.messages.at(1).pictureOffer, std::nullopt);
        QVERIFY(!rig.store->sending());
        QCOMPARE(rig.store->error(), std::nullopt);
        QVERIFY(rig.summariser->hasRememberTask());

        const FakeHttpServer::Request request = rig.server.requestsTo(chatPath).first();
        QCOMPARE(request.header("authorization"), QByteArray("Bearer TOKEN"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QVERIFY(!request.header("x-reply-language").isEmpty());
        const QJsonObject body = rig.lastBody();
        QCOMPARE(body[u"sessionId"_s].toString(), thread.id);
        QVERIFY(Json::isId(body[u"sessionId"_s].toString())); // upper case
        QCOMPARE(body[u"supportCard"_s], QJsonValue(true));
        QVERIFY(!body.contains(u"guide"_s));
        QCOMPARE(rig.sentContents(), (QStringList{u"LEAD"_s, u"I can't sleep"_s}));

        rig.settle();
        QCOMPARE(rig.onDisk()->threads, rig.store->threads());
    }

    void orderOfTheLines()
    {
        RequestRig rig;
        rig.server.on("POST", chatPath, answered(u"ok"_s));
        rig.context.lead = ChatContext::CouncilLead{u"COUNCIL"_s, {u"Stoic"_s, u"Healer"_s}};
        rig.store->talkItThrough({u"Today"_s, {u"3 tasks open"_s, u"mood low"_s}, u"why?"_s});

        QVERIFY(await(rig.store->send(u"draw me a lighthouse"_s, true)));
        QCOMPARE(rig.sentContents(),
                 (QStringList{u"PICTURE LEAD"_s,
                              u"I opened you from Today in the app. Here's what that screen shows me:\n"
                              "- 3 tasks open\n- mood low"_s,
                              u"COUNCIL"_s, u"draw me a lighthouse"_s}));
        QCOMPARE(rig.store->focus(), std::nullopt);
        const Message reply = rig.store->current()->messages.last();
        QCOMPARE(reply.council, (QStringList{u"Stoic"_s, u"Healer"_s}));
        QCOMPARE(reply.pictureOffer, u"scene: draw me a lighthouse"_s);

        // A focus is sent once; without a council lead there is no council line and no names.
        rig.context.lead.reset();
        QVERIFY(await(rig.store->send(u"thanks"_s, true)));
        QCOMPARE(rig.sentContents(), (QStringList{u"draw me a lighthouse"_s, u"ok"_s, u"thanks"_s})); // history only
        QCOMPARE(rig.store->current()->messages.last().council, std::nullopt);
    }

    void historyIsTheLastForty()
    {
        RequestRig rig;
        rig.server.on("POST", chatPath, answered(u"ok"_s));
        Thread thread{Json::newId(), {}, rig.clock.now(), false, {}, {}};
        for (int i = 0; i < 99; ++i)
            thread.messages.append(Message{Json::newId(),
                                           i % 2 ? u"assistant"_s : u"user"_s,
                                           QString::number(i),
                                           rig.clock.now(),
                                           {},
                                           {},
                                           {},
                                           {},
                                           {}});
        rig.write(Vault{{thread}, {}, {}});
        rig.open(rig.server.url());
        QVERIFY(await(rig.store->send(u"latest"_s, false)));
        const QStringList sent = rig.sentContents();
        QCOMPARE(sent.size(), 40);
        QCOMPARE(sent.first(), u"60"_s);
        QCOMPARE(sent.last(), u"latest"_s);
    }

    // Every way an exchange can fail, as the user sees it.
    void failures_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("error");
        QTest::addColumn<std::optional<ErrorAction>>("action");
        using R = FakeHttpServer::Reply;
        const QString generic = u"Your Vellmora couldn't answer just now. Try again."_s;
        const auto retry = std::optional<ErrorAction>(ErrorAction::Retry);

        QTest::newRow("401 without a code") << R::json(401, QJsonObject{}) << generic << retry;
        QTest::newRow("sign-in needed, server text ignored")
            << R::json(401, QJsonObject{{u"code"_s, u"auth_required"_s}, {u"error"_s, u"nope"_s}})
            << u"Sign in under Account to talk with your Vellmora."_s
            << std::optional<ErrorAction>(ErrorAction::SignIn);
        QTest::newRow("no credits") << R::json(402, QJsonObject{{u"code"_s, u"monthly_cap"_s}})
                                    << u"That's this month's conversations."_s
                                    << std::optional<ErrorAction>(ErrorAction::Plans);
        QTest::newRow("no credits with a text")
            << R::json(402, QJsonObject{{u"code"_s, u"monthly_cap"_s}, {u"error"_s, u"All used up."_s}})
            << u"All used up."_s << std::optional<ErrorAction>(ErrorAction::Plans);
        QTest::newRow("402 without the code") << R::json(402, QJsonObject{}) << generic << retry;
        QTest::newRow("a code that is no text")
            << R::json(500, QJsonObject{{u"code"_s, 7}, {u"error"_s, u"Broken."_s}}) << u"Broken."_s << retry;
        QTest::newRow("server error") << R::json(503, QJsonObject{}) << generic << retry;
        QTest::newRow("server error with a text")
            << R::json(500, QJsonObject{{u"error"_s, u"Down for a moment."_s}}) << u"Down for a moment."_s << retry;
        QTest::newRow("too many") << R::json(429, QJsonObject{})
                                  << u"Too many messages. Take a breath and try again shortly."_s << retry;
        QTest::newRow("too many with a text")
            << R::json(429, QJsonObject{{u"error"_s, u"Slow down."_s}}) << u"Slow down."_s << retry;
        QTest::newRow("undecodable reply") << R::text(200, "<html>") << generic << retry;
        QTest::newRow("a JSON array") << R::json(200, QJsonArray{1}) << generic << retry;
        QTest::newRow("ok false with a reply")
            << R::json(200, QJsonObject{{u"ok"_s, false}, {u"reply"_s, u"x"_s}}) << generic << retry;
        QTest::newRow("ok true without a reply") << R::json(200, QJsonObject{{u"ok"_s, true}}) << generic << retry;
        QTest::newRow("connection lost") << R::dropped()
                                         << u"No connection to your Vellmora. Check your network and try again."_s
                                         << retry;
    }

    void failures()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, error);
        QFETCH(std::optional<ErrorAction>, action);
        RequestRig rig;
        rig.server.on("POST", chatPath, reply);
        rig.store->newThread();

        QCOMPARE(await(rig.store->send(u" hello "_s, true)), std::nullopt);
        QCOMPARE(shown(rig.store->error()), error);
        QCOMPARE(rig.store->errorAction(), action);
        QCOMPARE(rig.store->restoreDraft(), u"hello"_s);
        QVERIFY(rig.store->current()->messages.isEmpty()); // the user message is taken out again
        QVERIFY(!rig.store->sending());
        QVERIFY(!rig.summariser->hasRememberTask());
        // No resend but after a time-out (the network layer itself may reconnect once after a drop).
        if (!reply.drop)
            QCOMPARE(rig.server.count(chatPath), 1);
        rig.settle();
        QVERIFY(rig.onDisk()->threads.first().messages.isEmpty());

        // The retry sends the same text with the same council choice and clears the draft.
        rig.server.on("POST", chatPath, answered(u"there"_s));
        rig.context.lead = ChatContext::CouncilLead{u"COUNCIL"_s, {u"Stoic"_s}};
        QCOMPARE(await(rig.store->retry()), u"there"_s);
        QCOMPARE(rig.context.councilAsked.last(), u"hello"_s);
        QCOMPARE(rig.store->restoreDraft(), std::nullopt);
        QCOMPARE(rig.store->error(), std::nullopt);
        QCOMPARE(rig.store->errorAction(), std::nullopt);
    }

    void timeOutThenResend_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("second");
        QTest::addColumn<std::optional<QString>>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("second attempt answers")
            << answered(u"made it"_s) << std::optional<QString>(u"made it"_s) << QString();
        QTest::newRow("second attempt times out")
            << never() << std::optional<QString>() << u"That took too long. Try again."_s;
        QTest::newRow("then the connection is lost")
            << FakeHttpServer::Reply::dropped() << std::optional<QString>() << u"That took too long. Try again."_s;
    }

    void timeOutThenResend()
    {
        QFETCH(FakeHttpServer::Reply, second);
        QFETCH(std::optional<QString>, reply);
        QFETCH(QString, error);
        RequestRig rig;
        rig.server.enqueue("POST", chatPath, never());
        rig.server.on("POST", chatPath, second);

        QCoro::Task<std::optional<QString>> task = rig.store->send(u"are you there"_s, false);
        QTRY_COMPARE(rig.server.count(chatPath), 1);
        QVERIFY(!task.isReady());
        rig.clock.advance(22s);
        // At least: after a drop the network layer may reconnect once on its own.
        QTRY_VERIFY(rig.server.count(chatPath) >= 2);
        if (!error.isEmpty() && second.delayMs > 0) {
            QVERIFY(!task.isReady());
            rig.clock.advance(22s);
        }
        QTRY_VERIFY(task.isReady());
        QCOMPARE(await(std::move(task)), reply);
        QCOMPARE(shown(rig.store->error()), error);
        QVERIFY(rig.server.roundTrip(rig.network));
        if (!second.drop)
            QCOMPARE(rig.server.count(chatPath), 2); // never a third
        QCOMPARE(rig.server.requestsTo(chatPath).at(0).body, rig.server.requestsTo(chatPath).at(1).body);
    }

    void consentRefusedSendsNothing()
    {
        RequestRig rig;
        rig.defaults.setBoolean(AIConsent::consentKey, false);
        rig.defaults.setBoolean(AIConsent::askedKey, true);
        rig.store->newThread();
        const QList<Thread> before = rig.store->threads();

        QCOMPARE(await(rig.store->send(u"hello"_s, false)), std::nullopt);
        QCOMPARE(rig.store->error(), (Error{Error::Kind::ConsentRefused, std::nullopt}));
        QCOMPARE(shown(rig.store->error()), AIConsent::refusalText());
        QCOMPARE(rig.store->errorAction(), std::nullopt);
        QCOMPARE(rig.store->threads(), before);
        // Nothing went out, so nothing can be retried, but the words come back to the composer.
        QCOMPARE(rig.store->restoreDraft(), std::optional<QString>(u"hello"_s));
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.count(chatPath), 0);
    }

    void emptyOrConcurrentSendChangesNothing()
    {
        RequestRig rig;
        rig.server.on("POST", chatPath, never());
        QCOMPARE(await(rig.store->send(u" \n\t "_s, false)), std::nullopt);
        QVERIFY(rig.store->threads().isEmpty()); // not even a thread

        QCoro::Task<std::optional<QString>> first = rig.store->send(u"one"_s, false);
        QTRY_COMPARE(rig.server.count(chatPath), 1);
        QVERIFY(rig.store->sending());
        QCOMPARE(await(rig.store->send(u"two"_s, false)), std::nullopt);
        QCOMPARE(rig.store->current()->messages.size(), 1);
        rig.clock.advance(22s);
        QTRY_COMPARE(rig.server.count(chatPath), 2);
        rig.clock.advance(22s);
        QTRY_VERIFY(first.isReady());
    }

    void supportMarksTheThread_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<std::optional<QString>>("support");
        using R = FakeHttpServer::Reply;
        QTest::newRow("on an answer") << R::json(200, QJsonObject{{u"ok"_s, true},
                                                                  {u"reply"_s, u"x"_s},
                                                                  {u"support"_s, u"crisis"_s}})
                                      << std::optional<QString>(u"crisis"_s);
        QTest::newRow("on a failure") << R::json(500, QJsonObject{{u"support"_s, u"urge"_s}})
                                      << std::optional<QString>(u"urge"_s);
        QTest::newRow("not a kind") << R::json(200, QJsonObject{{u"ok"_s, true},
                                                                {u"reply"_s, u"x"_s},
                                                                {u"support"_s, u"Crisis"_s}})
                                    << std::optional<QString>();
    }

    void supportMarksTheThread()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(std::optional<QString>, support);
        RequestRig rig;
        rig.server.on("POST", chatPath, reply);
        rig.store->newThread();
        await(rig.store->send(u"hi"_s, false));
        QCOMPARE(rig.store->current()->support, support);
    }

    void guideGoesWithTheThreadsSupport()
    {
        RequestRig rig;
        rig.server.on("POST", chatPath,
                      FakeHttpServer::Reply::json(
                          200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, u"x"_s}, {u"support"_s, u"urge"_s}}));
        await(rig.store->send(u"hi"_s, false));
        await(rig.store->send(u"again"_s, false));
        QCOMPARE(rig.lastBody()[u"guide"_s].toObject(), (QJsonObject{{u"slug"_s, u"urges"_s}, {u"version"_s, 3}}));
    }

    // The user may delete the thread while the request runs: the reply is still returned and stored nowhere.
    void threadDeletedWhileSending()
    {
        RequestRig rig;
        rig.server.on("POST", chatPath, answered(u"late"_s).delayed(50));
        QCoro::Task<std::optional<QString>> task = rig.store->send(u"hi"_s, false);
        QTRY_COMPARE(rig.server.count(chatPath), 1);
        rig.store->deleteThread(*rig.store->currentID());
        QTRY_VERIFY(task.isReady());
        QCOMPARE(await(std::move(task)), u"late"_s);
        QVERIFY(rig.store->threads().isEmpty());
        QVERIFY(rig.summariser->hasRememberTask());
    }

    void pictureQuestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asks");
        QTest::newRow("draw me") << u"Could you draw me a lighthouse?"_s << true;
        QTest::newRow("what would it look like") << u"What would my morning look like"_s << true;
        QTest::newRow("show me a picture") << u"show me a picture of calm"_s << true;
        QTest::newRow("picture of") << u"an IMAGE OF the sea"_s << true;
        QTest::newRow("can I see it") << u"can i see it"_s << true;
        QTest::newRow("show me what it looks") << u"show me what freedom looks like"_s << true;
        QTest::newRow("a remark") << u"I drew a line today"_s << false;
        QTest::newRow("too long") << u"draw me "_s + QString(1993, u'x') << false;
        QTest::newRow("2000 characters") << u"draw me "_s + QString(1992, u'x') << true;
    }

    void pictureQuestions()
    {
        QFETCH(QString, text);
        QFETCH(bool, asks);
        QCOMPARE(ChatRequest::asksForPicture(text), asks);
    }
};

VQ_TEST_GUILESS_MAIN(TestChatRequest)
#include "tst_chatrequest.moc"
