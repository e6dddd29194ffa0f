#include "ChartPoints.h"
#include "DayRig.h"
#include "EssenceScaleRules.h"
#include "StatCharts.h"
#include "StatDetailModel.h"
#include "TestMain.h"
#include "TodayKinds.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// Monday 30 March 2026, 10:00 in Berlin: the clocks went forward on the Sunday before, so a week's window holds a
// day of 23 hours.
const QDateTime monday = DayRig::local(2026, 3, 30, 10);

TodayDay authentic(int rating)
{
    TodayDay day;
    day.authenticity = rating;
    return day;
}

// The answers whose sums are `positive` and `negative` (each 6 to 30).
QMap<QString, int> answers(int positive, int negative)
{
    QMap<QString, int> out;
    const auto spread = [&out](const QStringList &items, int sum) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            const int left = int(items.size() - i - 1);
            const int rating = std::clamp(sum - left, 1, 5);
            out.insert(items.at(i), rating);
            sum -= rating;
        }
    };
    spread(TodayStore::spanePositive(), positive);
    spread(TodayStore::spaneNegative(), negative);
    return out;
}

QVariantMap figureAt(const StatDetailModel &model, int index)
{
    return model.figures().value(index).toMap();
}

QStringList figureTexts(const StatDetailModel &model, int index)
{
    const QVariantMap figure = figureAt(model, index);
    return {figure.value(u"label"_s).toString(), figure.value(u"value"_s).toString(),
            figure.value(u"hint"_s).toString()};
}

QDateTime midnightBack(int back)
{
    return monday.date().addDays(-back).startOfDay();
}

} // namespace

class TestStatDetail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The Ridid chart holds the days of its range, today included: the rating of `range` days ago is outside, the
    // one of range - 1 days ago inside; each point sits at its local day's start, across the clock change too.
    void rididWindow_data()
    {
        QTest::addColumn<int>("range");
        QTest::newRow("7 days") << 7;
        QTest::newRow("30 days") << 30;
    }
    void rididWindow()
    {
        QFETCH(int, range);
        DayRig rig(monday);
        rig.open({{rig.keyBack(range), DayRig::rated({5, 5, 5, 5})},
                  {rig.keyBack(range - 1), DayRig::rated({4, 4, 4, 5})},
                  {rig.keyBack(1), DayRig::rated({4, 4, 4, 5}, 4)}});
        StatDetailModel model(*rig.store, *rig.kept, *rig.essence, rig.clock);
        model.setRange(range);
        model.setKind(u"zovoz"_s);
        QCOMPARE(model.section(), StatDetailModel::Section::Ridid);
        const QList<StatCharts::Point> points = model.points()->points();
        QCOMPARE(points, (QList<StatCharts::Point>{{midnightBack(range - 1), 80}, {midnightBack(1), 79}}));
        QCOMPARE(model.xFrom(), midnightBack(range - 1));
        QCOMPARE(model.xTo(), monday);
        QCOMPARE(model.yFrom(), 0.0);
        QCOMPARE(model.yTo(), 100.0);
        // Averages 80 and 79 give 79, its fraction dropped: still building momentum, not in flow.
        QCOMPARE(figureTexts(model, 0), (QStringList{u"Average"_s, u"79"_s, u"Building momentum"_s}));
        QCOMPARE(figureTexts(model, 1), (QStringList{u"Rated days"_s, u"2"_s, u"of %1"_s.arg(range)}));
        QCOMPARE(figureTexts(model, 2), (QStringList{u"Today"_s, u"—"_s, u"No read yet"_s}));
        QCOMPARE(model.rule()->points(), (QList<StatCharts::Point>{{model.xFrom(), 79}, {monday, 79}}));
        QVERIFY(!model.empty());
    }

    // Without a rated day the figures read a dash, there is no average rule and the chart shows its empty line,
    // over the whole range still; today's rating alone makes one point at today.
    void rididEmptyAndToday()
    {
        DayRig rig(monday);
        rig.open();
        StatDetailModel model(*rig.store, *rig.kept, *rig.essence, rig.clock);
        model.setKind(u"zovoz"_s);
        QCOMPARE(figureTexts(model, 0), (QStringList{u"Average"_s, u"—"_s, u"No read yet"_s}));
        QCOMPARE(figureTexts(model, 1), (QStringList{u"Rated days"_s, u"0"_s, u"of 30"_s}));
        QCOMPARE(model.rule()->count(), 0);
        QVERIFY(model.empty());
        QCOMPARE(model.emptyText(), u"Rate Ridid on Today and your line starts here."_s);
        QCOMPARE(model.xFrom(), midnightBack(29));
        QCOMPARE(model.xTo(), monday);

        QSignalSpy changed(&model, &StatDetailModel::detailChanged);
        TodayDay::Checkin checkin;
        for (const TodayAxis axis : TodayKinds::allAxes())
            checkin.insert(TodayKinds::rawValue(axis), 4);
        rig.store->checkIn(checkin);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(model.points()->points(), (QList<StatCharts::Point>{{midnightBack(0), 75}}));
        QCOMPARE(figureTexts(model, 2), (QStringList{u"Today"_s, u"75"_s, u"Building momentum"_s}));
        QVERIFY(!model.empty());
    }

    // The 90-day view draws smaller points.
    void rididPointSize_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<double>("area");
        QTest::newRow("7") << 7 << 30.0;
        QTest::newRow("30") << 30 << 30.0;
        QTest::newRow("90") << 90 << 12.0;
    }
    void rididPointSize()
    {
        QFETCH(int, range);
        QFETCH(double, area);
        DayRig rig(monday);
        rig.open();
        StatDetailModel model(*rig.store, *rig.kept, *rig.essence, rig.clock);
        model.setKind(u"zovoz"_s);
        model.setRange(range);
        QCOMPARE(StatCharts::ridid(*rig.store, range).pointArea, area);
        QCOMPARE(model.pointSize(), 2 * std::sqrt(area / std::numbers::pi));
    }

    // Authenticity: a rating of `range` days ago is not counted, one of range - 1 days ago is; ratings 3, 4 and 4
    // average 3.7 with a dot in every language; today's rating reads out of 5.
    void authenticity()
    {
        DayRig rig(monday);
        rig.open({{rig.keyBack(7), authentic(1)},
                  {rig.keyBack(6), authentic(3)},
                  {rig.keyBack(2), authentic(4)},
                  {rig.keyBack(0), authentic(4)}});
        StatDetailModel model(*rig.store, *rig.kept, *rig.essence, rig.clock);
        model.setKind(u"authenticity"_s);
        model.setRange(7);
        QCOMPARE(figureTexts(model, 0), (QStringList{u"Average"_s, u"3.7"_s, u"of 5"_s}));
        QCOMPARE(figureTexts(model, 1), (QStringList{u"Rated days"_s, u"3"_s, u"of 7"_s}));
        QCOMPARE(figureTexts(model, 2), (QStringList{u"Today"_s, u"4/5"_s, u"true to yourself"_s}));
        QCOMPARE(model.yTo(), 5.0);
        QCOMPARE(model.yTicks(), 6);
        // The automatic domain runs over the rated days, whole days; each bar stands in the middle of its day.
        QCOMPARE(model.xFrom(), midnightBack(6));
        QCOMPARE(model.xTo(), midnightBack(-1));
        const QVariantList bars = model.bars();
        QCOMPARE(bars.size(), 3);
        QCOMPARE(bars.first().toMap().value(u"height"_s).toDouble(), 0.6);
        QCOMPARE(bars.last().toMap().value(u"height"_s).toDouble(), 0.8);

        DayRig blank(monday);
        blank.open();
        StatDetailModel none(*blank.store, *blank.kept, *blank.essence, blank.clock);
        none.setKind(u"authenticity"_s);
        QCOMPARE(figureTexts(none, 0).at(1), u"—"_s);
        QCOMPARE(figureTexts(none, 1), (QStringList{u"Rated days"_s, u"0"_s, u"of 30"_s}));
        QCOMPARE(figureTexts(none, 2).at(1), u"—"_s);
        QVERIFY(none.empty());
        // Without a rating the domain is the whole range.
        QCOMPARE(none.xFrom(), midnightBack(29));
        QCOMPARE(none.xTo(), monday);
    }

    // Essence earned per local day: 23:59 and 00:01 are two bars; a credit exactly at the window's first midnight
    // counts, one a second earlier does not; the latest credit is named even from before the window.
    void essenceDays()
    {
        DayRig rig(monday);
        rig.open();
        const auto earnAt = [&rig](const QDateTime &at, const QString &label) {
            rig.clock.setNow(at);
            rig.essence->earn(EssenceKind::templeRitual, label);
        };
        const QDateTime windowStart = midnightBack(6);
        earnAt(windowStart.addSecs(-1), u"too early"_s);
        earnAt(windowStart, u"first"_s);
        earnAt(midnightBack(2).addSecs(-60), u"late"_s);
        earnAt(midnightBack(2).addSecs(60), u"early"_s);
        rig.clock.setNow(monday);

        const StatCharts::Essence essence = StatCharts::essence(*rig.essence, monday, 7);
        QCOMPARE(essence.from, windowStart);
        QCOMPARE(essence.to, monday);
        QList<QDateTime> days;
        for (const StatCharts::Point &day : essence.days)
            days.append(day.x);
        QCOMPARE(days, (QList<QDateTime>{windowStart, midnightBack(3), midnightBack(2)}));
        QCOMPARE(essence.latest->label, u"early"_s);

        StatDetailModel model(*rig.store, *rig.kept, *rig.essence, rig.clock);
        model.setRange(7);
        model.setKind(u"essence"_s);
        QCOMPARE(model.bars().size(), 3);
        QCOMPARE(figureAt(model, 0).value(u"label"_s).toString(), u"Total"_s);
        QCOMPARE(figureAt(model, 0).value(u"value"_s).toString(), QString::number(rig.essence->total()));
        QCOMPARE(figureAt(model, 0).value(u"hint"_s).toString(), u"%1% balanced"_s.arg(rig.essence->balance()));
        QVERIFY(model.note().startsWith(u"Last: early · +"_s));

        // A range whose window holds none of them: the empty line, the latest credit still named.
        rig.clock.setNow(monday.addDays(20));
        StatDetailModel later(*rig.store, *rig.kept, *rig.essence, rig.clock);
        later.setRange(7);
        later.setKind(u"essence"_s);
        QVERIFY(later.empty());
        QVERIFY(later.bars().isEmpty());
        QVERIFY(later.note().startsWith(u"Last: early · +"_s));
    }

    // The inner world's window starts exactly `range` days ago to the second; the figures read the latest result
    // whatever its age, the balance signed.
    void innerWindow()
    {
        DayRig rig(monday.addDays(-7).addSecs(-1));
        rig.open();
        rig.store->recordSpane(answers(20, 10));
        rig.clock.setNow(monday.addDays(-7));
        rig.store->recordSpane(answers(10, 16));
        rig.clock.setNow(monday);
        StatDetailModel model(*rig.store, *rig.kept, *rig.essence, rig.clock);
        model.setRange(7);
        model.setKind(u"inner"_s);
        QCOMPARE(model.points()->points(), (QList<StatCharts::Point>{{monday.addDays(-7), 10}}));
        QCOMPARE(model.secondPoints()->points(), (QList<StatCharts::Point>{{monday.addDays(-7), 16}}));
        QCOMPARE(figureTexts(model, 0), (QStringList{u"Balance"_s, u"-6"_s, u"−24 to +24"_s}));
        QCOMPARE(figureTexts(model, 1), (QStringList{u"Positive"_s, u"10"_s, u"of 30"_s}));
        QCOMPARE(model.yFrom(), 6.0);
        QCOMPARE(model.yTo(), 30.0);
        QCOMPARE(model.yTicks(), 5);
        QCOMPARE(model.note(),
                 u"SPANE (Diener et al., 2009): how often you felt each feeling over the past four weeks."_s);
    }

    void innerBalance_data()
    {
        QTest::addColumn<int>("positive");
        QTest::addColumn<int>("negative");
        QTest::addColumn<QString>("balance");
        QTest::newRow("above") << 20 << 10 << u"+10"_s;
        QTest::newRow("even") << 16 << 16 << u"0"_s;
        QTest::newRow("below") << 10 << 16 << u"-6"_s;
    }
    void innerBalance()
    {
        QFETCH(int, positive);
        QFETCH(int, negative);
        QFETCH(QString, balance);
        DayRig rig(monday.addDays(-40));
        rig.open();
        StatDetailModel model(*rig.store, *rig.kept, *rig.essence, rig.clock);
        model.setKind(u"inner"_s);
        QCOMPARE(figureTexts(model, 0).at(1), u"—"_s);
        rig.store->recordSpane(answers(positive, negative));
        rig.clock.setNow(monday);
        model.setRange(7);
        // A result older than the range: the figures show it, the chart is empty.
        QCOMPARE(figureTexts(model, 0).at(1), balance);
        QVERIFY(model.empty());
    }

    // The bars' geometry: a 23-hour day is narrower than a 24-hour one, a bar leaving the plot is cut at its edge
    // and one wholly outside has none.
    void dayBars()
    {
        const QDateTime from = DayRig::local(2026, 3, 28, 0);
        const QDateTime to = DayRig::local(2026, 3, 30, 12);
        const qint64 span = from.msecsTo(to);
        const QList<StatCharts::Bar> bars = StatCharts::dayBars(
            {{from.addDays(-1), 2}, {from, 1}, {from.addDays(1), 2}, {from.addDays(2), 4}}, from, to, 4);
        QCOMPARE(bars.size(), 3);
        const double hour = 3600'000.0 / double(span);
        QCOMPARE(bars.at(0).left, 24 * 0.15 * hour);
        QCOMPARE(bars.at(0).width, 24 * 0.7 * hour);
        QCOMPARE(bars.at(0).height, 0.25);
        QCOMPARE(bars.at(1).width, 23 * 0.7 * hour);
        QCOMPARE(bars.at(2).left + bars.at(2).width, 1.0);
        QCOMPARE(bars.at(2).height, 1.0);
    }

    void automaticTop_data()
    {
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("top");
        QTest::newRow("nothing") << 0.0 << 4.0;
        QTest::newRow("small") << 3.0 << 4.0;
        QTest::newRow("tens") << 37.5 << 40.0;
        QTest::newRow("step of 20") << 61.0 << 80.0;
        QTest::newRow("step of 50") << 130.0 << 200.0;
        QTest::newRow("not a number") << std::nan("") << 4.0;
    }
    void automaticTop()
    {
        QFETCH(double, highest);
        QFETCH(double, top);
        QCOMPARE(StatCharts::automaticTop(highest), top);
    }

    // The beam: its tilt, limited and reading -14 for what is not a number, the caption in its order, and where
    // the beam and pans hang in a frame of a given width.
    void essenceScale_data()
    {
        QTest::addColumn<double>("dusa");
        QTest::addColumn<double>("orlin");
        QTest::addColumn<int>("balance");
        QTest::addColumn<double>("tilt");
        QTest::addColumn<QString>("caption");
        QTest::newRow("level") << 30.0 << 30.0 << 100 << 0.0 << u"In balance"_s;
        QTest::newRow("both empty") << 0.0 << 0.0 << 100 << 0.0 << u"In balance"_s;
        QTest::newRow("higher") << 10.0 << 30.0 << 33 << 9.0 << u"Leaning toward your Higher Self"_s;
        QTest::newRow("limited") << 100.0 << 0.0 << 0 << -14.0 << u"Leaning toward your Human Self"_s;
        QTest::newRow("85 is balanced") << 10.0 << 30.0 << 85 << 9.0 << u"In balance"_s;
        QTest::newRow("84 leans") << 10.0 << 30.0 << 84 << 9.0 << u"Leaning toward your Higher Self"_s;
        QTest::newRow("even, uneven balance") << 20.0 << 20.0 << 50 << 0.0 << u"Leaning toward your Human Self"_s;
        QTest::newRow("not a number") << std::nan("") << 1.0 << 50 << -14.0 << u"Leaning toward your Human Self"_s;
    }
    void essenceScale()
    {
        QFETCH(double, dusa);
        QFETCH(double, orlin);
        QFETCH(int, balance);
        QFETCH(double, tilt);
        QFETCH(QString, caption);
        QCOMPARE(EssenceScaleRules::tilt(dusa, orlin), tilt);
        QCOMPARE(EssenceScaleRules::captionKey(dusa, orlin, balance), caption);
    }

    void essenceScaleGeometry()
    {
        QCOMPARE(EssenceScaleRules::beamLength(400), 280.0);
        QCOMPARE(EssenceScaleRules::beamLength(700), 420.0);
        QCOMPARE(EssenceScaleRules::panY(30, 30, 400, true), 72.0);
        QVERIFY(std::abs(EssenceScaleRules::panY(10, 30, 400, true) - 50.1) < 0.05);
        QVERIFY(std::abs(EssenceScaleRules::panY(10, 30, 400, false) - 93.9) < 0.05);
        QCOMPARE(EssenceScaleRules::points(29.9), 29);
        QCOMPARE(EssenceScaleRules::points(std::numeric_limits<double>::infinity()), 0);
    }

    // A kind without a chart shows nothing; the axis' day format has no year.
    void otherKinds()
    {
        DayRig rig(monday);
        rig.open();
        StatDetailModel model(*rig.store, *rig.kept, *rig.essence, rig.clock);
        model.setKind(u"streak"_s);
        QCOMPARE(model.section(), StatDetailModel::Section::None);
        QVERIFY(model.figures().isEmpty());
        QCOMPARE(model.chartHeight(), 0.0);
        QVERIFY(!StatDetailModel::dayFormat().contains(u'y'));
        QVERIFY(StatDetailModel::dayFormat().contains(u'd'));
    }
};

VQ_TEST_MAIN(TestStatDetail)
#include "tst_statdetail.moc"
