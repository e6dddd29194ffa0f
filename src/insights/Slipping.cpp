/*
 * Eight independent rules read the same inputs, and each gives either one finding or nothing.
 * items() runs them all and keeps the findings in the order of its array, so one rule never
 * suppresses another. A rule builds a Body and a Headline, which withHeadline() joins into the
 * Item. Texts for the screen go through the translation calls, while the facts and the second
 * headline stay in English. Rules that look back over several days fetch their records through
 * dayBack(), where 0 is today.
 */
#include "Slipping.h"

#include "Format.h"
#include "Language.h"
#include "RelativeAge.h"
#include "Text.h"
#include "TimeText.h"
#include "TodayStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace Slipping {

namespace {

// A headline in the interface language and in English, from one text key.
struct Headline
{
    QString shown;
    QString english;
};

// The arguments must fit the key's placeholders, as both forms are filled from the same ones: text
// for %@, a 64-bit integer for %lld. That is why callers pass counts as qint64.
template <typename... Arguments> Headline headline(const char *key, const Arguments &...arguments)
{
    const QString format = QString::fromUtf8(key);
    return {trf(format, arguments...), Format::printf(format, QList<Format::Argument>{Format::Argument(arguments)...})};
}

// What an item says besides its headline.
struct Body
{
    QString id;
    QString why;
    QString fix;
    QStringList words;
    std::optional<Page::Id> page;
    QStringList facts;
};

// The item with its headline in both forms.
Item withHeadline(Body body, const Headline &what)
{
    return Item{.id = std::move(body.id),
                .what = what.shown,
                .why = std::move(body.why),
                .fix = std::move(body.fix),
                .words = std::move(body.words),
                .page = body.page,
                .facts = std::move(body.facts),
                .whatInEnglish = what.english};
}

// The record of the day `back` local days before now, when there is one.
const TodayDay *dayBack(const Inputs &inputs, int back)
{
    // Counting back on the date, not on the moment, keeps the result right across a clock change,
    // when a local day has 23 or 25 hours.
    const QString key = TodayStore::dayKey(inputs.now.toLocalTime().date().addDays(-back));
    const auto found = inputs.store.days().constFind(key);
    // Null means that the day has no record, and the rules differ in what they make of it: it
    // counts as missed for check-ins but adds nothing to the distraction sum.
    return found == inputs.store.days().constEnd() ? nullptr : &found.value();
}

// False for an absent list and for one that holds only empty strings; an answer of blanks alone
// counts as written.
bool anyWritten(const std::optional<QStringList> &answers)
{
    return answers && std::any_of(answers->cbegin(), answers->cend(), [](const QString &a) { return !a.isEmpty(); });
}

std::optional<Item> overduePromise(const Inputs &inputs)
{
    // Takes the first match in list order, not the longest overdue: with one promise due yesterday
    // listed before another due last week, yesterday's is reported. A promise due exactly now is
    // not overdue yet.
    const auto overdue = std::find_if(inputs.promises.cbegin(), inputs.promises.cend(),
                                      [&](const Promise &p) { return !p.done && p.due < inputs.now; });
    if (overdue == inputs.promises.cend())
        return std::nullopt;
    const QString when = RelativeAge::text(overdue->due, inputs.now, inputs.localeName);
    return withHeadline(
        Body{u"commit"_s,
             trf("It was due %@. Promises you keep to yourself are how trust in yourself is built.", when),
             tr("Do the smallest piece of it today, or set an honest new date."),
             {u"promise"_s, u"word"_s, u"keep"_s},
             Page::Id::Accountability,
             {u"Overdue commitment: "_s + overdue->text + u", due "_s +
              TimeText::mediumDate(overdue->due.toLocalTime(), inputs.localeName) + u"."_s}},
        headline(QT_TRID_NOOP("You promised: %@"), overdue->text));
}

std::optional<Item> openStreak(const Inputs &inputs, int hour)
{
    const Streaks::Result &streak = inputs.streak;
    // Speaks up from 18:00 local time, and only while there is a streak to lose; at 17:59 the hour
    // is still 17 and nothing is said.
    if (streak.days < 1 || streak.keptToday || hour < 18)
        return std::nullopt;
    return withHeadline(
        Body{u"streak"_s,
             tr("Showing up is the habit; everything else rides on it."),
             tr("One minute of breathing keeps it."),
             {u"habit"_s, u"day"_s, u"begin"_s},
             Page::Id::Breathe,
             {u"Streak %1 days, today not kept yet, %2 shields."_s.arg(streak.days).arg(streak.shields)}},
        headline(QT_TRID_NOOP("Your %lld-day streak is still open today"), qint64(streak.days)));
}

// Looks at today and the two days before it. Today counts as missed until its check-in is made, so
// a single missed day before it is enough for a finding in the morning.
std::optional<Item> missedCheckins(const Inputs &inputs)
{
    int missed = 0;
    for (int back = 0; back < 3; ++back) {
        const TodayDay *day = dayBack(inputs, back);
        // A day without a record is as good as one without a check-in, so an empty store gives 3
        // missed.
        if (!day || !day->checkin)
            ++missed;
    }
    if (missed < 2)
        return std::nullopt;
    return withHeadline(
        Body{u"checkin"_s,
             trf("%lld of the last 3 days without an Ridid read. What you don't look at drifts.", qint64(missed)),
             tr("Rate Ridid now. It takes thirty seconds."),
             {u"know thyself"_s, u"attention"_s, u"look"_s},
             Page::Id::Today,
             {u"No Ridid check-in on %1 of the last 3 days."_s.arg(missed)}},
        headline(QT_TRID_NOOP("You've stopped checking in")));
}

std::optional<Item> openTasks(const Inputs &inputs, int hour)
{
    if (hour < 15)
        return std::nullopt;
    // Without a record for today there are no tasks to speak of, so the rule stays silent.
    const TodayDay *today = dayBack(inputs, 0);
    if (!today)
        return std::nullopt;
    QStringList open;
    for (const TodayTask &task : today->tasks) {
        // Tasks without text are passed over; otherwise an empty one would be the shortest and be
        // offered as the thing to start.
        if (!task.done && !task.text.isEmpty())
            open.append(task.text);
    }
    // Must come before the search for the smallest, since the result of min_element on an empty
    // list cannot be dereferenced.
    if (open.isEmpty())
        return std::nullopt;
    // The first of the shortest, in list order.
    const QString smallest = *std::min_element(open.cbegin(), open.cend(),
                                               [](const QString &a, const QString &b) { return a.size() < b.size(); });
    const qint64 count = open.size();
    return withHeadline(Body{u"tasks"_s,
                             tr("The day is turning. Unfinished things follow you into tomorrow."),
                             trf("Start the smallest: %@. Two minutes.", smallest),
                             {u"begin"_s, u"start"_s, u"now"_s},
                             Page::Id::Today,
                             {u"Open tasks this afternoon: "_s + open.join(u"; "_s) + u"."_s}},
                        headline(count == 1 ? QT_TRID_NOOP("%lld of today's things is still open")
                                            : QT_TRID_NOOP("%lld of today's things are still open"),
                                 count));
}

// Reports the first stalled goal in store order. A single done step clears a goal whatever its
// progress, and a goal without steps is judged by progress alone: 0.14 has stalled, 0.15 has not.
std::optional<Item> stalledGoal(const Inputs &inputs)
{
    const QList<TodayGoal> &goals = inputs.store.goals();
    const auto stalled = std::find_if(goals.cbegin(), goals.cend(), [](const TodayGoal &goal) {
        const bool anyDone = goal.steps && std::any_of(goal.steps->cbegin(), goal.steps->cend(),
                                                       [](const TodayStep &step) { return step.done; });
        return !anyDone && goal.progress < stalledProgress;
    });
    if (stalled == goals.cend())
        return std::nullopt;
    const TodayGoal &goal = *stalled;
    const bool hasSteps = goal.steps && !goal.steps->isEmpty();
    // The percentage drops its fraction, so a shown progress of 0.129 reads as 12%. The stall test
    // above uses the goal's progress field, this fact the value of shownProgress().
    QStringList facts{u"Goal: %1, progress %2%, no steps done."_s.arg(goal.title)
                          .arg(qint64(std::trunc(goal.shownProgress() * 100)))};
    if (!goal.why.isEmpty())
        facts.append(u"Why: "_s + goal.why + u"."_s);
    return withHeadline(Body{u"goal"_s,
                             goal.why.isEmpty() ? tr("A goal with no motion becomes a wish.")
                                                : trf("You said it matters because %@.", Text::lowerFirst(goal.why)),
                             hasSteps ? trf("Do one step: %@.", goal.steps->constFirst().title)
                                      : tr("Break it into weekly steps on Goals, then do the first."),
                             {u"patience"_s, u"step"_s, u"persist"_s},
                             Page::Id::Goals,
                             facts},
                        headline(QT_TRID_NOOP("\"%@\" hasn't moved"), goal.title));
}

// The week is the seven days ending today, not a calendar week. Redirects and held blocks weigh
// the same: 3 redirects and 2 blocks over those days make 5, which is just enough for a finding.
std::optional<Item> distraction(const Inputs &inputs)
{
    qint64 pulls = 0;
    for (int back = 0; back < 7; ++back) {
        if (const TodayDay *day = dayBack(inputs, back))
            pulls += qint64(day->redirectsChosen) + day->blocksHeld;
    }
    if (pulls < 5)
        return std::nullopt;
    return withHeadline(Body{u"pull"_s,
                             tr("Each pull costs focus, even when you win it."),
                             tr("Lock your blocks for an hour and put the phone in another room."),
                             {u"desire"_s, u"discipline"_s, u"mind"_s},
                             Page::Id::GuardPage,
                             {u"Redirects and blocks held this week: %1."_s.arg(pulls)}},
                        headline(QT_TRID_NOOP("Distraction pulled at you %lld times this week"), pulls));
}

// One written text or answer, morning or evening, on today or the two days before it ends the
// search without a finding. Days without a record count as unwritten, so an empty store gives the
// finding.
std::optional<Item> noJournal(const Inputs &inputs)
{
    for (int back = 0; back < 3; ++back) {
        const TodayDay *day = dayBack(inputs, back);
        if (day &&
            (!day->am.isEmpty() || !day->pm.isEmpty() || anyWritten(day->amAnswers) || anyWritten(day->pmAnswers)))
            return std::nullopt;
    }
    return withHeadline(Body{u"journal"_s,
                             tr("Without reflection, days repeat instead of build."),
                             tr("Write one honest line tonight."),
                             {u"reflect"_s, u"examine"_s, u"unexamined"_s},
                             Page::Id::Journal,
                             {u"No journal entry in the last 3 days."_s}},
                        headline(QT_TRID_NOOP("You haven't journaled in three days")));
}

// Averages the ratings found in the last five days; unrated days are left out rather than taken as
// 0. One rating alone is too little to report.
std::optional<Item> lowAuthenticityRatings(const Inputs &inputs)
{
    QList<int> ratings; // newest first
    for (int back = 0; back < 5; ++back) {
        if (const TodayDay *day = dayBack(inputs, back); day && day->authenticity)
            ratings.append(*day->authenticity);
    }
    if (ratings.size() < 2)
        return std::nullopt;
    double sum = 0;
    for (int rating : ratings)
        sum += rating;
    const double mean = sum / double(ratings.size());
    // The limit itself still counts as low: 2, 2, 2, 2 and 3 average 2.2 and are reported, while 2
    // and 3 average 2.5 and are not.
    if (mean > lowAuthenticity)
        return std::nullopt;
    QStringList written;
    for (int rating : ratings)
        written.append(QString::number(rating));
    // "%.1f" always with a dot, whatever the locale.
    return withHeadline(Body{u"auth"_s,
                             trf("Authenticity has averaged %@ of 5.", QString::asprintf("%.1f", mean)),
                             tr("Name one place you're acting against yourself, and talk it through."),
                             {u"true"_s, u"yourself"_s, u"authentic"_s},
                             std::nullopt,
                             {u"Authenticity recent ratings: "_s + written.join(u", "_s) + u" of 5."_s}},
                        headline(QT_TRID_NOOP("You haven't felt true to yourself lately")));
}

} // namespace

QList<Item> items(const Inputs &inputs)
{
    // Read once, so the evening and the afternoon rule judge by the same local hour.
    const int hour = inputs.now.toLocalTime().time().hour();
    // The order of this array is the order of the result; a rule added here takes its rank from
    // its place.
    const std::optional<Item> found[] = {overduePromise(inputs),  openStreak(inputs, hour),      missedCheckins(inputs),
                                         openTasks(inputs, hour), stalledGoal(inputs),           distraction(inputs),
                                         noJournal(inputs),       lowAuthenticityRatings(inputs)};
    QList<Item> list;
    for (const std::optional<Item> &item : found) {
        if (item)
            list.append(*item);
    }
    return list;
}

} // namespace Slipping
