#include "NextStepCardModel.h"
#include "TestMain.h"

#include "NextStepCardRig.h"
#include "NextStepRules.h"
#include "Page.h"
#include "PlanMessages.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Area = NextStepCardModel::Area;
using Kind = NextStepPick::Source::Kind;

namespace {

const QString planPath = u"/api/vellmora/plan"_s;

QDateTime mondayAt(int hour, int minute = 0)
{
    return DayFixture::localTime(2026, 3, 2, hour, minute);
}

// A day on which only the task rules fire before the reset: checked in and breathed, no journal rule before 17:00.
TodayDay tendedDay(const QList<TodayTask> &tasks = {{}, {}, {}})
{
    TodayDay day;
    day.checkin = TodayDay::Checkin{{u"stability"_s, 3}};
    day.practices = QStringList{u"breathe"_s};
    day.tasks = tasks;
    return day;
}

TodayGoal goalWithSteps(const QString &title, double progress, const QList<TodayStep> &steps)
{
    TodayGoal g;
    g.id = QUuid::createUuidV5(QUuid(), title).toString(QUuid::WithoutBraces).toUpper();
    g.title = title;
    g.progress = progress;
    g.steps = steps;
    return g;
}

} // namespace

class TestNextStepCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the card shows of each kind of pick: its symbol, its main button and whether "Done" stands beside it.
    void showsThePick_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<TodayDay>("today");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("mainSymbol");
        QTest::addColumn<bool>("done");

        QTest::newRow("the morning journal")
            << 9 << TodayDay() << u"Write one line: how will you keep your peace today?"_s << u"sunrise"_s
            << u"Write it"_s << u"pencil.line"_s << false;
        QTest::newRow("an empty task to write") << 12 << tendedDay() << u"Write down one thing you want done today."_s
                                                << u"checklist"_s << u"Write it"_s << u"pencil.line"_s << false;
        QTest::newRow("a task with text")
            << 12 << tendedDay({{u"Call the bank"_s, false}, {}, {}}) << u"Call the bank"_s << u"checklist"_s
            << u"Start 2 minutes"_s << u"play.fill"_s << true;
        TodayDay unrated = tendedDay({{u"Run"_s, true}});
        unrated.checkin.reset();
        QTest::newRow("the check-in") << 12 << unrated << u"Rate how aligned you feel right now."_s
                                      << u"circle.circle"_s << u"Rate now"_s << u"circle.circle"_s << false;
        TodayDay restless = tendedDay({{u"Run"_s, true}});
        restless.practices.reset();
        QTest::newRow("breathing") << 12 << restless << u"Breathe for one minute."_s << u"wind"_s << u"Breathe now"_s
                                   << u"wind"_s << true;
        QTest::newRow("the evening journal")
            << 17 << tendedDay({{u"Run"_s, true}}) << u"Close the day: what is one thing you will do tomorrow?"_s
            << u"moon.stars"_s << u"Write it"_s << u"pencil.line"_s << false;
        QTest::newRow("the reset") << 12 << tendedDay({{u"Run"_s, true}})
                                   << u"Stand up, drink a glass of water, and look out a window."_s << u"leaf"_s
                                   << u"Start 2 minutes"_s << u"play.fill"_s << true;
    }
    void showsThePick()
    {
        QFETCH(int, hour);
        QFETCH(TodayDay, today);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        QFETCH(QString, main);
        QFETCH(QString, mainSymbol);
        QFETCH(bool, done);
        const auto rig = NextStepCardRig::on(mondayAt(hour), today);
        NextStepCardModel &card = *rig->card;
        QCOMPARE(card.title(), title);
        QCOMPARE(card.symbol(), symbol);
        QCOMPARE(card.mainLabel(), main);
        QCOMPARE(card.mainSymbol(), mainSymbol);
        QCOMPARE(card.doneShown(), done);
        QCOMPARE(card.area(), Area::Actions);
    }

    // "Make it smaller" shows the two-minute wording and "Full size"; putting the step aside ends it.
    void smaller()
    {
        const auto rig = NextStepCardRig::on(mondayAt(12), tendedDay({{u"Run"_s, true}}));
        NextStepCardModel &card = *rig->card;
        QCOMPARE(card.sizeItem(), u"Make it smaller"_s);
        QSignalSpy changed(&card, &NextStepCardModel::changed);
        card.toggleSmaller();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(card.title(),
                 u"Just open it and do two minutes of: stand up, drink a glass of water, and look out a window"_s);
        QCOMPARE(card.why(), u"Just start. Two minutes counts."_s);
        QCOMPARE(card.sizeItem(), u"Full size"_s);
        card.skip();
        QVERIFY(!card.smaller());
        QCOMPARE(card.sizeItem(), u"Make it smaller"_s);
    }

    // The ring counts today's small steps, full from three on, beside the kept days of the last seven.
    void stepsRing_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("week");
        QTest::newRow("none") << 0 << 0.0 << u"2/7 week"_s; // yesterday and today, by the breath
        QTest::newRow("one") << 1 << 1 / 3.0 << u"2/7 week"_s;
        QTest::newRow("three") << 3 << 1.0 << u"2/7 week"_s;
        QTest::newRow("five") << 5 << 1.0 << u"2/7 week"_s;
    }
    void stepsRing()
    {
        QFETCH(int, steps);
        QFETCH(double, fraction);
        QFETCH(QString, week);
        TodayDay today = tendedDay();
        for (int i = 0; i < steps; ++i)
            today.practices->append(u"step"_s);
        TodayDay kept;
        kept.practices = QStringList{u"step"_s};
        const QDateTime now = mondayAt(12);
        // Kept yesterday and eight days ago, outside the week.
        NextStepCardRig rig(now, {{TodayStore::dayKey(now), today},
                                  {TodayStore::dayKey(now.addDays(-1)), kept},
                                  {TodayStore::dayKey(now.addDays(-8)), kept}});
        QCOMPARE(rig.card->stepsDone(), steps);
        QCOMPARE(rig.card->ringFraction(), fraction);
        QCOMPARE(rig.card->weekLine(), week);
    }

    // "Focus on" lists no single focus and every goal; the choice is stored and the ring names the goal's progress.
    void focusGoal()
    {
        const QList<TodayGoal> goals{goalWithSteps(u"Book"_s, 0, {{u"Outline"_s, true}, {u"Draft"_s, false}}),
                                     goalWithSteps(u"Run"_s, 0.257, {})};
        const auto rig = NextStepCardRig::on(mondayAt(12), tendedDay({{u"Run"_s, true}}), goals);
        NextStepCardModel &card = *rig->card;
        QVERIFY(card.focusShown());
        QCOMPARE(card.focusOptions(), (QStringList{u"No single focus"_s, u"Book"_s, u"Run"_s}));
        QCOMPARE(card.focusIndex(), 0);
        QCOMPARE(card.goalLine(), QString());

        QSignalSpy changed(&card, &NextStepCardModel::changed);
        card.chooseFocus(2);
        QCOMPARE(rig->day.defaults.text(NextStepChoice::focusGoalKey), goals.at(1).id);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(card.focusIndex(), 2);
        QCOMPARE(card.goalLine(), u"Run 25%"_s);
        card.chooseFocus(1);
        QCOMPARE(card.goalLine(), u"Book 50%"_s);
        QCOMPARE(card.why(), u"Your focus: Book."_s);
        card.chooseFocus(3); // no such goal: nothing changes
        QCOMPARE(card.focusIndex(), 1);
        card.chooseFocus(0);
        QCOMPARE(rig->day.defaults.text(NextStepChoice::focusGoalKey), QString());
        QCOMPARE(card.goalLine(), QString());
    }

    void noGoalsNoFocus()
    {
        const auto rig = NextStepCardRig::on(mondayAt(12), tendedDay());
        QVERIFY(!rig->card->focusShown());
        QCOMPARE(rig->card->goalLine(), QString());
    }

    // "Write it" on the empty task opens a line; a blank line saves nothing, a line saves the task and confirms for
    // six seconds, the step counted and put aside.
    void writeATask()
    {
        const auto rig = NextStepCardRig::on(mondayAt(12), tendedDay());
        NextStepCardModel &card = *rig->card;
        const NextStepPick pick = card.current();
        card.pressMain();
        QCOMPARE(card.area(), Area::Answering);
        QVERIFY(!card.answeringCheckin());
        QCOMPARE(card.placeholder(), u"One thing you want done today"_s);
        card.setDraftLine(u" \n\t "_s);
        QVERIFY(!card.canSaveLine());
        card.saveLine();
        QCOMPARE(card.area(), Area::Answering);
        QCOMPARE(rig->day.store->today().tasks.at(0).text, QString());

        card.setDraftLine(u"  Call the bank\n"_s);
        QVERIFY(card.canSaveLine());
        QSignalSpy feedback(&card, &NextStepCardModel::feedbackChanged);
        card.saveLine();
        QCOMPARE(rig->day.store->today().tasks.at(0).text, u"Call the bank"_s);
        QCOMPARE(card.feedback(), u"On your 3 things · +Essence"_s);
        QCOMPARE(card.area(), Area::Actions);
        QVERIFY(card.choice().skipped().contains(pick.text));
        QCOMPARE(card.stepsDone(), 1);
        QVERIFY(rig->day.essence->isClaimed(u"step:2026-03-02:"_s + pick.text));

        rig->day.clock.advance(5999ms);
        QCOMPARE(card.feedback(), u"On your 3 things · +Essence"_s);
        rig->day.clock.advance(1ms);
        QCOMPARE(card.feedback(), QString());
        QCOMPARE(feedback.size(), 2);
    }

    // A journal line is saved as the answer to its question and confirmed with the journal's run of days.
    void writeAJournalLine_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("earlier"); // days back of an earlier entry of the same journal, 0 for none
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("said");
        QTest::newRow("the first morning entry")
            << 9 << 0 << u"How will you keep your peace today?"_s << u"Your first entry · +Essence"_s;
        QTest::newRow("the morning after yesterday's")
            << 9 << 1 << u"How will you keep your peace today?"_s << u"2 days in a row · +Essence"_s;
        QTest::newRow("the evening, one day in a row")
            << 18 << 3 << u"What is one thing you will do tomorrow?"_s << u"1 day in a row · +Essence"_s;
    }
    void writeAJournalLine()
    {
        QFETCH(int, hour);
        QFETCH(int, earlier);
        QFETCH(QString, placeholder);
        QFETCH(QString, said);
        const bool evening = hour >= 17;
        const QDateTime now = mondayAt(hour);
        QMap<QString, TodayDay> days{{TodayStore::dayKey(now), tendedDay({{u"Run"_s, true}})}};
        if (earlier > 0) {
            TodayDay before;
            (evening ? before.pmAnswers : before.amAnswers) = QStringList{u"Slept early"_s};
            days.insert(TodayStore::dayKey(now.addDays(-earlier)), before);
        }
        NextStepCardRig rig(now, days);
        NextStepCardModel &card = *rig.card;
        QCOMPARE(card.current().source, NextStepPick::Source::journal(evening));
        card.pressMain();
        QCOMPARE(card.area(), Area::Answering);
        QCOMPARE(card.placeholder(), placeholder);
        card.setDraftLine(u"Walk at noon "_s);
        card.saveLine();
        const TodayDay saved = rig.day.store->today();
        QVERIFY((evening ? saved.pmAnswers : saved.amAnswers).value_or(QStringList()).contains(u"Walk at noon"_s));
        QCOMPARE(card.feedback(), said);
        QCOMPARE(card.stepsDone(), 1);
    }

    // "Rate now" opens the four rows from today's check-in; Save waits for all four, then stores it and tells the
    // day's score.
    void checkIn()
    {
        TodayDay today = tendedDay({{u"Run"_s, true}});
        today.checkin.reset();
        const auto rig = NextStepCardRig::on(mondayAt(12), today);
        NextStepCardModel &card = *rig->card;
        card.pressMain();
        QVERIFY(card.answeringCheckin());
        QCOMPARE(card.ratings(), (QList<int>{0, 0, 0, 0}));
        card.rate(0, 4);
        card.rate(1, 4);
        card.rate(2, 9); // off the scale: no rating
        card.rate(3, 5);
        QCOMPARE(card.ratings(), (QList<int>{4, 4, 0, 5}));
        QVERIFY(!card.canSaveCheckin());
        card.saveCheckin();
        QVERIFY(!rig->day.store->today().checkin);
        card.rate(2, 3);
        QVERIFY(card.canSaveCheckin());
        card.saveCheckin();
        const TodayDay::Checkin stored{
            {u"stability"_s, 4}, {u"execution"_s, 4}, {u"regulation"_s, 3}, {u"closure"_s, 5}};
        QCOMPARE(rig->day.store->today().checkin, std::optional(stored));
        const int score = rig->day.store->zovozScore(rig->day.store->today(), rig->day.clock.now())
                              .value_or(TodayStore::score(stored));
        QCOMPARE(card.feedback(), u"Ridid %1 today · +Essence"_s.arg(score));
        QCOMPARE(card.area(), Area::Actions);
    }

    // Cancel closes the answer and keeps the drafts; the next opening starts them afresh.
    void cancelKeepsTheDraftUntilReopened()
    {
        const auto rig = NextStepCardRig::on(mondayAt(12), tendedDay());
        NextStepCardModel &card = *rig->card;
        card.pressMain();
        card.setDraftLine(u"Half a thought"_s);
        card.cancel();
        QCOMPARE(card.area(), Area::Actions);
        QCOMPARE(card.draftLine(), u"Half a thought"_s);
        card.pressMain();
        QCOMPARE(card.draftLine(), QString());
    }

    // An answer opened for a pick that is no longer shown gives way to the action row.
    void answerOfAnotherPickFallsBack()
    {
        const auto rig = NextStepCardRig::on(mondayAt(12), tendedDay());
        NextStepCardModel &card = *rig->card;
        card.pressMain();
        rig->day.store->setTask(0, u"Typed elsewhere"_s);
        QCOMPARE(card.title(), u"Typed elsewhere"_s);
        QCOMPARE(card.area(), Area::Actions);
    }

    // "Breathe now" and "Done" on the breathing step both open the breathe page and credit nothing; the step stays
    // while today has no practice.
    void breathingOpensItsPage_data()
    {
        QTest::addColumn<bool>("main");
        QTest::newRow("Breathe now") << true;
        QTest::newRow("Done") << false;
    }
    void breathingOpensItsPage()
    {
        QFETCH(bool, main);
        TodayDay restless = tendedDay({{u"Run"_s, true}});
        restless.practices.reset();
        const auto rig = NextStepCardRig::on(mondayAt(12), restless);
        NextStepCardModel &card = *rig->card;
        const NextStepPick pick = card.current();
        QCOMPARE(pick.source.kind, Kind::Breathe);
        const int essence = rig->day.essence->total();
        if (main)
            card.pressMain();
        else
            card.complete();
        QCOMPARE(rig->day.defaults.text(Page::key), std::optional(Page::raw(Page::Id::Breathe)));
        QCOMPARE(rig->day.essence->total(), essence);
        QVERIFY(!card.starter()->running());
        QCOMPARE(card.current(), pick);
        QCOMPARE(card.area(), Area::Actions);
    }

    // A starter begun for the fourth task of a record the phone wrote and finished after midnight: the new day has
    // no fourth task, so "I did it" changes nothing, and the starter stays to be stopped.
    void completingATaskOutsideTheListChangesNothing()
    {
        const QDateTime late = DayFixture::localTime(2026, 3, 2, 23, 59);
        const TodayDay today =
            tendedDay({{u"Run"_s, true}, {u"Read"_s, true}, {u"Cook"_s, true}, {u"Fourth"_s, false}});
        const auto rig = NextStepCardRig::on(late, today);
        NextStepCardModel &card = *rig->card;
        QCOMPARE(card.current().source, NextStepPick::Source::task(3));
        card.pressMain();
        rig->day.clock.advance(2min);
        const int essence = rig->day.essence->total();
        card.starter()->didIt();
        QVERIFY(card.starter()->running());
        QCOMPARE(card.stepsDone(), 0);
        QCOMPARE(rig->day.essence->total(), essence);
        QCOMPARE(rig->day.defaults.text(Page::key), std::nullopt);
        QVERIFY(card.choice().skipped().isEmpty());
        for (const TodayTask &task : rig->day.store->today().tasks)
            QVERIFY(!task.done);
        QVERIFY(!rig->day.store->days().value(TodayStore::dayKey(late)).tasks.at(3).done);
    }

    // Asking the Vellmora posts the "now" body and shows its step first, with the sparkles and the starter.
    void askVellmora()
    {
        const auto rig = NextStepCardRig::on(mondayAt(12), tendedDay({{u"Call the bank"_s, false}, {}, {}}));
        NextStepCardModel &card = *rig->card;
        rig->server.on("POST", planPath,
                       FakeHttpServer::Reply::json(200, QJsonObject{{u"action"_s, u"Open the statement"_s},
                                                                    {u"why"_s, u"It is the first move."_s}}));
        card.toggleSmaller();
        const QByteArray body = PlanMessages::encode(card.choice().nowBody());
        card.askVellmora();
        QVERIFY(card.asking());
        QTRY_VERIFY(!card.asking());
        QCOMPARE(rig->server.requestsTo(planPath).first().body, body);
        QCOMPARE(card.title(), u"Open the statement"_s);
        QCOMPARE(card.why(), u"It is the first move."_s);
        QCOMPARE(card.symbol(), u"sparkles"_s);
        QCOMPARE(card.mainLabel(), u"Start 2 minutes"_s);
        QVERIFY(!card.smaller());
        QCOMPARE(card.error(), QString());

        // A reply without an action changes nothing and shows no error.
        rig->server.on("POST", planPath, FakeHttpServer::Reply::json(200, QJsonObject{{u"action"_s, 3}}));
        card.askVellmora();
        QTRY_VERIFY(!card.asking());
        QCOMPARE(card.title(), u"Open the statement"_s);
        QCOMPARE(card.error(), QString());

        // A failure shows its text until the next request starts.
        rig->server.on("POST", planPath, FakeHttpServer::Reply::json(500, QJsonObject{{u"error"_s, u"Busy"_s}}));
        card.askVellmora();
        QTRY_VERIFY(!card.asking());
        QVERIFY(!card.error().isEmpty());
        QCOMPARE(card.title(), u"Open the statement"_s);
        card.askVellmora();
        QCOMPARE(card.error(), QString());
        QTRY_VERIFY(!card.asking());
    }

    // With nothing rated and no tasks or goals the body sends nulls and empty lists.
    void askVellmoraWithNothingRated()
    {
        const auto rig = NextStepCardRig::on(mondayAt(12), TodayDay());
        rig->server.on("POST", planPath, FakeHttpServer::Reply::json(200, QJsonObject{}));
        rig->card->askVellmora();
        QTRY_VERIFY(!rig->card->asking());
        const QJsonObject sent = rig->server.requestsTo(planPath).first().json().toObject();
        QCOMPARE(sent, (QJsonObject{{u"mode"_s, u"now"_s},
                                    {u"tasks"_s, QJsonArray()},
                                    {u"goalSteps"_s, QJsonArray()},
                                    {u"zovoz"_s, QJsonValue::Null},
                                    {u"authenticity"_s, QJsonValue::Null},
                                    {u"innerBalance"_s, QJsonValue::Null},
                                    {u"hour"_s, 12}}));
    }
};

VQ_TEST_MAIN(TestNextStepCard)
#include "tst_nextstepcard.moc"
