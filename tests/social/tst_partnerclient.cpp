/*
 * Tests PartnerClient against a fake HTTP server: how it sends requests, sorts replies into
 * applied, refused and signed out, and turns reply JSON into a Partnership. read() is checked by
 * itself with a fixed day, while the other tests run whole calls through the rig and then compare
 * the client's state with the requests the server got. Several calls lead to further ones, as a
 * refresh or a join of a linked user shares the days and an invite or a leave refreshes, so
 * replies for those must be set beforehand.
 */
#include "SocialRig.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;
using Reply = FakeHttpServer::Reply;

// The expected column of read_data() holds this type, which addColumn and QFETCH handle by its
// meta type.
Q_DECLARE_METATYPE(PartnerClient::Partnership)

namespace {

// A small reply that both marks the user as linked, through me, and names the partner.
QJsonObject linkedTo(const QString &name)
{
    return QJsonObject{{u"me"_s, QJsonObject{{u"cheers"_s, true}}},
                       {u"partner"_s, QJsonObject{{u"name"_s, name}, {u"streak"_s, 4}}}};
}

} // namespace

class TestPartnerClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One table for the request routine, through a PUT whose reply is applied, after a reply that linked Sam.
    void requestRoutine_data()
    {
        // The partner column tells whether the reply was applied: Sam means the earlier state was
        // kept, while Kim or an empty name means the new reply replaced it.
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("signedOut");
        QTest::addColumn<QString>("error");   // empty: none
        QTest::addColumn<QString>("partner"); // empty: none

        // The server would answer with Kim, so Sam staying shows that the reply was never fetched.
        QTest::newRow("no token") << false << Reply::json(200, linkedTo(u"Kim"_s)) << false << true << QString()
                                  << u"Sam"_s;
        // A 401 sets the signed out flag and gives no error text, and the partner already known is
        // kept.
        QTest::newRow("401") << true << Reply::json(401, QJsonObject{}) << true << true << QString() << u"Sam"_s;
        QTest::newRow("transport error") << true << Reply::dropped() << true << false
                                         << u"Can't reach the Torvanel server."_s << u"Sam"_s;
        // This code is the one refusal here that leaves no error, although ok is false and the
        // status is 404.
        QTest::newRow("no_partner is silent")
            << true << Reply::json(404, QJsonObject{{u"ok"_s, false}, {u"code"_s, u"no_partner"_s}}) << true << false
            << QString() << u"Sam"_s;
        // The status is 200, so it is ok in the body that makes this a refusal. The %2 must come
        // through untouched.
        QTest::newRow("refused with a message")
            << true
            << Reply::json(200, QJsonObject{{u"ok"_s, false}, {u"code"_s, u"x"_s}, {u"message"_s, u"Not now %2"_s}})
            << true << false << u"Not now %2"_s << u"Sam"_s;
        QTest::newRow("refused without a message") << true << Reply::json(400, QJsonObject{{u"ok"_s, false}}) << true
                                                   << false << u"Something went wrong."_s << u"Sam"_s;
        // The body is no JSON and has no ok to go by, so the status decides. Were it read as an
        // empty reply, Sam would be lost.
        QTest::newRow("a proxy's error page keeps the partner")
            << true << Reply::text(502, "<html>Bad gateway</html>", "text/html") << true << false
            << u"Something went wrong."_s << u"Sam"_s;
        // With neither ok nor message, the text comes from the error field.
        QTest::newRow("an error object without ok keeps the partner")
            << true << Reply::json(500, QJsonObject{{u"error"_s, u"Down for upkeep"_s}}) << true << false
            << u"Down for upkeep"_s << u"Sam"_s;
        // Here ok outweighs the 409. The reply is applied, and since it names no partner, Sam is
        // gone.
        QTest::newRow("another status with ok is a reply")
            << true << Reply::json(409, QJsonObject{{u"ok"_s, true}}) << true << false << QString() << QString();
        // An array is taken as an object without fields, which clears the partner just as {}
        // would.
        QTest::newRow("a 2xx body that is no object is an empty reply")
            << true << Reply::text(200, "[]") << true << false << QString() << QString();
        QTest::newRow("a good reply") << true << Reply::json(200, linkedTo(u"Kim"_s)) << true << false << QString()
                                      << u"Kim"_s;
    }
    void requestRoutine()
    {
        QFETCH(bool, signedIn);
        QFETCH(Reply, reply);
        QFETCH(bool, sent);
        QFETCH(bool, signedOut);
        QFETCH(QString, error);
        QFETCH(QString, partner);

        SocialRig rig;
        rig.server.enqueue("PUT", partnerPath, Reply::json(200, linkedTo(u"Sam"_s)));
        rig.wait(rig.partner->setCheers(true));
        // Makes sure Sam is really there, since the rows that expect him to be kept would
        // otherwise prove nothing.
        QCOMPARE(rig.partner->partner()->name, u"Sam"_s);
        // Forgets the first PUT, so the checks below see only the request under test.
        rig.server.clearRequests();

        rig.signIn(signedIn);
        // Set as a standing reply and not queued, because a dropped request may be sent again and
        // must meet the same answer.
        rig.server.on("PUT", partnerPath, reply);
        rig.wait(rig.partner->setCheers(false));
        // The network may send a dropped request once more.
        QCOMPARE(rig.server.count(partnerPath) > 0, sent);
        QCOMPARE(rig.partner->signedOut(), signedOut);
        QCOMPARE(rig.partner->error() ? socialErrorText(*rig.partner->error()) : QString(), error);
        QCOMPARE(rig.partner->partner() ? rig.partner->partner()->name : QString(), partner);
        if (sent) {
            const FakeHttpServer::Request request = rig.server.requestsTo(partnerPath).first();
            QCOMPARE(request.header("Authorization"), "Bearer tok-7");
            QCOMPARE(request.header("Content-Type"), "application/json");
            // Both settings are sent even though only cheers was given.
            QCOMPARE(request.json().toObject(),
                     (QJsonObject{{u"settings"_s, QJsonObject{{u"cheers"_s, false}, {u"sharePlanName"_s, false}}}}));
        }
    }

    void read_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<PartnerClient::Partnership>("expected");

        // An empty me object sets linked, and its missing cheers field reads as off.
        PartnerClient::Partnership linkedAlone;
        linkedAlone.linked = true;
        linkedAlone.myCheers = false;
        QTest::newRow("me alone means linked") << QJsonObject{{u"me"_s, QJsonObject{}}} << linkedAlone;

        // Shows the fallbacks: a missing name becomes "Your partner" and a streak of 2.5 becomes
        // 0. The time 11:00 at +01:00 is 10:00 UTC, the second count used here. linked stays unset
        // because the reply has no me.
        PartnerClient::Partnership named;
        named.partner = PartnerClient::Partner{u"Your partner"_s,
                                               {{u"2025-06-29"_s, true}, {u"not a date"_s, false}},
                                               0,
                                               QDateTime::fromSecsSinceEpoch(1751191200, Qt::UTC),
                                               true};
        // Two of the five entries survive. A day needs both a date and a kept value, so the
        // second, the third and the stray string are dropped. The date text itself is not checked,
        // so "not a date" stays.
        const QJsonArray days{QJsonObject{{u"date"_s, u"2025-06-29"_s}, {u"kept"_s, true}},
                              QJsonObject{{u"date"_s, u"2025-06-30"_s}}, QJsonObject{{u"kept"_s, true}},
                              QJsonObject{{u"date"_s, u"not a date"_s}, {u"kept"_s, false}}, u"stray"_s};
        QTest::newRow("partner without name, days without kept dropped")
            << QJsonObject{{u"partner"_s, QJsonObject{{u"days"_s, days},
                                                      {u"streak"_s, 2.5},
                                                      {u"sharedAt"_s, u"2025-06-29T11:00:00+01:00"_s},
                                                      {u"cheersOn"_s, true}}}}
            << named;

        // Only the time is lost when sharedAt has fractions of a second. The partner is still
        // read, with cheersOn off because it is missing.
        PartnerClient::Partnership fractions;
        fractions.partner = PartnerClient::Partner{u"Sam"_s, {}, 3, std::nullopt, false};
        QTest::newRow("sharedAt with fractions fails")
            << QJsonObject{{u"partner"_s, QJsonObject{{u"name"_s, u"Sam"_s},
                                                      {u"streak"_s, 3},
                                                      {u"sharedAt"_s, u"2025-06-29T10:00:00.250Z"_s}}}}
            << fractions;

        // The cheer whose id is the number 2 is skipped and the others keep their order.
        // cheeredToday is set because read() below is given 30 June as today, which is in the
        // list.
        PartnerClient::Partnership cheers;
        cheers.openInvite = QDateTime::fromSecsSinceEpoch(1751536800, Qt::UTC);
        cheers.cheersIn = {u"c1"_s, u"c3"_s};
        cheers.cheeredToday = true;
        QTest::newRow("invite, cheers waiting, cheered today")
            << QJsonObject{{u"invite"_s, QJsonObject{{u"expiresAt"_s, u"2025-07-03T10:00:00Z"_s}}},
                           {u"cheers"_s, QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}}, QJsonObject{{u"id"_s, 2}},
                                                    QJsonObject{{u"id"_s, u"c3"_s}}}},
                           {u"cheeredOn"_s, QJsonArray{u"2025-06-29"_s, u"2025-06-30"_s}}}
            << cheers;

        // Each field is present but unusable: a time that does not parse, a cheer on another day,
        // and a partner that is a string. The result equals a default Partnership.
        PartnerClient::Partnership notToday;
        QTest::newRow("cheered only on other days, invite in another form")
            << QJsonObject{{u"invite"_s, QJsonObject{{u"expiresAt"_s, u"soon"_s}}},
                           {u"cheeredOn"_s, QJsonArray{u"2025-06-29"_s}},
                           {u"partner"_s, u"Sam"_s}}
            << notToday;
    }
    void read()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(PartnerClient::Partnership, expected);
        QCOMPARE(PartnerClient::read(reply, u"2025-06-30"_s), expected);
    }

    void myCheersSurvivesAReplyWithoutMe()
    {
        SocialRig rig;
        rig.server.enqueue("PUT", partnerPath, Reply::json(200, linkedTo(u"Sam"_s)));
        rig.wait(rig.partner->setCheers(true));
        QVERIFY(rig.partner->myCheers());
        // The empty reply takes away the link and the partner, but without a me object it says
        // nothing about cheers, so the last known value stays.
        rig.server.enqueue("PUT", partnerPath, Reply::json(200, QJsonObject{}));
        rig.wait(rig.partner->setCheers(true));
        QVERIFY(rig.partner->myCheers());
        QVERIFY(!rig.partner->linked());
        QVERIFY(!rig.partner->partner());
    }

    void shareMyDaysSendsSevenDaysOldestFirst()
    {
        SocialRig rig;
        const QDateTime now = rig.day.clock.now();
        QMap<QString, TodayDay> days;
        TodayDay kept;
        // One practice makes a day kept. Yesterday and six days ago get it, while the day three
        // days ago is stored empty and must count as not kept.
        kept.practices = QStringList{u"step"_s};
        days.insert(TodayStore::dayKey(now.addDays(-1)), kept);
        days.insert(TodayStore::dayKey(now.addDays(-6)), kept);
        days.insert(TodayStore::dayKey(now.addDays(-3)), TodayDay{});
        rig.day.storeDays(days);
        rig.day.open();
        // Both objects are built again on the store as it is after open(), so they work with the
        // days stored above. KeptDays comes first because the client is given it.
        rig.kept = std::make_unique<KeptDays>(rig.day.defaults, rig.day.clock, *rig.day.store);
        rig.partner = std::make_unique<PartnerClient>(PartnerClient::Parts{rig.link(), *rig.day.store, *rig.kept});

        rig.server.on("PUT", partnerPath, Reply::json(200, QJsonObject{}));
        rig.wait(rig.partner->shareMyDays());
        const QJsonObject snapshot = rig.server.requestsTo(partnerPath).first().json()[u"snapshot"_s].toObject();
        QJsonArray expected;
        // Days that were never stored are sent too, with kept false, so the server gets seven
        // entries, oldest first.
        for (int n = 6; n >= 0; --n)
            expected.append(
                QJsonObject{{u"date"_s, TodayStore::dayKey(now.addDays(-n))}, {u"kept"_s, n == 6 || n == 1}});
        QCOMPARE(snapshot[u"days"_s].toArray(), expected);
        // Yesterday is kept and the day before is not, which gives 1. Today, not kept so far, does
        // not break the streak.
        QCOMPARE(snapshot[u"streak"_s].toInt(), 1);
        // Without a plan the key is still sent, with null as its value, rather than left out.
        QVERIFY(snapshot.contains(u"planDay"_s) && snapshot[u"planDay"_s].isNull());
        QCOMPARE(snapshot.size(), 3);
    }

    void refreshWhileSignedOutSendsNothing()
    {
        SocialRig rig;
        rig.signIn(false);
        QList<bool> loading;
        // Connected before the call, so the moment when loading is true is caught even though
        // nothing goes over the network.
        connect(rig.partner.get(), &PartnerClient::changed, this, [&] { loading.append(rig.partner->loading()); });
        rig.wait(rig.partner->refresh());
        QVERIFY(loading.contains(true));
        QVERIFY(!rig.partner->loading());
        QVERIFY(rig.partner->signedOut());
        QVERIFY(rig.server.requests().isEmpty());
    }

    void refreshOfALinkedUserSharesTheDays()
    {
        SocialRig rig;
        // me alone marks the user as linked, which is what makes the refresh go on to share the
        // days.
        rig.server.on("GET", partnerPath, Reply::json(200, QJsonObject{{u"me"_s, QJsonObject{}}}));
        rig.server.on("PUT", partnerPath, Reply::json(200, linkedTo(u"Sam"_s)));
        rig.wait(rig.partner->refresh());
        QCOMPARE(rig.server.requests().size(), 2);
        QCOMPARE(rig.server.requests().last().method, "PUT");
        // The GET named no partner, so Sam can only come from the reply to the PUT that followed.
        QCOMPARE(rig.partner->partner()->name, u"Sam"_s);
    }

    void markCheersSeenWithoutCheersSendsNothing()
    {
        SocialRig rig;
        rig.wait(rig.partner->markCheersSeen());
        // A full exchange with the server gives a request sent by mistake time to arrive before
        // the list is found empty.
        QVERIFY(rig.server.roundTrip(rig.network));
        QVERIFY(rig.server.requests().isEmpty());

        QJsonObject waiting = linkedTo(u"Sam"_s);
        waiting.insert(u"cheers"_s, QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}}, QJsonObject{{u"id"_s, u"c2"_s}}});
        rig.server.enqueue("PUT", partnerPath, Reply::json(200, waiting));
        rig.wait(rig.partner->setCheers(true));
        rig.server.on("PATCH", u"/api/partner/cheer"_s, Reply::json(200, QJsonObject{}));
        rig.wait(rig.partner->markCheersSeen());
        QCOMPARE(rig.server.requestsTo(u"/api/partner/cheer"_s).first().json().toObject(),
                 (QJsonObject{{u"ids"_s, QJsonArray{u"c1"_s, u"c2"_s}}}));
        // Marking cheers as seen does not take them out of the client's list, even when the server
        // accepts it.
        QCOMPARE(rig.partner->cheersIn(), (QStringList{u"c1"_s, u"c2"_s}));
    }

    void refusedCheerKeepsTheMessageAndDoesNotRefresh()
    {
        SocialRig rig;
        rig.server.on("POST", u"/api/partner/cheer"_s,
                      Reply::json(429, QJsonObject{{u"ok"_s, false}, {u"message"_s, u"Once a day."_s}}));
        rig.wait(rig.partner->cheer());
        QCOMPARE(rig.server.requestsTo(u"/api/partner/cheer"_s).first().json().toObject(),
                 (QJsonObject{{u"today"_s, rig.todayKey()}}));
        QCOMPARE(socialErrorText(*rig.partner->error()), u"Once a day."_s);
        // Neither a refresh nor a sharing of days follows, so the server's message stays as the
        // error.
        QCOMPARE(rig.server.count(partnerPath), 0);
    }

    void lookUpAndJoin()
    {
        SocialRig rig;
        const QString path = u"/api/partner/join"_s;
        rig.server.enqueue("POST", path, Reply::json(200, QJsonObject{{u"inviterName"_s, u"Sam"_s}}));
        QCOMPARE(rig.wait(rig.partner->lookUp(u"AB12"_s)), std::optional(u"Sam"_s));
        rig.server.enqueue("POST", path,
                           Reply::json(404, QJsonObject{{u"ok"_s, false}, {u"message"_s, u"That code is used."_s}}));
        // A refused look-up gives no name, and the reason is read from error().
        QCOMPARE(rig.wait(rig.partner->lookUp(u"ZZ"_s)), std::nullopt);
        QCOMPARE(socialErrorText(*rig.partner->error()), u"That code is used."_s);

        rig.server.enqueue("POST", path, Reply::json(200, linkedTo(u"Sam"_s)));
        // join() shares the days once it is linked, so the PUT needs a reply as well.
        rig.server.on("PUT", partnerPath, Reply::json(200, linkedTo(u"Sam"_s)));
        rig.wait(rig.partner->join(u"AB12 "_s, u"Alex"_s));
        // Looking up and joining use the same path, and accept tells the server that this one is a
        // join. The code keeps its trailing blank.
        QCOMPARE(rig.server.requestsTo(path).last().json().toObject(),
                 (QJsonObject{{u"code"_s, u"AB12 "_s}, {u"accept"_s, true}, {u"name"_s, u"Alex"_s}}));
        QVERIFY(rig.partner->linked());
        QCOMPARE(rig.server.count(partnerPath), 1); // the days shared after joining
    }

    void inviteAndLeave()
    {
        SocialRig rig;
        rig.server.on("POST", u"/api/partner/invite"_s,
                      Reply::json(200, QJsonObject{{u"code"_s, u"K3Y"_s}, {u"link"_s, u"https://t.example/j/K3Y"_s}}));
        // The code and the link come from the answer to the POST, but the open invite comes from
        // the refresh after it, which this GET serves.
        rig.server.on(
            "GET", partnerPath,
            Reply::json(200, QJsonObject{{u"invite"_s, QJsonObject{{u"expiresAt"_s, u"2025-07-07T12:00:00Z"_s}}}}));
        rig.wait(rig.partner->invite(u"Alex"_s));
        QCOMPARE(rig.server.requestsTo(u"/api/partner/invite"_s).first().json().toObject(),
                 (QJsonObject{{u"name"_s, u"Alex"_s}}));
        QCOMPARE(rig.partner->code(), std::optional(u"K3Y"_s));
        QCOMPARE(rig.partner->link(), std::optional(u"https://t.example/j/K3Y"_s));
        QVERIFY(rig.partner->openInvite());

        // Leaving that fails still forgets the code and refreshes, which clears the error again.
        rig.server.on("DELETE", partnerPath, Reply::dropped());
        rig.wait(rig.partner->leave());
        QVERIFY(!rig.partner->code());
        QVERIFY(!rig.partner->link());
        const QList<FakeHttpServer::Request> requests = rig.server.requestsTo(partnerPath);
        // One GET follows the invite and one the failed leave. Only GETs are counted, since the
        // dropped DELETE may have been sent more than once.
        QCOMPARE(std::count_if(requests.begin(), requests.end(), [](const auto &r) { return r.method == "GET"; }), 2);
        // The refresh has to come after the DELETE, or it would still describe the partnership as
        // it was before leaving.
        QCOMPARE(requests.last().method, "GET");
        QVERIFY(!rig.partner->error());
    }
};

VQ_TEST_GUILESS_MAIN(TestPartnerClient)
#include "tst_partnerclient.moc"
