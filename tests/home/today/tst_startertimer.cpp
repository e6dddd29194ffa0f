#include "StarterTimer.h"
#include "TestMain.h"

#include "NextStepCardRig.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Area = NextStepCardModel::Area;

namespace {

const QString starter = u"starter"_s; // NextStepChoice::starterActivity

// Noon on a day whose one open task is the shown step.
std::unique_ptr<NextStepCardRig> withATask()
{
    const QDateTime now = DayFixture::localTime(2026, 3, 2, 12, 0);
    TodayDay today;
    today.checkin = TodayDay::Checkin{{u"stability"_s, 3}};
    today.practices = QStringList{u"breathe"_s};
    today.tasks = {{u"Call the bank"_s, false}, {}, {}};
    return NextStepCardRig::on(now, today);
}

} // namespace

class TestStarterTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two minutes on the clock, shown as the time left rounded up to a whole second; at 0:00 it stays until the user
    // ends it, and wakes no more.
    void countsDown()
    {
        const auto rig = withATask();
        FakeClock &clock = rig->day.clock;
        StarterTimer &timer = *rig->card->starter();
        QCOMPARE(clock.activeTimers(), 0);
        QVERIFY(!timer.running());

        rig->card->pressMain();
        QVERIFY(timer.running());
        QCOMPARE(rig->card->area(), Area::Starter);
        QCOMPARE(timer.timeLeft(), u"2:00"_s);
        QCOMPARE(timer.fraction(), 1.0);
        QCOMPARE(timer.headline(), u"You've started. That's the hard part."_s);
        QCOMPARE(timer.line(), u"Keep going as long as it feels right."_s);
        QCOMPARE(timer.stopLabel(), u"Stop"_s);

        QSignalSpy ticks(&timer, &StarterTimer::secondsLeftChanged);
        clock.advance(1ms);
        QCOMPARE(timer.timeLeft(), u"2:00"_s); // 119.999 s left, rounded up
        clock.advance(999ms);
        QCOMPARE(timer.timeLeft(), u"1:59"_s);
        clock.advance(58s);
        QCOMPARE(timer.timeLeft(), u"1:01"_s);
        clock.advance(1s);
        QCOMPARE(timer.timeLeft(), u"1:00"_s);
        clock.advance(59s);
        QCOMPARE(timer.timeLeft(), u"0:01"_s);
        QCOMPARE(timer.stopLabel(), u"Stop"_s);
        QVERIFY(!timer.over());
        QCOMPARE(ticks.size(), 119);

        clock.advance(1s);
        QCOMPARE(timer.timeLeft(), u"0:00"_s);
        QVERIFY(timer.over());
        QCOMPARE(timer.fraction(), 0.0);
        QCOMPARE(timer.headline(), u"Two minutes done."_s);
        QCOMPARE(timer.line(), u"Finish it, or keep the momentum going."_s);
        QCOMPARE(timer.stopLabel(), u"Close"_s);

        // It never ends by itself, and nothing ticks once the time is up.
        const int fired = clock.firedTimeouts();
        clock.advance(10min);
        QCOMPARE(clock.firedTimeouts(), fired);
        QVERIFY(timer.running());
        QCOMPARE(rig->card->area(), Area::Starter);
        QVERIFY(rig->island.activity(starter));

        timer.stop();
        QVERIFY(!timer.running());
        QCOMPARE(rig->card->area(), Area::Actions);
        QVERIFY(!rig->island.activity(starter));
        QCOMPARE(clock.activeTimers(), 0);
    }

    // The island shows the starter with the step's title (its two-minute wording while smaller) and the card's
    // actions; a later start replaces it.
    void islandActivity_data()
    {
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<QString>("title");
        QTest::newRow("full size") << false << u"Call the bank"_s;
        QTest::newRow("smaller") << true << u"Just open it and do two minutes of: call the bank"_s;
    }
    void islandActivity()
    {
        QFETCH(bool, smaller);
        QFETCH(QString, title);
        const auto rig = withATask();
        if (smaller)
            rig->card->toggleSmaller();
        rig->card->pressMain();
        const std::optional<LiveIsland::Activity> activity = rig->island.activity(starter);
        QVERIFY(activity);
        QCOMPARE(activity->symbol, u"play.fill"_s);
        QCOMPARE(activity->title, title);
        QCOMPARE(activity->ends, rig->day.clock.now().addSecs(120));
        QCOMPARE(activity->total, 120.0);
        QCOMPARE(activity->doneTitle, std::optional(u"I did it"_s));
        QCOMPARE(activity->endTitle, std::optional(u"Stop"_s));
        QCOMPARE(activity->barTitle, std::nullopt);
        QCOMPARE(activity->endsLabel, std::nullopt);

        rig->day.clock.advance(30s);
        rig->card->pressMain(); // not on screen while the starter runs, but a second start replaces the first
        QCOMPARE(rig->island.activities().size(), 1);
        QCOMPARE(rig->island.activity(starter)->ends, rig->day.clock.now().addSecs(120));
        QCOMPARE(rig->card->starter()->timeLeft(), u"2:00"_s);
    }

    // "I did it" on the card or on the island completes the step and ends the starter in both places.
    void didItInBothPlaces_data()
    {
        QTest::addColumn<bool>("onIsland");
        QTest::newRow("on the card") << false;
        QTest::newRow("on the island") << true;
    }
    void didItInBothPlaces()
    {
        QFETCH(bool, onIsland);
        const auto rig = withATask();
        NextStepCardModel &card = *rig->card;
        card.pressMain();
        rig->day.clock.advance(45s);
        if (onIsland)
            rig->island.done(starter);
        else
            card.starter()->didIt();
        QVERIFY(rig->day.store->today().tasks.at(0).done);
        QVERIFY(!card.starter()->running());
        QCOMPARE(card.area(), Area::Actions);
        QVERIFY(!rig->island.activity(starter));
        QCOMPARE(card.stepsDone(), 1);
        QCOMPARE(card.title(), u"Stand up, drink a glass of water, and look out a window."_s);
    }

    // The island's Stop ends the starter without completing the step.
    void stopOnTheIsland()
    {
        const auto rig = withATask();
        NextStepCardModel &card = *rig->card;
        card.pressMain();
        rig->island.end(starter);
        QVERIFY(!card.starter()->running());
        QVERIFY(!rig->island.activity(starter));
        QVERIFY(!rig->day.store->today().tasks.at(0).done);
        QCOMPARE(card.title(), u"Call the bank"_s);
        QCOMPARE(card.area(), Area::Actions);
    }

    // A card that goes away takes its starter off the island.
    void leavesTheIslandWithTheCard()
    {
        const auto rig = withATask();
        rig->card->pressMain();
        QVERIFY(rig->island.activity(starter));
        rig->card.reset();
        QVERIFY(!rig->island.activity(starter));
    }
};

VQ_TEST_MAIN(TestStarterTimer)
#include "tst_startertimer.moc"
