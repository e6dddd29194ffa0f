#include "HabitStore.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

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
