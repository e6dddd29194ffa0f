/*
 * Feeds Slipping::items() with invented days, goals, promises and streaks and checks which items
 * come back, in which order and with what wording. A data row names its moment and inputs;
 * rowItems() fetches them, lets Run build a store from them and returns the items, which fires()
 * compares by id and texts() field by field. The base is three well-kept days that give an empty
 * list, so a row states little more than its departure from them. Two further tests cover the
 * interface language and the number format.
 */
#include "Slipping.h"
#include "TestMain.h"

#include "DayRig.h"
#include "InterfaceLanguage.h"

#include <QJsonArray>
#include <QTest>
#include <QUuid>

#include <functional>

using namespace Qt::StringLiterals;

using Days = QMap<int, TodayDay>; // days back to a record
using Goals = QList<TodayGoal>;
using Promises = QList<Slipping::Promise>;

// Test columns hold their values by meta type, so the types used as columns are declared here. The
// aliases are needed for this: the macro would split QMap<int, TodayDay> at its comma.
Q_DECLARE_METATYPE(Days)
Q_DECLARE_METATYPE(Goals)
Q_DECLARE_METATYPE(Promises)
Q_DECLARE_METATYPE(Streaks::Result)
Q_DECLARE_METATYPE(Slipping::Item)

namespace {

// Thursday 2 April 2026 in the test's zone (Europe/Berlin).
QDateTime at(int hour, int minute = 0)
{
    return DayRig::local(2026, 4, 2, hour, minute);
}

// A day with a check-in and a morning journal line: no rule of its own fires.
TodayDay tended()
{
    TodayDay day = DayRig::keptDay();
    day.am = u"Calm"_s;
    return day;
}

// Three tended days, nothing else: the list is empty at any hour.
Days inOrder()
{
    // Three days, because the check-in and journal rules look at today and the two days before it.
    return {{0, tended()}, {1, tended()}, {2, tended()}};
}

// Works on its own copy of `days` and returns it, so calls can be nested to change several days:
// with(2, f, with(0, f)) changes today and the day before yesterday. A day that has no record yet
// starts as a blank one.
Days with(int back, const std::function<void(TodayDay &)> &change, Days days = inOrder())
{
    if (!days.contains(back))
        days.insert(back, TodayDay());
    change(days[back]);
    return days;
}

// A day with nothing in it but what the change writes.
TodayDay blankWith(const std::function<void(TodayDay &)> &change)
{
    TodayDay day;
    change(day);
    return day;
}

// An item whose headline reads the same in English, as in an English interface.
Slipping::Item englishItem(const QString &id, const QString &what, const QString &why, const QString &fix,
                           const QStringList &words, std::optional<Page::Id> page, const QStringList &facts)
{
    // The headline goes in twice: the second time, at the end, it fills whatInEnglish, which
    // texts() compares separately from `what`.
    return Slipping::Item{id, what, why, fix, words, page, facts, what};
}

// Starts from a tended day, so the tasks do not bring a check-in or journal gap of their own.
TodayDay tasks(const QList<TodayTask> &list)
{
    TodayDay day = tended();
    day.tasks = list;
    return day;
}

// `steps` may be unset or an empty list; the rows use both for a goal without steps.
TodayGoal goal(const QString &title, double progress, std::optional<QList<TodayStep>> steps, const QString &why = {})
{
    TodayGoal g;
    // The id is derived from the title, so it is the same in each run. Two goals in one row need
    // different titles, or they would share an id.
    g.id = QUuid::createUuidV5(QUuid(), title).toString(QUuid::WithoutBraces).toUpper();
    g.title = title;
    g.why = why;
    g.progress = progress;
    g.steps = std::move(steps);
    return g;
}

// The first `done` steps are the finished ones: steps(4, 1) gives Step 1 done and Steps 2 to 4
// open.
QList<TodayStep> steps(int count, int done)
{
    QList<TodayStep> list;
    for (int i = 0; i < count; ++i)
        list.append(TodayStep{u"Step %1"_s.arg(i + 1), i < done});
    return list;
}

// By default the streak is still open today, which is what the streak rule looks for; pass
// keptToday as true to keep that rule quiet.
Streaks::Result streakOf(int days, bool keptToday = false, int shields = 0)
{
    Streaks::Result result;
    result.days = days;
    result.keptToday = keptToday;
    result.shields = shields;
    return result;
}

// Splits each count over the two fields, the odd one going to blocks: 3 becomes 1 redirect and 2
// blocks. The expected totals therefore hold only if the rule adds both fields.
Days pulls(const QList<std::pair<int, int>> &byBack) // days back, redirects + blocks
{
    Days days = inOrder();
    for (const auto &[back, count] : byBack) {
        if (!days.contains(back))
            days.insert(back, TodayDay());
        days[back].redirectsChosen = count / 2;
        days[back].blocksHeld = count - count / 2;
    }
    return days;
}

// The position in the list is the number of days back, and an empty optional leaves that day
// unrated. Days beyond the three tended ones are added blank.
Days ratings(const QList<std::optional<int>> &newestFirst)
{
    Days days = inOrder();
    for (int back = 0; back < newestFirst.size(); ++back) {
        if (!days.contains(back))
            days.insert(back, TodayDay());
        days[back].authenticity = newestFirst.at(back);
    }
    return days;
}

} // namespace

// Each data-driven test takes its inputs through rowItems(), so a new rule needs rows in
// fires_data() for its limits and one in texts_data() for its wording.
class TestSlipping : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Builds the store for one moment. The rig gets its clock first, since the day keys are
        // counted back from it.
        explicit Run(const QDateTime &now, const Days &days, const Goals &goals = {})
            : rig(now)
        {
            QMap<QString, TodayDay> byKey;
            for (auto it = days.constBegin(); it != days.constEnd(); ++it)
                byKey.insert(rig.keyBack(it.key()), it.value());
            // The goals are written as JSON into the defaults before the rig is opened; rowItems()
            // then checks that the store holds them. Without goals nothing is written.
            if (!goals.isEmpty()) {
                QJsonArray array;
                for (const TodayGoal &g : goals)
                    array.append(g.toJson());
                rig.defaults.setData(u"todayGoals"_s, QJsonDocument(array).toJson());
            }
            rig.open(byKey);
        }
        // The moment comes from the rig's clock, the same one the day keys were counted from. The
        // fixed en_US keeps expected dates such as "Apr 2, 2026" the same on each machine.
        QList<Slipping::Item> items(const Promises &promises, const Streaks::Result &streak) const
        {
            return Slipping::items({*rig.store, streak, promises, rig.clock.now(), u"en_US"_s});
        }
        DayRig rig;
    };

    // The items of the current data row's moment, days, goals, promises and streak.
    static QList<Slipping::Item> rowItems()
    {
        // Columns are fetched by name and type, so fires_data() and texts_data() must both declare
        // these five exactly like this.
        QFETCH(QDateTime, now);
        QFETCH(Days, days);
        QFETCH(Goals, goals);
        QFETCH(Promises, promises);
        QFETCH(Streaks::Result, streak);
        const Run run(now, days, goals);
        // Every goal of the row reached the store.
        if (run.rig.store->goals() != goals) {
            // QVERIFY and QCOMPARE leave the function without a value and cannot be used in one
            // that returns a list. The failure travels as an item with a telling id instead:
            // fires() shows it as a mismatch, and texts() does not find the id it looks for.
            Slipping::Item failure;
            failure.id = u"goals not stored"_s;
            return {failure};
        }
        return run.items(promises, streak);
    }

private Q_SLOTS:
    // Rows mostly come in pairs on either side of a limit. `ids` is the full expected list in
    // order, so a row also proves that the other rules stay quiet.
    void fires_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<Days>("days");
        QTest::addColumn<Goals>("goals");
        QTest::addColumn<Promises>("promises");
        QTest::addColumn<Streaks::Result>("streak");
        QTest::addColumn<QStringList>("ids");

        const Days none;
        const Goals noGoals;
        const Promises noPromises;
        const Streaks::Result kept = streakOf(12, true);
        // One promise with the given due time. Whether it is overdue depends on the row's own
        // moment: due at 13:00 it is not, in a row set at 12:00.
        const auto overdue = [](const QDateTime &due, bool done = false) {
            return Promises{{u"Call mum"_s, due, done}};
        };

        // At 23:59 the hours from which open tasks (15:00) and an open streak (18:00) count have
        // passed, so the empty list is not owed to the time of day.
        QTest::newRow("everything in order, late evening")
            << at(23, 59) << inOrder() << noGoals << noPromises << kept << QStringList();
        QTest::newRow("a new user") << at(9) << none << noGoals << noPromises << streakOf(0)
                                    << QStringList{u"checkin"_s, u"journal"_s};
        // Days 1 and 2 lack a check-in (2 of 3), 3 redirects and 2 blocks make 5 pulls, and the
        // ratings 2 and 2 average 2. The journal item is not among the ids, because today's tended
        // day carries a morning line.
        QTest::newRow("every rule, in order")
            << at(20)
            << Days{{0, tasks({{u"Run"_s, false}})},
                    {1, blankWith([](TodayDay &d) {
                         d.redirectsChosen = 3;
                         d.blocksHeld = 2;
                         d.authenticity = 2;
                     })},
                    {2, blankWith([](TodayDay &d) { d.authenticity = 2; })}}
            << Goals{goal(u"Book"_s, 0, std::nullopt)} << overdue(at(8)) << streakOf(3)
            << QStringList{u"commit"_s, u"streak"_s, u"checkin"_s, u"tasks"_s, u"goal"_s, u"pull"_s, u"auth"_s};

        QTest::newRow("promise due earlier today")
            << at(12) << inOrder() << noGoals << overdue(at(9)) << kept << QStringList{u"commit"_s};
        QTest::newRow("promise due later today")
            << at(12) << inOrder() << noGoals << overdue(at(13)) << kept << QStringList();
        QTest::newRow("promise overdue but kept")
            << at(12) << inOrder() << noGoals << overdue(at(9), true) << kept << QStringList();

        // The streak rule starts at 18:00 sharp and holds until the day ends. A streak of 0 days
        // has nothing to lose and gives no item.
        QTest::newRow("open streak at 17:59")
            << at(17, 59) << inOrder() << noGoals << noPromises << streakOf(12) << QStringList();
        QTest::newRow("open streak at 18:00")
            << at(18) << inOrder() << noGoals << noPromises << streakOf(12) << QStringList{u"streak"_s};
        QTest::newRow("open streak at 23:59")
            << at(23, 59) << inOrder() << noGoals << noPromises << streakOf(12) << QStringList{u"streak"_s};
        QTest::newRow("no streak in the evening")
            << at(20) << inOrder() << noGoals << noPromises << streakOf(0) << QStringList();

        // Clears only the check-in and leaves the morning line, so the journal rule stays quiet.
        // Two unrated days out of three fire the rule, one does not.
        const auto unrated = [](TodayDay &day) { day.checkin.reset(); };
        QTest::newRow("2 of 3 days unrated") << at(9) << with(2, unrated, with(0, unrated)) << noGoals << noPromises
                                             << kept << QStringList{u"checkin"_s};
        QTest::newRow("1 of 3 days unrated")
            << at(9) << with(0, unrated) << noGoals << noPromises << kept << QStringList();
        // Three days back is the fourth day counting today, just outside the window of days 0 to
        // 2. Both three-day rules therefore see nothing.
        QTest::newRow("rated only four days ago")
            << at(9) << Days{{3, tended()}} << noGoals << noPromises << kept << QStringList{u"checkin"_s, u"journal"_s};

        // One open, one finished and one blank task: only "Run" counts as open, and only from
        // 15:00 on.
        const Days oneOpen = with(0, [](TodayDay &day) { day.tasks = {{u"Run"_s, false}, {u"Read"_s, true}, {}}; });
        QTest::newRow("open task at 14:59") << at(14, 59) << oneOpen << noGoals << noPromises << kept << QStringList();
        QTest::newRow("open task at 15:00")
            << at(15) << oneOpen << noGoals << noPromises << kept << QStringList{u"tasks"_s};
        QTest::newRow("blank tasks are not open")
            << at(16) << inOrder() << noGoals << noPromises << kept << QStringList();

        // The goal rule needs both progress below 0.15 and no finished step. 0.15 itself is
        // already enough to keep it quiet, 0.149 is not, and at 0.1 a single finished step
        // silences it.
        QTest::newRow("goal at 0.2, nothing done")
            << at(9) << inOrder() << Goals{goal(u"A"_s, 0.2, steps(3, 0))} << noPromises << kept << QStringList();
        QTest::newRow("goal at 0.15, nothing done")
            << at(9) << inOrder() << Goals{goal(u"A"_s, 0.15, std::nullopt)} << noPromises << kept << QStringList();
        QTest::newRow("goal at 0.149, no steps") << at(9) << inOrder() << Goals{goal(u"A"_s, 0.149, std::nullopt)}
                                                 << noPromises << kept << QStringList{u"goal"_s};
        QTest::newRow("goal at 0.1, one of ten done")
            << at(9) << inOrder() << Goals{goal(u"A"_s, 0.1, steps(10, 1))} << noPromises << kept << QStringList();

        // The week is days 0 to 6 and the limit is 5 pulls: 1 + 2 + 1 = 4 stays quiet, 1 + 2 + 2 =
        // 5 fires. A further pull on day 7 would also make 5 but falls outside.
        QTest::newRow("pulls add up to 4")
            << at(9) << pulls({{0, 1}, {3, 2}, {6, 1}}) << noGoals << noPromises << kept << QStringList();
        QTest::newRow("pulls add up to 5")
            << at(9) << pulls({{0, 1}, {3, 2}, {6, 2}}) << noGoals << noPromises << kept << QStringList{u"pull"_s};
        QTest::newRow("a pull eight days back does not count")
            << at(9) << pulls({{0, 1}, {3, 2}, {6, 1}, {7, 1}}) << noGoals << noPromises << kept << QStringList();

        const auto unwritten = [](TodayDay &day) { day.am.clear(); };
        // Nested so that all three days lose their morning line; clearing fewer would leave an
        // entry that silences the rule.
        const Days silent = with(2, unwritten, with(1, unwritten, with(0, unwritten)));
        QTest::newRow("three days without journal")
            << at(9) << silent << noGoals << noPromises << kept << QStringList{u"journal"_s};
        // One non-empty answer among the evening ones is an entry, even on the oldest day of the
        // window.
        QTest::newRow("one evening answer two days ago") << at(9)
                                                         << with(
                                                                2,
                                                                [](TodayDay &day) {
                                                                    day.pmAnswers = QStringList{QString(), u"Yes"_s};
                                                                },
                                                                silent)
                                                         << noGoals << noPromises << kept << QStringList();
        // A list of answers counts by its content, not its length: two empty ones are still no
        // entry.
        QTest::newRow("answers that are all empty") << at(9)
                                                    << with(
                                                           1,
                                                           [](TodayDay &day) {
                                                               day.amAnswers = QStringList{QString(), QString()};
                                                           },
                                                           silent)
                                                    << noGoals << noPromises << kept << QStringList{u"journal"_s};

        // The unrated day between is skipped rather than counted as 0, so the mean is 4 / 2 = 2.
        QTest::newRow("ratings 2 and 2") << at(9) << ratings({2, std::nullopt, 2}) << noGoals << noPromises << kept
                                         << QStringList{u"auth"_s};
        QTest::newRow("ratings 2 and 3") << at(9) << ratings({2, 3}) << noGoals << noPromises << kept << QStringList();
        // The limit of 2.2 is included: 11 / 5 = 2.2 fires, while 9 / 4 = 2.25 in the next row
        // does not.
        QTest::newRow("mean exactly 2.2")
            << at(9) << ratings({2, 2, 2, 3, 2}) << noGoals << noPromises << kept << QStringList{u"auth"_s};
        QTest::newRow("mean 2.25") << at(9) << ratings({2, 2, 2, 3}) << noGoals << noPromises << kept << QStringList();
        // A low mean needs at least two ratings behind it, so even the lowest single one stays
        // quiet.
        QTest::newRow("a single rating of 1")
            << at(9) << ratings({1}) << noGoals << noPromises << kept << QStringList();
        // Only days 0 to 4 count. If the 1 on day 5 were included, the mean would be (3 + 1) / 2 =
        // 2 and the rule would fire.
        QTest::newRow("a low rating six days back does not count")
            << at(9) << ratings({3, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1}) << noGoals << noPromises
            << kept << QStringList();
    }
    void fires()
    {
        QFETCH(QStringList, ids);
        QStringList fired;
        for (const Slipping::Item &item : rowItems())
            fired.append(item.id);
        // Compares whole lists, so an extra, absent or misplaced id fails the row.
        QCOMPARE(fired, ids);
    }

    // Each rule's whole item, in English.
    void texts_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<Days>("days");
        QTest::addColumn<Goals>("goals");
        QTest::addColumn<Promises>("promises");
        QTest::addColumn<Streaks::Result>("streak");
        QTest::addColumn<Slipping::Item>("item");
        const Streaks::Result kept = streakOf(12, true);

        // "Later" stands first but is not due until 13:00, so it is passed over for "Call mum".
        // From 9:00 to 12:00 gives the 3 hours in the text.
        QTest::newRow("commit, the first overdue one")
            << at(12) << inOrder() << Goals()
            << Promises{{u"Later"_s, at(13), false}, {u"Call mum"_s, at(9), false}, {u"Pay rent"_s, at(10), false}}
            << kept
            << englishItem(u"commit"_s, u"You promised: Call mum"_s,
                           u"It was due 3 hours ago. Promises you keep to yourself are how trust in yourself is "
                           u"built."_s,
                           u"Do the smallest piece of it today, or set an honest new date."_s,
                           {u"promise"_s, u"word"_s, u"keep"_s}, Page::Id::Accountability,
                           {u"Overdue commitment: Call mum, due Apr 2, 2026."_s});
        // The shields appear in the facts only, not in the texts shown to the user.
        QTest::newRow("streak") << at(18) << inOrder() << Goals() << Promises() << streakOf(12, false, 2)
                                << englishItem(u"streak"_s, u"Your 12-day streak is still open today"_s,
                                               u"Showing up is the habit; everything else rides on it."_s,
                                               u"One minute of breathing keeps it."_s,
                                               {u"habit"_s, u"day"_s, u"begin"_s}, Page::Id::Breathe,
                                               {u"Streak 12 days, today not kept yet, 2 shields."_s});
        // Today has a journal line but no check-in, and the two days before have no record at all.
        // A day without a record counts as missed, which makes 3 of 3.
        QTest::newRow("checkin, three missed")
            << at(9) << Days{{0, blankWith([](TodayDay &d) { d.am = u"x"_s; })}} << Goals() << Promises() << kept
            << englishItem(u"checkin"_s, u"You've stopped checking in"_s,
                           u"3 of the last 3 days without an Ridid read. What "
                           u"you don't look at drifts."_s,
                           u"Rate Ridid now. It takes thirty seconds."_s,
                           {u"know thyself"_s, u"attention"_s, u"look"_s}, Page::Id::Today,
                           {u"No Ridid check-in on 3 of the last 3 days."_s});
        const auto taskItem = [](const QString &what, const QString &smallest, const QString &open) {
            return englishItem(u"tasks"_s, what, u"The day is turning. Unfinished things follow you into tomorrow."_s,
                               u"Start the smallest: "_s + smallest + u". Two minutes."_s,
                               {u"begin"_s, u"start"_s, u"now"_s}, Page::Id::Today,
                               {u"Open tasks this afternoon: "_s + open + u"."_s});
        };
        // The blank and the finished task are left out of both the count and the facts, and the
        // headline switches to the singular.
        QTest::newRow("tasks, one") << at(15) << Days{{0, tasks({{u"Run"_s, false}, {}, {u"Read"_s, true}})}} << Goals()
                                    << Promises() << kept
                                    << taskItem(u"1 of today's things is still open"_s, u"Run"_s, u"Run"_s);
        // "Swim" and "Call" are equally short, and the one earlier in the list is suggested. The
        // facts keep the list's order.
        QTest::newRow("tasks, two of equal length")
            << at(15) << Days{{0, tasks({{u"Write up"_s, false}, {u"Swim"_s, false}, {u"Call"_s, false}})}} << Goals()
            << Promises() << kept
            << taskItem(u"3 of today's things are still open"_s, u"Swim"_s, u"Write up; Swim; Call"_s);
        const auto goalItem = [](const QString &title, const QString &why, const QString &fix, const QStringList &f) {
            return englishItem(u"goal"_s, u"\""_s + title + u"\" hasn't moved"_s, why, fix,
                               {u"patience"_s, u"step"_s, u"persist"_s}, Page::Id::Goals, f);
        };
        // "Run" has a finished step and is skipped; "Book" comes before "Later", which has stalled
        // too. In the sentence only the first letter of the why is lowered, so "Frees" keeps its
        // capital, while the facts quote the why unchanged.
        QTest::newRow("goal with steps and a why, the second one stalled")
            << at(9) << inOrder()
            << Goals{goal(u"Run"_s, 0.1, steps(4, 1)), goal(u"Book"_s, 0.1, steps(4, 0), u"It Frees me"_s),
                     goal(u"Later"_s, 0, std::nullopt)}
            << Promises() << kept
            << goalItem(u"Book"_s, u"You said it matters because it Frees me."_s, u"Do one step: Step 1."_s,
                        {u"Goal: Book, progress 10%, no steps done."_s, u"Why: It Frees me."_s});
        // The percentage is cut, not rounded: 0.149 reads 14%, so the text does not show 15%, the
        // value at which the rule no longer fires. An empty step list gets the same advice as a
        // goal never broken down.
        QTest::newRow("goal without steps or why")
            << at(9) << inOrder() << Goals{goal(u"Book"_s, 0.149, QList<TodayStep>())} << Promises() << kept
            << goalItem(u"Book"_s, u"A goal with no motion becomes a wish."_s,
                        u"Break it into weekly steps on Goals, then do the first."_s,
                        {u"Goal: Book, progress 14%, no steps done."_s});
        QTest::newRow("pull") << at(9) << pulls({{0, 3}, {6, 4}}) << Goals() << Promises() << kept
                              << englishItem(u"pull"_s, u"Distraction pulled at you 7 times this week"_s,
                                             u"Each pull costs focus, even when you win it."_s,
                                             u"Lock your blocks for an hour and put the phone in another room."_s,
                                             {u"desire"_s, u"discipline"_s, u"mind"_s}, Page::Id::GuardPage,
                                             {u"Redirects and blocks held this week: 7."_s});
        // Two kept days without a morning line, and no record for the third day back, which counts
        // as a day without an entry.
        QTest::newRow("journal") << at(9) << Days{{0, DayRig::keptDay()}, {1, DayRig::keptDay()}} << Goals()
                                 << Promises() << kept
                                 << englishItem(u"journal"_s, u"You haven't journaled in three days"_s,
                                                u"Without reflection, days repeat instead of build."_s,
                                                u"Write one honest line tonight."_s,
                                                {u"reflect"_s, u"examine"_s, u"unexamined"_s}, Page::Id::Journal,
                                                {u"No journal entry in the last 3 days."_s});
        // Three ratings count: (2 + 2 + 1) / 3 = 1.67, shown as 1.7. The facts list them newest
        // first without the gap, and the item leads to no page.
        QTest::newRow("auth") << at(9) << ratings({2, std::nullopt, 2, 1}) << Goals() << Promises() << kept
                              << englishItem(u"auth"_s, u"You haven't felt true to yourself lately"_s,
                                             u"Authenticity has averaged 1.7 of 5."_s,
                                             u"Name one place you're acting against yourself, and talk it "
                                             u"through."_s,
                                             {u"true"_s, u"yourself"_s, u"authentic"_s}, std::nullopt,
                                             {u"Authenticity recent ratings: 2, 2, 1 of 5."_s});
    }
    void texts()
    {
        QFETCH(Slipping::Item, item);
        const QList<Slipping::Item> items = rowItems();
        // Picks the item by id, because a row may set off other rules as well; "checkin, three
        // missed" leaves two days without any record, for instance.
        const auto found = std::find_if(items.cbegin(), items.cend(), [&](const auto &i) { return i.id == item.id; });
        // Must come before the comparisons, which dereference `found`.
        QVERIFY(found != items.cend());
        QCOMPARE(found->what, item.what);
        QCOMPARE(found->whatInEnglish, item.whatInEnglish);
        QCOMPARE(found->why, item.why);
        QCOMPARE(found->fix, item.fix);
        QCOMPARE(found->words, item.words);
        QCOMPARE(found->page, item.page);
        QCOMPARE(found->facts, item.facts);
    }

    // In another interface language the headline is shown translated and kept in English for the companion.
    void headlineInEnglishBesideTheShownOne()
    {
        Run run(at(18), Days());
        // Has to be in place before the items are built, as their texts are made then. Declared
        // after `run`, it is destroyed first, while the defaults it was given still exist.
        const InterfaceLanguage german(run.rig.defaults, u"de"_s);
        const QList<Slipping::Item> items = run.items({}, streakOf(12, false));
        // An empty store with an open streak at 18:00 gives streak, checkin and journal. The size
        // is checked first because the lines below index up to 2.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].id, u"streak"_s);
        QCOMPARE(items[0].what, u"Deine Serie von 12 Tagen ist heute noch offen"_s);
        QCOMPARE(items[0].whatInEnglish, u"Your 12-day streak is still open today"_s);
        QCOMPARE(items[2].id, u"journal"_s);
        QCOMPARE(items[2].whatInEnglish, u"You haven't journaled in three days"_s);
        QVERIFY(items[2].what != items[2].whatInEnglish);
    }

    // The mean is written with a dot in any locale.
    void meanWithADot()
    {
        // A default-constructed QLocale takes on the current default, which is what gets restored
        // below.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German));
        const Run run(at(9), ratings({2, 2}));
        const QList<Slipping::Item> items = run.items({}, streakOf(1, true));
        // Restored before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // German default would then reach later tests.
        QLocale::setDefault(before);
        QCOMPARE(items.size(), 1);
        // In German number format the mean would read "2,0". The trailing zero also shows that one
        // decimal is written even for a whole mean.
        QCOMPARE(items.constFirst().why, u"Authenticity has averaged 2.0 of 5."_s);
    }
};

VQ_TEST_GUILESS_MAIN(TestSlipping)
#include "tst_slipping.moc"
