/*
 * Checks how stored days become a momentum reading: the period names and spans, the count of kept
 * days, the daily scores, the median, and the finished read with its delta and trend. Tests that
 * need a store build a map of days by date key, open a DayRig on it at a fixed moment and pass the
 * rig's store to the Momentum functions. A day is given answers rather than a score, so
 * ratedDays() searches for answers that yield each score. That search needs a store itself, which
 * is why such tests open the rig twice: first empty, then with the chosen days.
 */
#include "Momentum.h"
#include "TestMain.h"

#include "DayRig.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Thursday 2 April 2026, noon in the test's zone (Europe/Berlin): the week and month before it hold the night the
// clocks went forward (29 March).
const QDateTime thursday = DayRig::local(2026, 4, 2);

// A day for each Ridid score the store can give: check-in answers (0 leaves the axis out) and, where needed, an
// authenticity rating, found by asking the store itself.
QHash<int, TodayDay> ratedDays(const TodayStore &store)
{
    static const QStringList axes{u"stability"_s, u"execution"_s, u"regulation"_s, u"closure"_s};
    QHash<int, TodayDay> days;
    // Reads the code as a five-digit number in base 6, 7776 codes in all: the four low digits
    // answer the axes in list order, and what is left after them is the authenticity. Code 1303 is
    // 1296 + 6 + 1, so it sets stability 1, execution 1 and authenticity 1 and leaves the other
    // two axes out.
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
        TodayDay day;
        // The optional has to hold an empty check-in before the loop may insert through it.
        day.checkin = TodayDay::Checkin();
        int rest = code;
        for (const QString &axis : axes) {
            if (rest % 6 > 0)
                day.checkin->insert(axis, rest % 6);
            rest /= 6;
        }
        if (rest > 0)
            day.authenticity = rest;
        // The first code that reaches a score keeps it; later days with the same score are
        // dropped. Combinations for which the store gives no score are passed over.
        if (const std::optional<int> score = store.zovozScore(day, store.now()); score && !days.contains(*score))
            days.insert(*score, day);
    }
    return days;
}

// Flattens a read into one line, so a table row can state the whole result and a mismatch shows
// all of it at once. An absent value prints as "none", which keeps it apart from a real 0.
QString describe(const Momentum::Read &read)
{
    const auto number = [](const std::optional<int> &value) { return value ? QString::number(*value) : u"none"_s; };
    QString trend = u"none"_s;
    if (read.trend == Momentum::Trend::Rising)
        trend = u"rising"_s;
    else if (read.trend == Momentum::Trend::Steady)
        trend = u"steady"_s;
    else if (read.trend == Momentum::Trend::Easing)
        trend = u"easing"_s;
    // Each single arg() fills the lowest place marker still open, so kept, span and keptBefore
    // must stay in this order; the last call fills %4 to %6 together.
    return u"kept %1 of %2, %3 before; score %4, delta %5, %6"_s.arg(read.kept)
        .arg(read.span)
        .arg(read.keptBefore)
        .arg(number(read.score), number(read.delta), trend);
}

using Scores = QMap<int, int>; // days back to a Ridid score

} // namespace

class TestMomentum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs periods() once for each row added here; the other slots with a _data partner
    // work the same way.
    void periods_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("span");
        QTest::newRow("day") << u"Daily"_s << 1;
        QTest::newRow("week") << u"Weekly"_s << 7;
        QTest::newRow("month") << u"Monthly"_s << 30;
        // A span of 0 marks a name that must give no period. The lookup goes by exact text and
        // case, so neither "week" nor "daily" may match.
        QTest::newRow("a review period's name") << u"week"_s << 0;
        QTest::newRow("lower case") << u"daily"_s << 0;
    }
    void periods()
    {
        QFETCH(QString, name);
        QFETCH(int, span);
        const std::optional<Momentum::Period> period = Momentum::periodNamed(name);
        QCOMPARE(period.has_value(), span > 0);
        if (period) {
            // The name has to survive the way to the enum and back, so a period's name and its
            // lookup must be changed together.
            QCOMPARE(Momentum::name(*period), name);
            QCOMPARE(Momentum::span(*period), span);
        }
    }

    void median_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("median");
        // An empty list gives 0 instead of failing, so a caller cannot tell it from a true median
        // of 0.
        QTest::newRow("none") << QList<int>() << 0;
        QTest::newRow("two, truncated") << QList<int>{1, 2} << 1;
        QTest::newRow("three, unsorted") << QList<int>{3, 1, 2} << 2;
        // Sorted, the values are 50, 60, 62, 64; the middle pair 60 and 62 gives 61.
        QTest::newRow("four") << QList<int>{60, 50, 64, 62} << 61;
        // The mean of the pair is -1.5 and must become -1; rounding down would give -2.
        QTest::newRow("negative mean truncates toward zero") << QList<int>{-3, 0} << -1;
    }
    void median()
    {
        QFETCH(QList<int>, values);
        QTEST(Momentum::median(values), "median");
    }

    // One number feeds two functions: trend() takes it as a delta, phase() as a score. The rows
    // stand on both sides of the borders: a trend needs a change of at least 4 either way, and the
    // phases change at 80, 66, 50 and 30.
    void trendAndPhase_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("trend"); // 1 rising, 0 steady, -1 easing
        QTest::addColumn<QString>("phase");
        QTest::newRow("80") << 80 << 1 << u"In flow"_s;
        QTest::newRow("79") << 79 << 1 << u"Building momentum"_s;
        QTest::newRow("66") << 66 << 1 << u"Building momentum"_s;
        QTest::newRow("65") << 65 << 1 << u"Finding rhythm"_s;
        QTest::newRow("50") << 50 << 1 << u"Finding rhythm"_s;
        QTest::newRow("49") << 49 << 1 << u"Recalibrating"_s;
        QTest::newRow("30") << 30 << 1 << u"Recalibrating"_s;
        QTest::newRow("29") << 29 << 1 << u"Starting out"_s;
        QTest::newRow("4") << 4 << 1 << u"Starting out"_s;
        QTest::newRow("3") << 3 << 0 << u"Starting out"_s;
        QTest::newRow("0") << 0 << 0 << u"Starting out"_s;
        QTest::newRow("-3") << -3 << 0 << u"Starting out"_s;
        QTest::newRow("-4") << -4 << -1 << u"Starting out"_s;
    }
    void trendAndPhase()
    {
        QFETCH(int, value);
        QFETCH(int, trend);
        const Momentum::Trend expected =
            trend > 0 ? Momentum::Trend::Rising : (trend < 0 ? Momentum::Trend::Easing : Momentum::Trend::Steady);
        QCOMPARE(Momentum::trend(value), expected);
        QTEST(Momentum::phase(value), "phase");
        QCOMPARE(Momentum::phase(std::nullopt), u"No read yet"_s);
    }

    // Kept days counted over calendar days ending some days before today; across the spring change too, where two
    // days before 00:30 is not 48 hours before it.
    void keptCount_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<int>>("kept"); // days back
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("endingDaysAgo");
        QTest::addColumn<int>("count");
        QTest::newRow("no days asked") << thursday << QList<int>{0, 1} << 0 << 3 << 0;
        // The window covers the days from endingDaysAgo back to endingDaysAgo + last - 1. Seven
        // days ending today are 0 to 6, so 0, 3 and 6 count and 7 does not; in the next row the
        // window is 7 to 13, so only 7 and 13 count.
        QTest::newRow("seven ending today") << thursday << QList<int>{0, 3, 6, 7} << 7 << 0 << 3;
        QTest::newRow("the seven before the last seven") << thursday << QList<int>{0, 6, 7, 13, 14} << 7 << 7 << 2;
        const QDateTime afterSpring = DayRig::local(2026, 3, 30, 0, 30);
        // 48 hours before 00:30 on 30 March is 23:30 on 27 March, as the 29th had only 23 hours.
        // Counting in hours would miss the kept 28th here, and in the next row 24 hours back would
        // land on the 28th and count it wrongly.
        QTest::newRow("two days back after the change") << afterSpring << QList<int>{2} << 1 << 2 << 1;
        QTest::newRow("one day back after the change") << afterSpring << QList<int>{2} << 1 << 1 << 0;
    }
    void keptCount()
    {
        QFETCH(QDateTime, now);
        QFETCH(QList<int>, kept);
        QFETCH(int, last);
        QFETCH(int, endingDaysAgo);
        DayRig rig(now);
        QMap<QString, TodayDay> days;
        for (const int back : kept)
            days.insert(rig.keyBack(back), DayRig::keptDay());
        days.insert(rig.keyBack(1), TodayDay()); // a record that is not kept counts for nothing
        // The insert above replaced any kept record for yesterday, so rows that ask for that day
        // get it back.
        if (kept.contains(1))
            days.insert(rig.keyBack(1), DayRig::keptDay());
        rig.open(days);
        QTEST(Momentum::keptCount(last, endingDaysAgo, *rig.store), "count");
    }

    // The scores' days are the current moment moved back by local calendar days, oldest first, at the same hour of
    // the clock on both sides of a change.
    void scoresFollowLocalDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("endingDaysAgo");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("after the spring change")
            << DayRig::local(2026, 3, 30, 0, 30) << 0 << QStringList{u"2026-03-28"_s, u"2026-03-29"_s, u"2026-03-30"_s};
        // The 25th has 25 hours, so 72 hours before 23:30 on the 26th is 00:30 on the 24th; only
        // calendar steps reach the 23rd as the oldest key.
        QTest::newRow("after the autumn change") << DayRig::local(2026, 10, 26, 23, 30) << 1
                                                 << QStringList{u"2026-10-23"_s, u"2026-10-24"_s, u"2026-10-25"_s};
    }
    void scoresFollowLocalDays()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, endingDaysAgo);
        QFETCH(QStringList, keys);
        DayRig rig(now);
        // This first, empty opening only provides the store that ratedDays() asks; the one below
        // replaces it with the real days.
        rig.open();
        const TodayDay rated = ratedDays(*rig.store).value(64);
        rig.open({{keys.at(1), rated}});
        const QList<Momentum::ScoredDay> scores = Momentum::scores(3, endingDaysAgo, *rig.store);
        QCOMPARE(scores.size(), 3);
        for (qsizetype i = 0; i < scores.size(); ++i) {
            QCOMPARE(TodayStore::dayKey(scores[i].date), keys[i]);
            QCOMPARE(scores[i].date.toLocalTime().time(), now.time());
            // Only the middle day was stored, so its neighbours must still appear in the list,
            // with no score.
            QCOMPARE(scores[i].score, i == 1 ? std::optional(64) : std::nullopt);
        }
        QVERIFY(Momentum::scores(0, 0, *rig.store).isEmpty());
    }

    // A read of each period over rated days (their Ridid scores by days back) and days kept without a score.
    void read_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<Scores>("rated");
        QTest::addColumn<QList<int>>("keptOnly"); // days back kept by a journal text
        QTest::addColumn<QString>("read");
        QTest::newRow("day, kept by a journal text, no check-in")
            << u"Daily"_s << Scores{{3, 60}} << QList<int>{0}
            << u"kept 1 of 1, 0 before; score none, delta none, none"_s;
        QTest::newRow("day, a score but none in the seven days before")
            << u"Daily"_s << Scores{{0, 70}, {8, 50}} << QList<int>{}
            << u"kept 1 of 1, 0 before; score 70, delta none, none"_s;
        // The seven days before today hold 60 and 63, whose middle is 61.5; today's 70 is expected
        // to stand 9 above it.
        QTest::newRow("day, 70 against 60 and 63") << u"Daily"_s << Scores{{0, 70}, {2, 60}, {5, 63}} << QList<int>{}
                                                   << u"kept 1 of 1, 0 before; score 70, delta 9, rising"_s;
        // Day 7 is the last one compared: 70 - 66 = 4. Had the 10 from day 8 been taken in, the
        // delta would be far larger.
        QTest::newRow("day, the eighth day back is not in the mean")
            << u"Daily"_s << Scores{{0, 70}, {7, 66}, {8, 10}} << QList<int>{}
            << u"kept 1 of 1, 0 before; score 70, delta 4, rising"_s;
        QTest::newRow("day, 3 below yesterday is steady") << u"Daily"_s << Scores{{0, 61}, {1, 64}} << QList<int>{}
                                                          << u"kept 1 of 1, 1 before; score 61, delta -3, steady"_s;
        QTest::newRow("day, 4 below is easing") << u"Daily"_s << Scores{{0, 60}, {1, 64}} << QList<int>{}
                                                << u"kept 1 of 1, 1 before; score 60, delta -4, easing"_s;
        // The score is the mean with its fraction cut off: 298 / 5 = 59.6 gives 59. Five rated
        // days are one short of the six a trend needs.
        QTest::newRow("week, five rated days give no trend")
            << u"Weekly"_s << Scores{{0, 50}, {1, 54}, {2, 60}, {3, 64}, {4, 70}} << QList<int>{}
            << u"kept 5 of 7, 0 before; score 59, delta none, none"_s;
        // Older half 50, 52, 54 and newer half 60, 62, 64: the medians 52 and 62 give the delta
        // 10.
        QTest::newRow("week, six rated days from halves")
            << u"Weekly"_s << Scores{{5, 50}, {4, 52}, {3, 54}, {2, 60}, {1, 62}, {0, 64}} << QList<int>{}
            << u"kept 6 of 7, 0 before; score 57, delta 10, rising"_s;
        // Day 6 is the only one in the current week. Days 7 and 13 are the ends of the week before
        // and both count; day 14 lies outside.
        QTest::newRow("week, kept before counts the seven days before")
            << u"Weekly"_s << Scores{{7, 80}} << QList<int>{6, 13, 14}
            << u"kept 1 of 7, 2 before; score none, delta none, none"_s;
        // Oldest first, the scores are 40, 44, 60, 50, 62, 64, 80. The middle 50 belongs to
        // neither half, so the medians 44 and 64 give 20, while the mean 400 / 7 still includes it
        // and gives 57.
        QTest::newRow("month, an odd count leaves the middle out")
            << u"Monthly"_s << Scores{{29, 40}, {25, 44}, {20, 60}, {15, 50}, {10, 62}, {5, 64}, {0, 80}}
            << QList<int>{} << u"kept 7 of 30, 0 before; score 57, delta 20, rising"_s;
        // The 100 from day 30 stays out of the score: 414 / 6 = 69. The medians 74 and 64 give
        // -10, where means of the halves would not. Days 30 and 59 are the ends of the month
        // before and count as kept there; day 60 does not.
        QTest::newRow("month, the window starts 29 days back")
            << u"Monthly"_s << Scores{{30, 100}, {29, 80}, {28, 74}, {20, 70}, {9, 66}, {8, 60}, {0, 64}}
            << QList<int>{59, 60} << u"kept 6 of 30, 2 before; score 69, delta -10, easing"_s;
    }
    void read()
    {
        QFETCH(QString, period);
        QFETCH(Scores, rated);
        QFETCH(QList<int>, keptOnly);
        DayRig rig(thursday);
        rig.open();
        const QHash<int, TodayDay> byScore = ratedDays(*rig.store);
        QMap<QString, TodayDay> days;
        for (auto it = rated.constBegin(); it != rated.constEnd(); ++it) {
            // Without this check value() would hand back an empty day for a missing score, and the
            // row would fail later with a misleading read.
            QVERIFY2(byScore.contains(it.value()), "no check-in gives that score");
            days.insert(rig.keyBack(it.key()), byScore.value(it.value()));
        }
        for (const int back : keptOnly) {
            TodayDay day;
            // A journal text alone keeps the day but gives it no score.
            day.pm = u"kept"_s;
            days.insert(rig.keyBack(back), day);
        }
        rig.open(days);
        QTEST(describe(Momentum::read(*Momentum::periodNamed(period), *rig.store)), "read");
    }
};

VQ_TEST_GUILESS_MAIN(TestMomentum)
#include "tst_momentum.moc"
