#include "FakeClock.h"
#include "RecordingRedirectSurface.h"
#include "RecordingSpeech.h"
#include "RedirectController.h"
#include "RedirectFlow.h"
#include "RedirectSurface.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The spoken lines are compared in full, so a change of wording in the flow has to be made here
// too.
const QString breatheLine = u"Follow the circle. In through the nose, and a long, slow breath out."_s;
const QString breathDoneLine = u"Good. Notice how you feel now. What's your next aligned action?"_s;
const QString moveLine = u"Stand up. 20 jumping jacks. Go at your own pace."_s;
const QString resetLine =
    u"That's a reset. Your body's awake and your mind's yours again. What's your next aligned action?"_s;
const QString refocusLine = u"What were you here to do?"_s;
const QString urgeLine = u"Urges rise. Urges peak. Urges pass. Just watch it with me."_s;
const QString needLine = u"What do you actually need right now?"_s;

// Turns the current step into the text used in the tables. The moves share one step, so their
// index is added, counted from zero: move2 is the third move.
QString stepName(const RedirectFlow &flow)
{
    switch (flow.step()) {
    case RedirectFlow::Step::Choose:
        return u"choose"_s;
    case RedirectFlow::Step::Breathe:
        return u"breathe"_s;
    case RedirectFlow::Step::Move:
        return u"move"_s + QString::number(flow.move());
    case RedirectFlow::Step::Refocus:
        return u"refocus"_s;
    case RedirectFlow::Step::Refocused:
        return u"refocused"_s;
    case RedirectFlow::Step::Urge:
        return u"urge"_s;
    case RedirectFlow::Step::Needs:
        return u"needs"_s;
    case RedirectFlow::Step::Aligned:
        return u"aligned"_s;
    }
    // Reached just for a value outside the enum; the empty text matches no expected step.
    return {};
}

} // namespace

class TestRedirectFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is a small script. "+60s" and "+59999ms" move the clock, "task:", "need:" and
    // "aligned:" carry an argument, and the other words stand for one call. The end is a step
    // name, or "closed:" with the outcome. The greeting is not listed under said, because steps
    // checks and clears it first.
    void steps_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("said");

        // Six breaths of 10 s make 60000 ms, so one millisecond earlier the step must not have
        // changed.
        QTest::newRow("breathing: six breaths of ten seconds")
            << QStringList{u"breathe"_s, u"+59999ms"_s} << u"breathe"_s << QStringList{breatheLine};
        QTest::newRow("breathing leads to the aligned actions")
            << QStringList{u"breathe"_s, u"+60s"_s} << u"aligned"_s << QStringList{breatheLine, breathDoneLine};
        // Each Done speaks the line of the next move; the fourth has no next move and leads to the
        // aligned actions.
        QTest::newRow("four moves by Done")
            << QStringList{u"move"_s, u"done"_s, u"done"_s, u"done"_s, u"done"_s} << u"aligned"_s
            << QStringList{moveLine, u"10 squats."_s, u"10 push-ups."_s, u"10 slow breaths."_s, resetLine};
        // The rings follow one another: after 30, 60 and 90 s the fourth move begins, and 39 s of
        // its 40 have passed at the end.
        QTest::newRow("four moves by their rings: 30, 30, 30 and 40 s")
            << QStringList{u"move"_s, u"+30s"_s, u"+30s"_s, u"+30s"_s, u"+39s"_s} << u"move3"_s
            << QStringList{moveLine, u"10 squats."_s, u"10 push-ups."_s, u"10 slow breaths."_s};
        QTest::newRow("the last ring ends the moves")
            << QStringList{u"move"_s, u"+30s"_s, u"+30s"_s, u"+30s"_s, u"+40s"_s} << u"aligned"_s
            << QStringList{moveLine, u"10 squats."_s, u"10 push-ups."_s, u"10 slow breaths."_s, resetLine};
        // The first rings run out while a later move is on screen: they belong to moves already left.
        QTest::newRow("late rings after Done are dropped")
            << QStringList{u"move"_s, u"+20s"_s, u"done"_s, u"+5s"_s, u"done"_s, u"+25s"_s} << u"move2"_s
            << QStringList{moveLine, u"10 squats."_s, u"10 push-ups."_s};
        // The moves are all left at second 0, so every ring comes due after them. The closing line
        // must still be said just once.
        QTest::newRow("late ring after the moves ended")
            << QStringList{u"move"_s, u"done"_s, u"done"_s, u"done"_s, u"done"_s, u"+60s"_s} << u"aligned"_s
            << QStringList{moveLine, u"10 squats."_s, u"10 push-ups."_s, u"10 slow breaths."_s, resetLine};
        // The 59 s and the 1 s add up to the full minute, which ends the step without a press.
        QTest::newRow("the urge passes after a minute")
            << QStringList{u"urge"_s, u"+59s"_s, u"+1s"_s} << u"needs"_s << QStringList{urgeLine, needLine};
        // Both the second press and the minute, which runs out at 60 s of the 65, come after the
        // step has ended. The question about needs may therefore be said once only.
        QTest::newRow("It's passed ends the urge once")
            << QStringList{u"urge"_s, u"+5s"_s, u"passed"_s, u"passed"_s, u"+60s"_s} << u"needs"_s
            << QStringList{urgeLine, needLine};
        // Choosing an aligned action closes the panel, while the urge's minute only comes due at
        // the end of this row.
        QTest::newRow("the urge's minute after the panel closed says nothing")
            << QStringList{u"urge"_s, u"passed"_s, u"need:0"_s, u"aligned:5"_s, u"+60s"_s} << u"closed:aligned"_s
            << QStringList{urgeLine, needLine,
                           u"Make a warm drink and sit somewhere soft for five minutes. What's your next aligned "
                           "action?"_s};
        QTest::newRow("a need leads to the aligned actions")
            << QStringList{u"urge"_s, u"passed"_s, u"need:6"_s} << u"aligned"_s
            << QStringList{urgeLine, needLine,
                           u"Feet on the floor. Name the next ten minutes out loud. What's your next aligned "
                           "action?"_s};
        // Blanks and tabs at both ends are dropped before the task is spoken; those between its
        // words stay.
        QTest::newRow("a task is committed without its blanks")
            << QStringList{u"refocus"_s, u"task:  \twrite the intro \t"_s, u"commit"_s} << u"refocused"_s
            << QStringList{refocusLine, u"write the intro. That's the one. Go. I'll keep the door closed for you."_s};
        // Committing keeps the panel open in the refocused step; Go is what closes it.
        QTest::newRow("Go closes with refocus")
            << QStringList{u"refocus"_s, u"task:x"_s, u"commit"_s, u"go"_s} << u"closed:refocus"_s
            << QStringList{refocusLine, u"x. That's the one. Go. I'll keep the door closed for you."_s};
        // After trimming nothing is left, so the step stays and no line is spoken.
        QTest::newRow("a blank task is not committed")
            << QStringList{u"refocus"_s, u"task: \t "_s, u"commit"_s} << u"refocus"_s << QStringList{refocusLine};
        // The step changes with the first choice, and choices made outside the first step do
        // nothing.
        QTest::newRow("a second tile pressed during the change is ignored")
            << QStringList{u"breathe"_s, u"move"_s, u"urge"_s} << u"breathe"_s << QStringList{breatheLine};
        QTest::newRow("escape at the first step") << QStringList{u"escape"_s} << u"closed:dismissed"_s << QStringList{};
        // The breaths would have ended at 60 s, but the panel closed at 15 s, so their closing
        // line must not be heard.
        QTest::newRow("escape while breathing, then the breaths come due")
            << QStringList{u"breathe"_s, u"+15s"_s, u"escape"_s, u"+60s"_s} << u"closed:dismissed"_s
            << QStringList{breatheLine};
        // Closing through the controller gives the same outcome as escape.
        QTest::newRow("closed from outside while a ring runs")
            << QStringList{u"move"_s, u"close"_s, u"+40s"_s} << u"closed:dismissed"_s << QStringList{moveLine};
    }
    // Plays a row's events against a controller and its flow, then compares what was spoken and
    // how the panel ended.
    void steps()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, end);
        QFETCH(QStringList, said);

        FakeClock clock;
        RecordingSpeech speech;
        RecordingRedirectSurface surface;
        RedirectController controller(clock, speech, surface);
        QStringList outcomes;
        // Collected in a list and not in one variable, so that a second report for the same panel
        // would be noticed.
        QObject::connect(&controller, &RedirectController::finished, &controller,
                         [&](RedirectController::Outcome outcome) { outcomes << redirectOutcomeName(outcome); });
        controller.present(u"Reddit"_s);
        // Becomes null when the flow is destroyed. An event played after the panel has closed then
        // fails with a message and does not reach a dead object.
        QPointer<RedirectFlow> flow = controller.flow();
        QVERIFY(flow);
        QCOMPARE(speech.said,
                 QStringList{u"You asked me to guard you from Reddit. Give me one minute. Breathe, move, or get "
                             "back to what matters."_s});
        // From here on said holds just what the events bring about, as the tables expect.
        speech.said.clear();

        for (const QString &event : events) {
            if (event.startsWith(u'+')) {
                // "ms" also ends in s, so the longer unit has to be looked for.
                const bool millis = event.endsWith(u"ms"_s);
                // Cuts off the plus sign and the unit: "+59999ms" has 8 characters and keeps 5,
                // "+60s" has 4 and keeps 2.
                const int amount = event.mid(1, event.size() - (millis ? 3 : 2)).toInt();
                // Timers due within this span count as run out. In the row with late rings the
                // clock stands at 20, 25 and 50 s, so the rings of the first two moves, due at 30
                // and 50 s, have ended while the third move's, due at 55 s, has not.
                clock.advance(millis ? std::chrono::milliseconds(amount) : std::chrono::seconds(amount));
            } else if (event == u"close"_s) {
                // Goes to the controller and not to the flow, so it stands before the check that a
                // flow is left.
                controller.close();
            } else {
                QVERIFY2(flow, qPrintable(u"no flow left for "_s + event));
                // Arguments start right behind the colon, at 5 for "task:" and "need:" and at 8
                // for "aligned:". A task keeps its blanks here, so that trimming them is left to
                // the flow. An unknown word fails the test and is not skipped.
                if (event == u"breathe"_s)
                    flow->chooseBreathe();
                else if (event == u"move"_s)
                    flow->chooseMove();
                else if (event == u"refocus"_s)
                    flow->chooseRefocus();
                else if (event == u"urge"_s)
                    flow->chooseUrge();
                else if (event == u"done"_s)
                    flow->moveDone();
                else if (event == u"passed"_s)
                    flow->urgePassed();
                else if (event.startsWith(u"task:"_s))
                    flow->setTask(event.mid(5));
                else if (event == u"commit"_s)
                    flow->commitTask();
                else if (event == u"go"_s)
                    flow->go();
                else if (event.startsWith(u"need:"_s))
                    flow->chooseNeed(event.mid(5).toInt());
                else if (event.startsWith(u"aligned:"_s))
                    flow->chooseAligned(event.mid(8).toInt());
                else if (event == u"escape"_s)
                    flow->dismiss();
                else
                    QFAIL(qPrintable(u"unknown event "_s + event));
            }
        }

        QCOMPARE(speech.said, said);
        if (end.startsWith(u"closed:"_s)) {
            // "closed:" has 7 characters, so "closed:aligned" leaves the outcome aligned. The list
            // must hold exactly this one.
            QCOMPARE(outcomes, QStringList{end.mid(7)});
            QVERIFY(!controller.hasPanel());
            QCOMPARE(surface.closes, 1);
            // Speech has to be stopped when the panel closes, or a line could go on without it;
            // how often does not matter.
            QVERIFY(speech.stops >= 1);
        } else {
            // While the panel is open nothing may have been reported and the surface not closed.
            QVERIFY(outcomes.isEmpty());
            QVERIFY(controller.hasPanel());
            QCOMPARE(stepName(*controller.flow()), end);
            QCOMPARE(surface.closes, 0);
        }
    }

    // A breath is 4 s in and 6 s out. A row at the very start of a phase must already show that
    // phase.
    void breathingCountsItsBreaths_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("scale");

        // The scale is one fixed value per phase: it is 1.0 at the first moment of breathing in
        // and does not grow towards it.
        QTest::newRow("start: breathing in") << 0 << u"1 of 6"_s << u"Breathe in"_s << 1.0;
        QTest::newRow("after 4 s: the long exhale") << 4000 << u"1 of 6"_s << u"Long exhale"_s << 0.55;
        QTest::newRow("second breath") << 10000 << u"2 of 6"_s << u"Breathe in"_s << 1.0;
        // Five breaths take 50 s, so 54 s is 4 s into the sixth, just where its exhale begins.
        QTest::newRow("last exhale") << 54000 << u"6 of 6"_s << u"Long exhale"_s << 0.55;
    }
    void breathingCountsItsBreaths()
    {
        QFETCH(int, afterMs);
        QFETCH(QString, counter);
        QFETCH(QString, label);
        QFETCH(double, scale);

        FakeClock clock;
        RecordingSpeech speech;
        // The flow works without a controller or a surface; a name, a clock and speech are enough.
        RedirectFlow flow(u"x"_s, clock, speech);
        flow.chooseBreathe();
        clock.advance(std::chrono::milliseconds(afterMs));
        QCOMPARE(flow.breathCounter(), counter);
        QCOMPARE(flow.breathLabel(), label);
        QCOMPARE(flow.breathScale(), scale);
        // The two phases add up to the 10 s of a breath.
        QCOMPARE(flow.breathPhaseMs(), label == u"Breathe in"_s ? 4000 : 6000);
    }

    // The lines light up at 1, 18 and 36 s. The remaining time counts down from 60, so 17 s gives
    // 43s.
    void urgeLightsItsLines_data()
    {
        QTest::addColumn<int>("afterSeconds");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("remaining");

        // The first line waits for the first second, so the step opens with none lit.
        QTest::newRow("start: all dim") << 0 << 0 << u"60s"_s;
        QTest::newRow("after 1 s the first line") << 1 << 1 << u"59s"_s;
        QTest::newRow("before 18 s still one") << 17 << 1 << u"43s"_s;
        QTest::newRow("at 18 s the second") << 18 << 2 << u"42s"_s;
        QTest::newRow("at 36 s the third") << 36 << 3 << u"24s"_s;
        QTest::newRow("the last second") << 59 << 3 << u"1s"_s;
    }
    void urgeLightsItsLines()
    {
        QFETCH(int, afterSeconds);
        QFETCH(int, shown);
        QFETCH(QString, remaining);

        FakeClock clock;
        RecordingSpeech speech;
        RedirectFlow flow(u"x"_s, clock, speech);
        flow.chooseUrge();
        clock.advance(std::chrono::seconds(afterSeconds));
        QCOMPARE(flow.urgeShown(), shown);
        QCOMPARE(flow.urgeRemainingText(), remaining);
        // No row reaches the full minute, so the step must still be the urge.
        QCOMPARE(flow.step(), RedirectFlow::Step::Urge);
    }

    void theCommitButtonFollowsTheTask()
    {
        FakeClock clock;
        RecordingSpeech speech;
        RedirectFlow flow(u"x"_s, clock, speech);
        flow.chooseRefocus();
        // Set up after the step was chosen, so it counts just the two calls of setTask below.
        QSignalSpy changed(&flow, &RedirectFlow::taskChanged);
        QVERIFY(!flow.canCommit());
        // Blanks alone do not make a task, so the button stays off.
        flow.setTask(u" \t"_s);
        QVERIFY(!flow.canCommit());
        flow.setTask(u" a"_s);
        QVERIFY(flow.canCommit());
        // The blank text is announced as well, although it left the button as it was.
        QCOMPARE(changed.size(), 2);
    }

    void aSecondPresentIsIgnored()
    {
        FakeClock clock;
        RecordingSpeech speech;
        RecordingRedirectSurface surface;
        RedirectController controller(clock, speech, surface);
        // Before the first panel the last one counts as more than a hundred years ago.
        QVERIFY(controller.lastShown() < clock.now().addYears(-100));
        controller.present(u"Reddit"_s);
        // The fake clock stands still between calls, so this is the very moment the panel was
        // shown.
        const QDateTime first = clock.now();
        RedirectFlow *flow = controller.flow();
        // Moves the clock on, or a wrongly renewed lastShown could not be told from the first.
        clock.advance(10s);
        controller.present(u"YouTube"_s);
        // The second call is dropped whole: same flow, same blocked name, same time, and nothing
        // shown again.
        QCOMPARE(controller.flow(), flow);
        QCOMPARE(controller.flow()->blocked(), u"Reddit"_s);
        QCOMPARE(controller.lastShown(), first);
        QCOMPARE(surface.shows, 1);

        // A new panel starts afresh at the first step.
        flow->chooseRefocus();
        // Leaves a task behind in the old flow, which the next panel must not take over.
        flow->setTask(u"a"_s);
        // Closes the panel and ends this flow, so the plain pointer is not used after this line.
        flow->dismiss();
        QVERIFY(!controller.hasPanel());
        controller.present(u"YouTube"_s);
        QCOMPARE(controller.flow()->step(), RedirectFlow::Step::Choose);
        QCOMPARE(controller.flow()->task(), QString());
        // A panel that is really shown renews the time, unlike the ignored call above.
        QCOMPARE(controller.lastShown(), clock.now());
    }

    void withoutAScreenNothingIsShown()
    {
        FakeClock clock;
        RecordingSpeech speech;
        RecordingRedirectSurface surface;
        // Makes the surface refuse to show anything.
        surface.canShow = false;
        RedirectController controller(clock, speech, surface);
        controller.present(u"Reddit"_s);
        // A refused panel must not be kept, or later calls of present would be ignored because of
        // it. The greeting is not spoken either.
        QVERIFY(!controller.hasPanel());
        QVERIFY(speech.said.isEmpty());
    }
};

VQ_TEST_GUILESS_MAIN(TestRedirectFlow)
#include "tst_redirectflow.moc"
