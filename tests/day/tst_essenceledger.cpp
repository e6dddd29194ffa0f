/*
 * Checks how a ledger turns credits into points on its three balances and what it writes to its
 * defaults. A test puts balances, and where needed earlier credits, into in-memory defaults,
 * builds a ledger on them with a clock that moves when told to, then compares what the ledger
 * reports or has stored. Values the ledger should find go in before it is built. A second ledger
 * on the same defaults plays the part of a restart and shows what survives one.
 */
#include "EssenceLedger.h"
#include "TestMain.h"

#include "FakeClock.h"
#include "Json.h"
#include "MemoryDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Earlier credits: kind and how many seconds before now.
using History = QList<std::pair<EssenceKind, double>>;

struct LedgerFixture
{
    // The order of the history becomes the order of the stored list, which the ledger takes as
    // newest first. Ages are not sorted here, so a row can place an older credit ahead of a
    // younger one on purpose.
    LedgerFixture(double dusa, double orlin, const History &history = {})
    {
        defaults.setReal(QStringLiteral("essenceDusa"), dusa);
        defaults.setReal(QStringLiteral("essenceOrlin"), orlin);
        QJsonArray recent;
        for (const auto &[kind, ago] : history) {
            // Whole milliseconds keep fractional ages apart: 19.9 becomes 19900 ms before now,
            // just inside a window of 20 s.
            const QDateTime at = clock.now().addMSecs(qint64(-ago * 1000));
            recent.append(EssenceEvent{Json::newId(), kind, QStringLiteral("earlier"), at, 1}.toJson());
        }
        defaults.setData(QStringLiteral("essenceRecent"), QJsonDocument(recent).toJson());
    }

    MemoryDefaults defaults;
    FakeClock clock;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own fixture, so no balance or claimed key carries
// over.
class TestEssenceLedger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void earn_data()
    {
        QTest::addColumn<double>("dusa");
        QTest::addColumn<double>("orlin");
        // The alias is needed for QFETCH further down: the comma inside the pair type would split
        // the macro's arguments.
        QTest::addColumn<History>("history");
        QTest::addColumn<EssenceKind>("kind");
        QTest::addColumn<QList<double>>("gains"); // dusa, orlin, zovoz

        using K = EssenceKind;
        // Halves of 0 and 0 count as a balance of 100, which brings the factor 2.
        QTest::newRow("first credit doubles") << 0.0 << 0.0 << History{} << K::templeRitual << QList<double>{0, 10, 0};
        QTest::newRow("uneven halves give 1.0")
            << 0.0 << 10.0 << History{} << K::applyOneMove << QList<double>{5, 3, 0};
        // 5 against 13 is a balance of 38, so the factor is 1.0 and the cool-down alone acts: 5
        // and 3 times 0.25 are 1.25 and 0.75, rounded down to 1 and 0. A small credit can lose a
        // half's points altogether.
        QTest::newRow("cool-down 0.25: floor(1.2501), floor(0.7501)")
            << 5.0 << 13.0 << History{{K::applyOneMove, 5}} << K::applyOneMove << QList<double>{1, 0, 0};
        // The first applyOneMove in the list is 11 s old and decides the matter. The one 2 s old
        // stands behind it and is not looked at, and the loopBreak of 1 s ago is another kind.
        QTest::newRow("cool-down looks at the newest of its kind only")
            << 0.0 << 10.0 << History{{K::loopBreak, 1}, {K::applyOneMove, 11}, {K::applyOneMove, 2}} << K::applyOneMove
            << QList<double>{5, 3, 0};
        QTest::newRow("exactly the window later is not cooled")
            << 0.0 << 10.0 << History{{K::applyOneMove, 10}} << K::applyOneMove << QList<double>{5, 3, 0};
        QTest::newRow("cool-down and burst never combine") << 0.0 << 10.0
                                                           << History{{K::deepReflection, 1},
                                                                      {K::loopBreak, 2},
                                                                      {K::loopBreak, 3},
                                                                      {K::loopBreak, 4},
                                                                      {K::loopBreak, 5}}
                                                           << K::deepReflection << QList<double>{0, 2, 0};
        // The four earlier credits are of another kind than the one being paid, so burst counts
        // across kinds and no cool-down is involved. 5 and 12 times 0.4 are 2 and 4.8, paid as 2
        // and 4.
        QTest::newRow("four in 20 s: burst 0.4")
            << 0.0 << 10.0 << History{{K::loopBreak, 1}, {K::loopBreak, 2}, {K::loopBreak, 3}, {K::loopBreak, 19.9}}
            << K::osWisdomIntegrate << QList<double>{0, 2, 4};
        QTest::newRow("three in 20 s: no burst")
            << 0.0 << 10.0 << History{{K::loopBreak, 1}, {K::loopBreak, 2}, {K::loopBreak, 3}} << K::osWisdomIntegrate
            << QList<double>{0, 5, 12};
        // The burst window excludes its far end, just as the cool-down window does: the entry at
        // 19.9 s counted above, the one at 20 s leaves three.
        QTest::newRow("a credit exactly 20 s old does not count")
            << 0.0 << 10.0 << History{{K::loopBreak, 1}, {K::loopBreak, 2}, {K::loopBreak, 3}, {K::loopBreak, 20}}
            << K::osWisdomIntegrate << QList<double>{0, 5, 12};
        // These three rows pin the steps of the factor. 9 of 10 is a balance of 90 and turns 2
        // points into 3; 8 of 10 is 80 and leaves them at 2; 19 of 20 is 95 and already earns the
        // full factor 2.
        QTest::newRow("halves 9 and 10 give 1.5")
            << 9.0 << 10.0 << History{} << K::journalEntrySaved << QList<double>{3, 3, 0};
        QTest::newRow("halves 8 and 10 give 1.0")
            << 8.0 << 10.0 << History{} << K::journalEntrySaved << QList<double>{2, 2, 0};
        QTest::newRow("halves 19 and 20 give 2.0")
            << 19.0 << 20.0 << History{} << K::wisdomLock << QList<double>{0, 12, 8};
        // The clamp applies to the balance, not to the stored amount: orlin goes from -1 to 5, a
        // gain of 6.
        QTest::newRow("negative halves count as 0")
            << -5.0 << -1.0 << History{} << K::osWisdomReflect << QList<double>{0, 6, 0};
    }
    void earn()
    {
        QFETCH(double, dusa);
        QFETCH(double, orlin);
        QFETCH(History, history);
        QFETCH(EssenceKind, kind);
        QFETCH(QList<double>, gains);
        LedgerFixture f(dusa, orlin, history);
        EssenceLedger ledger(f.defaults, f.clock);
        // Guards the row itself. A history that could not be read would start empty, and a
        // cool-down or burst row would then be tested without its earlier credits.
        QCOMPARE(ledger.recent().size(), history.size());
        ledger.earn(kind, QStringLiteral("credit"));
        QCOMPARE(ledger.dusa() - dusa, gains.at(0));
        QCOMPARE(ledger.orlin() - orlin, gains.at(1));
        // The fixture stores no zovoz, so the balance after one credit is the gain itself.
        QCOMPARE(ledger.zovoz(), gains.at(2));
        const EssenceEvent &event = ledger.recent().first();
        // The event records the points paid after factor and rounding, summed over the three
        // balances: 5, 3 and 0 give 8.
        QCOMPARE(event.gained, gains.at(0) + gains.at(1) + gains.at(2));
        QCOMPARE(event.kind, kind);
        QCOMPARE(event.at, f.clock.now());
    }

    void balance_data()
    {
        QTest::addColumn<double>("dusa");
        QTest::addColumn<double>("orlin");
        QTest::addColumn<int>("balance");
        // The balance is the smaller half as a percentage of the larger, but with nothing on
        // either side the halves count as even, so the result is 100 and not 0.
        QTest::newRow("both 0") << 0.0 << 0.0 << 100;
        QTest::newRow("0 and 5") << 0.0 << 5.0 << 0;
        QTest::newRow("5 and 10") << 5.0 << 10.0 << 50;
        QTest::newRow("2 and 3 rounds 66.7") << 2.0 << 3.0 << 67;
        // The divisor is at least 1: 0.25 is divided by 1 and not by 0.5, giving 25 where the
        // plain ratio would give 50.
        QTest::newRow("below 1 divides by 1") << 0.5 << 0.25 << 25;
    }
    void balance()
    {
        QFETCH(double, dusa);
        QFETCH(double, orlin);
        QFETCH(int, balance);
        LedgerFixture f(dusa, orlin);
        QCOMPARE(EssenceLedger(f.defaults, f.clock).balance(), balance);
    }

    void totalTruncates()
    {
        LedgerFixture f(1.75, 2.5);
        // The sum is 4.75. Rounding it would give 5 and cutting each part first would give 3, so 4
        // shows that the sum is cut once, at the end.
        f.defaults.setReal(QStringLiteral("essenceZovoz"), 0.5);
        QCOMPARE(EssenceLedger(f.defaults, f.clock).total(), 4);
    }

    void onceKeyPaysOnceEvenAtZeroPoints()
    {
        LedgerFixture f(0, 0);
        EssenceLedger ledger(f.defaults, f.clock);
        // The clock stands still, so these four credits share one moment and the next one falls
        // into a burst.
        ledger.earn(EssenceKind::loopBreak, QStringLiteral("a"));
        ledger.earn(EssenceKind::loopBreak, QStringLiteral("b"));
        ledger.earn(EssenceKind::loopBreak, QStringLiteral("c"));
        ledger.earn(EssenceKind::loopBreak, QStringLiteral("d"));
        // Burst-damped to floor(0 × …) on dusa; the key is claimed all the same.
        ledger.earn(EssenceKind::osWisdomReflect, QStringLiteral("quote"), QStringLiteral("k"));
        QVERIFY(ledger.isClaimed(QStringLiteral("k")));

        // The spies start after the key is claimed, so they see the second attempt alone. A
        // repeated key must cause no write, no signal and no new entry.
        QSignalSpy writes(&f.defaults, &Defaults::changed);
        QSignalSpy changes(&ledger, &EssenceLedger::balancesChanged);
        ledger.earn(EssenceKind::templeRitual, QStringLiteral("again"), QStringLiteral("k"));
        QCOMPARE(writes.count(), 0);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(ledger.recent().first().label, QStringLiteral("quote"));
    }

    void recentKeepsTwelveNewestFirst()
    {
        LedgerFixture f(0, 0);
        EssenceLedger ledger(f.defaults, f.clock);
        for (int i = 1; i <= 13; ++i) {
            ledger.earn(EssenceKind::journalEntrySaved, QString::number(i));
            // 30 s between credits is longer than both windows, so neither cool-down nor burst
            // plays a part.
            f.clock.advance(30s);
        }
        QCOMPARE(ledger.recent().size(), 12);
        QCOMPARE(ledger.recent().first().label, QStringLiteral("13"));
        QCOMPARE(ledger.recent().last().label, QStringLiteral("2"));
    }

    void savesAndReloadsEverything()
    {
        LedgerFixture f(0, 0);
        EssenceLedger ledger(f.defaults, f.clock);
        ledger.earn(EssenceKind::templeRitual, QStringLiteral("check-in"), QStringLiteral("checkin:2026-01-15"));
        QCOMPARE(f.defaults.real(QStringLiteral("essenceOrlin")), std::optional(10.0));
        QCOMPARE(f.defaults.textList(QStringLiteral("essenceClaimed")),
                 std::optional(QStringList{QStringLiteral("checkin:2026-01-15")}));
        // Presence is enough here; the content is checked through the second ledger below.
        QVERIFY(f.defaults.data(QStringLiteral("essenceRecent")));

        EssenceLedger again(f.defaults, f.clock);
        QCOMPARE(again.orlin(), 10.0);
        QCOMPARE(again.recent(), ledger.recent());
        QVERIFY(again.isClaimed(QStringLiteral("checkin:2026-01-15")));
    }

    // Of more than 500 once-keys the most recently claimed are written, so today's never pay twice.
    void savesTheMostRecentlyClaimedKeys()
    {
        LedgerFixture f(0, 0);
        {
            // The inner block ends the first ledger before the second one reads the defaults. Of
            // the keys 0 to 599 the last 500 stay, so 100 is the oldest one kept.
            EssenceLedger ledger(f.defaults, f.clock);
            for (int i = 0; i < 600; ++i)
                ledger.earn(EssenceKind::loopBreak, QStringLiteral("x"), QStringLiteral("key %1").arg(i));
        }
        EssenceLedger again(f.defaults, f.clock);
        QVERIFY(again.isClaimed(QStringLiteral("key 599")));
        QVERIFY(again.isClaimed(QStringLiteral("key 100")));
        QVERIFY(!again.isClaimed(QStringLiteral("key 99")));
        // One more claim after reloading must push out key 100, which works only if the stored
        // list keeps the order of claiming, oldest first. The clock has not moved, so time could
        // not supply that order.
        again.earn(EssenceKind::loopBreak, QStringLiteral("x"), QStringLiteral("key 600"));
        const auto stored = f.defaults.textList(QStringLiteral("essenceClaimed"));
        QCOMPARE(stored->size(), 500);
        QCOMPARE(stored->first(), QStringLiteral("key 101"));
        QCOMPARE(stored->last(), QStringLiteral("key 600"));
    }

    void unreadableRecentStartsEmptyAndIsKeptAside()
    {
        LedgerFixture f(3, 4);
        QJsonArray recent{
            EssenceEvent{Json::newId(), EssenceKind::loopBreak, QStringLiteral("ok"), f.clock.now(), 1}.toJson()};
        // A copy of the readable entry with one member changed, so the unknown kind is the sole
        // reason for refusal. One such entry makes the whole list unreadable, the good entry
        // included.
        QJsonObject unknown = recent.first().toObject();
        unknown.insert(QStringLiteral("kind"), QStringLiteral("meditation"));
        recent.append(unknown);
        const QByteArray bytes = QJsonDocument(recent).toJson();
        f.defaults.setData(QStringLiteral("essenceRecent"), bytes);
        f.defaults.setTextList(QStringLiteral("essenceClaimed"), {QStringLiteral("a")});

        EssenceLedger ledger(f.defaults, f.clock);
        QVERIFY(ledger.recent().isEmpty());
        // The damage stays with the recent list: balances and claimed keys are stored under their
        // own names and still load.
        QCOMPARE(ledger.dusa(), 3.0);
        QVERIFY(ledger.isClaimed(QStringLiteral("a")));
        // The original bytes must turn up unchanged under exactly one key with this prefix, so
        // nothing is lost when the ledger later writes a new list.
        const QStringList keys = f.defaults.keys();
        const auto kept = std::count_if(keys.cbegin(), keys.cend(), [&](const QString &key) {
            return key.startsWith(QStringLiteral("essenceRecent.unreadable.")) && f.defaults.data(key) == bytes;
        });
        QCOMPARE(kept, 1);
    }
};

// The moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
VQ_TEST_GUILESS_MAIN(TestEssenceLedger)
#include "tst_essenceledger.moc"
