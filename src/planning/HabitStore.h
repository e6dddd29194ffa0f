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

// The user's daily habits and the per-day log of how often each was done.
class HabitStore : public QObject, public HabitTally
{
    Q_OBJECT

public:
    // Day key → habit identifier → count that day.
    using Log = QMap<QString, QMap<QString, qint64>>;

    // Reads the stored habits and log.
    HabitStore(Defaults &defaults, Clock &clock, QObject *parent = nullptr);

    const QList<Habit> &habits() const { return m_habits; }
    const Log &log() const { return m_log; }

    // The habit's count on the day of the date; 0 when nothing is logged.
    qint64 count(const Habit &habit, const QDateTime &date) const;
    // How many habits are due on the date's weekday, and how many of those reached their target.
    Count todayTally(const QDateTime &date) const override;

    // The run of met due days ending on the date's day; a due day not yet met that day neither counts nor
    // breaks it. At most a year back.
    qint64 streak(const Habit &habit, const QDateTime &now) const;
    // The companion's line about the day's habits: none when no habit is due; otherwise each due habit (the
    // first 12) with its count, target and streak, after how many of all due ones are done.
    QStringList leads(const QDateTime &now) const;

    // The calendar weekday of a date: 1 = Sunday to 7 = Saturday.
    static int weekday(const QDateTime &date);

Q_SIGNALS:
    void habitsChanged();
    void logChanged();

private:
    Defaults &m_defaults;
    Clock &m_clock;
    QList<Habit> m_habits;
    Log m_log;
};
