/*
 * Checks the moments Celebrations shows for a closed day, a rise in journey level and a full day:
 * their texts, whether they are big, how long they stay and how often they may appear. The cases
 * build a Celebrations over in-memory settings and a fake clock, call dayClosed(),
 * essenceChanged() or fullDay(), then read current() and the stored keys. Those keys are what
 * stops a repeat, so a case that needs an earlier state writes them before its first call. Time
 * passes only through clock.advance(), which also makes a moment run out.
 */
#include "Celebrations.h"
#include "TestMain.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Qt Test runs the private slots as cases and calls a slot once for each row of the slot with the
// same name plus "_data". Settings, clock and Celebrations are locals of the slots, so no stored
// guard carries over from one row to the next.
class TestCelebrations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two rules are separate here. The wording treats a lead of one point as "Right on your
    // usual.", while big needs a score strictly above the usual: 63 against 62 reads "Right on"
    // and is still big, 62 against 62 reads the same and is not.
    void scoreMoment_data()
    {
        QTest::addColumn<int>("score");
        // An empty optional stands for a usual that is not known yet, which is different from a
        // usual of 0. QFETCH has to name exactly the column's type, std::optional<int>, or Qt Test
        // aborts the run.
        QTest::addColumn<std::optional<int>>("usual");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("lineArguments");
        QTest::addColumn<bool>("big");
        // The argument is the distance from the usual, 74 - 62 = 12. The string literals may go
        // into QString columns because Qt Test's row data has an overload that stores them as
        // QString.
        QTest::newRow("above") << 74 << std::optional(62) << "%lld above your usual." << QStringList{u"12"_s} << true;
        QTest::newRow("two above") << 64 << std::optional(62) << "%lld above your usual." << QStringList{u"2"_s}
                                   << true;
        QTest::newRow("right on") << 63 << std::optional(62) << "Right on your usual." << QStringList() << true;
        QTest::newRow("equal is not big")
            << 62 << std::optional(62) << "Right on your usual." << QStringList() << false;
        // Below the usual the argument is the distance without a sign, 63 - 50 = 13, since the
        // text already says "below".
        QTest::newRow("below") << 50 << std::optional(63) << "%lld below your usual." << QStringList{u"13"_s} << false;
        QTest::newRow("no usual") << 80 << std::optional<int>() << "Your usual shows after a few days." << QStringList()
                                  << false;
    }
    void scoreMoment()
    {
        QFETCH(int, score);
        QFETCH(std::optional<int>, usual);
        QFETCH(QString, line);
        QFETCH(QStringList, lineArguments);
        QFETCH(bool, big);
        // Celebrations goes on using the settings and the clock after its constructor, so both are
        // declared before it and outlive it.
        MemoryDefaults defaults;
        FakeClock clock;
        Celebrations celebrations(defaults, clock);
        celebrations.dayClosed(score, usual);
        QVERIFY(celebrations.current());
        QCOMPARE(celebrations.current()->symbol, QStringLiteral("chart.bar.fill"));
        // Texts to translate, filled with their arguments where they are shown.
        QCOMPARE(celebrations.current()->title, QStringLiteral("Your day: %lld"));
        QCOMPARE(celebrations.current()->titleArguments, QStringList{QString::number(score)});
        QCOMPARE(celebrations.current()->line, line);
        QCOMPARE(celebrations.current()->lineArguments, lineArguments);
        QCOMPARE(celebrations.current()->big, big);
    }

    // A rise of the journey level past the highest one stored is celebrated once, big when it brings a new title;
    // the first look only stores the level, and a fall or a repeat shows nothing. -1 leaves "journeyLevel" unset.
    void levelMoment_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("storedAfter");
        QTest::addColumn<QString>("title"); // empty: no moment
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("lineArguments");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("big");
        const QStringList none;
        // With nothing stored there is no earlier level to have risen from: 500 gives level 6,
        // which is written without a moment. Otherwise existing essence would be celebrated the
        // first time it is looked at.
        QTest::newRow("first look") << -1 << qint64(500) << 6 << QString() << QString() << none << QString() << false;
        QTest::newRow("same level") << 6 << qint64(500) << 6 << QString() << QString() << none << QString() << false;
        QTest::newRow("one below") << 1 << qint64(47) << 1 << QString() << QString() << none << QString() << false;
        // 48 is exactly where level 2 begins, one more than the 47 of the row above. Levels 1 and
        // 2 share the title Seeker, so the moment is small and its line names the title as it
        // stands.
        QTest::newRow("same title") << 1 << qint64(48) << 2 << "Level %lld"
                                    << "%@, one level further." << QStringList{u"Seeker"_s} << "arrow.up.circle.fill"
                                    << false;
        // The article is part of the text to translate, so "an" and "a" are two different texts,
        // chosen by the title's first letter.
        QTest::newRow("vowel title") << 4 << qint64(300) << 5 << "Level %lld"
                                     << "You're an %@ now." << QStringList{u"Explorer"_s} << "crown.fill" << true;
        QTest::newRow("consonant title") << 9 << qint64(1200) << 10 << "Level %lld"
                                         << "You're a %@ now." << QStringList{u"Student"_s} << "crown.fill" << true;
        // 4800 is where level 20 begins, 18 levels past the stored one. One moment covers the
        // whole jump, and it is big because Practitioner differs from the title of stored level 2,
        // Seeker.
        QTest::newRow("jump compares the stored title")
            << 2 << qint64(4800) << 20 << "Level %lld"
            << "You're a %@ now." << QStringList{u"Practitioner"_s} << "crown.fill" << true;
        // A total of 100 is only level 2, but the stored 8 stays. Were it lowered, climbing back
        // would celebrate the same levels a second time.
        QTest::newRow("fall keeps the higher level")
            << 8 << qint64(100) << 8 << QString() << QString() << none << QString() << false;
        QTest::newRow("top") << 249 << qint64(10'000'000) << 250 << "Level %lld"
                             << "You're a %@ now." << QStringList{u"Mythic"_s} << "crown.fill" << true;
    }
    void levelMoment()
    {
        QFETCH(int, stored);
        QFETCH(qint64, total);
        QFETCH(int, storedAfter);
        QFETCH(QString, title);
        MemoryDefaults defaults;
        FakeClock clock;
        if (stored >= 0)
            defaults.setInteger(u"journeyLevel"_s, stored);
        Celebrations celebrations(defaults, clock);
        celebrations.essenceChanged(total);
        // Checked before the early return below, so the rows without a moment prove their stored
        // level too.
        QCOMPARE(defaults.integer(u"journeyLevel"_s), std::optional<qint64>(storedAfter));
        if (title.isEmpty()) {
            QVERIFY(!celebrations.current());
            return;
        }
        QVERIFY(celebrations.current());
        const Celebrations::Moment moment = *celebrations.current();
        QCOMPARE(moment.title, title);
        // The level shown is the one just stored, so after a jump from 2 to 20 the title's
        // argument is "20".
        QCOMPARE(moment.titleArguments, QStringList{QString::number(storedAfter)});
        QTEST(moment.line, "line");
        QTEST(moment.lineArguments, "lineArguments");
        QTEST(moment.symbol, "symbol");
        QTEST(moment.big, "big");
        // A big moment stays 4.2 s, a small one 3 s.
        clock.advance(moment.big ? 4100ms : 2900ms);
        // The two steps bracket the end of the stay: a big moment is looked at after 4.1 s and 4.3
        // s, a small one after 2.9 s and 3.1 s.
        QVERIFY(celebrations.current());
        clock.advance(200ms);
        QVERIFY(!celebrations.current());

        // The same total again celebrates nothing.
        celebrations.essenceChanged(total);
        QVERIFY(!celebrations.current());
    }

    // The guard is the local date in "scoreRevealedOn", not a span of 24 hours: a reveal at 22:00
    // allows the next one just after midnight.
    void revealedOncePerLocalDay()
    {
        MemoryDefaults defaults;
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(22, 0), Qt::LocalTime));
        Celebrations celebrations(defaults, clock);
        // Set up before the first dayClosed(), so that the signal for the moment appearing is
        // counted as well.
        QSignalSpy changes(&celebrations, &Celebrations::currentChanged);
        celebrations.dayClosed(40, std::nullopt);
        QCOMPARE(defaults.text(QStringLiteral("scoreRevealedOn")), std::optional(QStringLiteral("2025-03-14")));
        clock.advance(3s); // the moment clears itself after 3 s
        QVERIFY(!celebrations.current());
        celebrations.dayClosed(50, std::nullopt);
        QVERIFY(!celebrations.current());
        // One change for the moment appearing and one for it running out. The refused second call
        // of the day must not signal at all, or this would be 3.
        QCOMPARE(changes.count(), 2);

        // 22:00:00 plus the 3 s above plus 2 h 1 s is 00:00:04 on 15 March.
        clock.advance(2h + 1s); // past local midnight
        celebrations.dayClosed(60, 20);
        QCOMPARE(celebrations.current()->titleArguments, QStringList{QStringLiteral("60")});
        clock.advance(4199ms);
        QVERIFY(celebrations.current()); // a big moment stays 4.2 s
        clock.advance(1ms);
        QVERIFY(!celebrations.current());
    }

    // The full day fires once a local day, counting the days in "fullDays"; its guard is written before it shows.
    void fullDayOncePerLocalDay()
    {
        MemoryDefaults defaults;
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(21, 0), Qt::LocalTime));
        Celebrations celebrations(defaults, clock);
        celebrations.fullDay();
        QVERIFY(celebrations.current());
        QCOMPARE(celebrations.current()->symbol, u"sun.max.fill"_s);
        QCOMPARE(celebrations.current()->title, u"A full day"_s);
        QCOMPARE(celebrations.current()->line, u"You did every part of today, your first full day."_s);
        QVERIFY(celebrations.current()->lineArguments.isEmpty());
        QVERIFY(celebrations.current()->big);
        QCOMPARE(defaults.integer(u"fullDays"_s), std::optional<qint64>(1));
        QCOMPARE(defaults.text(u"fullDayOn"_s), std::optional(u"2025-03-14"_s));

        clock.advance(4200ms);
        QVERIFY(!celebrations.current());
        // The first moment has already run out here, so it is the date in "fullDayOn" that holds
        // this call back, not a moment still on show.
        celebrations.fullDay(); // the same day: nothing, and the count stays
        QVERIFY(!celebrations.current());
        QCOMPARE(defaults.integer(u"fullDays"_s), std::optional<qint64>(1));

        // 21:00 plus 4.2 s plus 3 h falls a few seconds into 15 March, so the stored date no
        // longer matches.
        clock.advance(3h); // past local midnight
        celebrations.fullDay();
        QVERIFY(celebrations.current());
        QCOMPARE(celebrations.current()->line, u"You did every part of today. That makes %lld full days."_s);
        QCOMPARE(celebrations.current()->lineArguments, QStringList{u"2"_s});
        QCOMPARE(defaults.integer(u"fullDays"_s), std::optional<qint64>(2));
    }

    // A count stored below zero starts again from nothing rather than naming a negative count.
    void fullDayFromAStrangeCount()
    {
        MemoryDefaults defaults;
        defaults.setInteger(u"fullDays"_s, -4);
        FakeClock clock;
        Celebrations celebrations(defaults, clock);
        celebrations.fullDay();
        // Simply adding one to the stored -4 would give -3. Counting from 0 instead gives 1, which
        // also selects the text for a first full day.
        QCOMPARE(celebrations.current()->line, u"You did every part of today, your first full day."_s);
        QCOMPARE(defaults.integer(u"fullDays"_s), std::optional<qint64>(1));
    }
};

// Q_OBJECT is used in a .cpp file here, so the .moc include below has to stay: it brings in the
// class's meta-object code, and linking fails without it.
VQ_TEST_GUILESS_MAIN(TestCelebrations)
#include "tst_celebrations.moc"
