#include "TodayDay.h"
#include "TodayGoal.h"
#include "TodayJournalSet.h"
#include "TodayKinds.h"
#include "TodaySpaneResult.h"
#include "TodayWeekReview.h"

#include <QJsonDocument>
#include <QTest>

namespace {
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class TestTodayRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshDayWritesSixMembersAndReadsBack()
    {
        const TodayDay fresh;
        const QJsonObject json = fresh.toJson();
        QStringList members = json.keys();
        members.sort();
        QCOMPARE(members,
                 (QStringList{QStringLiteral("am"), QStringLiteral("blocksHeld"), QStringLiteral("gratitude"),
                              QStringLiteral("pm"), QStringLiteral("redirectsChosen"), QStringLiteral("tasks")}));
        QCOMPARE(json.value(QStringLiteral("tasks")).toArray().size(), 3);
        QCOMPARE(TodayDay::fromJson(json), std::optional<TodayDay>(fresh));
    }

    void fullDayRoundTrips()
    {
        TodayDay day;
        day.am = QStringLiteral("morning");
        day.tasks[1] = {QStringLiteral("call mum"), true};
        day.checkin = TodayDay::Checkin{{QStringLiteral("stability"), 3}, {QStringLiteral("closure"), 5}};
        day.redirectsChosen = 2;
        day.authenticity = 4;
        day.amAnswers = QStringList{QStringLiteral("Steady"), QString()};
        day.practices = QStringList{QStringLiteral("breathe"), QStringLiteral("breathe")};
        day.intention = QStringLiteral("be calm");
        day.outcome = QStringLiteral("half");
        day.forTheWork = false;
        QCOMPARE(TodayDay::fromJson(QJsonDocument(day.toJson()).object()), std::optional<TodayDay>(day));
    }

    // Reading is strict for required members: one broken member makes the record unreadable.
    void strictReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        const QByteArray base = R"("am":"","pm":"","tasks":[],"gratitude":[],"redirectsChosen":0)";
        QTest::newRow("complete") << "{" + base + R"(,"blocksHeld":0})" << true;
        QTest::newRow("no blocksHeld") << "{" + base + "}" << false;
        QTest::newRow("blocksHeld null") << "{" + base + R"(,"blocksHeld":null})" << false;
        QTest::newRow("blocksHeld a text") << "{" + base + R"(,"blocksHeld":"1"})" << false;
        QTest::newRow("blocksHeld a fraction") << "{" + base + R"(,"blocksHeld":1.5})" << false;
        QTest::newRow("task without done") << QByteArray(R"({"am":"","pm":"","tasks":[{"text":"a"}],"gratitude":[],)"
                                                         R"("redirectsChosen":0,"blocksHeld":0})")
                                           << false;
        QTest::newRow("checkin with a text rating")
            << "{" + base + R"(,"blocksHeld":0,"checkin":{"closure":"5"}})" << false;
        QTest::newRow("optional of the wrong type") << "{" + base + R"(,"blocksHeld":0,"forTheWork":1})" << false;
        QTest::newRow("unknown members ignored") << "{" + base + R"(,"blocksHeld":0,"mood":"sunny"})" << true;
    }
    void strictReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QCOMPARE(TodayDay::fromJson(QJsonDocument::fromJson(json).object()).has_value(), readable);
    }

    void nullOptionalReadsAsAbsent()
    {
        const auto day = TodayDay::fromJson(object(R"({"am":"","pm":"","tasks":[],"gratitude":[],"redirectsChosen":0,
                                                       "blocksHeld":0,"checkin":null})"));
        QVERIFY(day);
        QVERIFY(!day->checkin);
        QVERIFY(day->tasks.isEmpty()); // read with the length it was stored with
    }

    void outcomeTextIsKeptButOnlyExactRawValuesAreOutcomes()
    {
        const auto day = TodayDay::fromJson(object(R"({"am":"","pm":"","tasks":[],"gratitude":[],"redirectsChosen":0,
                                                       "blocksHeld":0,"outcome":"Kept"})"));
        QVERIFY(day);
        QCOMPARE(day->outcome, std::optional<QString>(QStringLiteral("Kept")));
        QCOMPARE(TodayKinds::outcome(*day->outcome), std::nullopt);
        QCOMPARE(TodayKinds::outcome(QStringLiteral("letGo")), std::optional(TodayOutcome::LetGo));
    }

    void paddedFillsShortListsToThree()
    {
        TodayDay day;
        day.tasks = {{QStringLiteral("only"), true}};
        day.gratitude = {};
        const TodayDay padded = day.padded();
        QCOMPARE(padded.tasks.size(), 3);
        QCOMPARE(padded.tasks.first(), (TodayTask{QStringLiteral("only"), true}));
        QCOMPARE(padded.gratitude, (QStringList{QString(), QString(), QString()}));
    }

    void goalKeepsItsIdentifierAndLeavesOutAbsentSteps()
    {
        TodayGoal goal;
        goal.id = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
        goal.title = QStringLiteral("Ship it");
        goal.progress = 0.25;
        const QJsonObject json = goal.toJson();
        QVERIFY(!json.contains(QStringLiteral("steps")));
        QVERIFY(!json.contains(QStringLiteral("image")));
        QCOMPARE(json.value(QStringLiteral("id")).toString(), goal.id);
        QCOMPARE(TodayGoal::fromJson(json), std::optional<TodayGoal>(goal));

        goal.steps = QList<TodayStep>{};
        QVERIFY(goal.toJson().contains(QStringLiteral("steps")));
        QCOMPARE(TodayGoal::fromJson(goal.toJson()), std::optional<TodayGoal>(goal));
    }

    void datesAreSecondsSince2001()
    {
        const QDateTime at = QDateTime(QDate(2001, 1, 1), QTime(0, 1, 30, 250), Qt::UTC);
        const TodaySpaneResult result{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"), at, 20, 12};
        QCOMPARE(result.toJson().value(QStringLiteral("at")).toDouble(), 90.25);
        QCOMPARE(TodaySpaneResult::fromJson(result.toJson()), std::optional<TodaySpaneResult>(result));

        const TodayWeekReview review{QStringLiteral("w"), QStringLiteral("a"), QStringLiteral("f"), at};
        QCOMPARE(TodayWeekReview::fromJson(review.toJson()), std::optional<TodayWeekReview>(review));
    }

    void firstWritten_data()
    {
        QTest::addColumn<bool>("evening");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("choice and blank skipped")
            << false << QStringList{QStringLiteral("Steady"), QStringLiteral("  "), QStringLiteral("My family")}
            << "My family";
        QTest::newRow("a line break is content") << true << QStringList{QStringLiteral("\n")} << "\n";
        QTest::newRow("untrimmed") << true << QStringList{QStringLiteral("\t"), QStringLiteral(" calm ")} << " calm ";
        QTest::newRow("answers beyond the questions ignored")
            << false << QStringList{QString(), QString(), QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QStringLiteral("extra")}
            << "";
        QTest::newRow("no answers") << true << QStringList{} << "";
    }
    void firstWritten()
    {
        QFETCH(bool, evening);
        QFETCH(QStringList, answers);
        QFETCH(QString, expected);
        const auto &set = evening ? TodayJournalSet::evening() : TodayJournalSet::morning();
        QCOMPARE(set.firstWritten(answers), expected);
    }

    void journalSetsHoldNineQuestions()
    {
        QCOMPARE(TodayJournalSet::morning().questions().size(), 9);
        QCOMPARE(TodayJournalSet::evening().questions().size(), 9);
        QVERIFY(TodayJournalSet::morning().items.first().choices);
        QCOMPARE(TodayJournalSet::evening().questions().at(8), QStringLiteral("What would you like to let go of?"));
    }

    void periodsAndAxes()
    {
        QCOMPARE(TodayKinds::adjective(TodayPeriod::Day), QStringLiteral("daily"));
        QCOMPARE(TodayKinds::adjective(TodayPeriod::Month), QStringLiteral("monthly"));
        QCOMPARE(TodayKinds::period(QStringLiteral("year")), std::optional(TodayPeriod::Year));
        QCOMPARE(TodayKinds::axis(QStringLiteral("Closure")), std::nullopt);
        QCOMPARE(TodayKinds::rawValue(TodayKinds::allAxes().first()), QStringLiteral("stability"));
    }
};

QTEST_GUILESS_MAIN(TestTodayRecords)
#include "tst_todayrecords.moc"
