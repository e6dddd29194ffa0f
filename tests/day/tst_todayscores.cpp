/*
 * Checks the score arithmetic of TodayStore against worked numbers: the score of one check-in, the
 * combined score of a day with its authenticity and SPANE balance, and the keys that name a
 * period. In the table-driven cases Qt Test first calls the slot ending in _data and then runs the
 * slot of the same name once per row. Cases that need SPANE results put them into a fresh
 * DayFixture before opening the store, because the store reads them as it loads. The fixture's
 * clock supplies the moment being scored.
 */
#include "DayFixture.h"
#include "TestMain.h"

#include <QTest>

#include <limits>

using Checkin = TodayDay::Checkin;

namespace {
// Sets all four answers, so a row that must leave one out builds its map by hand.
Checkin checkin(int stability, int execution, int regulation, int closure)
{
    return {{QStringLiteral("stability"), stability},
            {QStringLiteral("execution"), execution},
            {QStringLiteral("regulation"), regulation},
            {QStringLiteral("closure"), closure}};
}
} // namespace

class TestTodayScores : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkinScore_data()
    {
        QTest::addColumn<Checkin>("checkin");
        QTest::addColumn<int>("score");
        // The rows fit weights of 25, 30, 25 and 20 for stability, execution, regulation and
        // closure, each multiplied by (answer - 1) / 4. A missing answer counts like a 3, so an
        // empty map gives half of 100.
        QTest::newRow("empty map is the middle") << Checkin{} << 50;
        QTest::newRow("all 5") << checkin(5, 5, 5, 5) << 100;
        QTest::newRow("all 1") << checkin(1, 1, 1, 1) << 0;
        QTest::newRow("12.5 + 22.5 + 6.25 + 20 = 61.25") << checkin(3, 4, 2, 5) << 61;
        // 6.25 + 15 + 6.25 + 10 is exactly 37.5, where cutting off the fraction would give 37.
        QTest::newRow("exact 37.5 rounds up") << checkin(2, 3, 2, 3) << 38;
        // 30 for the full execution answer, plus 12.5 + 12.5 + 10 for the three missing ones.
        QTest::newRow("execution 5 alone") << Checkin{{QStringLiteral("execution"), 5}} << 65;
        // Present answers are clamped to 1 to 5, not treated as missing: 0 + 0 + 25 + 20 = 45.
        QTest::newRow("0 and -3 count nothing, 9 counts as 5") << checkin(0, -3, 9, 9) << 45;
        // Keys are case-sensitive: reading "Closure" as closure would lower the score to 40.
        QTest::newRow("other keys ignored")
            << Checkin{{QStringLiteral("Closure"), 1}, {QStringLiteral("mood"), 1}} << 50;
    }
    void checkinScore()
    {
        QFETCH(Checkin, checkin);
        QFETCH(int, score);
        QCOMPARE(TodayStore::score(checkin), score);
    }

    void zovozScore_data()
    {
        QTest::addColumn<std::optional<Checkin>>("checkin");
        QTest::addColumn<std::optional<int>>("authenticity");
        QTest::addColumn<qint64>("spaneOffset"); // seconds after the date; 0 for none
        QTest::addColumn<std::optional<int>>("score");
        const auto sixtyOne = std::optional(checkin(3, 4, 2, 5));
        // Without a check-in there is no score, however many other parts the day has.
        QTest::newRow("no check-in, authenticity and SPANE only")
            << std::optional<Checkin>() << std::optional(4) << qint64(-3600) << std::optional<int>();
        QTest::newRow("check-in alone") << sixtyOne << std::optional<int>() << qint64(0) << std::optional(61);
        // The check-in weighs 0.7, authenticity and SPANE 0.15 each, and the sum is divided by the
        // weights present. Here 0.7 * 61 + 0.15 * 75 = 53.95. The check-in goes in already
        // rounded: with 61.25 the result would be 63.68 and round to 64.
        QTest::newRow("53.95 / 0.85 = 63.47") << sixtyOne << std::optional(4) << qint64(0) << std::optional(63);
        QTest::newRow("with SPANE 65.2") << sixtyOne << std::optional(4) << qint64(-3600) << std::optional(65);
        QTest::newRow("authenticity clamped")
            << sixtyOne << std::optional(9) << qint64(0) << std::optional(68); // (42.7 + 15) / 0.85 = 67.88
        QTest::newRow("SPANE 23 h after is inside")
            << sixtyOne << std::optional(4) << qint64(23 * 3600) << std::optional(65);
        QTest::newRow("SPANE 25 h after is skipped")
            << sixtyOne << std::optional(4) << qint64(25 * 3600) << std::optional(63);
        // 28 * 86400 = 2419200 seconds, so the older end of the window is exclusive.
        QTest::newRow("SPANE exactly 28 days before is outside")
            << sixtyOne << std::optional(4) << qint64(-2419200) << std::optional(63);
    }
    void zovozScore()
    {
        QFETCH(std::optional<Checkin>, checkin);
        QFETCH(std::optional<int>, authenticity);
        QFETCH(qint64, spaneOffset);
        QFETCH(std::optional<int>, score);
        DayFixture f;
        const QDateTime date = f.clock.now();
        // An offset of 0 means no SPANE result is stored, so this table cannot express a result
        // taken at the very moment of the date.
        if (spaneOffset != 0) {
            // The balance is 24 - 12 = 12 on a scale from -24 to 24, so it counts as (12 + 24) /
            // 48 = 75 and adds 11.25: 42.7 + 11.25 + 11.25 = 65.2.
            const TodaySpaneResult result{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"),
                                          date.addSecs(spaneOffset), 24, 12};
            f.storeJson(QStringLiteral("todaySpane"), QJsonArray{result.toJson()});
        }
        TodayStore &store = f.open();
        TodayDay day;
        day.checkin = checkin;
        day.authenticity = authenticity;
        QCOMPARE(store.zovozScore(day, date), score);
    }

    // A stored SPANE result whose sums lie outside 6 to 30 is refused with its list when the store loads, so the
    // score is the one without SPANE rather than arithmetic on a damaged number.
    void storedSpaneOutsideItsRangeNeverReachesTheScore_data()
    {
        QTest::addColumn<int>("positive");
        QTest::addColumn<int>("negative");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("score");
        const int intMax = std::numeric_limits<int>::max();
        const int intMin = std::numeric_limits<int>::min();
        QTest::newRow("in range: 65.2") << 24 << 12 << true << 65;
        // Balance 30 - 6 = 24 is the top of the scale and adds the full 15: 42.7 + 11.25 + 15 =
        // 68.95.
        QTest::newRow("the range's ends: 68.95") << 30 << 6 << true << 69;
        QTest::newRow("one above") << 31 << 6 << false << 63;
        QTest::newRow("one below") << 24 << 5 << false << 63;
        QTest::newRow("positive int max") << intMax << 6 << false << 63;
        // The difference of these two does not fit in an int, so the range has to be checked
        // before any subtraction.
        QTest::newRow("int max against int min") << intMax << intMin << false << 63;
        QTest::newRow("int min against int max") << intMin << intMax << false << 63;
    }
    void storedSpaneOutsideItsRangeNeverReachesTheScore()
    {
        QFETCH(int, positive);
        QFETCH(int, negative);
        QFETCH(bool, kept);
        QFETCH(int, score);
        DayFixture f;
        const QDateTime date = f.clock.now();
        const TodaySpaneResult result{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"), date.addSecs(-3600),
                                      positive, negative};
        f.storeJson(QStringLiteral("todaySpane"), QJsonArray{result.toJson()});
        TodayStore &store = f.open();
        // Checking the list itself shows that the result was refused on loading, not merely left
        // out by the score.
        QCOMPARE(store.spane().size(), kept ? 1 : 0);
        TodayDay day;
        day.checkin = checkin(3, 4, 2, 5);
        day.authenticity = 4;
        QCOMPARE(store.zovozScore(day, date), std::optional(score));
    }

    void zovozScoreOfNoRecordIsNone()
    {
        DayFixture f;
        // No record at all differs from a record with an empty check-in, which counts as 50.
        QCOMPARE(f.open().zovozScore(std::nullopt, f.clock.now()), std::nullopt);
    }

    // Only the first result in the window counts, newest first; a later one outside it is passed over.
    void zovozScoreTakesTheNewestSpaneInTheWindow()
    {
        DayFixture f;
        const QDateTime date = f.clock.now();
        // The negative sum stays at 6, so the positive sum alone sets the balance: 30 gives 24 and
        // 6 gives 0.
        auto result = [&](qint64 offset, int positive) {
            return TodaySpaneResult{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"), date.addSecs(offset),
                                    positive, 6}
                .toJson();
        };
        // Too late, then balance 24 (100), then balance 0 (50).
        f.storeJson(QStringLiteral("todaySpane"),
                    QJsonArray{result(2 * 86400, 6), result(-3600, 30), result(-7200, 6)});
        TodayStore &store = f.open();
        TodayDay day;
        // An empty check-in is still present and contributes 0.7 * 50 = 35. Taking either of the
        // other two results would give (35 + 7.5) / 0.85 = 50, so 59 singles out the middle one.
        day.checkin = Checkin{};
        QCOMPARE(store.zovozScore(day, date), std::optional(59)); // (35 + 15) / 0.85 = 58.8
    }

    void periodKeys_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<TodayPeriod>("period");
        QTest::addColumn<QString>("key");
        QTest::newRow("week") << QDate(2025, 3, 14) << TodayPeriod::Week << "2025-W11";
        // ISO weeks belong to the year that holds their Thursday: this Monday's Thursday is 2
        // January 2025. The week number is written without a leading zero.
        QTest::newRow("week of next year") << QDate(2024, 12, 30) << TodayPeriod::Week << "2025-W1";
        QTest::newRow("week of last year") << QDate(2021, 1, 1) << TodayPeriod::Week << "2020-W53";
        // Weeks run from Monday to Sunday, so 3 January 2027 still belongs to the week that began
        // on 28 December 2026.
        QTest::newRow("Sunday ends its week") << QDate(2027, 1, 3) << TodayPeriod::Week << "2026-W53";
        QTest::newRow("day") << QDate(2025, 3, 5) << TodayPeriod::Day << "day:2025-03-05";
        QTest::newRow("month") << QDate(2025, 3, 5) << TodayPeriod::Month << "month:2025-03";
        QTest::newRow("year") << QDate(2025, 3, 5) << TodayPeriod::Year << "year:2025";
    }
    void periodKeys()
    {
        QFETCH(QDate, date);
        QFETCH(TodayPeriod, period);
        QFETCH(QString, key);
        // Just after local midnight, when the UTC date is still the day before.
        QCOMPARE(TodayStore::periodKey(period, QDateTime(date, QTime(0, 30), Qt::LocalTime)), key);
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included after it, or
// the Q_OBJECT members would have no definitions.
VQ_TEST_GUILESS_MAIN(TestTodayScores)
#include "tst_todayscores.moc"
