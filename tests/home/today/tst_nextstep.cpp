/*
 * Checks which next step is offered for a day and what skipping or completing it changes. The
 * rules turn a day's record, the goals, the focus goal and the hour into an ordered list of picks,
 * and the first pick whose text has not been skipped is shown, with a proposal set from outside
 * going ahead of them. The choice object applies those rules to a real store and keeps the skipped
 * texts under today's date. The rule tests call the rules directly with plain values; the others
 * go through a rig that stores the day and goals before opening them.
 */
#include "NextStepChoice.h"
#include "NextStepRules.h"
#include "TestMain.h"

#include "../../day/DayFixture.h"
#include "LiveIsland.h"
#include "Page.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

using Goals = QList<TodayGoal>;
using Picks = QList<NextStepPick>;
using Kind = NextStepPick::Source::Kind;

// Lets a list of goals travel through the test tables as a column, as rules_data and rules do.
Q_DECLARE_METATYPE(Goals)

namespace {

// The id is a hash of the title, so the same title gives the same id wherever it is computed. That
// lets a table name its focus goal by title, and a title no goal has, such as "Gone", gives an id
// that matches nothing.
QString idOf(const QString &title)
{
    return QUuid::createUuidV5(QUuid(), title).toString(QUuid::WithoutBraces).toUpper();
}

// Steps may be absent or an empty list, and the rules are tried with both. A progress of 1 marks
// the goal as finished.
TodayGoal goal(const QString &title, double progress, std::optional<QList<TodayStep>> steps, const QString &today = {})
{
    TodayGoal g;
    g.id = idOf(title);
    g.title = title;
    g.progress = progress;
    g.steps = std::move(steps);
    g.today = today;
    return g;
}

// A day on which only the tasks, journal and goal rules can fire: checked in and breathed.
TodayDay tended()
{
    TodayDay day;
    day.checkin = TodayDay::Checkin{{u"stability"_s, 3}};
    day.practices = QStringList{u"breathe"_s};
    // One done task with a text keeps both task rules quiet: nothing is open, and there is no need
    // to ask for a first task.
    day.tasks = {{u"Run"_s, true}, {}, {}};
    return day;
}

// Starts from a tended day unless another one is given. Passing TodayDay() brings the check-in and
// breathing picks back.
TodayDay change(const std::function<void(TodayDay &)> &edit, TodayDay day = tended())
{
    edit(day);
    return day;
}

// A pick in a few words: its source, and the text for a task or a goal's step.
QString describe(const NextStepPick &pick, const Goals &goals)
{
    // An id that belongs to no goal in the list becomes "?", so a wrong id shows up as a plain
    // difference in the compared texts.
    const auto title = [&](const QString &id) {
        for (const TodayGoal &g : goals) {
            if (g.id == id)
                return g.title;
        }
        return u"?"_s;
    };
    const NextStepPick::Source &s = pick.source;
    switch (s.kind) {
    case Kind::Task:
        // The text is filled in last, so a percent sign inside it is not taken for a place marker.
        return u"task %1 %2"_s.arg(s.index).arg(pick.text);
    case Kind::Step:
        return u"step %1/%2 %3"_s.arg(title(s.goalId)).arg(s.index).arg(pick.text);
    case Kind::GoalToday:
        return u"today %1 %2"_s.arg(title(s.goalId), pick.text);
    case Kind::Journal:
        return s.evening ? u"evening"_s : u"morning"_s;
    case Kind::Checkin:
        return u"checkin"_s;
    case Kind::Breathe:
        return u"breathe"_s;
    case Kind::Reset:
        return u"reset"_s;
    case Kind::Vellmora:
        return u"vellmora"_s;
    }
    return {};
}

QStringList describeAll(const Picks &picks, const Goals &goals)
{
    QStringList out;
    for (const NextStepPick &pick : picks)
        out.append(describe(pick, goals));
    return out;
}

// The request for a first task in the form describe() gives it; as a pick it points at task 0.
const QString writeTask = u"task 0 Write down one thing you want done today."_s;

} // namespace

class TestNextStep : public QObject
{
    Q_OBJECT

    struct NextStepRig
    {
        // The record and the goals are written before open(), and the choice is made after it,
        // because it takes references to the store and the essence that are reached through
        // pointers. The record goes under the key of now, which makes it today's.
        explicit NextStepRig(const QDateTime &now, const TodayDay &today = tended(), const Goals &goals = {})
            : day(now)
        {
            day.storeDays({{TodayStore::dayKey(now), today}});
            QJsonArray array;
            for (const TodayGoal &g : goals)
                array.append(g.toJson());
            day.storeJson(u"todayGoals"_s, array);
            day.open();
            choice = std::make_unique<NextStepChoice>(
                NextStepChoice::Services{*day.store, day.defaults, *day.essence, island});
        }
        // The skip set as it is written: the date on the first line, then one escaped text a line.
        // Empty when nothing has been written yet.
        QString stored() const { return day.defaults.text(NextStepChoice::skippedKey).value_or(QString()); }

        // The order of the members matters: the island takes the clock of the day, and the choice
        // works on both, so it comes last and is destroyed first.
        DayFixture day;
        LiveIsland island{day.clock};
        std::unique_ptr<NextStepChoice> choice;
    };

private Q_SLOTS:
    // Each row gives a whole day and the full list of picks in order, so a pick too many or in the
    // wrong place fails as much as a missing one.
    void rules_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<TodayDay>("today");
        QTest::addColumn<Goals>("goals");
        QTest::addColumn<QString>("focus"); // a goal's title
        QTest::addColumn<QStringList>("picks");

        const TodayDay fresh;
        // The picks that end the list of an untouched day. From 17:00 the evening line comes
        // between breathing and the reset, so that row spells its list out.
        const QStringList lastRules{u"checkin"_s, u"breathe"_s, u"reset"_s};
        // The hour is a whole number, so 11 covers everything up to 11:59. The morning line is
        // offered below 12 and the evening line from 17 on; in between there is neither.
        QTest::newRow("a fresh day at 11:59")
            << 11 << fresh << Goals() << QString() << QStringList{u"morning"_s, writeTask} + lastRules;
        QTest::newRow("a fresh day at 12:00")
            << 12 << fresh << Goals() << QString() << QStringList{writeTask} + lastRules;
        QTest::newRow("a fresh day at 16:59")
            << 16 << fresh << Goals() << QString() << QStringList{writeTask} + lastRules;
        QTest::newRow("a fresh day at 17:00")
            << 17 << fresh << Goals() << QString()
            << QStringList{writeTask, u"checkin"_s, u"breathe"_s, u"evening"_s, u"reset"_s};
        QTest::newRow("checked in and breathed") << 12 << tended() << Goals() << QString() << QStringList{u"reset"_s};
        // Answers that are all empty strings leave the morning unwritten, but a single space
        // counts as written. This is looser than JournalRules::filled, for which spaces alone are
        // not enough.
        QTest::newRow("morning answers all empty") << 9 << change([](TodayDay &d) {
            d.amAnswers = QStringList{QString(), QString()};
        }) << Goals() << QString() << QStringList{u"morning"_s, u"reset"_s};
        QTest::newRow("a morning answer of one blank") << 9 << change([](TodayDay &d) {
            d.amAnswers = QStringList{QString(), u" "_s};
        }) << Goals() << QString() << QStringList{u"reset"_s};
        // The plain morning text counts by itself, without any list of answers, and one space is
        // enough here too.
        QTest::newRow("a morning text") << 9 << change([](TodayDay &d) { d.am = u" "_s; }) << Goals() << QString()
                                        << QStringList{u"reset"_s};
        QTest::newRow("an evening answer at 17:00")
            << 17 << change([](TodayDay &d) { d.pmAnswers = QStringList{u"Rest"_s}; }) << Goals() << QString()
            << QStringList{u"reset"_s};
        // A list of practices without "breathe" is treated like no list at all.
        QTest::newRow("an empty practice list") << 12 << change([](TodayDay &d) { d.practices = QStringList(); })
                                                << Goals() << QString() << QStringList{u"breathe"_s, u"reset"_s};
        // A pick carries the task's place in the day's list, not its place among the open ones:
        // "Run" at 0 is done, so the picks start at 1. The text of one space at 2 is offered as it
        // stands.
        QTest::newRow("open tasks in order, a blank and a done one left out") << 12 << change([](TodayDay &d) {
            d.tasks = {{u"Run"_s, true}, {u"Read"_s, false}, {u" "_s, false}};
        }) << Goals() << QString() << QStringList{u"task 1 Read"_s, u"task 2  "_s, u"reset"_s};
        QTest::newRow("only done tasks with text: nothing to write down") << 12 << change([](TodayDay &d) {
            d.tasks = {{}, {u"Run"_s, true}, {}};
        }) << Goals() << QString() << QStringList{u"reset"_s};
        // A done mark without a text does not count as a task written down, unlike the done "Run"
        // in the row before.
        QTest::newRow("a done task with no text still asks for one") << 12 << change([](TodayDay &d) {
            d.tasks = {{QString(), true}, {}, {}};
        }) << Goals() << QString() << QStringList{writeTask, u"reset"_s};

        // Each goal stands for one case. Book's first step is done, so its pick is step 1. Run has
        // no steps and falls back to its line for today. Idle has neither and gives nothing. Done
        // is finished, so its open step and its line are both passed over.
        const Goals goals{goal(u"Book"_s, 0.3, QList<TodayStep>{{u"Outline"_s, true}, {u"Draft"_s, false}}),
                          goal(u"Run"_s, 0, std::nullopt, u"Jog 2 km"_s), goal(u"Idle"_s, 0, QList<TodayStep>()),
                          goal(u"Done"_s, 1, QList<TodayStep>{{u"Extra"_s, false}}, u"More"_s)};
        QTest::newRow("goals without focus")
            << 12 << tended() << goals << QString()
            << QStringList{u"step Book/1 Draft"_s, u"today Run Jog 2 km"_s, u"reset"_s};
        // The focus rule puts the goal's pick in front, and the rule for all goals lists it again
        // in its usual place. The double entry is expected; skipping goes by text and removes
        // both.
        QTest::newRow("the focus goal listed twice, first")
            << 12 << tended() << goals << u"Run"_s
            << QStringList{u"today Run Jog 2 km"_s, u"today Run Jog 2 km"_s, u"step Book/1 Draft"_s, u"reset"_s};
        QTest::newRow("a finished focus goal gives nothing")
            << 12 << tended() << goals << u"Done"_s
            << QStringList{u"step Book/1 Draft"_s, u"today Run Jog 2 km"_s, u"reset"_s};
        QTest::newRow("a focus that names no goal")
            << 12 << tended() << goals << u"Gone"_s
            << QStringList{u"step Book/1 Draft"_s, u"today Run Jog 2 km"_s, u"reset"_s};
        // The base is an empty day, so the check-in and breathing picks appear too. The order is
        // journal, focus goal, tasks, goals, check-in, breathing, reset.
        QTest::newRow("everything at 9:00, in rule order") << 9
                                                           << change(
                                                                  [](TodayDay &d) {
                                                                      d.tasks = {{u"Call"_s, false}, {}, {}};
                                                                  },
                                                                  TodayDay())
                                                           << goals << u"Book"_s << QStringList{u"morning"_s,
                                                                                                u"step Book/1 Draft"_s,
                                                                                                u"task 0 Call"_s,
                                                                                                u"step Book/1 Draft"_s,
                                                                                                u"today Run Jog 2 km"_s,
                                                                                                u"checkin"_s,
                                                                                                u"breathe"_s,
                                                                                                u"reset"_s};
    }
    void rules()
    {
        QFETCH(int, hour);
        QFETCH(TodayDay, today);
        QFETCH(Goals, goals);
        QFETCH(QString, focus);
        // An empty title has to stay an empty id: idOf() would turn it into a real-looking one,
        // and the row would no longer test a day without a focus.
        const Picks picks = NextStepRules::candidates(today, goals, focus.isEmpty() ? QString() : idOf(focus), hour);
        QTEST(describeAll(picks, goals), "picks");
    }

    // The focus goal's two entries say why differently; each rule's size in minutes.
    void ruleTexts()
    {
        const Goals goals{goal(u"Book"_s, 0, QList<TodayStep>{{u"Draft"_s, false}})};
        // At 17 the evening line is in the list; the morning line cannot be there at the same hour
        // and is checked by itself at the end.
        const Picks picks = NextStepRules::candidates(TodayDay(), goals, goals.constFirst().id, 17);
        const NextStepPick::Source step = NextStepPick::Source::step(goals.constFirst().id, 0);
        const Picks expected{{u"Draft"_s, u"Your focus: Book."_s, step, 10},
                             {u"Draft"_s, u"A step toward Book."_s, step, 10},
                             {u"Write down one thing you want done today."_s, u"Out of your head, onto the page."_s,
                              NextStepPick::Source::task(0), 1},
                             {u"Rate how aligned you feel right now."_s,
                              u"Thirty seconds. It tells you where to start."_s,
                              NextStepPick::Source::of(Kind::Checkin), 1},
                             {u"Breathe for one minute."_s, u"Calm the body first; the rest gets easier."_s,
                              NextStepPick::Source::of(Kind::Breathe), 1},
                             {u"Close the day: what is one thing you will do tomorrow?"_s,
                              u"Review today and choose what comes next."_s, NextStepPick::Source::journal(true), 2},
                             {u"Stand up, drink a glass of water, and look out a window."_s,
                              u"A reset when nothing else will start."_s, NextStepPick::Source::of(Kind::Reset), 1}};
        QCOMPARE(picks, expected);
        // Copied by value, because the list it comes from is gone at the end of the statement.
        const NextStepPick morning = NextStepRules::candidates(TodayDay(), {}, {}, 8).constFirst();
        QCOMPARE(morning, (NextStepPick{u"Write one line: how will you keep your peace today?"_s,
                                        u"Choose what matters today."_s, NextStepPick::Source::journal(false), 2}));
    }

    // Skipping goes by text, not by entry or source. When all candidates are skipped the first one
    // comes back, so there is still something to show. A proposal goes ahead of the candidates but
    // can be skipped like them: with V and A put aside, B is shown.
    void current_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("vellmora"); // empty: none
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QString>("shown");
        const QStringList three{u"A"_s, u"B"_s, u"C"_s};
        QTest::newRow("nothing skipped") << three << QString() << QStringList() << u"A"_s;
        QTest::newRow("the first skipped") << three << QString() << QStringList{u"A"_s} << u"B"_s;
        QTest::newRow("a skipped text hides every entry of it")
            << QStringList{u"A"_s, u"A"_s, u"B"_s} << QString() << QStringList{u"A"_s} << u"B"_s;
        QTest::newRow("everything skipped shows the first") << three << QString() << three << u"A"_s;
        QTest::newRow("the Vellmora's pick first") << three << u"V"_s << QStringList() << u"V"_s;
        QTest::newRow("the Vellmora's pick skipped") << three << u"V"_s << QStringList{u"V"_s, u"A"_s} << u"B"_s;
    }
    void current()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QString, vellmora);
        QFETCH(QStringList, skipped);
        Picks picks;
        // The choice depends on the text alone here, so the candidates share one kind and one
        // size.
        for (const QString &text : candidates)
            picks.append({text, {}, NextStepPick::Source::of(Kind::Reset), 1});
        std::optional<NextStepPick> proposal;
        if (!vellmora.isEmpty())
            proposal = NextStepPick{vellmora, {}, NextStepPick::Source::of(Kind::Vellmora), 10};
        const NextStepPick shown =
            NextStepRules::current(picks, proposal, QSet<QString>(skipped.cbegin(), skipped.cend()));
        QTEST(shown.text, "shown");
    }

    // The set stored under yesterday's key reads as empty; a skip starts today's; the next day it is empty again.
    void skipAcrossADayChange()
    {
        // Ten minutes before midnight, so that moving the clock by 20 minutes lands at 00:10 on
        // 2025-07-01.
        const QDateTime evening = DayFixture::localTime(2025, 6, 30, 23, 50);
        const Goals goals{goal(u"Book"_s, 0, QList<TodayStep>{{u"Draft"_s, false}})};
        NextStepRig rig(evening, tended(), goals);
        // With Book as the focus, "Draft" is in the list twice, and one skip has to put both
        // entries aside.
        rig.day.defaults.setText(NextStepChoice::focusGoalKey, goals.constFirst().id);
        rig.day.defaults.setText(NextStepChoice::skippedKey, u"2025-06-29\nDraft"_s);
        QVERIFY(rig.choice->skipped().isEmpty());
        QCOMPARE(rig.choice->current().text, u"Draft"_s);
        QCOMPARE(rig.choice->current().why, u"Your focus: Book."_s);

        QSignalSpy changed(rig.choice.get(), &NextStepChoice::changed);
        rig.choice->skip(rig.choice->current());
        QVERIFY(!changed.isEmpty());
        // The first skip of the day replaces the old value: yesterday's date is gone, and its
        // texts would be too.
        QCOMPARE(rig.stored(), u"2025-06-30\nDraft"_s);
        // Both entries of the focus goal's step are put aside; the evening line is next.
        QCOMPARE(rig.choice->current().source, NextStepPick::Source::journal(true));

        rig.day.clock.setNow(evening.addSecs(20 * 60));
        QVERIFY(rig.choice->skipped().isEmpty());
        // At hour 0 the morning line leads, and "Draft" follows at index 1 because its skip
        // belonged to the day before.
        QCOMPARE(rig.choice->current().source, NextStepPick::Source::journal(false));
        QCOMPARE(rig.choice->candidates().at(1).text, u"Draft"_s);
        // The last candidate is the reset step. The value written holds the new date and this
        // text, with nothing carried over from June 30.
        rig.choice->skip(rig.choice->candidates().constLast());
        QCOMPARE(rig.stored(), u"2025-07-01\nStand up, drink a glass of water, and look out a window."_s);
    }

    // Texts are stored one a line, so line breaks inside them must be escaped, and so must
    // backslashes: a typed backslash followed by n would otherwise be read back as a break.
    void escapes_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("plain") << QStringList{u"Read"_s, u"Run far"_s};
        QTest::newRow("a line feed") << QStringList{u"Call\nmum"_s, u"Call"_s, u"mum"_s};
        QTest::newRow("backslashes") << QStringList{u"C:\\Temp"_s, u"\\n is not a break"_s, u"ends in \\"_s};
        // The empty text becomes an empty line of its own, and has to stay distinct from the text
        // that is a single line break.
        QTest::newRow("both, and an empty text") << QStringList{u"a\\\nb"_s, u"\n"_s, QString()};
    }
    void escapes()
    {
        QFETCH(QStringList, texts);
        const QSet<QString> set(texts.cbegin(), texts.cend());
        const QString stored = NextStepRules::writeSkipped(set, u"2025-06-30"_s);
        const QStringList lines = stored.split(u'\n');
        QCOMPARE(lines.constFirst(), u"2025-06-30"_s);
        // One line for the date and one for each text; an unescaped break would add a line.
        QCOMPARE(lines.size(), set.size() + 1);
        QCOMPARE(NextStepRules::readSkipped(stored, u"2025-06-30"_s), set);
        QVERIFY(NextStepRules::readSkipped(stored, u"2025-07-01"_s).isEmpty());
    }

    // A value written before texts were escaped still reads its plain texts.
    void unescapedValue()
    {
        // A backslash that does not begin a known escape is kept, so the one before the T survives
        // the reading.
        QCOMPARE(NextStepRules::readSkipped(u"2025-06-30\nC:\\Temp\nRead"_s, u"2025-06-30"_s),
                 (QSet<QString>{u"C:\\Temp"_s, u"Read"_s}));
        QVERIFY(NextStepRules::readSkipped(QString(), u"2025-06-30"_s).isEmpty());
    }

    // A task whose text holds a line break, once skipped, stays aside.
    void skipATextWithALineBreak()
    {
        NextStepRig rig(DayFixture::localTime(2025, 6, 30, 12), change([](TodayDay &d) {
                            d.tasks = {{u"Call\nmum"_s, false}, {u"Read"_s, false}, {}};
                        }));
        QCOMPARE(rig.choice->current().text, u"Call\nmum"_s);
        rig.choice->skip(rig.choice->current());
        QCOMPARE(rig.choice->current().text, u"Read"_s);
        // The break is written as a backslash and an n, which keeps the text on one line of the
        // stored value.
        QCOMPARE(rig.stored(), u"2025-06-30\nCall\\nmum"_s);
    }

    // The first letter becomes small and one full stop at the very end is dropped: "Wait.." gives
    // "wait.". Other marks and inner full stops stay, and an empty text leaves the lead with its
    // trailing space.
    void shrink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shrunk");
        const QString lead = u"Just open it and do two minutes of: "_s;
        QTest::newRow("a full stop dropped") << u"Breathe for one minute."_s << lead + u"breathe for one minute"_s;
        QTest::newRow("a question mark kept") << u"Close the day: what now?"_s << lead + u"close the day: what now?"_s;
        QTest::newRow("no full stop") << u"Read Ch. 3"_s << lead + u"read Ch. 3"_s;
        QTest::newRow("only one full stop") << u"Wait.."_s << lead + u"wait."_s;
        QTest::newRow("an accented capital") << u"Écrire"_s << lead + u"écrire"_s;
        QTest::newRow("empty") << QString() << lead;
    }
    void shrink()
    {
        QFETCH(QString, text);
        QTEST(NextStepRules::shrink(text), "shrunk");
    }

    // One complete() on an open task does a chain of things: it ticks the task, adds "step" to the
    // day's practices, credits the step, ends the starter activity, turns the smaller form off and
    // puts the text aside.
    void completeATask()
    {
        NextStepRig rig(DayFixture::localTime(2025, 6, 30, 12), change([](TodayDay &d) {
                            d.tasks = {{u"Read"_s, false}, {u"Run"_s, true}, {}};
                        }));
        rig.island.set({u"starter"_s, u"timer"_s, u"Read"_s, {}, 120, {}, {}, {}, {}});
        // The smaller form does not change where the pick points: it is still task 0, so
        // completing it ticks the right one.
        rig.choice->setSmaller(true);
        const NextStepPick pick = rig.choice->current();
        QCOMPARE(pick.source, NextStepPick::Source::task(0));

        rig.choice->complete(pick);
        // Read from the store after complete(), so the checks see the stored day rather than the
        // one the rig began with.
        const TodayDay today = rig.day.store->today();
        QVERIFY(today.tasks.at(0).done);
        QVERIFY(today.practices && today.practices->contains(u"step"_s));
        // The claim is named by date and text, which is what limits the same text to one credit a
        // day.
        QVERIFY(rig.day.essence->isClaimed(u"step:2025-06-30:Read"_s));
        QCOMPARE(rig.day.essence->recent().constFirst().label, u"Small step · Read"_s);
        QVERIFY(!rig.island.activity(u"starter"_s));
        QVERIFY(!rig.choice->smaller());
        QCOMPARE(rig.stored(), u"2025-06-30\nRead"_s);
    }

    // Each kind does one of three things: open a page and leave the pick in place, put the text
    // aside and credit it, or nothing. A task that is already done does the first two together: it
    // opens Today and is credited.
    void completeByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");  // the page opened, empty for none
        QTest::addColumn<bool>("putAside"); // the text in today's skip set, the step credited
        QTest::newRow("a done task opens Today") << int(Kind::Task) << 1 << u"today"_s << true;
        // Index 5 is past the end of the tasks, so no page opens, and nothing is put aside or
        // credited.
        QTest::newRow("a task outside the list changes nothing") << int(Kind::Task) << 5 << QString() << false;
        QTest::newRow("a journal line opens the journal") << int(Kind::Journal) << 0 << u"journal"_s << false;
        QTest::newRow("a check-in opens Today") << int(Kind::Checkin) << 0 << u"today"_s << false;
        QTest::newRow("breathing opens the breathe page") << int(Kind::Breathe) << 0 << u"breathe"_s << false;
        QTest::newRow("the reset step") << int(Kind::Reset) << 0 << QString() << true;
        // The goal has one step, so index 3 names none. The pick is still put aside and credited,
        // although there is no step to tick.
        QTest::newRow("a step that is gone") << int(Kind::Step) << 3 << QString() << true;
    }
    void completeByKind()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, page);
        QFETCH(bool, putAside);
        const Goals goals{goal(u"Book"_s, 0, QList<TodayStep>{{u"Draft"_s, false}})};
        NextStepRig rig(DayFixture::localTime(2025, 6, 30, 12), change([](TodayDay &d) {
                            d.tasks = {{u"Read"_s, false}, {u"Run"_s, true}, {}};
                        }),
                        goals);
        // The goal's id is set in every row, though it has a meaning for the step kind alone. The
        // text "Some step" matches no task, so the result rests on the kind and the index.
        NextStepPick::Source source{Kind(kind), index, goals.constFirst().id, false};
        const NextStepPick pick{u"Some step"_s, {}, source, 1};
        rig.choice->complete(pick);
        QCOMPARE(rig.day.defaults.text(Page::key).value_or(QString()), page);
        QCOMPARE(rig.choice->skipped().contains(u"Some step"_s), putAside);
        QCOMPARE(rig.day.essence->isClaimed(u"step:2025-06-30:Some step"_s), putAside);
        // "Run" was done before: completing it again must not switch it back to open.
        QCOMPARE(rig.day.store->today().tasks.at(1).done, true);
        QCOMPARE(rig.day.store->goals().constFirst().steps->constFirst().done, false);
    }

    void completeAStepAndTheVellmorasPick()
    {
        const Goals goals{goal(u"Book"_s, 0, QList<TodayStep>{{u"Outline"_s, true}, {u"Draft"_s, false}})};
        NextStepRig rig(DayFixture::localTime(2025, 6, 30, 12), tended(), goals);
        // A step is found by its goal's id and its place in the list, here 1, as "Outline" at 0 is
        // done already.
        rig.choice->complete({u"Draft"_s, {}, NextStepPick::Source::step(goals.constFirst().id, 1), 10});
        QVERIFY(rig.day.store->goals().constFirst().steps->at(1).done);

        const NextStepPick proposal{u"Tidy the desk"_s, u"Clear space."_s, NextStepPick::Source::of(Kind::Vellmora),
                                    10};
        rig.choice->setVellmora(proposal);
        // The proposal goes ahead of the candidates, and completing it below clears it as well as
        // putting its text aside.
        QCOMPARE(rig.choice->current(), proposal);
        rig.choice->complete(proposal);
        QVERIFY(!rig.choice->vellmora());
        QCOMPARE(rig.choice->skipped(), (QSet<QString>{u"Draft"_s, u"Tidy the desk"_s}));
        // The same text earns once a day.
        const int total = rig.day.essence->total();
        rig.choice->complete(proposal);
        QCOMPARE(rig.day.essence->total(), total);
    }

    // The "now" request: nulls and empty lists with nothing rated; the focus goal's open steps alone.
    void nowBody_data()
    {
        QTest::addColumn<TodayDay>("today");
        QTest::addColumn<QString>("focus"); // a goal's title
        QTest::addColumn<QJsonObject>("body");
        // Builds the expected request from the parts that vary. The hour is 12 throughout, because
        // the rig below is set to noon, and the two values no row rates stay null.
        const auto body = [](const QStringList &tasks, const QStringList &steps, const QJsonValue &authenticity) {
            return QJsonObject{{u"mode"_s, u"now"_s},
                               {u"tasks"_s, QJsonArray::fromStringList(tasks)},
                               {u"goalSteps"_s, QJsonArray::fromStringList(steps)},
                               {u"zovoz"_s, QJsonValue::Null},
                               {u"authenticity"_s, authenticity},
                               {u"innerBalance"_s, QJsonValue::Null},
                               {u"hour"_s, 12}};
        };
        TodayDay day;
        // Of these, "Call" alone reaches the request: "Run" is done and the third task has no
        // text.
        day.tasks = {{u"Call"_s, false}, {u"Run"_s, true}, {}};
        day.authenticity = 4;
        // Without a focus the open steps of all goals are listed in goal order; "a2" is done and
        // left out. The row with a focus that names no goal gets the same steps, so an unknown id
        // acts like none.
        QTest::newRow("nothing rated, no goal set as focus")
            << TodayDay() << QString() << body({}, {u"a1"_s, u"a3"_s, u"b1"_s}, QJsonValue::Null);
        QTest::newRow("the focus goal's steps alone") << day << u"B"_s << body({u"Call"_s}, {u"b1"_s}, 4);
        QTest::newRow("a focus that names no goal")
            << day << u"Gone"_s << body({u"Call"_s}, {u"a1"_s, u"a3"_s, u"b1"_s}, 4);
    }
    void nowBody()
    {
        QFETCH(TodayDay, today);
        QFETCH(QString, focus);
        QFETCH(QJsonObject, body);
        const Goals goals{goal(u"A"_s, 0, QList<TodayStep>{{u"a1"_s, false}, {u"a2"_s, true}, {u"a3"_s, false}}),
                          goal(u"B"_s, 0, QList<TodayStep>{{u"b1"_s, false}})};
        NextStepRig rig(DayFixture::localTime(2025, 6, 30, 12), today, goals);
        // Left unset for an empty title, so that row runs without a stored focus.
        if (!focus.isEmpty())
            rig.day.defaults.setText(NextStepChoice::focusGoalKey, idOf(focus));
        QCOMPARE(rig.choice->nowBody(), body);
    }
};

// No test here opens a window, so a main without a GUI is enough.
VQ_TEST_GUILESS_MAIN(TestNextStep)
#include "tst_nextstep.moc"
