/*
 * Checks ValueServed::compute against a table of day records, each row giving the days, the fill
 * and the count expected for Honesty. The test writes the records through the fixture, opens the
 * store over them and computes at the fixture's clock. Fill is the sum of the days' weights over
 * seven, up to 1.
 */
#include "TestMain.h"
#include "ValueServed.h"

#include "../day/DayFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A day, some days before the fixture's today, whose intention served a value.
struct Served
{
    // 0 is the fixture's today, and 13 the oldest day that still counts.
    int daysAgo;
    std::optional<QString> serves;
    std::optional<QString> outcome;
    bool hasIntention = true;
};

} // namespace

Q_DECLARE_METATYPE(QList<Served>)

class TestValueServed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void served_data()
    {
        QTest::addColumn<QList<Served>>("days");
        QTest::addColumn<double>("fill");
        QTest::addColumn<int>("count");
        // Makes n kept days in a row ending today: kept(3) has daysAgo 0, 1 and 2.
        const auto kept = [](int n) {
            QList<Served> days;
            for (int i = 0; i < n; ++i)
                days.append({i, u"Honesty"_s, u"kept"_s});
            return days;
        };
        QTest::newRow("nothing") << QList<Served>{} << 0.0 << 0;
        QTest::newRow("one kept day") << kept(1) << 1.0 / 7 << 1;
        QTest::newRow("seven kept days fill it") << kept(7) << 1.0 << 7;
        QTest::newRow("ten kept days, all counted") << kept(10) << 1.0 << 10;
        // In row order the weights are 0.5 for no outcome, 0.5 for half, 0.25 for letGo, 1 for
        // kept and 0.5 for "someday": 2.75 / 7, about 0.393. All five days count, whatever their
        // weight.
        QTest::newRow("weights") << QList<Served>{{0, u"Honesty"_s, std::nullopt},
                                                  {1, u"Honesty"_s, u"half"_s},
                                                  {2, u"Honesty"_s, u"letGo"_s},
                                                  {3, u"Honesty"_s, u"kept"_s},
                                                  {4, u"Honesty"_s, u"someday"_s}}
                                 << (0.5 + 0.5 + 0.25 + 1 + 0.5) / 7 << 5;
        QTest::newRow("letter case aside") << QList<Served>{{0, u"hONESTY"_s, u"kept"_s}} << 1.0 / 7 << 1;
        QTest::newRow("the window's last day") << QList<Served>{{13, u"Honesty"_s, u"kept"_s}} << 1.0 / 7 << 1;
        QTest::newRow("14 days ago is outside") << QList<Served>{{14, u"Honesty"_s, u"kept"_s}} << 0.0 << 0;
        QTest::newRow("served without an intention") << QList<Served>{{0, u"Honesty"_s, u"kept"_s, false}} << 0.0 << 0;
        QTest::newRow("an intention serving no value") << QList<Served>{{0, std::nullopt, u"kept"_s}} << 0.0 << 0;
        QTest::newRow("another value") << QList<Served>{{0, u"Care"_s, u"kept"_s}} << 0.0 << 0;
    }

    // Over fixture days around a clock change (the fixture's zone keeps daylight saving).
    void served()
    {
        QFETCH(QList<Served>, days);
        QFETCH(double, fill);
        QFETCH(int, count);
        // Where clocks went forward within the window, going back in 24-hour spans from 00:30
        // lands at 23:30 a day too early, so counting hours would miss the window's edge.
        DayFixture fixture(DayFixture::localTime(2025, 4, 5, 0, 30));
        const QDate today = fixture.clock.now().date();
        QMap<QString, TodayDay> records;
        for (const Served &served : days) {
            TodayDay day;
            if (served.hasIntention)
                day.intention = u"Tell the truth at work"_s;
            day.intentionServes = served.serves;
            day.outcome = served.outcome;
            records.insert(TodayStore::dayKey(today.addDays(-served.daysAgo)), day);
        }
        fixture.storeDays(records);
        const ValueServed::Result result = ValueServed::compute(fixture.open(), u"Honesty"_s, fixture.clock.now());
        QCOMPARE(result.days, count);
        // An absolute tolerance, because QCOMPARE's is relative and of no use around the 0.0 some
        // rows expect.
        QVERIFY2(qAbs(result.fill - fill) < 1e-9, qPrintable(QString::number(result.fill)));
    }
};

VQ_TEST_GUILESS_MAIN(TestValueServed)
#include "tst_valueserved.moc"
