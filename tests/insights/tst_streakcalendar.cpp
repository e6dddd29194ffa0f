#include "DayRig.h"
#include "InterfaceLanguage.h"
#include "MomentumRows.h"
#include "StreakCalendarModel.h"
#include "StreakMonth.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Friday 20 March 2026 at noon in Berlin.
const QDateTime friday = DayRig::local(2026, 3, 20);

TodayDay journalOnly()
{
    TodayDay day;
    day.am = u"A quiet start"_s;
    return day;
}

QVariantMap cellOfDay(const StreakCalendarModel &calendar, int day)
{
    for (const QVariant &cell : calendar.cells()) {
        const QVariantMap map = cell.toMap();
        if (!map.value(u"blank"_s).toBool() && map.value(u"day"_s).toInt() == day)
            return map;
    }
    return {};
}

QStringList figureValues(const StreakCalendarModel &calendar)
{
    QStringList values;
    for (const QVariant &figure : calendar.figures())
        values.append(figure.toMap().value(u"value"_s).toString() + u'|' + figure.toMap().value(u"hint"_s).toString());
    return values;
}

} // namespace

class TestStreakCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Where the month starts in weeks that begin on the locale's first weekday: Sunday in American English, Monday
    // in German.
    void span_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("lead");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("rows");
        // 1 March 2026 is a Sunday.
        QTest::newRow("starts on the first weekday") << QDate(2026, 3, 20) << u"en_US"_s << 0 << 31 << 5;
        QTest::newRow("starts on the day before the first weekday") << QDate(2026, 3, 20) << u"de_DE"_s << 6 << 31 << 6;
        // 1 February 2024 is a Thursday.
        QTest::newRow("leap February") << QDate(2024, 2, 29) << u"en_US"_s << 4 << 29 << 5;
        QTest::newRow("leap February, Monday first") << QDate(2024, 2, 1) << u"de_DE"_s << 3 << 29 << 5;
        // 1 August 2026 is a Saturday: 31 days from the last weekday fill six rows.
        QTest::newRow("six rows") << QDate(2026, 8, 31) << u"en_US"_s << 6 << 31 << 6;
        QTest::newRow("Saturday, Monday first") << QDate(2026, 8, 1) << u"de_DE"_s << 5 << 31 << 6;
        // 1 February 2026 is a Sunday: four full rows.
        QTest::newRow("four rows") << QDate(2026, 2, 14) << u"en_US"_s << 0 << 28 << 4;
    }
    void span()
    {
        QFETCH(QDate, today);
        QFETCH(QString, locale);
        QFETCH(int, lead);
        QFETCH(int, days);
        const StreakMonth::Span span = StreakMonth::span(today, QLocale(locale).firstDayOfWeek());
        QCOMPARE(span.first, QDate(today.year(), today.month(), 1));
        QCOMPARE(span.lead, lead);
        QCOMPARE(span.days, days);
        QTEST((span.lead + span.days + 6) / 7, "rows");
        QCOMPARE(StreakMonth::span(QDate(), Qt::Monday).days, 0);
    }

    void intensity_data()
    {
        QTest::addColumn<std::optional<int>>("score");
        QTest::addColumn<double>("intensity");
        QTest::newRow("no check-in") << std::optional<int>() << 0.45;
        QTest::newRow("0") << std::optional(0) << 0.35;
        QTest::newRow("100") << std::optional(100) << 0.95;
    }
    void intensity()
    {
        QFETCH(std::optional<int>, score);
        QTEST(StreakMonth::intensity(score), "intensity");
    }

    // The month's cells: blanks first, kept days with their score and brightness, a day a shield covered, today
    // outlined; the figures of the streak and of this month.
    void cells()
    {
        DayRig rig(friday);
        QMap<QString, TodayDay> days;
        // The last days of February count for the streak but not for this month.
        for (int day = 25; day <= 28; ++day)
            days.insert(TodayStore::dayKey(QDate(2026, 2, day)), DayRig::keptDay());
        for (int day = 1; day <= 17; ++day)
            days.insert(TodayStore::dayKey(QDate(2026, 3, day)), DayRig::keptDay());
        days.insert(TodayStore::dayKey(QDate(2026, 3, 16)), DayRig::rated({5, 5, 5, 5}));
        days.insert(TodayStore::dayKey(QDate(2026, 3, 17)), DayRig::rated({1, 1, 1, 1}));
        // 18 March missed, 19 kept by a journal line alone, today a record not kept yet.
        days.insert(TodayStore::dayKey(QDate(2026, 3, 19)), journalOnly());
        days.insert(TodayStore::dayKey(QDate(2026, 3, 20)), TodayDay());
        rig.open(days);

        StreakCalendarModel calendar(*rig.store, *rig.kept, rig.clock, QLocale(u"de_DE"_s));
        QVERIFY(calendar.cells().isEmpty()); // nothing is worked out until shown
        calendar.setActive(true);
        const QVariantList cells = calendar.cells();
        QCOMPARE(cells.size(), 6 + 31);
        QVERIFY(cells.first().toMap().value(u"blank"_s).toBool());
        QCOMPARE(calendar.monthTitle(), u"MARCH 2026"_s);

        const QVariantMap best = cellOfDay(calendar, 16);
        QVERIFY(best.value(u"kept"_s).toBool());
        QCOMPARE(best.value(u"score"_s).toInt(), 100);
        QCOMPARE(best.value(u"intensity"_s).toDouble(), 0.95);
        QCOMPARE(best.value(u"tip"_s).toString(), u"Showed up · Ridid 100"_s);
        QCOMPARE(cellOfDay(calendar, 17).value(u"intensity"_s).toDouble(), 0.35);
        const QVariantMap journal = cellOfDay(calendar, 19);
        QVERIFY(journal.value(u"kept"_s).toBool());
        QCOMPARE(journal.value(u"score"_s).toInt(), -1);
        QCOMPARE(journal.value(u"intensity"_s).toDouble(), 0.45);
        QCOMPARE(journal.value(u"tip"_s).toString(), u"Showed up"_s);
        const QVariantMap missed = cellOfDay(calendar, 18);
        QVERIFY(missed.value(u"covered"_s).toBool());
        QCOMPARE(missed.value(u"tip"_s).toString(), u"A shield covered this day"_s);
        const QVariantMap today = cellOfDay(calendar, 20);
        QVERIFY(today.value(u"today"_s).toBool());
        QVERIFY(!today.value(u"kept"_s).toBool());
        QVERIFY(today.value(u"tip"_s).toString().isEmpty());
        const QVariantMap later = cellOfDay(calendar, 31);
        QVERIFY(!later.value(u"kept"_s).toBool() && !later.value(u"covered"_s).toBool());
        QVERIFY(!later.value(u"today"_s).toBool());

        // 21 kept days to the 17th, the 18th bridged, the 19th: a streak of 22 with the three shields of 21 less one.
        QCOMPARE(figureValues(calendar),
                 (QStringList{u"22|today is still open"_s, u"21|without shields"_s, u"2|of 3"_s, u"18|days kept"_s}));

        // Keeping today turns its cell gold and the hint; the calendar follows the store.
        QSignalSpy changed(&calendar, &StreakCalendarModel::changed);
        rig.store->setJournal(false, u"Morning pages"_s);
        QVERIFY(changed.count() >= 1);
        QVERIFY(cellOfDay(calendar, 20).value(u"kept"_s).toBool());
        QCOMPARE(figureValues(calendar).first(), u"23|kept today"_s);

        // The month is named in the interface language, standing alone.
        MemoryDefaults languageDefaults;
        const InterfaceLanguage german(languageDefaults, u"de"_s);
        calendar.setActive(true);
        QCOMPARE(calendar.monthTitle(), u"MÄRZ 2026"_s);
        QCOMPARE(cellOfDay(calendar, 16).value(u"tip"_s).toString(), u"Da gewesen · Ridid 100"_s);
    }

    // An empty store: every cell faint, the figures 0, today still open.
    void empty()
    {
        DayRig rig(friday);
        rig.open();
        StreakCalendarModel calendar(*rig.store, *rig.kept, rig.clock, QLocale(u"en_US"_s));
        calendar.setActive(true);
        QCOMPARE(calendar.cells().size(), 31);
        for (const QVariant &cell : calendar.cells())
            QVERIFY(!cell.toMap().value(u"kept"_s).toBool() && !cell.toMap().value(u"covered"_s).toBool());
        QCOMPARE(figureValues(calendar),
                 (QStringList{u"0|today is still open"_s, u"0|without shields"_s, u"0|of 3"_s, u"0|days kept"_s}));
        QCOMPARE(calendar.monthTitle(), u"MARCH 2026"_s);
    }

    void deltaText_data()
    {
        QTest::addColumn<std::optional<int>>("delta");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << std::optional<int>() << u"—"_s;
        QTest::newRow("zero") << std::optional(0) << u"+0"_s;
        QTest::newRow("up") << std::optional(4) << u"+4"_s;
        QTest::newRow("down") << std::optional(-3) << u"-3"_s;
    }
    void deltaText()
    {
        QFETCH(std::optional<int>, delta);
        QTEST(MomentumRows::deltaText(delta), "text");
    }

    void bar_data()
    {
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("span");
        QTest::addColumn<double>("fill");
        QTest::addColumn<double>("mark");
        QTest::newRow("new user's week") << 0 << 0 << 7 << 0.0 << 0.0;
        QTest::newRow("week") << 5 << 3 << 7 << 5 / 7.0 << 3 / 7.0;
        QTest::newRow("day kept") << 1 << 0 << 1 << 1.0 << -1.0;
        QTest::newRow("day open") << 0 << 1 << 1 << 0.0 << -1.0;
        QTest::newRow("no span") << 0 << 0 << 0 << 0.0 << -1.0;
    }
    void bar()
    {
        QFETCH(int, kept);
        QFETCH(int, before);
        QFETCH(int, span);
        QTEST(MomentumRows::barFill(kept, span), "fill");
        QTEST(MomentumRows::barMark(before, span), "mark");
    }

    // The three rows always, Daily, Weekly, Monthly, whatever the data.
    void rows()
    {
        DayRig rig(friday);
        rig.openPattern(u"KKK.KK"_s);
        const QVariantList rows = MomentumRows::rows(*rig.store);
        QCOMPARE(rows.size(), 3);
        QStringList names;
        for (const QVariant &row : rows)
            names.append(row.toMap().value(u"name"_s).toString());
        QCOMPARE(names, (QStringList{u"Daily"_s, u"Weekly"_s, u"Monthly"_s}));
        const QVariantMap week = rows.at(1).toMap();
        QCOMPARE(week.value(u"kept"_s).toInt(), 5);
        QCOMPARE(week.value(u"span"_s).toInt(), 7);
        QCOMPARE(week.value(u"delta"_s).toString(), u"—"_s);
        QCOMPARE(rows.at(0).toMap().value(u"mark"_s).toDouble(), -1.0);
    }
};

VQ_TEST_GUILESS_MAIN(TestStreakCalendar)
#include "tst_streakcalendar.moc"
