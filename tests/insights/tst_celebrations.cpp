#include "Celebrations.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class TestCelebrations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scoreMoment_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<std::optional<int>>("usual");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("big");
        QTest::newRow("above") << 74 << std::optional(62) << "12 above your usual." << true;
        QTest::newRow("right on") << 63 << std::optional(62) << "Right on your usual." << true;
        QTest::newRow("equal is not big") << 62 << std::optional(62) << "Right on your usual." << false;
        QTest::newRow("below") << 50 << std::optional(63) << "13 below your usual." << false;
        QTest::newRow("no usual") << 80 << std::optional<int>() << "Your usual shows after a few days." << false;
    }
    void scoreMoment()
    {
        QFETCH(int, score);
        QFETCH(std::optional<int>, usual);
        QFETCH(QString, line);
        QFETCH(bool, big);
        MemoryDefaults defaults;
        FakeClock clock;
        Celebrations celebrations(defaults, clock);
        celebrations.dayClosed(score, usual);
        QVERIFY(celebrations.current());
        QCOMPARE(celebrations.current()->symbol, QStringLiteral("chart.bar.fill"));
        QCOMPARE(celebrations.current()->title, QStringLiteral("Your day: %1").arg(score));
        QCOMPARE(celebrations.current()->line, line);
        QCOMPARE(celebrations.current()->big, big);
    }

    void revealedOncePerLocalDay()
    {
        MemoryDefaults defaults;
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(22, 0), Qt::LocalTime));
        Celebrations celebrations(defaults, clock);
        QSignalSpy changes(&celebrations, &Celebrations::currentChanged);
        celebrations.dayClosed(40, std::nullopt);
        QCOMPARE(defaults.text(QStringLiteral("scoreRevealedOn")), std::optional(QStringLiteral("2025-03-14")));
        clock.advance(3s); // the moment clears itself after 3 s
        QVERIFY(!celebrations.current());
        celebrations.dayClosed(50, std::nullopt);
        QVERIFY(!celebrations.current());
        QCOMPARE(changes.count(), 2);

        clock.advance(2h + 1s); // past local midnight
        celebrations.dayClosed(60, 20);
        QCOMPARE(celebrations.current()->title, QStringLiteral("Your day: 60"));
        clock.advance(4199ms);
        QVERIFY(celebrations.current()); // a big moment stays 4.2 s
        clock.advance(1ms);
        QVERIFY(!celebrations.current());
    }
};

QTEST_GUILESS_MAIN(TestCelebrations)
#include "tst_celebrations.moc"
