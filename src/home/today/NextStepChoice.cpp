/*
 * Joins the pure rules to the stored day: it gathers the day, goals, focus id, local hour and
 * put-aside texts, and lets NextStepRules decide which step is current. Completing a pick first
 * ticks it off or opens its page, then credits it and puts its text aside, which brings the next
 * candidate forward. The put-aside texts live in the defaults under the day's key, while the
 * proposal and the smaller wording are held only in memory. Changes end with changed, on which the
 * card reads everything again.
 */
#include "NextStepChoice.h"

#include "Defaults.h"
#include "EssenceLedger.h"
#include "LiveIsland.h"
#include "NextStepRules.h"
#include "Page.h"
#include "PlanMessages.h"
#include "Text.h"
#include "TodayStore.h"

using namespace Qt::StringLiterals;

const QString NextStepChoice::skippedKey = u"nextStepSkipped"_s;
const QString NextStepChoice::focusGoalKey = u"focusGoalID"_s;
const QString NextStepChoice::starterActivity = u"starter"_s;

NextStepChoice::NextStepChoice(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    // Only these two keys influence the pick, so writes to other settings do not make the card
    // read again.
    connect(&m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == skippedKey || key == focusGoalKey)
            Q_EMIT changed();
    });
}

QList<NextStepPick> NextStepChoice::candidates() const
{
    const TodayStore &store = m_services.today;
    // The rules compare the hour with fixed morning and evening limits, so it has to be the user's
    // local hour.
    return NextStepRules::candidates(store.today(), store.goals(),
                                     m_services.defaults.text(focusGoalKey).value_or(QString()),
                                     store.now().toLocalTime().time().hour());
}

QSet<QString> NextStepChoice::skipped() const
{
    // A list stored under another day's key reads as empty, so put-aside steps come back the next
    // day without any clean-up.
    return NextStepRules::readSkipped(m_services.defaults.text(skippedKey).value_or(QString()),
                                      m_services.today.todayKey());
}

NextStepPick NextStepChoice::current() const
{
    return NextStepRules::current(candidates(), m_vellmora, skipped());
}

QJsonObject NextStepChoice::nowBody() const
{
    const TodayStore &store = m_services.today;
    PlanMessages::DayContext day = PlanMessages::DayContext::of(store, store.now());
    if (const std::optional<TodayGoal> focus =
            NextStepRules::focusGoal(store.goals(), m_services.defaults.text(focusGoalKey).value_or(QString()))) {
        // The focus goal's open steps replace those collected for the day. If all its steps are
        // done the list stays empty and does not fall back to other goals.
        day.goalSteps.clear();
        for (const TodayStep &step : focus->steps.value_or(QList<TodayStep>())) {
            if (!step.done)
                day.goalSteps.append(step.title);
        }
    }
    return PlanMessages::nowBody(day);
}

void NextStepChoice::setVellmora(const NextStepPick &pick)
{
    m_vellmora = pick;
    // A new proposal starts in its full wording, even if the previous step was shown smaller.
    m_smaller = false;
    Q_EMIT changed();
}

void NextStepChoice::setSmaller(bool smaller)
{
    if (std::exchange(m_smaller, smaller) != smaller)
        Q_EMIT changed();
}

void NextStepChoice::skip(const NextStepPick &pick)
{
    if (pick.source.kind == NextStepPick::Source::Kind::Vellmora)
        m_vellmora.reset();
    m_smaller = false;
    // The text is stored for a proposal too, so if the same wording is proposed again today, the
    // rules pass over it.
    putAside(pick.text);
    Q_EMIT changed();
}

// Branches that break go on to the shared recording below; those that return false leave credit,
// starter and put-aside list untouched.
bool NextStepChoice::complete(const NextStepPick &pick)
{
    using Kind = NextStepPick::Source::Kind;
    TodayStore &store = m_services.today;
    switch (pick.source.kind) {
    case Kind::Task: {
        const QList<TodayTask> tasks = store.today().tasks;
        const int i = pick.source.index;
        // A pick of a task the day no longer has changes nothing.
        if (i < 0 || i >= tasks.size())
            return false;
        // Toggling works both ways, so a task already done must not reach it or it would be
        // unticked; such a task, or an empty one, opens the Today page.
        if (!tasks.at(i).text.isEmpty() && !tasks.at(i).done)
            store.toggleTask(i);
        else
            Page::show(m_services.defaults, Page::Id::Today);
        break;
    }
    case Kind::Step: {
        const QList<TodayGoal> &goals = store.goals();
        const auto goal =
            std::find_if(goals.cbegin(), goals.cend(), [&](const TodayGoal &g) { return g.id == pick.source.goalId; });
        const int i = pick.source.index;
        // The goal or step may have gone or been ticked since the pick was made, for instance
        // while the starter ran, so the toggle happens only for a step that is still there and
        // open.
        if (goal != goals.cend() && goal->steps && i >= 0 && i < goal->steps->size() && !goal->steps->at(i).done)
            store.toggleStep(pick.source.goalId, i);
        break;
    }
    case Kind::Journal:
        Page::show(m_services.defaults, Page::Id::Journal);
        return false;
    case Kind::Checkin:
        Page::show(m_services.defaults, Page::Id::Today);
        return false;
    case Kind::Breathe:
        Page::show(m_services.defaults, Page::Id::Breathe);
        return false;
    // These have nothing to tick in the store; putting their text aside below is what takes them
    // off the card.
    case Kind::GoalToday:
    case Kind::Reset:
    case Kind::Vellmora:
        break;
    }
    credit(pick);
    if (pick.source.kind == Kind::Vellmora)
        m_vellmora.reset();
    m_services.island.remove(starterActivity);
    m_smaller = false;
    putAside(pick.text);
    Q_EMIT changed();
    return true;
}

// For answers the caller has already written to the store, so nothing is ticked and no page opens
// here.
void NextStepChoice::finish(const NextStepPick &pick)
{
    credit(pick);
    putAside(pick.text);
    Q_EMIT changed();
}

void NextStepChoice::credit(const NextStepPick &pick)
{
    TodayStore &store = m_services.today;
    store.notePractice(u"step"_s);
    // The last argument joins the day's key and the full text, so it differs for another day or
    // another step. Only the visible label is cut to 40 characters.
    m_services.essence.earn(EssenceKind::applyOneMove, u"Small step · "_s + Text::firstCharacters(pick.text, 40),
                            u"step:"_s + store.todayKey() + u":"_s + pick.text);
}

void NextStepChoice::putAside(const QString &text)
{
    // Since skipped() is empty for an older day, the first text put aside today replaces the old
    // list instead of adding to it.
    QSet<QString> set = skipped();
    set.insert(text);
    m_services.defaults.setText(skippedKey, NextStepRules::writeSkipped(set, m_services.today.todayKey()));
}
