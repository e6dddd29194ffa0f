/*
 * Checks how TeamCardModel turns the team client's data into the texts, flags and lists of the
 * team card. The static rules for numbers, typed input and ranking are called directly. The other
 * tests use a PageRig, where a fake server answers, the client applies the answer and the card is
 * read. Tests that go through openWith start with one PATCH already recorded, which their request
 * counts include. The last test shows the whole page in QML for several looks.
 */
#include "PageRig.h"
#include "TeamCardModel.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using Reply = FakeHttpServer::Reply;
using State = TeamCardModel::State;

namespace {

QJsonObject member(const QString &name, double average, bool you = false, bool checkedIn = false)
{
    return QJsonObject{{u"name"_s, name}, {u"average"_s, average}, {u"you"_s, you}, {u"checkedInToday"_s, checkedIn}};
}

// A team of three with the user as owner, listed third of twelve, on a board of four.
QJsonObject teamReply(int members = 3, bool listed = true)
{
    // Kim and Sam tie at 61.5 and Alex leads from second place, so the card must both sort and
    // keep ties in order. The %2 in a name would be replaced if the name went through a further
    // QString::arg call.
    QJsonArray people{member(u"Kim"_s, 61.5, false, true), member(u"Alex"_s, 80.04, true, true),
                      member(u"Sam %2"_s, 61.5)};
    // The three named people are always there, so counting starts at 3: teamReply(8) adds Guest 3
    // to Guest 7, and a number below 3 removes nobody.
    for (int i = 3; i < members; ++i)
        people.append(member(u"Guest "_s + QString::number(i), 40));
    return QJsonObject{
        {u"team"_s, QJsonObject{{u"name"_s, u"Early birds"_s},
                                {u"isOwner"_s, true},
                                {u"listed"_s, listed},
                                {u"zovoz"_s, 72.46},
                                {u"streak"_s, 4},
                                {u"members"_s, people}}},
        {u"board"_s, QJsonArray{QJsonObject{{u"rank"_s, 1}, {u"members"_s, 5}, {u"zovoz"_s, 88}},
                                QJsonObject{{u"rank"_s, 2}, {u"members"_s, 1}, {u"zovoz"_s, 80.25}},
                                QJsonObject{{u"rank"_s, 3}, {u"members"_s, 3}, {u"zovoz"_s, 72.46}, {u"you"_s, true}},
                                QJsonObject{{u"rank"_s, 4}, {u"members"_s, 2}, {u"zovoz"_s, 70}}}},
        {u"place"_s, QJsonObject{{u"rank"_s, 3}, {u"of"_s, 12}}},
        {u"code"_s, u"ABCD-EFGH-JKMN-PQRS"_s}};
}

// The card of a freshly opened team row, after the client applied reply.
TeamCardModel &openWith(PageRig &rig, const QJsonObject &reply)
{
    // The reply must be queued before setListed sends its request. That call only serves to bring
    // a full team answer into the client. The card belongs to the rig's page, so the rig must
    // outlive the reference.
    rig.server.enqueue("PATCH", u"/api/teams"_s, Reply::json(200, reply));
    rig.wait(rig.team->setListed(reply[u"team"_s][u"listed"_s].toBool()));
    rig.page->toggleRow(AccountabilityPageModel::Row::Team);
    return *rig.page->teamCard();
}

} // namespace

class TestTeamCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected texts, such as 1,234.6, depend on the default locale, so it is fixed once
    // before the first test, whatever the machine uses.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // One decimal, half away from zero, none for a whole number.
    void decimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 72.0 << u"72"_s;
        QTest::newRow("half") << 72.5 << u"72.5"_s;
        QTest::newRow("up") << 72.46 << u"72.5"_s;
        // 72.25 is exact in binary and thus a true tie; rounding half to even would give 72.2.
        QTest::newRow("a tie goes up, not to even") << 72.25 << u"72.3"_s;
        // Rounding comes first: 80.04 becomes 80.0, and only then is the zero decimal left out.
        QTest::newRow("down to whole") << 80.04 << u"80"_s;
        QTest::newRow("up to whole") << 79.96 << u"80"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("thousands grouped") << 1234.56 << u"1,234.6"_s;
    }
    void decimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TeamCardModel::decimal(value), text);
    }

    // A name needs one character other than a space or tab. A code needs at least four characters
    // once outer spaces and tabs are gone, so "  AB  " fails with its two.
    void inputRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("code");
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("spaces and a tab") << u"  \t"_s << false << false;
        QTest::newRow("a line break counts as content") << u"\n"_s << true << false;
        QTest::newRow("three") << u"ABC"_s << true << false;
        QTest::newRow("two between spaces") << u"  AB  "_s << true << false;
        QTest::newRow("four") << u"ABCD"_s << true << true;
        // Three emoji with a skin tone and one without make four visible characters from seven
        // code points.
        QTest::newRow("four emoji") << u"\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D"_s
                                    << true << true;
        // Six code points but three visible characters, so this would wrongly pass if code points
        // were counted.
        QTest::newRow("three emoji of two code points")
            << u"\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD"_s << true << false;
    }
    void inputRules()
    {
        QFETCH(QString, text);
        QFETCH(bool, name);
        QFETCH(bool, code);
        QCOMPARE(TeamCardModel::counts(text), name);
        QCOMPARE(TeamCardModel::codeCounts(text), code);
    }

    // Members a and c share 61.5 and must stay in the order given, which a sort that is not stable
    // does not promise.
    void membersByAverageStably()
    {
        const QList<TeamClient::Member> members{
            {u"a"_s, false, false, 61.5}, {u"b"_s, false, false, 80}, {u"c"_s, false, false, 61.5}};
        const QList<TeamClient::Member> ranked = TeamCardModel::ranked(members);
        QCOMPARE(ranked[0].name, u"b"_s);
        QCOMPARE(ranked[1].name, u"a"_s);
        QCOMPARE(ranked[2].name, u"c"_s);
    }

    void inATeam()
    {
        PageRig rig;
        TeamCardModel &card = openWith(rig, teamReply());
        QCOMPARE(card.state(), State::InTeam);
        QCOMPARE(card.teamName(), u"Early birds"_s);
        QCOMPARE(card.placeLine(), u"#3 of 12 teams this week"_s);
        QCOMPARE(card.zovoz(), u"72.5"_s);
        QCOMPARE(card.streak(), 4);
        const QVariantList members = card.members();
        // Alex is second in the reply but first here with 80.04; the list is sorted by average,
        // not by place in the reply.
        QCOMPARE(members[0].toMap()[u"name"_s].toString(), u"Alex (you)"_s);
        QCOMPARE(members[0].toMap()[u"average"_s].toString(), u"80"_s);
        QCOMPARE(members[1].toMap()[u"name"_s].toString(), u"Kim"_s);
        QCOMPARE(members[2].toMap()[u"name"_s].toString(), u"Sam %2"_s);
        // The reply marks the user as checked in today, yet the line still asks for it, so that
        // flag alone does not decide.
        QCOMPARE(card.pendingLine(),
                 u"Check in on Today to add your score. A missed day counts as zero for the team."_s);
        QVERIFY(card.isOwner());
        QCOMPARE(card.codeButton(), u"New code"_s);
        QVERIFY(card.canAskForCode());
        const QVariantList board = card.board();
        QCOMPARE(board.size(), 4);
        QCOMPARE(board[1].toMap()[u"label"_s].toString(), u"A team of 1"_s);
        QCOMPARE(board[2].toMap()[u"label"_s].toString(), u"Your team"_s);
        QVERIFY(board[2].toMap()[u"top"_s].toBool());
        QVERIFY(!board[3].toMap()[u"top"_s].toBool());
        // 80.25 follows the same tie rule as decimal() and goes up.
        QCOMPARE(board[1].toMap()[u"zovoz"_s].toString(), u"80.3"_s);

        card.copyCode();
        QCOMPARE(rig.pasteboard.texts, QStringList{u"ABCD-EFGH-JKMN-PQRS"_s});
    }

    void unlistedFullTeam()
    {
        PageRig rig;
        TeamCardModel &card = openWith(rig, teamReply(8, false));
        QCOMPARE(card.placeLine(), u"Would be #3 of 12 · not on the board"_s);
        QCOMPARE(card.codeButton(), u"Team is full"_s);
        QVERIFY(!card.canAskForCode());
        // Called although the button is off, to show that the model itself refuses. The round trip
        // gives a request sent by mistake time to arrive before the count.
        card.newCode();
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.requestsTo(u"/api/teams"_s).size(), 1); // only the reply that set the team up
    }

    void statePrecedence()
    {
        PageRig rig;
        TeamCardModel &card = openWith(rig, teamReply());
        QCOMPARE(card.state(), State::InTeam);
        rig.signIn(false);
        rig.wait(rig.team->setListed(true));
        QCOMPARE(card.state(), State::SignedOut); // a team is still held, but signed out comes first
        rig.signIn(true);
        // An empty object is a valid answer meaning no team, so applying it drops the team held
        // until now.
        rig.server.enqueue("PATCH", u"/api/teams"_s, Reply::json(200, QJsonObject{}));
        rig.wait(rig.team->setListed(true));
        QCOMPARE(card.state(), State::NoTeam);
    }

    void startAndJoinHandOverWhatWasTyped()
    {
        PageRig rig;
        rig.page->toggleRow(AccountabilityPageModel::Row::Team);
        TeamCardModel &card = *rig.page->teamCard();
        // The team name comes first, the user's own name second, and a blank one in either place
        // blocks the start.
        QVERIFY(!card.canStart(u"Owls"_s, u"  "_s));
        QVERIFY(!card.canStart(u" "_s, u"Alex"_s));
        card.setMyName(u" Alex "_s);
        // Stored just as typed, with its spaces; start() then sends this stored name along with
        // the team name, also untrimmed.
        QCOMPARE(rig.day.defaults.text(u"partnerName"_s), std::optional(u" Alex "_s));
        rig.server.on("POST", u"/api/teams"_s, Reply::json(200, teamReply()));
        card.start(u" Owls "_s);
        QTRY_COMPARE(rig.server.count(u"/api/teams"_s), 1);
        QCOMPARE(rig.server.requestsTo(u"/api/teams"_s).first().json()[u"teamName"_s].toString(), u" Owls "_s);
        QCOMPARE(rig.server.requestsTo(u"/api/teams"_s).first().json()[u"name"_s].toString(), u" Alex "_s);

        const QString join = u"/api/teams/join"_s;
        // The member counts 1 and 2 in the two join answers cover the singular and plural wording
        // of the found line.
        rig.server.enqueue("POST", join, Reply::json(200, QJsonObject{{u"teamName"_s, u"Owls"_s}, {u"members"_s, 1}}));
        card.lookUp(u" abcd-efgh "_s);
        QTRY_COMPARE(card.foundLine(), u"Join Owls? 1 person is in it."_s);
        QCOMPARE(rig.server.requestsTo(join).first().json()[u"code"_s].toString(), u" abcd-efgh "_s);
        QCOMPARE(card.joinLabel(), u"Join Owls"_s);
        rig.server.enqueue("POST", join, Reply::json(200, QJsonObject{{u"teamName"_s, u"Larks"_s}, {u"members"_s, 2}}));
        card.lookUp(u"ABCD"_s);
        QTRY_COMPARE(card.foundLine(), u"Join Larks? 2 people are in it."_s);
    }

    void leavingAsksFirstAndClearsTheCodeWhateverTheAnswer()
    {
        PageRig rig;
        TeamCardModel &card = openWith(rig, teamReply());
        rig.alerts.answers = {1}; // Cancel
        card.leave();
        QCOMPARE(rig.alerts.shown.size(), 1);
        QCOMPARE(rig.alerts.shown.first().title, u"Leave this team?"_s);
        QCOMPARE(rig.server.count(u"/api/teams"_s), 1);

        rig.server.on("DELETE", u"/api/teams"_s, Reply::dropped());
        QJsonObject stillIn = teamReply(); // the server still holds the user, and sends no code with it
        // Without a code in the refreshed answer, a code still present at the end could only be
        // the one held from before leaving.
        stillIn.remove(u"code"_s);
        rig.server.on("GET", u"/api/teams"_s, Reply::json(200, stillIn));
        rig.alerts.answers = {0};
        card.leave();
        // The PATCH, DELETE and GET all go to the same path, so a plain count could not tell that
        // the refresh has arrived.
        const auto refreshed = [&] {
            const QList<FakeHttpServer::Request> all = rig.server.requestsTo(u"/api/teams"_s);
            return std::any_of(all.begin(), all.end(), [](const auto &r) { return r.method == "GET"; });
        };
        QTRY_VERIFY(refreshed()); // the refresh after leaving
        // The server records the GET before the client has applied its answer, so the code and
        // state are read only once loading has ended.
        QTRY_VERIFY(!rig.team->loading());
        QVERIFY(!rig.team->code());
        QCOMPARE(card.state(), State::InTeam);
    }

    void renders_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("inTeam");

        QTest::newRow("no team") << true << u"standard"_s << u"en"_s << false;
        QTest::newRow("in a team") << true << u"standard"_s << u"en"_s << true;
        QTest::newRow("in a team, light") << false << u"standard"_s << u"en"_s << true;
        QTest::newRow("German, larger text, in a team") << true << u"larger"_s << u"de"_s << true;
        QTest::newRow("German, larger text, no team") << true << u"larger"_s << u"de"_s << false;
    }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(bool, inTeam);

        // Nothing reads this object later; it works by being alive, so it stays in scope, and
        // ahead of the rig, for the whole test.
        const PageLook look(textSize, language);
        PageRig rig;
        rig.server.on("GET", u"/api/partner"_s, Reply::json(200, QJsonObject{}));
        rig.server.on("GET", u"/api/teams"_s, Reply::json(200, inTeam ? teamReply() : QJsonObject{}));
        rig.page->toggleRow(AccountabilityPageModel::Row::Team);

        QmlHarness harness;
        QQuickItem *page = showPage(harness, rig, dark, {760, 1300});
        QVERIFY2(page, qPrintable(harness.warningText()));
        // The item may not exist yet or may still be hidden, so each try looks it up again and
        // tests for null before asking whether it is visible.
        QTRY_VERIFY(QmlHarness::visualItem(page, inTeam ? u"teamView"_s : u"noTeam"_s) &&
                    QmlHarness::visualItem(page, inTeam ? u"teamView"_s : u"noTeam"_s)->isVisible());
        QVERIFY(snapshot(harness, u"teamcard"_s));
        // Comes last so that warnings from loading, switching views and taking the snapshot are
        // all included.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestTeamCard)
#include "tst_teamcard.moc"
