/*
 * Checks how saved ids and days of prayer are kept, counted and rewarded across launches, over a
 * fake clock and settings in memory. A test prepares the clock and the settings, opens the stores,
 * acts, then compares the prayer store with the raw settings, the day's practices and the ledger.
 * Calling `open()` again stands for the next launch: settings, clock and home stay, while the
 * three stores are built anew. A reference or spy taken from an earlier store is of no use after
 * that.
 */
#include "PrayerStore.h"
#include "TestMain.h"

#include "EssenceLedger.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "TempHome.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QDateTime local(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::LocalTime);
}

// The prayer store over a day store and a ledger in memory, opened (again) over what the settings hold.
struct Fixture
{
    explicit Fixture(const QDateTime &start = local(10, 9))
        : clock(start)
    {
        open();
    }
    PrayerStore &open()
    {
        // Torn down in reverse: the prayer store was given the other two, and the day store the
        // ledger. Assigning the new ledger deletes the old one, so its users must be gone by then.
        prayers.reset();
        today.reset();
        essence = std::make_unique<EssenceLedger>(defaults, clock);
        today = std::make_unique<TodayStore>(defaults, clock, home.paths(), *essence);
        prayers = std::make_unique<PrayerStore>(defaults, clock, *today, *essence);
        return *prayers;
    }
    QStringList practices() const { return today->today().practices.value_or(QStringList()); }

    // Declared before the stores, and so destroyed after them: members die in reverse order, and
    // the stores are built on these.
    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    std::unique_ptr<EssenceLedger> essence;
    std::unique_ptr<TodayStore> today;
    std::unique_ptr<PrayerStore> prayers;
};

const Prayers::Reading psalm{u"c-2"_s, u"Psalm"_s, u"The Lord is my shepherd."_s, u"KJV"_s, {}};

} // namespace

class TestPrayerStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toggleSaved()
    {
        Fixture f;
        PrayerStore &store = f.open();
        QSignalSpy changed(&store, &PrayerStore::savedChanged);
        store.toggleSaved(u"a"_s);
        store.toggleSaved(u"b"_s);
        store.toggleSaved(u"c"_s);
        // Newest first: a new id goes to the front, and taking one out keeps the order of the
        // rest.
        QCOMPARE(store.saved(), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
        store.toggleSaved(u"b"_s);
        QCOMPARE(store.saved(), (QStringList{u"c"_s, u"a"_s}));
        QVERIFY(!store.isSaved(u"b"_s));
        QCOMPARE(f.defaults.textList(PrayerStore::savedKey), store.saved());
        QCOMPARE(changed.count(), 4);
        // Comes last, because reopening destroys the object behind `store`.
        QCOMPARE(f.open().saved(), (QStringList{u"c"_s, u"a"_s}));
    }

    // The amen day is the local day, even where the UTC day is another (the test runs far from UTC).
    void amenTwiceInADay()
    {
        Fixture f(local(10, 23, 30));
        PrayerStore &store = f.open();
        QSignalSpy changed(&store, &PrayerStore::amenDaysChanged);
        QVERIFY(!store.amenToday());
        store.amen(psalm);
        QVERIFY(store.amenToday());
        // Summed over the three balances, so the test holds whichever of them the prayer adds to.
        const double afterFirst = f.essence->dusa() + f.essence->orlin() + f.essence->zovoz();
        QVERIFY(afterFirst > 0);
        QCOMPARE(f.essence->recent().first().label, u"Prayer \u00B7 Psalm"_s);
        QVERIFY(f.essence->isClaimed(u"prayer:2026-03-10"_s));
        // 23:32 is still the 10th: the second amen is logged as a practice, but adds no day, sends
        // no signal and earns nothing more.
        f.clock.advance(2min);
        store.amen(psalm);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.amenDays(), QSet<QString>{u"2026-03-10"_s});
        QCOMPARE(f.defaults.textList(PrayerStore::amenDaysKey), QStringList{u"2026-03-10"_s});
        QCOMPARE(f.practices(), (QStringList{u"prayer"_s, u"prayer"_s}));
        QCOMPARE(f.essence->dusa() + f.essence->orlin() + f.essence->zovoz(), afterFirst);

        // 00:01 the next local day is a new day that earns again.
        f.clock.setNow(local(11, 0, 1));
        QVERIFY(!store.amenToday());
        store.amen(psalm);
        QCOMPARE(store.amenDayCount(), 2);
        QVERIFY(f.essence->isClaimed(u"prayer:2026-03-11"_s));
        QVERIFY(f.essence->dusa() + f.essence->orlin() + f.essence->zovoz() > afterFirst);
        QVERIFY(f.open().amenToday());
    }

    // Only the 400 latest days are written; the set keeps all until the next launch.
    void fourHundredDaysWritten()
    {
        Fixture f(local(10, 9));
        QStringList stored;
        // Runs back from 2026-03-09 (i = 1) to 2025-02-03 (i = 400), so `stored.last()` is the
        // oldest day, the one that the next amen pushes out of the settings.
        for (int i = 1; i <= 400; ++i)
            stored.append(TodayStore::dayKey(QDate(2026, 3, 9).addDays(-i + 1)));
        f.defaults.setTextList(PrayerStore::amenDaysKey, stored);
        PrayerStore &store = f.open();
        QCOMPARE(store.amenDayCount(), 400);
        store.amen(psalm);
        QCOMPARE(store.amenDayCount(), 401);
        const QStringList written = f.defaults.textList(PrayerStore::amenDaysKey).value_or(QStringList());
        QCOMPARE(written.size(), 400);
        QVERIFY(written.contains(u"2026-03-10"_s));
        QVERIFY(!written.contains(stored.last()));
        PrayerStore &again = f.open();
        QCOMPARE(again.amenDayCount(), 400);
        QVERIFY(again.amenToday());
    }

    // A stored value of the wrong type counts as none: text under the days key and a number under
    // the saved key both load as empty. The next amen writes a proper list over the text, and the
    // 9th is not carried into it.
    void unreadableStoredDays()
    {
        Fixture f;
        f.defaults.setText(PrayerStore::amenDaysKey, u"2026-03-09"_s);
        f.defaults.setInteger(PrayerStore::savedKey, 3);
        PrayerStore &store = f.open();
        QCOMPARE(store.amenDayCount(), 0);
        QVERIFY(store.saved().isEmpty());
        store.amen(psalm);
        QCOMPARE(f.defaults.textList(PrayerStore::amenDaysKey), QStringList{u"2026-03-10"_s});
    }
};

VQ_TEST_GUILESS_MAIN(TestPrayerStore)
#include "tst_prayerstore.moc"
