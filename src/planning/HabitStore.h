#pragma once

#include "Habit.h"

#include "HabitTally.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class Clock;
class Defaults;
class EssenceLedger;
class TodayStore;

// The user's daily habits and the per-day log of how often each was done.
class HabitStore : public QObject, public HabitTally
{
    Q_OBJECT

public:
    // Day key → habit identifier → count that day.
    using Log = QMap<QString, QMap<QString, qint64>>;

    // Reads the stored habits and log. A habit that reaches its target is noted as a practice of the day and
    // earns essence once per habit and day.
    HabitStore(Defaults &defaults, Clock &clock, TodayStore &today, EssenceLedger &essence, QObject *parent = nullptr);

    const QList<Habit> &habits() const { return m_habits; }
    const Log &log() const { return m_log; }

    // Appends a habit and writes both collections.
    void add(const Habit &habit);
    // Replaces the habit with the same identifier and writes; nothing happens when none has it.
    void update(const Habit &habit);
    // Removes the habit and writes; its log entries stay until they are a year old.
    void remove(const QString &id);
    // Advances today's count of the habit: up to its target, then back to 0. Reaching the target notes a
    // practice each time and earns essence once that day.
    void tap(const Habit &habit);

    // The habit's count on the day of the date; 0 when nothing is logged.
    qint64 count(const Habit &habit, const QDateTime &date) const;
    // How many habits are due on the date's weekday, and how many of those reached their target.
    Count todayTally(const QDateTime &date) const override;

    // The run of met due days ending on the date's day; a due day not yet met that day neither counts nor
    // breaks it. At most a year back.
    qint64 streak(const Habit &habit, const QDateTime &now) const;
    // The longest run of met due days over the year up to the date's day; an unmet day today ends a run but
    // never lowers the best.
    qint64 best(const Habit &habit, const QDateTime &now) const;
    // The companion's line about the day's habits: none when no habit is due; otherwise each due habit (the
    // first 12) with its count, target and streak, after how many of all due ones are done.
    QStringList leads(const QDateTime &now) const;

    // The calendar weekday of a date: 1 = Sunday to 7 = Saturday.
    static int weekday(const QDateTime &date);
    // The ten habits the add sheet offers, in order, each with an identifier of its own.
    static QList<Habit> suggestions();
    // Days of log a write keeps: the day this many days back stays, the one before goes.
    static constexpr int keptDays = 366;

Q_SIGNALS:
    void habitsChanged();
    void logChanged();

private:
    void save();
    qint64 countOn(const Habit &habit, QDate day) const;
    static int weekday(QDate day);

    Defaults &m_defaults;
    Clock &m_clock;
    TodayStore &m_today;
    EssenceLedger &m_essence;
    QList<Habit> m_habits;
    Log m_log;
    qsizetype m_savedLogSize = 0; // the last write's, room for the next
};
