/*
 * Keeps the list of habits and a log of counts by day and habit id, both loaded once and then held
 * in memory. add(), update(), remove() and tap() change them, signal the change and write both
 * back through save(); tallies, streaks and the text of leads() are worked out from the log at
 * each call. Days are local calendar dates turned into keys by TodayStore, and reading and writing
 * depend on the same keys. A tap that reaches the target is also reported to the today store and
 * the essence ledger.
 */
#include "HabitStore.h"

#include "EssenceLedger.h"
#include "TodayStore.h"

#include "Clock.h"

#include "Json.h"
#include "JsonWriter.h"
#include "StoredJson.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString habitsKey = QStringLiteral("habitsV1");
const QString logKey = QStringLiteral("habitLogV1");

std::optional<QMap<QString, qint64>> toCounts(const QJsonValue &json, QString *error)
{
    return Json::decodeMap<qint64>(
        json, [](const QJsonValue &value, QString *inner) { return Json::toInteger(value, inner); }, error);
}

} // namespace

HabitStore::HabitStore(Defaults &defaults, Clock &clock, TodayStore &today, EssenceLedger &essence, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_today(today)
    , m_essence(essence)
{
    // Without a loaded value the list starts empty, and so does the log below, so the other
    // methods need no separate case for a first run.
    m_habits = StoredJson::load(m_defaults, habitsKey, m_clock, [](const QJsonValue &json, QString *error) {
                   return Json::decodeList<Habit>(json, &Habit::fromJson, error);
               }).value_or(QList<Habit>());
    m_log = StoredJson::load(m_defaults, logKey, m_clock, [](const QJsonValue &json, QString *error) {
                return Json::decodeMap<QMap<QString, qint64>>(json, &toCounts, error);
            }).value_or(Log());
}

int HabitStore::weekday(const QDateTime &date)
{
    return weekday(date.toLocalTime().date());
}

int HabitStore::weekday(QDate day)
{
    // Monday 1 … Sunday 7 becomes Sunday 1 … Saturday 7.
    return day.dayOfWeek() % 7 + 1;
}

qint64 HabitStore::count(const Habit &habit, const QDateTime &date) const
{
    return countOn(habit, date.toLocalTime().date());
}

qint64 HabitStore::countOn(const Habit &habit, QDate day) const
{
    // constFind adds no entry, so a day without taps stays out of the log and counts as 0, as does
    // a habit missing from a logged day.
    const auto counts = m_log.constFind(TodayStore::dayKey(day));
    return counts == m_log.constEnd() ? 0 : counts->value(habit.id, 0);
}

HabitTally::Count HabitStore::todayTally(const QDateTime &date) const
{
    const int day = weekday(date);
    Count tally;
    for (const auto &habit : m_habits) {
        if (!habit.isDueOn(day))
            continue;
        ++tally.due;
        // At least the target, not exactly it: a habit whose target was lowered after its taps
        // still counts as done.
        if (count(habit, date) >= habit.target)
            ++tally.done;
    }
    return tally;
}

qint64 HabitStore::streak(const Habit &habit, const QDateTime &now) const
{
    // Calendar days, so a change of clocks in between moves no day.
    const QDate today = now.toLocalTime().date();
    // The log holds counts without the target of the day, so past days are measured against the
    // present target, and changing it can lengthen or shorten a streak.
    const auto met = [&](QDate day) { return countOn(habit, day) >= habit.target; };
    // Today, due and not done yet, waits: the walk starts the day before.
    int start = 0;
    if (habit.isDueOn(weekday(today)) && !met(today))
        start = 1;
    qint64 run = 0;
    // Days the habit is not due neither add to the run nor break it. For one due Monday, Wednesday
    // and Friday, on a Friday not yet done, the walk starts on Thursday, counts Wednesday and
    // Monday, and stops at a missed Friday before them with 2.
    for (int back = start; back < start + keptDays; ++back) {
        const QDate day = today.addDays(-back);
        if (!habit.isDueOn(weekday(day)))
            continue;
        if (!met(day))
            return run;
        ++run;
    }
    return run;
}

QStringList HabitStore::leads(const QDateTime &now) const
{
    const int day = weekday(now);
    QStringList entries;
    for (const Habit &habit : m_habits) {
        if (!habit.isDueOn(day))
            continue;
        // Only the list stops at 12 entries; the tally below still counts each due habit, so with
        // 15 due the text says "of 15" and names 12.
        if (entries.size() == 12)
            break;
        QString entry = habit.name + QStringLiteral(": ") + QString::number(count(habit, now)) + u'/' +
                        QString::number(habit.target) + QStringLiteral(" today");
        if (const qint64 run = streak(habit, now); run >= 1)
            entry += QStringLiteral(", ") + QString::number(run) + QStringLiteral("-day streak");
        entries.append(entry);
    }
    if (entries.isEmpty())
        return {};
    const Count tally = todayTally(now);
    return {QStringLiteral("[VELLMORA HABITS] My habits today, ") + QString::number(tally.done) +
            QStringLiteral(" of ") + QString::number(tally.due) + QStringLiteral(" done: ") +
            entries.join(QStringLiteral("; ")) + u'.'};
}

void HabitStore::save()
{
    QJsonArray habits;
    for (const Habit &habit : std::as_const(m_habits))
        habits.append(habit.toJson());
    StoredJson::save(m_defaults, habitsKey, habits);

    const QString cutOff = TodayStore::dayKey(m_clock.now().toLocalTime().date().addDays(-keptDays));
    // Trimming compares keys as text, so it relies on day keys sorting in date order. The cut-off
    // day itself stays, which is the oldest day streak() can reach when it starts from yesterday.
    if (!m_log.isEmpty() && m_log.firstKey() < cutOff) {
        m_log.erase(m_log.begin(), m_log.lowerBound(cutOff));
        Q_EMIT logChanged();
    }
    // Written straight, as QJsonDocument would write it: a tap rewrites a year of log.
    JsonWriter log(m_savedLogSize + 64);
    log.map(m_log, [](JsonWriter &day, const QMap<QString, qint64> &counts) {
        day.map(counts, [](JsonWriter &count, qint64 value) { count.integer(value); });
    });
    const QByteArray bytes = log.take();
    m_savedLogSize = bytes.size();
    m_defaults.setData(logKey, bytes);
}

void HabitStore::add(const Habit &habit)
{
    m_habits.append(habit);
    // Directly connected listeners run here, before the list is written, and already see the new
    // habit.
    Q_EMIT habitsChanged();
    save();
}

void HabitStore::update(const Habit &habit)
{
    const auto found =
        std::find_if(m_habits.begin(), m_habits.end(), [&](const Habit &kept) { return kept.id == habit.id; });
    // An id that is not in the list changes nothing, and there is neither a signal nor a save.
    if (found == m_habits.end())
        return;
    *found = habit;
    Q_EMIT habitsChanged();
    save();
}

void HabitStore::remove(const QString &id)
{
    // Only the list entry goes. The habit's counts stay in the log until save() trims their days
    // by age.
    if (m_habits.removeIf([&](const Habit &habit) { return habit.id == id; }) > 0)
        Q_EMIT habitsChanged();
    save();
}

void HabitStore::tap(const Habit &habit)
{
    // Read once, so the day's key and the count belong to the same date even when the tap falls at
    // midnight.
    const QDateTime now = m_clock.now();
    const QString day = TodayStore::dayKey(now);
    const qint64 was = count(habit, now);
    // Taps go round in a cycle: with a target of 3 the count runs 1, 2, 3 and then back to 0,
    // which is how a finished habit is undone.
    const qint64 next = was < habit.target ? was + 1 : 0;
    m_log[day][habit.id] = next;
    Q_EMIT logChanged();
    save();
    // The practice note and the essence follow only the tap that lands on the target, after the
    // count has been saved.
    if (next != habit.target)
        return;
    m_today.notePractice(QStringLiteral("habit"));
    // The last text is built from day and habit id, so it stays the same when a habit is undone
    // and finished again on one day.
    m_essence.earn(EssenceKind::applyOneMove, QStringLiteral("Habit \u00b7 ") + habit.name,
                   QStringLiteral("habit:") + day + u':' + habit.id);
}

qint64 HabitStore::best(const Habit &habit, const QDateTime &now) const
{
    const QDate today = now.toLocalTime().date();
    qint64 run = 0;
    qint64 longest = 0;
    // Walks from the oldest day to today, unlike streak(), so a missed due day resets the run
    // while the longest one so far is kept. Today, if due and not done, also ends the current run
    // but cannot lower the result.
    for (int back = keptDays - 1; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        if (!habit.isDueOn(weekday(day)))
            continue;
        run = countOn(habit, day) >= habit.target ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

QList<Habit> HabitStore::suggestions()
{
    struct Suggestion
    {
        const char *name;
        const char *symbol;
        QList<int> days;
        HabitPart part;
    };
    const QList<int> everyDay{1, 2, 3, 4, 5, 6, 7};
    // Weekdays count from 1 for Sunday, so the one entry with 2 to 7 leaves Sundays out.
    const Suggestion table[] = {
        {QT_TRID_NOOP("Hydrate + electrolytes"), "drop.fill", everyDay, HabitPart::morning},
        {QT_TRID_NOOP("No phone for the first 15 minutes"), "iphone.slash", everyDay, HabitPart::morning},
        {QT_TRID_NOOP("Prayer, silence or grounding"), "hands.and.sparkles", everyDay, HabitPart::morning},
        {QT_TRID_NOOP("Move, walk or stretch"), "figure.walk", everyDay, HabitPart::anytime},
        {QT_TRID_NOOP("Train"), "figure.strengthtraining.traditional", {2, 3, 4, 5, 6, 7}, HabitPart::anytime},
        {QT_TRID_NOOP("Read one insight"), "book", everyDay, HabitPart::anytime},
        {QT_TRID_NOOP("Caffeine cutoff by 3:30 PM"), "cup.and.saucer", everyDay, HabitPart::afternoon},
        {QT_TRID_NOOP("One meaningful connection"), "person.2", everyDay, HabitPart::anytime},
        {QT_TRID_NOOP("Journal"), "pencil.line", everyDay, HabitPart::evening},
        {QT_TRID_NOOP("Protect the sleep window"), "bed.double", everyDay, HabitPart::evening},
    };
    QList<Habit> habits;
    // Each call asks for new ids, so a suggestion becomes a habit of its own with its own counts
    // in the log. The names are the untranslated source texts.
    for (const Suggestion &entry : table)
        habits.append(Habit{Json::newId(), QString::fromUtf8(entry.name), QString::fromUtf8(entry.symbol), 1,
                            entry.days, entry.part});
    return habits;
}
