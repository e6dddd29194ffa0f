/*
 * Runs breathing exercises on a fake clock, so minutes of breathing need no waiting. The tests
 * build a clock, a recording island and a run over both, start a pattern for a number of seconds
 * and then advance the clock by hand. Signal spies catch the phase changes and the end, while the
 * island keeps what it was last told to show and the callback that ends the run from there.
 */
#include "BreathRun.h"
#include "TestMain.h"

#include "BreathIsland.h"
#include "FakeClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Records what a run shows on the island.
struct RecordingIsland : BreathIsland
{
    // Overwrites what an earlier call left, so the fields describe the latest show. The callback
    // is kept so that a test can call end() as the island's End would.
    void show(const QString &title, const QDateTime &ends, double total, std::function<void()> onEnd) override
    {
        shown = true;
        this->title = title;
        this->ends = ends;
        this->total = total;
        end = std::move(onEnd);
    }
    void hide() override
    {
        shown = false;
        end = {};
    }

    bool shown = false;
    QString title;
    QDateTime ends;
    double total = 0;
    std::function<void()> end;
};

} // namespace

class TestBreathRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue()
    {
        const QList<BreathPattern> &all = BreathPattern::all();
        QStringList ids;
        QList<double> cycles;
        for (const BreathPattern &pattern : all) {
            ids.append(pattern.id);
            cycles.append(pattern.cycleSeconds());
        }
        QCOMPARE(ids, (QStringList{u"coherence"_s, u"box"_s, u"long_exhale"_s, u"calm"_s}));
        QCOMPARE(cycles, (QList<double>{10, 16, 10, 19}));
        QCOMPARE(BreathPattern::byId(u"nothing"_s).id, u"coherence"_s);
    }

    // A run on the fake clock in steps of 100 ms: where its last phase began, which phase it ends in, and that it
    // ends by itself once, within half a second of its length.
    void runs_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("seconds");
        // Follows from the cycle length: calm takes 19 s, so after three cycles, at 57 s, a fourth
        // in-breath begins and the end at 60 s cuts it short. Long exhale closes with a 6 s
        // out-breath, which begins at 180 - 6 = 174 s.
        QTest::addColumn<int>("lastPhaseMs"); // when the last phase began
        QTest::addColumn<QString>("lastLabel");
        // Phases begun, the first included: coherence has phases of 5 s, so 60 s hold 12; calm has
        // 3 cycles of 3 phases plus the one cut short, 10.
        QTest::addColumn<int>("steps");
        QTest::newRow("4-7-8 over 60 s ends 3 s into the fourth in-breath")
            << u"calm"_s << 60 << 57000 << u"Breathe in"_s << 10;
        QTest::newRow("coherence over 60 s") << u"coherence"_s << 60 << 55000 << u"Breathe out"_s << 12;
        QTest::newRow("box over 2 minutes") << u"box"_s << 120 << 116000 << u"Hold"_s << 30;
        QTest::newRow("long exhale over 3 minutes") << u"long_exhale"_s << 180 << 174000 << u"Breathe out"_s << 36;
    }
    void runs()
    {
        QFETCH(QString, pattern);
        QFETCH(int, seconds);
        QFETCH(int, lastPhaseMs);
        QFETCH(QString, lastLabel);
        QFETCH(int, steps);
        FakeClock clock;
        RecordingIsland island;
        BreathRun run(clock, island);
        QSignalSpy ended(&run, &BreathRun::ended);
        // Attached before start(), so the phase that start() opens is counted; attached later, the
        // spy would come out one short of the expected steps.
        QSignalSpy phases(&run, &BreathRun::phaseChanged);
        const QDateTime start = clock.now();
        run.start(BreathPattern::byId(pattern), seconds);
        QVERIFY(island.shown);
        QCOMPARE(island.title, BreathPattern::byId(pattern).name);
        QCOMPARE(island.ends, start.addSecs(seconds));
        QCOMPARE(island.total, double(seconds));
        QCOMPARE(run.remainingLine(), u"%1:00 left · %2"_s.arg(seconds / 60).arg(BreathPattern::byId(pattern).name));
        int lastPhaseAt = 0;
        qint64 endedAt = -1;
        QSet<int> counts;
        connect(&run, &BreathRun::phaseChanged, &run, [&] { lastPhaseAt = int(start.msecsTo(clock.now())); });
        connect(&run, &BreathRun::ended, &run, [&] { endedAt = start.msecsTo(clock.now()); });
        connect(&run, &BreathRun::ticked, &run, [&] { counts.insert(run.count()); });
        // Goes on for 5 s past the set length, in which a second end or a further phase would
        // still reach the spies.
        for (int ms = 0; ms < (seconds + 5) * 1000; ms += 100)
            clock.advance(100ms);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().toBool(), true);
        QVERIFY2(endedAt >= seconds * 1000 && endedAt <= seconds * 1000 + 500, qPrintable(QString::number(endedAt)));
        QCOMPARE(lastPhaseAt, lastPhaseMs);
        QCOMPARE(run.phaseLabel(), lastLabel);
        QCOMPARE(phases.count(), steps);
        // The last second of a phase reads 1, so a 0 on a tick would mean the count ran out before
        // the next phase took over.
        QVERIFY(!counts.contains(0));
        QVERIFY(!island.shown);
        QCOMPARE(run.remaining(), 0);
        QCOMPARE(clock.activeTimers(), 0);
    }

    // The count of a phase runs from its full length down to 1; the ball grows, holds and shrinks with the phases.
    void countsAndBall()
    {
        FakeClock clock;
        RecordingIsland island;
        BreathRun run(clock, island);
        run.start(BreathPattern::byId(u"box"_s), 60);
        QList<int> counts{run.count()};
        QList<double> balls{run.ballTarget()};
        // 32 half seconds make 16 s, one whole box cycle. Reading after every second step gives
        // one sample per second, 17 with the one taken at the start; the last is the 4 that opens
        // the next cycle.
        for (int half = 1; half <= 32; ++half) {
            clock.advance(500ms);
            if (half % 2 == 0) {
                counts.append(run.count());
                balls.append(run.ballTarget());
            }
        }
        QCOMPARE(counts, (QList<int>{4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4}));
        // The target is the size the ball is heading for, so it is 1.0 from the first sample of
        // the in-breath on, and a hold keeps the target of the breath before it.
        QCOMPARE(balls.mid(0, 4), (QList<double>(4, 1.0)));   // breathing in
        QCOMPARE(balls.mid(4, 4), (QList<double>(4, 1.0)));   // holding full
        QCOMPARE(balls.mid(8, 4), (QList<double>(4, 0.58)));  // breathing out
        QCOMPARE(balls.mid(12, 4), (QList<double>(4, 0.58))); // holding empty
        QCOMPARE(run.phaseMilliseconds(), 4000);
    }

    void remainingLine()
    {
        FakeClock clock;
        RecordingIsland island;
        BreathRun run(clock, island);
        run.start(BreathPattern::byId(u"coherence"_s), 600);
        QCOMPARE(run.remainingLine(), u"10:00 left · Coherence"_s);
        clock.advance(535s);
        QCOMPARE(run.remainingLine(), u"1:05 left · Coherence"_s);
    }

    // Ending early, from the page or the island, is announced once as not complete, and takes the run off the island.
    void endsEarly_data()
    {
        QTest::addColumn<bool>("fromIsland");
        QTest::newRow("the page's button") << false;
        QTest::newRow("the island's End") << true;
    }
    void endsEarly()
    {
        QFETCH(bool, fromIsland);
        FakeClock clock;
        RecordingIsland island;
        BreathRun run(clock, island);
        QSignalSpy ended(&run, &BreathRun::ended);
        run.start(BreathPattern::byId(u"calm"_s), 60);
        clock.advance(2s);
        if (fromIsland)
            island.end();
        else
            run.endEarly();
        run.endEarly();
        // Passes the 60 s at which the run would have finished by itself, so a timer left behind
        // would show up as a second end.
        clock.advance(70s);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().toBool(), false);
        QVERIFY(!island.shown);
        QVERIFY(!run.running());
    }

    // A run that leaves the screen stops without announcing anything.
    void stopIsSilent()
    {
        FakeClock clock;
        RecordingIsland island;
        BreathRun run(clock, island);
        QSignalSpy ended(&run, &BreathRun::ended);
        run.start(BreathPattern::byId(u"coherence"_s), 60);
        run.stop();
        clock.advance(90s);
        QCOMPARE(ended.count(), 0);
        QVERIFY(!island.shown);
        QCOMPARE(clock.activeTimers(), 0);
    }
};

VQ_TEST_GUILESS_MAIN(TestBreathRun)
#include "tst_breathrun.moc"
