/*
 * Exercises how TodayStore loads, saves, prunes and names its records. Each case that needs a
 * store builds its own DayFixture, puts any stored data in place and then opens the store, since
 * loading happens at that point. A change reaches the fixture's defaults after a quiet time or at
 * a flush, and moving the fixture's clock forward takes the place of real waiting. Writes are
 * observed through the changed signal of the defaults, which fires per key, so one save of the
 * four collections counts as four.
 */
#include "DayFixture.h"
#include "TestMain.h"

#include "Json.h"
#include "TerminationSignals.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace std::chrono_literals;

// Private slots are the test cases; a slot ending in _data only fills the table for its namesake.
class TestTodayStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A day key is a real day written exactly "yyyy-MM-dd"; the key of a day reads back as that day.
    void dayKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDate>("date");
        QTest::newRow("a day") << QStringLiteral("2026-03-09") << QDate(2026, 3, 9);
        QTest::newRow("a leap day") << QStringLiteral("2024-02-29") << QDate(2024, 2, 29);
        // A date that does not exist must give an invalid QDate, not roll over to 2 March.
        QTest::newRow("no such day") << QStringLiteral("2026-02-30") << QDate();
        QTest::newRow("without leading zeros") << QStringLiteral("2026-3-9") << QDate();
        // This has the right length and dashes in the right places, but number parsing that
        // accepts a sign would read it as the year 26.
        QTest::newRow("a sign in the year") << QStringLiteral("+026-03-09") << QDate();
        QTest::newRow("other separators") << QStringLiteral("2026/03/09") << QDate();
        QTest::newRow("a trailing space") << QStringLiteral("2026-03-09 ") << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    void dayKeys()
    {
        QFETCH(QString, key);
        QFETCH(QDate, date);
        QCOMPARE(TodayStore::dateOfKey(key), date);
        // Only valid rows can be checked in the other direction, because a refused key has no day
        // to write back.
        if (date.isValid())
            QCOMPARE(TodayStore::dayKey(date), key);
    }

    void startsEmptyAndWritesNothingUntilAChange()
    {
        DayFixture f;
        TodayStore &store = f.open();
        QVERIFY(store.days().isEmpty() && store.goals().isEmpty() && store.spane().isEmpty() &&
                store.reviews().isEmpty());
        // Ten seconds is well beyond both the 0.6 s quiet time and the 2 s limit, so a save
        // started by merely opening the store would show up here.
        f.clock.advance(10s);
        QVERIFY(f.defaults.keys().isEmpty());
    }

    void reloadsWhatItWrote()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.setTask(0, QStringLiteral("Write the report"));
        store.checkIn({{QStringLiteral("stability"), 4}});
        store.addGoal(QStringLiteral("Run a marathon"), QStringLiteral("health"), QStringLiteral("5 km"));
        store.recordSpane({{QStringLiteral("Happy"), 5}});
        store.setReview(TodayStore::periodKey(TodayPeriod::Week, f.clock.now()),
                        {QStringLiteral("w"), QStringLiteral("a"), QStringLiteral("f"), f.clock.now()});
        store.save();
        // One second outlasts the 0.6 s quiet time, so a waiting write has run before the store is
        // opened again.
        f.clock.advance(1s);

        // Copies are taken before the second open, so the comparison does not depend on the first
        // store still being there.
        const auto days = store.days();
        const auto goals = store.goals();
        const auto spane = store.spane();
        const auto reviews = store.reviews();
        TodayStore &again = f.open();
        QCOMPARE(again.days(), days);
        QCOMPARE(again.goals(), goals);
        QCOMPARE(again.spane(), spane);
        QCOMPARE(again.reviews(), reviews);
    }

    // The saved bytes of each collection are those the collection's object form gives as a compact document,
    // on the first save and on a later one that starts from the first's size.
    void savedCollectionsAreTheCompactDocumentOfTheirRecords()
    {
        DayFixture f;
        TodayDay earlier;
        // Quotes, a line break, an umlaut and a character outside the basic plane test both the
        // escaping and the UTF-8 output.
        earlier.am = QStringLiteral("\"früh\"\n😀");
        earlier.checkin = TodayDay::Checkin{{QStringLiteral("stability"), 2}};
        // Both days lie within ninety days of the fixture's 30 June, so the flush does not prune
        // them.
        f.storeDays({{QStringLiteral("2025-06-29"), earlier}, {QStringLiteral("2025-06-01"), TodayDay()}});
        TodayStore &store = f.open();
        store.setTask(0, QStringLiteral("Write the report"));
        store.addGoal(QStringLiteral("Run a marathon"), QStringLiteral("health"), QStringLiteral("5 km"));
        store.recordSpane({{QStringLiteral("Happy"), 5}});
        store.setReview(TodayStore::periodKey(TodayPeriod::Week, f.clock.now()),
                        {QStringLiteral("w"), QStringLiteral("a"), QStringLiteral("f"), f.clock.now()});

        // QJsonDocument is built from either an array or an object, so the form is chosen by the
        // value: lists become arrays and maps become objects.
        const auto compact = [](const QJsonValue &json) {
            return json.isArray() ? QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact)
                                  : QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
        };
        for (int round = 0; round < 2; ++round) {
            // Each round changes the text, so the second flush has new content to write and cannot
            // pass on the bytes of the first.
            store.setAlive(QStringLiteral("round %1").arg(round));
            store.flush();
            QCOMPARE(f.defaults.data(QStringLiteral("todayDays")),
                     compact(Json::encodeMap(store.days(), [](const TodayDay &day) { return day.toJson(); })));
            QCOMPARE(f.defaults.data(QStringLiteral("todayGoals")),
                     compact(Json::encodeList(store.goals(), [](const TodayGoal &goal) { return goal.toJson(); })));
            QCOMPARE(f.defaults.data(QStringLiteral("todaySpane")),
                     compact(Json::encodeList(store.spane(),
                                              [](const TodaySpaneResult &result) { return result.toJson(); })));
            QCOMPARE(f.defaults.data(QStringLiteral("todayReviews")),
                     compact(Json::encodeMap(store.reviews(),
                                             [](const TodayWeekReview &review) { return review.toJson(); })));
        }
        // The two stored days plus 30 June, which the changes above created.
        QCOMPARE(store.days().size(), 3);
    }

    // One unreadable collection starts empty by itself and is kept aside before anything replaces it.
    void unreadableCollectionIsSetAsideAndStartsEmpty()
    {
        DayFixture f;
        TodayDay day;
        day.am = QStringLiteral("kept");
        f.storeDays({{QStringLiteral("2025-06-29"), day}});
        // Valid JSON, but the id is not one a goal accepts, so decoding fails rather than parsing.
        const QByteArray broken = "[{\"id\": \"not an id\", \"title\": \"x\"}]";
        f.defaults.setData(QStringLiteral("todayGoals"), broken);

        TodayStore &store = f.open();
        QCOMPARE(store.days().value(QStringLiteral("2025-06-29")).am, QStringLiteral("kept"));
        QVERIFY(store.goals().isEmpty());

        // The key has a further part after this prefix that the test does not fix, so it is
        // searched for rather than spelled out.
        QString sideKey;
        for (const auto &key : f.defaults.keys()) {
            if (key.startsWith(QStringLiteral("todayGoals.unreadable.")))
                sideKey = key;
        }
        QVERIFY2(!sideKey.isEmpty(), qPrintable(f.defaults.keys().join(u',')));
        QCOMPARE(f.defaults.data(sideKey), std::optional<QByteArray>(broken));

        // This change makes the store write todayGoals again. The copy set aside must survive that
        // byte for byte, as it is then the only place the old content remains.
        store.addGoal(QStringLiteral("New"), {}, {});
        store.flush();
        QCOMPARE(f.storedJson(QStringLiteral("todayGoals")).toArray().size(), 1);
        QCOMPARE(f.defaults.data(sideKey), std::optional<QByteArray>(broken));
    }

    void changesInABurstEndInOneWriteAfterTheLast()
    {
        DayFixture f;
        TodayStore &store = f.open();
        QSignalSpy writes(&f.defaults, &Defaults::changed);
        store.setAlive(QStringLiteral("one"));
        f.clock.advance(300ms);
        store.setAlive(QStringLiteral("two"));
        // 899 ms after the first change but only 599 ms after the second, so the second change
        // must have restarted the quiet time.
        f.clock.advance(599ms);
        QCOMPARE(writes.count(), 0);
        f.clock.advance(1ms);
        QCOMPARE(writes.count(), 4); // the four collections, once
        QVERIFY(!store.isSavePending());
        QCOMPARE(
            f.storedJson(QStringLiteral("todayDays"))[QStringLiteral("2025-06-30")][QStringLiteral("alive")].toString(),
            QStringLiteral("two"));
    }

    // A change every 200 ms never leaves 0.6 s of quiet: each run of unsaved changes is still written 2 s after
    // its first change, holding the newest of them.
    void changesThatNeverPauseAreWrittenWithinTwoSeconds()
    {
        DayFixture f;
        TodayStore &store = f.open();
        const QDateTime start = f.clock.now();
        QList<qint64> writtenAt;
        QStringList written;
        connect(&f.defaults, &Defaults::changed, this, [&](const QString &key) {
            // A save emits the signal for all four collections; counting only this key records
            // each save once.
            if (key != QStringLiteral("todayDays"))
                return;
            writtenAt << start.msecsTo(f.clock.now());
            written << f.storedJson(key)[QStringLiteral("2025-06-30")][QStringLiteral("alive")].toString();
        });
        // Changes come at 0, 200, ... 9800 ms. The first run starts at 0 and is written at 2000,
        // when the newest text is "1800". The change at 2000 then starts the next run, written at
        // 4000 with "3800".
        for (int change = 0; change < 50; ++change) {
            store.setAlive(QString::number(change * 200));
            f.clock.advance(200ms);
        }
        // Long enough for a stray extra write to appear. The last run began at 8000, so it is
        // written at 10000, before the quiet time after the change at 9800 would end at 10400.
        f.clock.advance(5s);
        QCOMPARE(writtenAt, (QList<qint64>{2000, 4000, 6000, 8000, 10000}));
        QCOMPARE(written, (QStringList{QStringLiteral("1800"), QStringLiteral("3800"), QStringLiteral("5800"),
                                       QStringLiteral("7800"), QStringLiteral("9800")}));
        QVERIFY(!store.isSavePending());
    }

    // The session ends while a change waits: as in the application, the termination request ends the event loop
    // and the quit writes the change.
    void aWaitingChangeIsWrittenWhenTheSessionEnds()
    {
        DayFixture f;
        TodayStore &store = f.open();
        TerminationSignals termination;
        // Must hold before the signal is raised: without a handler SIGTERM would end the whole
        // test process.
        QVERIFY(termination.isInstalled());
        connect(&termination, &TerminationSignals::terminationRequested, QCoreApplication::instance(),
                [] { QCoreApplication::exit(0); });
        // Leaving exec() emits aboutToQuit, which runs flush. The fixture's clock is not moved in
        // this test, so the waiting save cannot run by itself and the write must come from here.
        const QMetaObject::Connection quitting =
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &store, &TodayStore::flush);
        store.setAlive(QStringLiteral("said just before the end"));
        QVERIFY(store.isSavePending());
        QVERIFY(!f.defaults.contains(QStringLiteral("todayDays")));

        QCOMPARE(::raise(SIGTERM), 0);
        // Only a guard against a request that never comes; the request ends the loop at its first turn.
        QTimer guard;
        // This timer runs in real time, unlike the store's saves. Exit code 1 tells a timeout
        // apart from the request's 0.
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, QCoreApplication::instance(), [] { QCoreApplication::exit(1); });
        guard.start(30s);
        const int code = QCoreApplication::exec();
        // The application object is shared by all cases in this program, so the link to this store
        // is cut once the loop has ended.
        disconnect(quitting);
        QCOMPARE(code, 0);
        QVERIFY(!store.isSavePending());
        QCOMPARE(
            f.storedJson(QStringLiteral("todayDays"))[QStringLiteral("2025-06-30")][QStringLiteral("alive")].toString(),
            QStringLiteral("said just before the end"));
    }

    void flushWritesAtOnceAndTheWaitingSaveNeverRuns()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.setAlive(QStringLiteral("now"));
        QVERIFY(store.isSavePending());
        store.flush();
        QVERIFY(!store.isSavePending());
        QVERIFY(f.defaults.contains(QStringLiteral("todayDays")));
        // The spy starts after the flush, so it sees only what comes later. Removing the key gives
        // one signal, and a save still waiting would add more and bring the key back.
        QSignalSpy writes(&f.defaults, &Defaults::changed);
        f.defaults.remove(QStringLiteral("todayDays"));
        f.clock.advance(5s);
        QCOMPARE(writes.count(), 1); // only the removal above
    }

    // Pruning counts calendar days: at a flush on 30 June the record of 1 April stays, 31 March goes.
    void flushPrunesDaysOlderThanNinetyCalendarDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("pruned");
        QTest::newRow("30 June, noon") << DayFixture::localTime(2025, 6, 30, 12) << "2025-04-01"
                                       << "2025-03-31";
        QTest::newRow("30 June, just after midnight") << DayFixture::localTime(2025, 6, 30, 0, 5) << "2025-04-01"
                                                      << "2025-03-31";
        // Ninety days back across the spring clock change: counting seconds would land on 29 March.
        QTest::newRow("28 June, after midnight") << DayFixture::localTime(2025, 6, 28, 0, 30) << "2025-03-30"
                                                 << "2025-03-29";
    }
    void flushPrunesDaysOlderThanNinetyCalendarDays()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, kept);
        QFETCH(QString, pruned);
        DayFixture f(now);
        // Besides the two days at the limit there is a record for the current day, which must not
        // be affected.
        f.storeDays({{kept, TodayDay()}, {pruned, TodayDay()}, {TodayStore::dayKey(now), TodayDay()}});
        TodayStore &store = f.open();
        // The spy is attached after opening, so the single signal comes from the flush and not
        // from loading.
        QSignalSpy changes(&store, &TodayStore::daysChanged);
        store.flush();
        QCOMPARE(changes.count(), 1);
        QVERIFY(store.days().contains(kept));
        QVERIFY(!store.days().contains(pruned));
        const QJsonObject written = f.storedJson(QStringLiteral("todayDays")).toObject();
        QVERIFY(written.contains(kept));
        QVERIFY(!written.contains(pruned));
    }

    void flushWithoutOldRecordsPublishesNothing()
    {
        DayFixture f;
        // 1 April is exactly ninety days before the fixture's 30 June, the oldest day that stays,
        // so nothing is pruned and no change may be announced.
        f.storeDays({{QStringLiteral("2025-04-01"), TodayDay()}});
        TodayStore &store = f.open();
        QSignalSpy changes(&store, &TodayStore::daysChanged);
        store.flush();
        QCOMPARE(changes.count(), 0);
    }

    void nothingIsWrittenAfterDiscardForErase()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.setAlive(QStringLiteral("before"));
        // Drops the waiting save and closes the store for writing: later changes still show in
        // memory, but neither the passing of time nor an explicit flush brings them to the
        // defaults.
        store.discardForErase();
        QVERIFY(!store.isSavePending());
        store.setAlive(QStringLiteral("after"));
        QCOMPARE(store.today().alive, std::optional<QString>(QStringLiteral("after")));
        f.clock.advance(5s);
        store.flush();
        QVERIFY(f.defaults.keys().isEmpty());
    }

    void visionFolderIsCreatedWhenMissing()
    {
        DayFixture f;
        const QString expected = f.home.paths().dataHome() + QStringLiteral("/Vellmora Quibra/Vision");
        QVERIFY(!QDir(expected).exists());
        // Asking for the path is what creates the folder. The second call below shows that an
        // existing folder gives the same answer.
        QCOMPARE(TodayStore::visionFolder(f.home.paths()), expected);
        QVERIFY(QDir(expected).exists());
        QCOMPARE(TodayStore::visionFolder(f.home.paths()), expected);
    }

    void dayKeyNamesTheLocalCalendarDay_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << DayFixture::localTime(2025, 3, 7) << "2025-03-07";
        // 23:30 UTC is already 8 March only where local time is at least half an hour ahead of
        // UTC, so this row depends on the time zone the tests run in.
        QTest::newRow("utc evening is the next local day")
            << QDateTime(QDate(2025, 3, 7), QTime(23, 30), Qt::UTC) << "2025-03-08";
        // The year is padded to four digits, which keeps keys at one length and in date order when
        // sorted as text.
        QTest::newRow("early year padded") << DayFixture::localTime(987, 1, 2) << "0987-01-02";
    }
    void dayKeyNamesTheLocalCalendarDay()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, key);
        QCOMPARE(TodayStore::dayKey(moment), key);
    }
};

// The generated moc code included below defines the meta-object of the class above, through which
// Qt Test finds its slots.
VQ_TEST_GUILESS_MAIN(TestTodayStore)
#include "tst_todaystore.moc"
