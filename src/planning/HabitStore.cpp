#include "HabitStore.h"

#include "TodayStore.h"

#include "Json.h"
#include "StoredJson.h"

namespace {

const QString habitsKey = QStringLiteral("habitsV1");
const QString logKey = QStringLiteral("habitLogV1");

std::optional<QMap<QString, qint64>> toCounts(const QJsonValue &json, QString *error)
{
    return Json::decodeMap<qint64>(
        json, [](const QJsonValue &value, QString *inner) { return Json::toInteger(value, inner); }, error);
}

} // namespace

HabitStore::HabitStore(Defaults &defaults, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
{
    m_habits = StoredJson::load(m_defaults, habitsKey, m_clock, [](const QJsonValue &json, QString *error) {
                   return Json::decodeList<Habit>(json, &Habit::fromJson, error);
               }).value_or(QList<Habit>());
    m_log = StoredJson::load(m_defaults, logKey, m_clock, [](const QJsonValue &json, QString *error) {
                return Json::decodeMap<QMap<QString, qint64>>(json, &toCounts, error);
            }).value_or(Log());
}

int HabitStore::weekday(const QDateTime &date)
{
    // Monday 1 … Sunday 7 becomes Sunday 1 … Saturday 7.
    return date.toLocalTime().date().dayOfWeek() % 7 + 1;
}

qint64 HabitStore::count(const Habit &habit, const QDateTime &date) const
{
    return m_log.value(TodayStore::dayKey(date)).value(habit.id, 0);
}

HabitTally::Count HabitStore::todayTally(const QDateTime &date) const
{
    const int day = weekday(date);
    Count tally;
    for (const auto &habit : m_habits) {
        if (!habit.isDueOn(day))
            continue;
        ++tally.due;
        if (count(habit, date) >= habit.target)
            ++tally.done;
    }
    return tally;
}

qint64 HabitStore::streak(const Habit &habit, const QDateTime &now) const
{
    const QDateTime today = now.toLocalTime();
    const auto met = [&](const QDateTime &day) { return count(habit, day) >= habit.target; };
    // Today, due and not done yet, waits: the walk starts the day before.
    int start = 0;
    if (habit.isDueOn(weekday(today)) && !met(today))
        start = 1;
    qint64 run = 0;
    for (int back = start; back < start + 366; ++back) {
        // Calendar days, so a change of clocks in between moves no day.
        const QDateTime day(today.date().addDays(-back), QTime(12, 0), Qt::LocalTime);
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
