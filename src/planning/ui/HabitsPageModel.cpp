/*
 * Turns the habit store and the clock into what the habits page shows, and passes the page's
 * actions back to the store. Nothing is cached here: tally, part and sections are computed at each
 * read, and the store's signals tell bindings to read again. sections groups the habits by part
 * and has row build each entry, with subtitle wording its line. Editing goes through m_editor,
 * which works on its own copy.
 */
#include "HabitsPageModel.h"

#include "HabitStore.h"
#include "Language.h"

#include "Clock.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

// Members are initialised in declaration order, so m_services must stay declared before the two
// sheet models, which take their store from it. They read m_services because the parameter has
// been moved from by then.
HabitsPageModel::HabitsPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_adding(m_services.store)
    , m_editor(m_services.store)
{
    connect(&m_services.store, &HabitStore::habitsChanged, this, &HabitsPageModel::changed);
    connect(&m_services.store, &HabitStore::logChanged, this, &HabitsPageModel::changed);
}

QDateTime HabitsPageModel::now() const
{
    return m_services.clock.now().toLocalTime();
}

HabitPart HabitsPageModel::partNow(const QDateTime &now)
{
    // The bounds belong to the later part: 11:59 is morning, 12:00 afternoon and 17:00 evening.
    const int hour = now.toLocalTime().time().hour();
    if (hour < 12)
        return HabitPart::morning;
    return hour < 17 ? HabitPart::afternoon : HabitPart::evening;
}

QString HabitsPageModel::subtitle(qint64 target, qint64 streak, qint64 best, bool due)
{
    const QString base = target == 1 ? ::tr("1 per day") : trf("%lld per day", target);
    if (!due)
        return trf("%@ · rest day", base);
    // The best run is named when it beats the current one. With target 3, streak 4 and best 9 the
    // line reads "3 per day · 4-day streak · best 9"; with best 4 the ending is dropped, and with
    // streak 0 and best 9 it is "3 per day · best 9".
    if (streak >= 1)
        return streak < best ? trf("%@ · %lld-day streak · best %lld", base, streak, best)
                             : trf("%@ · %lld-day streak", base, streak);
    return best >= 1 ? trf("%@ · best %lld", base, best) : base;
}

QString HabitsPageModel::tally() const
{
    const auto count = m_services.store.todayTally(now());
    return trf("%lld of %lld done", qint64(count.done), qint64(count.due));
}

QString HabitsPageModel::partName() const
{
    return ::tr(HabitParts::name(partNow(now())));
}

bool HabitsPageModel::hasHabits() const
{
    return !m_services.store.habits().isEmpty();
}

QVariantMap HabitsPageModel::row(const Habit &habit, const QDateTime &now) const
{
    const HabitStore &store = m_services.store;
    const qint64 count = store.count(habit, now);
    const bool done = count >= habit.target;
    const bool due = habit.isDueOn(HabitStore::weekday(now));
    QVariantList dots;
    const QLocale locale;
    for (int back = 6; back >= 0; --back) {
        // Noon exists even on dates when a clock change skips midnight, so each moment stays
        // inside its intended day.
        const QDateTime day(now.date().addDays(-back), QTime(12, 0), Qt::LocalTime);
        dots.append(QVariantMap{{u"met"_s, store.count(habit, day) >= habit.target},
                                {u"due"_s, habit.isDueOn(HabitStore::weekday(day))},
                                {u"tip"_s, locale.toString(day.date(), u"ddd d"_s)}});
    }
    // Progress caps the count at the target, so 2 of 4 gives 0.5 and 6 of 4 gives 1.0. The divisor
    // is at least 1, which keeps a target of 0 from dividing by zero.
    return {{u"id"_s, habit.id},
            {u"name"_s, ::tr(habit.name)},
            {u"symbol"_s, habit.symbol},
            {u"due"_s, due},
            {u"done"_s, done},
            {u"countText"_s, trf("%lld/%lld", count, habit.target)},
            // A stored count below 0 draws no arc rather than one running backwards.
            {u"progress"_s,
             std::clamp(double(std::min(count, habit.target)) / double(std::max<qint64>(habit.target, 1)), 0.0, 1.0)},
            {u"help"_s, done ? ::tr("Done. Tap again to undo.") : ::tr("Log one")},
            {u"subtitle"_s, subtitle(habit.target, store.streak(habit, now), store.best(habit, now), due)},
            {u"dots"_s, dots}};
}

QVariantList HabitsPageModel::sections() const
{
    // The clock is read once, so all rows and the current part agree even if midnight or noon
    // passes while the list is built.
    const QDateTime moment = now();
    const HabitPart current = partNow(moment);
    QVariantList sections;
    for (HabitPart part : HabitParts::all) {
        QVariantList rows;
        for (const Habit &habit : m_services.store.habits()) {
            if (habit.part == part)
                rows.append(row(habit, moment));
        }
        if (rows.isEmpty())
            continue;
        sections.append(QVariantMap{{u"name"_s, ::tr(HabitParts::name(part))},
                                    {u"symbol"_s, HabitParts::symbol(part)},
                                    {u"current"_s, part == current},
                                    {u"rows"_s, rows}});
    }
    return sections;
}

void HabitsPageModel::tap(const QString &id)
{
    for (const Habit &habit : m_services.store.habits()) {
        if (habit.id == id) {
            m_services.store.tap(habit);
            return;
        }
    }
}

void HabitsPageModel::remove(const QString &id)
{
    m_services.store.remove(id);
}

bool HabitsPageModel::edit(const QString &id)
{
    for (const Habit &habit : m_services.store.habits()) {
        if (habit.id == id) {
            m_editor.open(habit);
            return true;
        }
    }
    // With an unknown id the editor keeps the draft it had, so the caller must check the result
    // before showing the sheet.
    return false;
}

void HabitsPageModel::talk()
{
    // The title and the ask go to the companion as written, in English.
    m_services.talk(u"Habits"_s, m_services.store.leads(now()), u"Help me with my habits. "_s);
}
