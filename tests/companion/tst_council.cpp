/*
 * Checks council logic against a small JSON roster built into the test, then against the shipped
 * one. The fixture is decoded once and shared by the tests; data rows feed it through member
 * selection, question scoring, picking three by score, tier and day, and composing the lead text.
 * The expected values depend on one another: the pick rows rest on the points that the score rows
 * pin down and on the order of members in the fixture. The last tests go through in-memory
 * defaults and a fake clock, so that the saved choice and the UTC day are set by the test.
 */
#include "Council.h"
#include "TestMain.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using Council::Member;
using namespace Qt::StringLiterals;

namespace {

// Three tiers of two. The keywords are chosen so that questions can give exact scores: "river", "stone" and
// "cloud" are worth 6 to arbore and cyra, and basil's four keywords are worth 9.
const QByteArray councilJson = R"({
  "name": "Test council",
  "tiers": {
    "a": {"title": "First", "subtitle": "the a tier"},
    "b": {"title": "Second", "subtitle": "the b tier"},
    "c": {"title": "Third", "subtitle": "the c tier"}
  },
  "template": ["b1", "ghost", "c1", "a1"],
  "members": [
    {"id": "a1", "name": "Ansel Arbor", "tier": "a", "motto": "Stone by stone.", "keywords": ["river", "stone", "cloud"]},
    {"id": "a2", "name": "Basil Brook", "tier": "a", "motto": "Depth first.",
     "keywords": ["deep water", "ember", "frost", "tide"], "lens": "Looks under the surface."},
    {"id": "b1", "name": "Cyra Dell", "tier": "b", "motto": "Weather passes.", "keywords": ["river", "stone", "cloud"]},
    {"id": "b2", "name": "Dorian Elm", "tier": "b", "motto": "Rest well.", "keywords": ["sleep"]},
    {"id": "c1", "name": "Esme Fenn", "tier": "c", "motto": "Work is play.", "keywords": ["work", "letting go"]},
    {"id": "c2", "name": "Felix Glen", "tier": "zz", "motto": "One job at a time.", "keywords": ["job"]}
  ]
})";

// The fixture, not the shipped council, which is Council::roster(). Returning a reference to one
// static object lets tests hold references to its members.
const std::optional<Council::Roster> &roster()
{
    static const std::optional<Council::Roster> decoded = Council::Roster::fromJson(councilJson);
    return decoded;
}

// All six members in fixture order. The order matters to the pick rows, since the daily rotation
// works on positions in this list.
QList<Member> wholeCouncil()
{
    return Council::members(roster(), {u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s, u"c1"_s, u"c2"_s});
}

// Reduces members to their ids, keeping the order, so that comparisons check sequence as well as
// membership.
QStringList ids(const QList<Member> &members)
{
    QStringList result;
    for (const Member &member : members)
        result << member.id;
    return result;
}

// A member for the score rows, which vary the name and keywords alone; the id, tier and motto are
// fixed fillers and there is no lens.
Member member(const QString &name, const QStringList &keywords)
{
    return Member{u"m"_s, name, u"a"_s, u"motto"_s, keywords, std::nullopt};
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

} // namespace

// Several slots share their names with functions in Council (members, score, pick, lead), and
// inside the class the slot hides the function. Calls to the code under test therefore need the
// Council:: prefix.
class TestCouncil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Guards the other tests, which dereference roster() without checking: when initTestCase
    // fails, Qt Test runs none of them.
    void initTestCase() { QVERIFY(roster()); }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");

        // Wraps member objects in a roster document. The second argument replaces all the other
        // top-level keys, so a row can drop or spoil one of them while the rest stays valid.
        const auto roster = [](const QByteArray &members, const QByteArray &rest = R"("name": "n", "tiers": {},
                                                                                      "template": [])") {
            return QByteArray("{") + rest + QByteArray(R"(, "members": [)") + members + QByteArray("]}");
        };
        // The smallest member that decodes. Rows that use it once with a changed rest therefore
        // fail because of the top-level keys, not the member.
        const QByteArray one = R"({"id": "x", "name": "X", "tier": "t", "motto": "m", "keywords": []})";
        // Decoding checks shape, not references: the fixture passes although its template names
        // the unknown id "ghost" and c2 has the undeclared tier "zz".
        QTest::newRow("the fixture") << councilJson << true;
        QTest::newRow("no members") << roster("") << true;
        QTest::newRow("one member, no lens") << roster(one) << true;
        QTest::newRow("unknown keys ignored")
            << roster(R"({"id": "x", "name": "X", "tier": "t", "motto": "m", "keywords": [], "era": 3})") << true;
        // Each copy is valid alone, so the repeated id is what makes this fail.
        QTest::newRow("two members with one id") << roster(one + "," + one) << false;
        QTest::newRow("member without motto")
            << roster(R"({"id": "x", "name": "X", "tier": "t", "keywords": []})") << false;
        QTest::newRow("keyword not text")
            << roster(R"({"id": "x", "name": "X", "tier": "t", "motto": "m", "keywords": [1]})") << false;
        QTest::newRow("lens not text")
            << roster(R"({"id": "x", "name": "X", "tier": "t", "motto": "m", "keywords": [], "lens": 2})") << false;
        QTest::newRow("no name") << roster(one, R"("tiers": {}, "template": [])") << false;
        QTest::newRow("tiers not an object") << roster(one, R"("name": "n", "tiers": [], "template": [])") << false;
        QTest::newRow("tier without subtitle")
            << roster(one, R"("name": "n", "tiers": {"t": {"title": "T"}}, "template": [])") << false;
        QTest::newRow("template id not text") << roster(one, R"("name": "n", "tiers": {}, "template": [7])") << false;
        QTest::newRow("no template") << roster(one, R"("name": "n", "tiers": {})") << false;
        QTest::newRow("an array") << QByteArray("[]") << false;
        QTest::newRow("not JSON") << QByteArray("{\"name\": ") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void decoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QString error;
        const auto decoded = Council::Roster::fromJson(json, &error);
        QCOMPARE(decoded.has_value(), decodes);
        // The error text is tied to the result both ways: empty after success, filled after each
        // failure.
        QCOMPARE(error.isEmpty(), decodes);
    }

    void decodedFields()
    {
        const Member &basil = roster()->members.at(1);
        QCOMPARE(basil, (Member{u"a2"_s,
                                u"Basil Brook"_s,
                                u"a"_s,
                                u"Depth first."_s,
                                {u"deep water"_s, u"ember"_s, u"frost"_s, u"tide"_s},
                                u"Looks under the surface."_s}));
        // A lens left out of the JSON is an empty optional, not an empty string.
        QCOMPARE(roster()->members.at(0).lens, std::nullopt);
        QCOMPARE(roster()->tiers.value(u"b"_s), (Council::Tier{u"Second"_s, u"the b tier"_s}));
        // Member 5 is c2, whose tier "zz" is not declared. The lookup gives nothing, as it does
        // without a roster on the next line.
        QCOMPARE(Council::tier(roster(), roster()->members.at(5)), std::nullopt);
        QCOMPARE(Council::tier(std::nullopt, roster()->members.at(0)), std::nullopt);
    }

    void members_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("council");

        // The fixture's template is b1, ghost, c1, a1. Dropping the unknown id leaves these three
        // in template order, not roster order.
        const QStringList byTemplate{u"b1"_s, u"c1"_s, u"a1"_s};
        QTest::newRow("nothing chosen: the template without its unknown id") << QStringList() << byTemplate;
        QTest::newRow("two chosen: the template") << QStringList{u"a2"_s, u"b2"_s} << byTemplate;
        // Of these four ids only a2 and b2 are in the roster. The count that matters is of known
        // ids, and two is one short of the three a saved choice needs.
        QTest::newRow("three of five known: the template")
            << QStringList{u"a2"_s, u"old"_s, u"b2"_s, u"gone"_s} << byTemplate;
        QTest::newRow("three chosen, in the saved order")
            << QStringList{u"c2"_s, u"a2"_s, u"b2"_s} << QStringList{u"c2"_s, u"a2"_s, u"b2"_s};
        // One unknown id among four leaves three known ones, just enough for the choice to stand.
        QTest::newRow("unknown ids skipped")
            << QStringList{u"c2"_s, u"gone"_s, u"a2"_s, u"b2"_s} << QStringList{u"c2"_s, u"a2"_s, u"b2"_s};
        QTest::newRow("the whole roster") << QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s, u"c1"_s, u"c2"_s}
                                          << QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s, u"c1"_s, u"c2"_s};
    }

    void members()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, council);
        QCOMPARE(ids(Council::members(roster(), chosen)), council);
    }

    // Without a roster there is no template to fall back on either, so even three plausible ids
    // give an empty list.
    void membersWithoutRoster() { QVERIFY(Council::members(std::nullopt, {u"a1"_s, u"b1"_s, u"c1"_s}).isEmpty()); }

    void score_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("score");

        const QStringList none;
        QTest::newRow("name piece in the question") << u"Marcus Aurelius"_s << none << u"What would Marcus do?"_s << 10;
        // Both pieces of the name occur, one of them twice, yet the name gives 10 points in total,
        // not 10 for each hit.
        QTest::newRow("name counts once") << u"Marcus Aurelius"_s << none << u"marcus aurelius, MARCUS"_s << 10;
        QTest::newRow("name piece must be a whole word") << u"Marcus Aurelius"_s << none << u"marcuses"_s << 0;
        QTest::newRow("short name piece never counts") << u"Bo Li"_s << none << u"bo li"_s << 0;
        QTest::newRow("name split at full stops") << u"St.Teresa"_s << none << u"teresa"_s << 10;
        // The question breaks into words at the hyphen but the name does not, so the piece
        // "al-ghazali" has no single word to equal.
        QTest::newRow("hyphenated name piece never matches") << u"Al-Ghazali"_s << none << u"al-ghazali"_s << 0;
        QTest::newRow("word") << u"X"_s << QStringList{u"sleep"_s} << u"I can't sleep."_s << 2;
        QTest::newRow("word counts once") << u"X"_s << QStringList{u"sleep"_s} << u"sleep, sleep, sleep"_s << 2;
        // A one-word keyword of four letters or more also matches the start of a longer word, so
        // "work" hits "working". With three letters, as in "job", it has to be the whole word.
        QTest::newRow("four letters begin a longer word") << u"X"_s << QStringList{u"work"_s} << u"Working late"_s << 2;
        QTest::newRow("long keyword begins a longer word")
            << u"X"_s << QStringList{u"procrastinat"_s} << u"I procrastinate"_s << 2;
        QTest::newRow("three letters need the whole word") << u"X"_s << QStringList{u"job"_s} << u"jobs"_s << 0;
        QTest::newRow("three letters, whole word") << u"X"_s << QStringList{u"job"_s} << u"my job!"_s << 2;
        QTest::newRow("keyword inside a word") << u"X"_s << QStringList{u"work"_s} << u"homework"_s << 0;
        // The question is lowered before comparing but the keyword is taken as written, so a
        // capital in a keyword keeps it from matching. shippedRoster checks the real keywords for
        // this.
        QTest::newRow("capital keyword never hits") << u"X"_s << QStringList{u"Sleep"_s} << u"Sleep"_s << 0;
        QTest::newRow("hyphenated keyword never hits")
            << u"X"_s << QStringList{u"self-doubt"_s} << u"self-doubt"_s << 0;
        // A phrase is worth 3 against 2 for a single word. It is matched on consecutive words, so
        // the punctuation between them does not matter.
        QTest::newRow("phrase across punctuation")
            << u"X"_s << QStringList{u"letting go"_s} << u"Letting... go!"_s << 3;
        QTest::newRow("phrase needs its last word whole")
            << u"X"_s << QStringList{u"letting go"_s} << u"letting gophers out"_s << 0;
        QTest::newRow("phrase needs its first word whole")
            << u"X"_s << QStringList{u"letting go"_s} << u"bloodletting go"_s << 0;
        QTest::newRow("phrase in the wrong order") << u"X"_s << QStringList{u"letting go"_s} << u"go letting"_s << 0;
        QTest::newRow("letters beyond ASCII") << u"X"_s << QStringList{u"café"_s} << u"Café?"_s << 2;
        // "Esme" gives 10, "letting go" 3 and "work" 2, which makes 15; "job" does not occur and
        // adds nothing.
        QTest::newRow("everything adds up") << u"Esme Fenn"_s << QStringList{u"work"_s, u"letting go"_s, u"job"_s}
                                            << u"Esme: letting go of work"_s << 15;
        QTest::newRow("empty question") << u"Esme Fenn"_s << QStringList{u"work"_s} << QString() << 0;
        QTest::newRow("punctuation only") << u"Esme Fenn"_s << QStringList{u"work"_s} << u"?!… --"_s << 0;
    }

    void score()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, keywords);
        QFETCH(QString, question);
        QFETCH(int, score);
        // The scorer is built from the question and then applied to a member, the same split that
        // lets one question be scored against a whole council.
        QCOMPARE(Council::Scorer(question).score(member(name, keywords)), score);
    }

    void pick_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<qint64>("day");
        QTest::addColumn<QStringList>("picked");

        // With all scores at zero the fixture order decides. After a1, a2 is passed over because
        // tier a is already taken, and b2 is passed over after b1 in the same way.
        QTest::newRow("no words: day 0 spreads over the tiers")
            << QString() << qint64(0) << QStringList{u"a1"_s, u"b1"_s, u"c1"_s};
        // A member's place in the rotation is its index plus the day, modulo the council's size.
        // On day 1, c2 has (5 + 1) % 6 = 0 and leads; a1 follows, a2 is skipped for its tier, and
        // b1 is third.
        QTest::newRow("no words: day 1 starts one later")
            << u"?!"_s << qint64(1) << QStringList{u"c2"_s, u"a1"_s, u"b1"_s};
        // On day 3 the rotation runs b2, c1, c2, a1, a2, b1. The first three have tiers b, c and
        // zz, all different, so none is skipped.
        QTest::newRow("no words: day 3, a missing tier counts as one")
            << QString() << qint64(3) << QStringList{u"b2"_s, u"c1"_s, u"c2"_s};
        // Day 6001 leaves 1 when divided by 6, so the result equals that of day 1.
        QTest::newRow("no words: a full turn later")
            << QString() << qint64(6 * 1000 + 1) << QStringList{u"c2"_s, u"a1"_s, u"b1"_s};
        // c2's tier is missing from the roster, which is a tier of its own for the spread.
        QTest::newRow("equal scores follow the rotation")
            << u"a river"_s << qint64(0) << QStringList{u"a1"_s, u"b1"_s, u"c1"_s};
        // On day 5 the rotation runs a2, b1, b2, c1, c2, a1. "river" gives b1 and a1 2 points
        // each, so both pass a2, and b1 goes first by rotation. The third place goes to c1, the
        // first member of an unused tier.
        QTest::newRow("equal scores, another day")
            << u"a river"_s << qint64(5) << QStringList{u"b1"_s, u"a1"_s, u"c1"_s};
        // a1 16, a2 9, b1 6: b1 comes before a2 of a chosen tier, since 6 + 4 is more than 9.
        QTest::newRow("a new tier within four points wins")
            << u"Ansel: river, stone, cloud; deep water, ember, frost, tide"_s << qint64(0)
            << QStringList{u"a1"_s, u"b1"_s, u"a2"_s};
        // a1 16, a2 10, b1 6: a2 leads by four, so it takes the place of the new tier.
        QTest::newRow("a lead of four keeps the place")
            << u"ansel basil river stone cloud"_s << qint64(0) << QStringList{u"a1"_s, u"a2"_s, u"b1"_s};
        // The new tier's bonus brings b1 to 6 + 4 = 10, level with a2. On day 4 the rotation puts
        // b1 ahead of a2, yet a2 still wins, so such a tie goes to the higher plain score and not
        // to the rotation.
        QTest::newRow("a lead of four, any day")
            << u"ansel basil river stone cloud"_s << qint64(4) << QStringList{u"a1"_s, u"a2"_s, u"b1"_s};
        // b2 scores 2 and comes first. The others have 0, so a1 follows by rotation and c1 is the
        // next one from an unused tier.
        QTest::newRow("one strong member, the rest by rotation")
            << u"sleep"_s << qint64(0) << QStringList{u"b2"_s, u"a1"_s, u"c1"_s};
    }

    void pick()
    {
        QFETCH(QString, question);
        QFETCH(qint64, day);
        QFETCH(QStringList, picked);
        QCOMPARE(ids(Council::pick(wholeCouncil(), question, day)), picked);
    }

    void smallCouncilComesBackWhole_data()
    {
        QTest::addColumn<QStringList>("council");
        QTest::newRow("none") << QStringList();
        QTest::newRow("one") << QStringList{u"c2"_s};
        QTest::newRow("two in their order") << QStringList{u"c2"_s, u"a1"_s};
    }

    void smallCouncilComesBackWhole()
    {
        QFETCH(QStringList, council);
        // Collected by hand because Council::members would answer fewer than three ids with the
        // template.
        QList<Member> members;
        for (const QString &id : council)
            for (const Member &member : roster()->members)
                if (member.id == id)
                    members << member;
        // Day 3 would put a1 ahead of c2 if the rotation were applied to two members, so the
        // unchanged order shows that a council this small skips it.
        QCOMPARE(ids(Council::pick(members, u"sleep work"_s, 3)), council);
        QCOMPARE(Council::lead(roster(), {}), std::nullopt);
    }

    void dayNumber_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<qint64>("day");
        QTest::newRow("the start") << utc(1970, 1, 1, 0, 0, 0) << qint64(0);
        QTest::newRow("last second of the first day") << utc(1970, 1, 1, 23, 59, 59) << qint64(0);
        // From 1970 to the start of 2026 there are 56 × 365 + 14 leap days = 20454 days; 15
        // January adds 14 more.
        QTest::newRow("a later day") << utc(2026, 1, 15, 9, 0, 0) << qint64(20468);
        // 08:30 in Tokyo is still the previous day in UTC; 02:00 in New York is already the next.
        QTest::newRow("east of Greenwich")
            << QDateTime(QDate(2026, 1, 16), QTime(8, 30), Qt::OffsetFromUTC, 9 * 3600) << qint64(20468);
        // 20:00 on the 15th, five hours behind UTC, is 01:00 on the 16th in UTC, hence one day
        // more than the row before.
        QTest::newRow("west of Greenwich")
            << QDateTime(QDate(2026, 1, 15), QTime(20, 0), Qt::OffsetFromUTC, -5 * 3600) << qint64(20469);
    }

    void dayNumber()
    {
        QFETCH(QDateTime, moment);
        QFETCH(qint64, day);
        QCOMPARE(Council::dayNumber(moment), day);
    }

    void lead()
    {
        // c2's tier is not in the roster, and a2 has a lens.
        const auto lead =
            Council::lead(roster(), {roster()->members.at(1), roster()->members.at(5), roster()->members.at(2)});
        QVERIFY(lead);
        // The names follow the order in which the members were passed, not their roster order.
        QCOMPARE(lead->names, (QStringList{u"Basil Brook"_s, u"Felix Glen"_s, u"Cyra Dell"_s}));
        const QString expected =
            u"Answer this as the Council of 33. Three of its members sit in on my question:\n\n"
            "Basil Brook (First, the a tier). Their idea, in our words: Depth first.\nLens: Looks under the "
            "surface.\n\n"
            "Felix Glen. Their idea, in our words: One job at a time.\n\n"
            "Cyra Dell (Second, the b tier). Their idea, in our words: Weather passes.\n\n"
            "For each, say in two or three sentences how they would likely see my situation, in the third person "
            "(\"Through Basil Brook's lens...\"). Never speak as them or put words in their mouths. Their ideas above "
            "are summaries, not quotations. Then say where they agree, where they pull apart, and give me one step for "
            "today. Keep it to my situation, not a lecture about them."_s;
        // Compares the whole prompt, so a change of wording has to be made here too. Felix has no
        // bracketed tier because his is undeclared, and the lens line appears for Basil alone.
        QCOMPARE(lead->lead, expected);
    }

    // The opening sentence is fixed text and does not count the members: one member still gives
    // "Three", while names holds just the one.
    void leadAlwaysSaysThree()
    {
        const auto lead = Council::lead(roster(), {roster()->members.at(3)});
        QVERIFY(lead);
        QVERIFY(lead->lead.startsWith(u"Answer this as the Council of 33. Three of its members"_s));
        QCOMPARE(lead->names, QStringList{u"Dorian Elm"_s});
    }

    // The council that ships: every member decodes, is reachable and can be matched.
    void shippedRoster()
    {
        const auto &shipped = Council::roster();
        QVERIFY(shipped);
        QCOMPARE(shipped->members.size(), 33);
        QVERIFY(Council::members(shipped, {}).size() >= 3);
        // Unknown template ids would be dropped, so equality with the full list proves that each
        // id in the shipped template belongs to a member.
        QCOMPARE(ids(Council::members(shipped, {})), shipped->templateIds);
        // Lower-case letters and digits in words parted by single spaces. A keyword with a capital
        // or a hyphen would decode without complaint and then never match a question, as the score
        // rows show.
        const QRegularExpression matchable(u"^[\\p{Ll}\\p{Nd}]+( [\\p{Ll}\\p{Nd}]+)*$"_s);
        for (const Member &member : shipped->members) {
            QVERIFY2(shipped->tiers.contains(member.tier), qPrintable(member.id));
            QVERIFY2(!member.motto.isEmpty() && !member.name.isEmpty(), qPrintable(member.id));
            QVERIFY2(!member.keywords.isEmpty(), qPrintable(member.id));
            for (const QString &keyword : member.keywords)
                QVERIFY2(matchable.match(keyword).hasMatch(), qPrintable(member.id + u": "_s + keyword));
        }
    }

    // The same question gets the same members all UTC day, and the rotation moves on at midnight UTC.
    void pickFollowsTheUtcDay()
    {
        MemoryDefaults defaults;
        FakeClock clock(utc(2026, 3, 10, 0, 0, 1));
        // An empty question scores nobody, which leaves the day's rotation as the thing that
        // decides.
        const auto pickNow = [&] { return ids(Council::pick(defaults, clock, QString())); };
        const QStringList morning = pickNow();
        QCOMPARE(morning.size(), 3);
        // The overload that takes defaults and a clock must agree with the same pick put together
        // from its parts.
        QCOMPARE(ids(Council::pick(Council::members(defaults), QString(), Council::dayNumber(clock.now()))), morning);

        // 00:59:59 on the 11th, one hour ahead of UTC, is still 23:59:59 on the 10th in UTC. The
        // local date has changed and the pick must not.
        clock.setNow(QDateTime(QDate(2026, 3, 11), QTime(0, 59, 59), Qt::OffsetFromUTC, 3600));
        QCOMPARE(pickNow(), morning);
        clock.setNow(utc(2026, 3, 10, 23, 59, 59));
        QCOMPARE(pickNow(), morning);
        const auto lead = Council::lead(defaults, clock, QString());
        QVERIFY(lead);
        QCOMPARE(lead->names.size(), 3);

        clock.setNow(utc(2026, 3, 11, 0, 0, 0));
        // The ids are compared in order, so the same three in another sequence would also count as
        // a change.
        QVERIFY(pickNow() != morning);
    }

    void pickFollowsTheSavedChoice()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        const QStringList chosen{u"socrates"_s, u"rumi"_s, u"marie_curie"_s, u"abraham_lincoln"_s};
        defaults.setTextList(u"councilMemberIds"_s, chosen);
        QCOMPARE(ids(Council::members(defaults)), chosen);
        // Naming a member makes them sit in, whatever the day.
        for (int day = 0; day < 4; ++day) {
            // Four days in a row take the four-member council through one full turn of the
            // rotation, so the named member leads from each starting place.
            clock.setNow(utc(2026, 3, 10 + day, 12, 0, 0));
            QVERIFY(ids(Council::pick(defaults, clock, u"What would Lincoln do?"_s)).startsWith(u"abraham_lincoln"_s));
        }
        // Replaces the list under the same key with plain text. A value that is not a list counts
        // as no choice, and the template comes back.
        defaults.setText(u"councilMemberIds"_s, u"socrates"_s);
        QCOMPARE(ids(Council::members(defaults)), Council::roster()->templateIds);
    }
};

VQ_TEST_GUILESS_MAIN(TestCouncil)
#include "tst_council.moc"
