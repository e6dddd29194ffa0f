#include "HabitStore.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString reading = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
const QString walking = QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
const QString resting = QStringLiteral("16FD2706-8BAF-433B-82EB-8C7FADA847DA");

QJsonObject habit(const QString &id, qint64 target, const QJsonArray &days)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("habit")},
            {QStringLiteral("symbol"), QStringLiteral("checkmark.circle")},
            {QStringLiteral("target"), target},
            {QStringLiteral("days"), days},
            {QStringLiteral("part"), QStringLiteral("anytime")}};
}

QJsonObject named(int n, const QString &name, qint64 target, const QJsonArray &days)
{
    QJsonObject json =
        habit(QStringLiteral("00000000-0000-4000-8000-0000000000%1").arg(n, 2, 10, QLatin1Char('0')), target, days);
    json[QStringLiteral("name")] = name;
    return json;
}

QString idOf(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-0000000000%1").arg(n, 2, 10, QLatin1Char('0'));
}

const QJsonArray everyDay{1, 2, 3, 4, 5, 6, 7};

} // namespace

class TestHabitStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 14 March 2025 is a Friday, calendar weekday 6.
    void todayTallyCountsDueAndDone_data()
    {
        QTest::addColumn<QJsonObject>("counts");
        QTest::addColumn<int>("done");
        QTest::newRow("nothing logged: only a target below 1 counts") << QJsonObject{} << 1;
        QTest::newRow("target reached") << QJsonObject{{reading, 2}} << 2;
        QTest::newRow("below target") << QJsonObject{{reading, 1}} << 1;
        QTest::newRow("habit not due that day never counts") << QJsonObject{{walking, 5}} << 1;
    }
    void todayTallyCountsDueAndDone()
    {
        QFETCH(QJsonObject, counts);
        QFETCH(int, done);
        MemoryDefaults defaults;
        FakeClock clock;
        const QJsonArray habits{habit(reading, 2, {6}), habit(walking, 1, {2, 3}), habit(resting, 0, {1, 6, 7})};
        defaults.setData(QStringLiteral("habitsV1"), QJsonDocument(habits).toJson());
        defaults.setData(QStringLiteral("habitLogV1"),
                         QJsonDocument(QJsonObject{{QStringLiteral("2025-03-14"), counts}}).toJson());
        HabitStore store(defaults, clock);
        QCOMPARE(store.habits().size(), 3);
        const QDateTime friday(QDate(2025, 3, 14), QTime(23, 30), Qt::LocalTime);
        QCOMPARE(store.todayTally(friday), (HabitTally::Count{done, 2}));
    }

    // The companion's habit line on Friday 14 March 2025 (weekday 6), with the log of the days before.
    void leads_data()
    {
        QTest::addColumn<QJsonArray>("habits");
        QTest::addColumn<QJsonObject>("log");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("one met with a streak, one not yet")
            << QJsonArray{named(1, u"Journal"_s, 1, everyDay), named(2, u"Train"_s, 1, everyDay)}
            << QJsonObject{{u"2025-03-14"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-13"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-12"_s, QJsonObject{{idOf(1), 1}, {idOf(2), 0}}}}
            << QStringList{u"[VELLMORA HABITS] My habits today, 1 of 2 done: Journal: 1/1 today, 3-day streak; "
                           "Train: 0/1 today."_s};
        QTest::newRow("nothing due today: no line")
            << QJsonArray{named(1, u"Swim"_s, 1, {2})} << QJsonObject{} << QStringList{};
        QTest::newRow("not yet done today keeps the run")
            << QJsonArray{named(1, u"Read"_s, 2, everyDay)}
            << QJsonObject{{u"2025-03-14"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-13"_s, QJsonObject{{idOf(1), 2}}},
                           {u"2025-03-12"_s, QJsonObject{{idOf(1), 3}}},
                           {u"2025-03-11"_s, QJsonObject{{idOf(1), 1}}}}
            << QStringList{u"[VELLMORA HABITS] My habits today, 0 of 1 done: Read: 1/2 today, 2-day streak."_s};
        QTest::newRow("days off do not break the run")
            << QJsonArray{named(1, u"Lift"_s, 1, {2, 4, 6})}
            << QJsonObject{{u"2025-03-14"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-12"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-10"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-08"_s, QJsonObject{{idOf(1), 1}}}}
            << QStringList{u"[VELLMORA HABITS] My habits today, 1 of 1 done: Lift: 1/1 today, 3-day streak."_s};
        QJsonArray thirteen;
        QStringList listed;
        for (int n = 1; n <= 13; ++n) {
            thirteen.append(named(n, u"H"_s + QString::number(n), 1, everyDay));
            if (n <= 12)
                listed.append(u"H"_s + QString::number(n) + u": 0/1 today"_s);
        }
        QTest::newRow("thirteen due: twelve listed, all counted")
            << thirteen << QJsonObject{}
            << QStringList{u"[VELLMORA HABITS] My habits today, 0 of 13 done: "_s + listed.join(u"; "_s) + u"."_s};
    }
    void leads()
    {
        QFETCH(QJsonArray, habits);
        QFETCH(QJsonObject, log);
        QFETCH(QStringList, expected);
        MemoryDefaults defaults;
        FakeClock clock;
        defaults.setData(QStringLiteral("habitsV1"), QJsonDocument(habits).toJson());
        defaults.setData(QStringLiteral("habitLogV1"), QJsonDocument(log).toJson());
        HabitStore store(defaults, clock);
        QCOMPARE(store.habits().size(), habits.size());
        QCOMPARE(store.leads(QDateTime(QDate(2025, 3, 14), QTime(21, 0), Qt::LocalTime)), expected);
    }

    // Across the change to summer time (30 March 2025 in this zone) the run counts calendar days.
    void streakAcrossClockChange()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        QJsonObject log;
        for (int day = 27; day <= 31; ++day)
            log[u"2025-03-"_s + QString::number(day)] = QJsonObject{{idOf(1), 1}};
        defaults.setData(QStringLiteral("habitsV1"),
                         QJsonDocument(QJsonArray{named(1, u"Walk"_s, 1, everyDay)}).toJson());
        defaults.setData(QStringLiteral("habitLogV1"), QJsonDocument(log).toJson());
        HabitStore store(defaults, clock);
        QCOMPARE(store.streak(store.habits().first(), QDateTime(QDate(2025, 3, 31), QTime(0, 30), Qt::LocalTime)), 5);
    }

    void weekdayCountsFromSunday()
    {
        QCOMPARE(HabitStore::weekday(QDateTime(QDate(2025, 3, 16), QTime(12, 0), Qt::LocalTime)), 1);
        QCOMPARE(HabitStore::weekday(QDateTime(QDate(2025, 3, 15), QTime(12, 0), Qt::LocalTime)), 7);
    }

    void unreadableHabitsStartEmpty()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        QJsonObject badPart = habit(reading, 1, {1});
        badPart.insert(QStringLiteral("part"), QStringLiteral("night"));
        defaults.setData(QStringLiteral("habitsV1"),
                         QJsonDocument(QJsonArray{habit(walking, 1, {1}), badPart}).toJson());
        HabitStore store(defaults, clock);
        QVERIFY(store.habits().isEmpty());
        QCOMPARE(store.todayTally(clock.now()), (HabitTally::Count{0, 0}));
    }
};

QTEST_GUILESS_MAIN(TestHabitStore)
#include "tst_habitstore.moc"
