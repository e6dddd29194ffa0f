/*
 * Checks the geometry of the day's arc, the light's place on it, the seven stations with the
 * choice of the next one, and the words for a score. A moment and an evening time give a fraction
 * from 0 to 1, and the same scale serves as the curve's parameter and as the measure for choosing
 * the next station. The station tests build a TodayDay, pass it to DayStations::build with a
 * score, a prayer flag and a closing time, and look at the stations that come back. No test
 * changes state that another one reads.
 */
#include "DayArc.h"
#include "DayStations.h"
#include "TestMain.h"
#include "ZovozBand.h"

#include "../../rhythm/RhythmRig.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The time is a wall-clock reading in the process's own zone, so the spring and autumn rows hold
// only where the clocks change as in Berlin.
QDateTime local(int year, int month, int day, int hour, int minute = 0, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::LocalTime);
}

// Allows a difference of 0.005 on each axis, so that expected coordinates can be written rounded.
// The axes are compared separately, not as a distance.
bool near(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 0.005 && qAbs(a.y() - b.y()) < 0.005;
}

// Fills in just enough for the named stations to count as done. Ids left out keep the defaults of
// TodayDay, and an unknown id changes nothing.
TodayDay dayWith(const QStringList &done)
{
    TodayDay day;
    // The intention is tested for presence, so even an empty string marks it as done.
    if (done.contains(u"intention"_s))
        day.intention = QString();
    if (done.contains(u"am"_s))
        day.am = u"Slept well"_s;
    if (done.contains(u"zovoz"_s))
        day.checkin =
            TodayDay::Checkin{{u"stability"_s, 3}, {u"execution"_s, 3}, {u"regulation"_s, 3}, {u"closure"_s, 3}};
    // Three written and ticked tasks are needed, because the station is done at exactly three.
    if (done.contains(u"tasks"_s))
        day.tasks = {{u"a"_s, true}, {u"b"_s, true}, {u"c"_s, true}};
    if (done.contains(u"practice"_s))
        day.practices = QStringList{u"breathe"_s};
    // The morning above uses free text and the evening an answer, so both ways of filling a
    // journal station are covered.
    if (done.contains(u"pm"_s))
        day.pmAnswers = QStringList{u"Kind words"_s};
    if (done.contains(u"close"_s))
        day.outcome = u"kept"_s;
    return day;
}

// The order matters: stations() compares the ids it gets with this list as a whole. It is also the
// fully done day in next_data().
const QStringList all{u"intention"_s, u"am"_s, u"zovoz"_s, u"tasks"_s, u"practice"_s, u"pm"_s, u"close"_s};

} // namespace

// Qt Test runs a slot such as fraction() once for each row of fraction_data(). A failed QCOMPARE
// or QVERIFY leaves the slot at once, so later lines may rely on earlier checks.
class TestDayArc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window opens 21,600 s after the local day's start and closes at the evening time from the rhythm, which on
    // the two clock-change days of Berlin is 05:00 or 07:00 on the wall clock.
    void fraction_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("eveningMinutes");
        QTest::addColumn<double>("expected");
        QTest::newRow("05:00") << local(2025, 6, 30, 5) << 1320 << 0.0;
        QTest::newRow("06:00") << local(2025, 6, 30, 6) << 1320 << 0.0;
        // An evening of 1320 minutes is 22:00, which makes the window 16 hours long. Noon is 6
        // hours into it, and 6 / 16 = 0.375.
        QTest::newRow("12:00") << local(2025, 6, 30, 12) << 1320 << 0.375;
        QTest::newRow("14:00") << local(2025, 6, 30, 14) << 1320 << 0.5;
        QTest::newRow("22:00") << local(2025, 6, 30, 22) << 1320 << 1.0;
        QTest::newRow("23:30") << local(2025, 6, 30, 23, 30) << 1320 << 1.0;
        // The new local day has begun, so this is before its morning and not after the last
        // evening. In Berlin it is still 22:30 on 30 June in UTC, so the second check in
        // fraction() fails if the date is taken from the UTC time.
        QTest::newRow("00:30 next day") << local(2025, 7, 1, 0, 30) << 1320 << 0.0;
        // An earlier evening shortens the window to 12 hours, so noon is now 6 / 12 = 0.5.
        QTest::newRow("evening 18:00, 12:00") << local(2025, 6, 30, 12) << 1080 << 0.5;
        // An evening at or before the morning: seconds count unscaled, so the light is home within a second.
        QTest::newRow("evening 06:00, 06:00") << local(2025, 6, 30, 6) << 360 << 0.0;
        QTest::newRow("evening 06:00, quarter second") << local(2025, 6, 30, 6, 0, 0, 250) << 360 << 0.25;
        QTest::newRow("evening 06:00, one second") << local(2025, 6, 30, 6, 0, 1) << 360 << 1.0;
        // The evening lies an hour before the morning, yet the result must not turn negative or
        // jump: half a second after 06:00 gives 0.5, and 05:30, between the two, gives 0.
        QTest::newRow("evening 05:00, half second") << local(2025, 6, 30, 6, 0, 0, 500) << 300 << 0.5;
        QTest::newRow("evening 05:00, 05:30") << local(2025, 6, 30, 5, 30) << 300 << 0.0;
        // 30 March 2025 has 23 hours: the window is 07:00 to 23:00 on the wall clock.
        QTest::newRow("spring 06:59") << local(2025, 3, 30, 6, 59) << 1320 << 0.0;
        QTest::newRow("spring 07:00") << local(2025, 3, 30, 7) << 1320 << 0.0;
        QTest::newRow("spring 15:00") << local(2025, 3, 30, 15) << 1320 << 0.5;
        // 22:00 is 15 hours after 07:00, and 15 / 16 = 0.9375. A window fixed at 06:00 to 22:00 on
        // the wall clock would already give 1.
        QTest::newRow("spring 22:00") << local(2025, 3, 30, 22) << 1320 << 0.9375;
        QTest::newRow("spring 23:00") << local(2025, 3, 30, 23) << 1320 << 1.0;
        // 26 October 2025 has 25 hours: 05:00 to 21:00.
        QTest::newRow("autumn 05:00") << local(2025, 10, 26, 5) << 1320 << 0.0;
        // One hour is repeated, so 13:00 is 14 hours after the day's start. Less the first 6 hours
        // that is 8, and 8 / 16 = 0.5.
        QTest::newRow("autumn 13:00") << local(2025, 10, 26, 13) << 1320 << 0.5;
        QTest::newRow("autumn 21:00") << local(2025, 10, 26, 21) << 1320 << 1.0;
    }
    void fraction()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, eveningMinutes);
        QFETCH(double, expected);
        RhythmRig rig(now);
        rig.rhythm.setEveningMinutes(eveningMinutes);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at 0, so the rows
        // expecting 0.0 need an exact zero.
        QCOMPARE(DayArc::fraction(now, rig.rhythm), expected);
        // The same moment given in UTC stands at the same place.
        QCOMPARE(DayArc::fraction(now.toUTC(), rig.rhythm), expected);
    }

    // The curve for 300 × 140 runs from (30, 100) over its top at (150, 46.5) to (270, 100) in 60 segments, and its
    // x grows evenly with the parameter, so a station's place follows its share of the day.
    void curve()
    {
        const QSizeF size(300, 140);
        const QList<QPointF> arch = DayArc::curve(size, 1);
        // Sixty segments have 61 points, which puts index 30 exactly at the parameter 0.5.
        QCOMPARE(arch.size(), DayArc::segments + 1);
        QVERIFY(near(arch.first(), QPointF(30, 100)));
        QVERIFY(near(arch.at(30), QPointF(150, 46.5)));
        QVERIFY(near(arch.last(), QPointF(270, 100)));
        // One step is 240 / 60 = 4 in x. The y after that step pins the steepness of the curve,
        // which the ends and the top alone would leave open.
        QVERIFY(near(arch.at(1), QPointF(34, 96.4925)));
        // For example, 0.14 has to land at x = 30 + 0.14 × 240 = 63.6.
        for (double at : {0.0, 0.14, 0.32, 0.5, 0.68, 0.86, 1.0})
            QCOMPARE(DayArc::point(size, at).x(), 30 + at * 240);
        // In the picture's 116 pt the top is at 0.475 × 116 − 20.
        QCOMPARE(DayArc::point(QSizeF(500, 116), 0.5).y(), 0.475 * 116 - 20);
        // y grows downwards, so the top is the smallest y. The margin of 1e-9 absorbs rounding.
        QVERIFY(std::all_of(arch.cbegin(), arch.cend(), [](QPointF p) { return p.y() >= 46.5 - 1e-9; }));
    }

    // The travelled curve and its sky stop at the parameter; the sky closes along the baseline and is empty at 0.
    void sky()
    {
        const QSizeF size(300, 140);
        QVERIFY(DayArc::sky(size, 0).isEmpty());
        QVERIFY(DayArc::sky(size, -0.5).isEmpty());
        const QList<QPointF> road = DayArc::curve(size, 0.5);
        QVERIFY(near(road.last(), QPointF(150, 46.5)));
        const QList<QPointF> sky = DayArc::sky(size, 0.5);
        // The travelled part is sampled anew in 60 segments, not cut out of the full curve. Its 61
        // points, the corner on the baseline below its end and the repeated first point make 63.
        QCOMPARE(sky.size(), DayArc::segments + 3);
        QVERIFY(near(sky.at(sky.size() - 2), QPointF(150, 100)));
        QCOMPARE(sky.last(), sky.first());
        QVERIFY(std::all_of(sky.cbegin(), sky.cend(), [](QPointF p) { return p.x() <= 150 + 1e-9; }));
    }

    // Each station's done test on a fixture day.
    void stations_data()
    {
        QTest::addColumn<TodayDay>("day");
        QTest::addColumn<bool>("amen");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<double>("progress");
        const TodayDay fresh;
        QTest::newRow("no intention") << fresh << false << u"intention"_s << false << u"Set one for today"_s << 0.0;
        TodayDay empty;
        empty.intention = QString();
        QTest::newRow("empty intention") << empty << false << u"intention"_s << true << QString() << 0.0;
        TodayDay spaces;
        spaces.amAnswers = QStringList{u"  \t"_s, QString()};
        // Answers of spaces and tabs do not count as written, whereas the free text in the next
        // row counts even when it holds nothing but spaces.
        QTest::newRow("answers of spaces") << spaces << false << u"am"_s << false << u"Morning Revivovud"_s << 0.0;
        TodayDay spacesText;
        spacesText.am = u"   "_s;
        QTest::newRow("free text of spaces") << spacesText << false << u"am"_s << true << u"Morning Revivovud"_s << 0.0;
        TodayDay lineBreak;
        lineBreak.pmAnswers = QStringList{u"\n"_s};
        QTest::newRow("answer of a line break")
            << lineBreak << false << u"pm"_s << true << u"Evening Reflection"_s << 0.0;
        QTest::newRow("no check-in") << fresh << false << u"zovoz"_s << false << u"Rate how aligned you feel"_s << 0.0;
        QTest::newRow("check-in") << dayWith({u"zovoz"_s}) << false << u"zovoz"_s << true << u"Ridid 50"_s << 0.0;
        TodayDay blankDone;
        blankDone.tasks = {{u"a"_s, true}, {QString(), true}, {u"c"_s, true}};
        // The ticked task without text is not counted, which leaves 2 of 3.
        QTest::newRow("a done task without text")
            << blankDone << false << u"tasks"_s << false << u"2 of 3 done"_s << 2.0 / 3;
        QTest::newRow("three done") << dayWith({u"tasks"_s}) << false << u"tasks"_s << true << u"3 of 3 done"_s << 1.0;
        TodayDay four;
        four.tasks = {{u"a"_s, true}, {u"b"_s, true}, {u"c"_s, true}, {u"d"_s, true}};
        // A fourth done task makes the station open again. The progress is not capped, so code
        // that draws it has to expect values above 1.
        QTest::newRow("four done is not three") << four << false << u"tasks"_s << false << u"4 of 3 done"_s << 4.0 / 3;
        TodayDay smallThings;
        smallThings.practices = QStringList{u"step"_s, u"habit"_s};
        QTest::newRow("steps and habits")
            << smallThings << false << u"practice"_s << false << u"Pray or breathe"_s << 0.0;
        // The record is the same as in the row before. The prayer flag alone makes the station
        // done.
        QTest::newRow("prayer said") << smallThings << true << u"practice"_s << true << u"Done today"_s << 0.0;
        QTest::newRow("breathed") << dayWith({u"practice"_s}) << false << u"practice"_s << true << u"Done today"_s
                                  << 0.0;
        QTest::newRow("open") << fresh << false << u"close"_s << false << u"Close at 22:00"_s << 0.0;
        QTest::newRow("closed") << dayWith({u"close"_s}) << false << u"close"_s << true << u"Day closed"_s << 0.0;
    }
    void stations()
    {
        QFETCH(TodayDay, day);
        QFETCH(bool, amen);
        QFETCH(QString, id);
        QFETCH(bool, done);
        QFETCH(QString, detail);
        QFETCH(double, progress);
        const QList<DayStations::Station> stations =
            DayStations::build(day, {day.checkin ? std::optional<int>(50) : std::nullopt, amen, u"22:00"_s});
        QStringList ids;
        for (const DayStations::Station &station : stations)
            ids.append(station.id);
        // This comes before the lookup below: with the ids confirmed, indexOf() finds the row's id
        // and cannot return -1.
        QCOMPARE(ids, all);
        const DayStations::Station &station = stations.at(ids.indexOf(id));
        QCOMPARE(station.done, done);
        QCOMPARE(station.detail, detail);
        QCOMPARE(station.progress, progress);
    }

    // The next station is the first open one no more than 0.08 behind now, else the first open one.
    void next_data()
    {
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before 06:00") << QStringList() << 0.0 << u"intention"_s;
        // The limit is 0.375 − 0.08 = 0.295. The intention and the morning lie behind it, the
        // check-in does not.
        QTest::newRow("noon skips the missed morning") << QStringList() << 0.375 << u"zovoz"_s;
        QTest::newRow("noon, all ahead done")
            << QStringList{u"zovoz"_s, u"tasks"_s, u"practice"_s, u"pm"_s, u"close"_s} << 0.375 << u"intention"_s;
        // The limit is 0.58 − 0.08 = 0.5, just where the tasks stand, and a station on the limit
        // still counts. At 0.581 the tasks have fallen behind.
        QTest::newRow("at the threshold") << QStringList{u"zovoz"_s} << 0.58 << u"tasks"_s;
        QTest::newRow("just past it") << QStringList{u"zovoz"_s} << 0.581 << u"practice"_s;
        QTest::newRow("evening") << QStringList() << 1.0 << u"close"_s;
        QTest::newRow("evening, closed") << QStringList{u"close"_s} << 1.0 << u"intention"_s;
        QTest::newRow("all done") << all << 0.5 << QString();
    }
    void next()
    {
        QFETCH(QStringList, done);
        QFETCH(double, fraction);
        QFETCH(QString, expected);
        // A score of 50 is passed even without a check-in. The noon row still expects the check-in
        // as next, so done has to come from the record and not from the score.
        const QList<DayStations::Station> stations = DayStations::build(dayWith(done), {50, false, u"22:00"_s});
        const std::optional<qsizetype> next = DayStations::next(stations, fraction);
        QCOMPARE(next ? stations.at(*next).id : QString(), expected);
        // An empty expected id stands for no next station, which has to coincide with a fully done
        // day.
        QCOMPARE(DayStations::allDone(stations), expected.isEmpty());
    }

    // The ring's band words at their edges and beyond the scale.
    void band_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("word");
        QTest::newRow("above 100") << 140 << u"IN FLOW"_s;
        // The bands begin at 80, 66, 50 and 30, each bound included. The rows stand on both sides
        // of each bound, so moving one by a single point breaks a row.
        QTest::newRow("80") << 80 << u"IN FLOW"_s;
        QTest::newRow("79") << 79 << u"BUILDING MOMENTUM"_s;
        QTest::newRow("66") << 66 << u"BUILDING MOMENTUM"_s;
        QTest::newRow("65") << 65 << u"FINDING RHYTHM"_s;
        QTest::newRow("50") << 50 << u"FINDING RHYTHM"_s;
        QTest::newRow("49") << 49 << u"RECALIBRATING"_s;
        QTest::newRow("30") << 30 << u"RECALIBRATING"_s;
        QTest::newRow("29") << 29 << u"STARTING OUT"_s;
        QTest::newRow("0") << 0 << u"STARTING OUT"_s;
        QTest::newRow("below 0") << -5 << u"STARTING OUT"_s;
    }
    void band()
    {
        QFETCH(int, score);
        QFETCH(QString, word);
        QCOMPARE(ZovozBand::word(score), word);
    }
};

VQ_TEST_GUILESS_MAIN(TestDayArc)
#include "tst_dayarc.moc"
