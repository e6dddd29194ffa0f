/*
 * Runs a breathing exercise against a live island built on fakes and checks that the two stay in
 * step. Starting a run puts one activity on the island through the IslandBreath between them;
 * control comes back the other way when the island's end() stops the run. The fakes are declared
 * ahead of what refers to them, so they are destroyed last.
 */
#include "IslandBreath.h"
#include "TestMain.h"

#include "BreathRun.h"
#include "FakeClock.h"
#include "FakeIslandScreens.h"
#include "FakeWindowList.h"
#include "LiveIsland.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// A breathing run shows on the live island while it runs, and the island's End ends it early.
class TestIslandBreath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onTheIsland()
    {
        FakeClock clock;
        FakeWindowList windows;
        FakeIslandScreens screens;
        LiveIsland island{clock, windows, screens};
        IslandBreath place(island);
        BreathRun run(clock, place);
        QSignalSpy ended(&run, &BreathRun::ended);
        run.start(BreathPattern::byId(u"box"_s), 120);
        QCOMPARE(island.activities().size(), 1);
        const LiveIsland::Activity shown = island.activities().first();
        QCOMPARE(shown.id, u"breathe"_s);
        QCOMPARE(shown.symbol, u"wind"_s);
        QCOMPARE(shown.title, u"Box breath"_s);
        QCOMPARE(shown.ends, clock.now().addSecs(120));
        QCOMPARE(shown.total, 120.0);
        QCOMPARE(shown.endTitle, std::optional(u"End"_s));
        clock.advance(3s);
        island.end(u"breathe"_s);
        QCOMPARE(ended.count(), 1);
        // False marks a run that was cut short: 3 of its 120 seconds had passed.
        QCOMPARE(ended.first().first().toBool(), false);
        QVERIFY(island.activities().isEmpty());
    }

    void leavesWithTheRun()
    {
        FakeClock clock;
        FakeWindowList windows;
        FakeIslandScreens screens;
        LiveIsland island{clock, windows, screens};
        IslandBreath place(island);
        {
            // The inner scope destroys the run while the island and the place live on, so the
            // activity has to leave without anyone calling end().
            BreathRun run(clock, place);
            run.start(BreathPattern::byId(u"calm"_s), 60);
            QCOMPARE(island.activities().size(), 1);
        }
        QVERIFY(island.activities().isEmpty());
    }
};

VQ_TEST_MAIN(TestIslandBreath)
#include "tst_islandbreath.moc"
