/*
 * Checks TeamClient against a scripted HTTP server and against plain JSON. The tests that go
 * through the server build a SocialRig, script replies for the team, score or join path, run one
 * client call at a time through rig.wait, and then compare the recorded requests with the state
 * the client kept. A reply set with on() answers every matching request, while one set with
 * enqueue() is used once, so replies have to be scripted before the call that needs them. The read
 * rows need no server: they hand JSON straight to TeamClient::read.
 */
#include "SocialRig.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;
using Reply = FakeHttpServer::Reply;

// Lets the type travel in a QVariant, which the "expected" column of read_data and the QFETCH in
// read depend on.
Q_DECLARE_METATYPE(TeamClient::Reply)

namespace {

const QString teamsPath = u"/api/teams"_s;
const QString scorePath = u"/api/teams/score"_s;

// Without an argument the recordedToday key is absent altogether, not 0 or null, so a test can
// tell "no score on the server" from a recorded one.
QJsonObject withTeam(std::optional<int> recordedToday = std::nullopt)
{
    QJsonObject reply{{u"team"_s, QJsonObject{{u"name"_s, u"Early birds"_s}, {u"isOwner"_s, true}}},
                      {u"code"_s, u"TEAM42"_s}};
    if (recordedToday)
        reply.insert(u"recordedToday"_s, *recordedToday);
    return reply;
}

} // namespace

// Qt Test runs the private slots as tests, and read_data supplies the rows for read. The server
// tests make their own rig, so recorded requests and scripted replies do not carry over from one
// test to the next.
class TestTeamClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The GET reply holds a team but no recordedToday, so refresh itself has to go on and post the
    // score. The POST reply then echoes that score, which is what recordedToday() must return.
    void refreshCarriesTodayAndPostsTheScoreOnce()
    {
        SocialRig rig;
        checkIn(*rig.day.store, 5);
        // Taken from the store and not written as a constant, so the checks below hold whatever
        // number a check-in of 5 gives. It must be read before the check-in is changed to 1.
        const int score = *rig.day.store->zovozScore(rig.day.store->today(), rig.day.clock.now());
        rig.server.on("GET", teamsPath, Reply::json(200, withTeam()));
        // This standing reply also answers the second post, still with the first score. That is
        // why the end of the test looks at what was sent and not at recordedToday().
        rig.server.on("POST", scorePath, Reply::json(200, withTeam(score)));
        rig.wait(rig.team->refresh());

        const FakeHttpServer::Request get = rig.server.requestsTo(teamsPath).first();
        QCOMPARE(get.query.queryItemValue(u"today"_s), rig.todayKey());
        QVERIFY(get.body.isEmpty());
        const QList<FakeHttpServer::Request> posts = rig.server.requestsTo(scorePath);
        QCOMPARE(posts.size(), 1);
        // The whole object is compared, so an extra key fails the test just as a missing one does.
        QCOMPARE(posts.first().json().toObject(),
                 (QJsonObject{{u"day"_s, rig.todayKey()}, {u"score"_s, score}, {u"today"_s, rig.todayKey()}}));
        QCOMPARE(rig.team->recordedToday(), std::optional<qint64>(score));

        // The server holds that score: asking again sends nothing; a changed check-in goes out once more.
        rig.wait(rig.team->sendToday());
        // The count covers the rig's whole life: still 1 means that only the post made by refresh
        // has arrived.
        QCOMPARE(rig.server.count(scorePath), 1);
        checkIn(*rig.day.store, 1);
        rig.wait(rig.team->sendToday());
        QCOMPARE(rig.server.count(scorePath), 2);
        QVERIFY(rig.server.requestsTo(scorePath).last().json()[u"score"_s].toInt() < score);
    }

    // Each rig lacks one of the two conditions: the first has a check-in but gets a reply without
    // a team, the second gets a team but has no check-in. Neither may post a score.
    void sendTodayNeedsATeamAndACheckin()
    {
        SocialRig rig;
        rig.server.on("GET", teamsPath, Reply::json(200, QJsonObject{{u"board"_s, QJsonArray{}}}));
        checkIn(*rig.day.store, 4);
        rig.wait(rig.team->refresh()); // no team
        QVERIFY(!rig.team->team());

        SocialRig noCheckin;
        noCheckin.server.on("GET", teamsPath, Reply::json(200, withTeam()));
        noCheckin.wait(noCheckin.team->refresh());
        QVERIFY(noCheckin.team->team());
        // A score request already on its way would be recorded before this returns, so the zero
        // below does not merely mean that the test looked too early.
        QVERIFY(noCheckin.server.roundTrip(noCheckin.network));
        // Counts cannot be negative, so a sum of 0 proves that both servers received no score.
        QCOMPARE(rig.server.count(scorePath) + noCheckin.server.count(scorePath), 0);
    }

    // Each row pairs a server reply with the exact Reply it must be read as. Together they pin
    // down the fallback for absent keys and for values of the wrong type.
    void read_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<TeamClient::Reply>("expected");

        TeamClient::Reply bare;
        // The initializer runs through name, two flags, code expiry, zovoz, streak and members.
        // With only a member's name in the JSON, the team gets the name "Your team" and the rest
        // falls back to false, nothing or 0.
        bare.team = TeamClient::Team{u"Your team"_s, false, false, std::nullopt, 0, 0, {{u"Kim"_s, false, false, 0}}};
        QTest::newRow("a member with only a name")
            << QJsonObject{{u"team"_s, QJsonObject{{u"members"_s, QJsonArray{QJsonObject{{u"name"_s, u"Kim"_s}}}}}}}
            << bare;

        TeamClient::Reply full;
        // 1751536800250 ms is 2025-07-03T10:00:00.250Z, so the quarter second must survive
        // reading. The %2 in the name must come through unchanged. The second member's name is the
        // number 7 in the JSON: it is read as an empty string, and the member stays in the list.
        full.team = TeamClient::Team{u"Owls %2"_s,
                                     true,
                                     true,
                                     QDateTime::fromMSecsSinceEpoch(1751536800250LL, Qt::UTC),
                                     72.46,
                                     3,
                                     {{u"Me"_s, true, true, 80.04}, {QString(), false, false, 0}}};
        // Each entry is rank, members, zovoz and whether it is the user's own team. The first JSON
        // entry has no "you" key, which must read as false.
        full.board = {{1, 4, 88.5, false}, {2, 3, 72.46, true}};
        full.place = TeamClient::Place{2, 17};
        full.recordedToday = 64;
        full.code = u"OWL7"_s;
        QTest::newRow("everything")
            << QJsonObject{{u"team"_s, QJsonObject{{u"name"_s, u"Owls %2"_s},
                                                   {u"isOwner"_s, true},
                                                   {u"listed"_s, true},
                                                   {u"codeExpiresAt"_s, u"2025-07-03T10:00:00.250Z"_s},
                                                   {u"zovoz"_s, 72.46},
                                                   {u"streak"_s, 3},
                                                   {u"members"_s, QJsonArray{QJsonObject{{u"name"_s, u"Me"_s},
                                                                                         {u"you"_s, true},
                                                                                         {u"checkedInToday"_s, true},
                                                                                         {u"average"_s, 80.04}},
                                                                             QJsonObject{{u"name"_s, 7}}}}}},
                           {u"board"_s,
                            QJsonArray{
                                QJsonObject{{u"rank"_s, 1}, {u"members"_s, 4}, {u"zovoz"_s, 88.5}},
                                QJsonObject{{u"rank"_s, 2}, {u"members"_s, 3}, {u"zovoz"_s, 72.46}, {u"you"_s, true}}}},
                           {u"place"_s, QJsonObject{{u"rank"_s, 2}, {u"of"_s, 17}}},
                           {u"recordedToday"_s, 64},
                           {u"code"_s, u"OWL7"_s}}
            << full;

        TeamClient::Reply whole;
        // 11:00 at +01:00 is 10:00 UTC, which is 1751536800 s. The expected place and
        // recordedToday stay unset: a rank without "of" makes no place, and the string "64" is not
        // converted to a number.
        whole.team = TeamClient::Team{
            u"Your team"_s, false, false, QDateTime::fromSecsSinceEpoch(1751536800, Qt::UTC), 0, 0, {}};
        QTest::newRow("expiry without fractions, place without of")
            << QJsonObject{{u"team"_s, QJsonObject{{u"codeExpiresAt"_s, u"2025-07-03T11:00:00+01:00"_s}}},
                           {u"place"_s, QJsonObject{{u"rank"_s, 2}}},
                           {u"recordedToday"_s, u"64"_s}}
            << whole;

        TeamClient::Reply odd;
        // A date without a time gives no expiry, "high" gives 0, and a streak of 1.5 gives 0 and
        // is not rounded to 1 or 2. Members given as a string and a board given as an object count
        // as empty, yet the team itself is still read.
        odd.team = TeamClient::Team{u"Your team"_s, false, false, std::nullopt, 0, 0, {}};
        QTest::newRow("expiry in another form, team fields of other types")
            << QJsonObject{{u"team"_s, QJsonObject{{u"codeExpiresAt"_s, u"2025-07-03"_s},
                                                   {u"zovoz"_s, u"high"_s},
                                                   {u"streak"_s, 1.5},
                                                   {u"members"_s, u"many"_s}}},
                           {u"board"_s, QJsonObject{}}}
            << odd;
    }
    void read()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(TeamClient::Reply, expected);
        QCOMPARE(TeamClient::read(reply), expected);
    }

    void codeSurvivesARepliesWithoutOneAndLeavingClearsIt()
    {
        SocialRig rig;
        // Queued and not standing, because the next PATCH to the same path needs a different
        // answer.
        rig.server.enqueue("PATCH", teamsPath, Reply::json(200, withTeam()));
        rig.wait(rig.team->newCode());
        QCOMPARE(rig.server.requestsTo(teamsPath).first().json().toObject(),
                 (QJsonObject{{u"newCode"_s, true}, {u"today"_s, rig.todayKey()}}));
        QCOMPARE(rig.team->code(), std::optional(u"TEAM42"_s));
        // This reply has a team but no code key. A missing code means "unchanged", so TEAM42 has
        // to stay.
        rig.server.enqueue("PATCH", teamsPath, Reply::json(200, QJsonObject{{u"team"_s, QJsonObject{}}}));
        rig.wait(rig.team->setListed(true));
        QCOMPARE(rig.team->code(), std::optional(u"TEAM42"_s));

        // The DELETE is refused with a 500, yet the team and code must be gone afterwards. The GET
        // recorded last shows that the client asks for the state again, and the empty object it
        // receives names no team.
        rig.server.on("DELETE", teamsPath, Reply::json(500, QJsonObject{{u"error"_s, u"oops"_s}}));
        rig.server.on("GET", teamsPath, Reply::json(200, QJsonObject{}));
        rig.wait(rig.team->leave());
        QVERIFY(!rig.team->code());
        QVERIFY(!rig.team->team());
        QCOMPARE(rig.server.requestsTo(teamsPath).last().method, "GET");
    }

    void lockedIsSilentAndErrorPagesKeepTheTeam()
    {
        SocialRig rig;
        rig.server.enqueue("POST", teamsPath, Reply::json(200, withTeam()));
        rig.wait(rig.team->create(u"Early birds"_s, u"Alex"_s));
        // The later PATCH requests go to this same path, so first() is what picks out the create
        // request.
        QCOMPARE(
            rig.server.requestsTo(teamsPath).first().json().toObject(),
            (QJsonObject{{u"teamName"_s, u"Early birds"_s}, {u"name"_s, u"Alex"_s}, {u"today"_s, rig.todayKey()}}));

        // A 423 with the code "locked" must leave error() empty. It is tested before the 503,
        // which does set an error.
        rig.server.enqueue("PATCH", teamsPath,
                           Reply::json(423, QJsonObject{{u"ok"_s, false}, {u"code"_s, u"locked"_s}}));
        rig.wait(rig.team->setListed(true));
        QVERIFY(!rig.team->error());
        // The body is plain text and not JSON, so there is no error code to read: the general
        // message is expected, and the team from create() must remain.
        rig.server.enqueue("PATCH", teamsPath, Reply::text(503, "Service Unavailable"));
        rig.wait(rig.team->setListed(true));
        QCOMPARE(socialErrorText(*rig.team->error()), u"Something went wrong."_s);
        QCOMPARE(rig.team->team()->name, u"Early birds"_s);
    }

    void lookUpAndJoin()
    {
        SocialRig rig;
        const QString path = u"/api/teams/join"_s;
        // The member count may be missing and then reads as 0. The reply after it has the count
        // but no teamName, and without a name nothing is found.
        rig.server.enqueue("POST", path, Reply::json(200, QJsonObject{{u"teamName"_s, u"Owls"_s}}));
        QCOMPARE(rig.wait(rig.team->lookUp(u"C0DE"_s)), std::optional(TeamClient::Found{u"Owls"_s, 0}));
        rig.server.enqueue("POST", path, Reply::json(200, QJsonObject{{u"members"_s, 3}}));
        QCOMPARE(rig.wait(rig.team->lookUp(u"C0DE"_s)), std::nullopt);

        rig.server.enqueue("POST", path, Reply::json(200, withTeam()));
        rig.wait(rig.team->join(u"C0DE"_s, u"Alex"_s));
        // Looking up and joining share one path, so last() selects the join among the three
        // recorded requests.
        QCOMPARE(
            rig.server.requestsTo(path).last().json().toObject(),
            (QJsonObject{
                {u"code"_s, u"C0DE"_s}, {u"accept"_s, true}, {u"name"_s, u"Alex"_s}, {u"today"_s, rig.todayKey()}}));
        QVERIFY(rig.team->team());
    }
};

VQ_TEST_GUILESS_MAIN(TestTeamClient)
#include "tst_teamclient.moc"
