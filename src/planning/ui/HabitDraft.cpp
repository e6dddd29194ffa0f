/*
 * Holds a working copy of one habit and lets its fields be changed one at a time. Input that would
 * change nothing is dropped before the shared changed signal, which refreshes every bound field
 * together. reset swaps the whole copy and signals without comparing.
 */
#include "HabitDraft.h"

#include "HabitPart.h"
#include "Language.h"
#include "Text.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>

HabitDraft::HabitDraft(QObject *parent)
    : QObject(parent)
{}

void HabitDraft::reset(const Habit &habit)
{
    m_habit = habit;
    Q_EMIT changed();
}

void HabitDraft::setName(const QString &name)
{
    if (name == m_habit.name)
        return;
    m_habit.name = name;
    Q_EMIT changed();
}

void HabitDraft::setTarget(int target)
{
    // A request for 25 is kept as 20 and one for 0 as 1. Comparing after the clamp means that
    // asking for 21 at 20 sends no signal.
    const qint64 kept = std::clamp(target, lowestTarget, highestTarget);
    if (kept == m_habit.target)
        return;
    m_habit.target = kept;
    Q_EMIT changed();
}

QString HabitDraft::targetText() const
{
    return trf("%lld per day", m_habit.target);
}

void HabitDraft::setPart(int part)
{
    // The range is checked on the plain number, before the cast, so m_habit.part can't take a
    // value outside the enum's morning to anytime span.
    if (part < int(HabitPart::morning) || part > int(HabitPart::anytime) || part == int(m_habit.part))
        return;
    m_habit.part = HabitPart(part);
    Q_EMIT changed();
}

QList<bool> HabitDraft::days() const
{
    QList<bool> due;
    for (int weekday = 1; weekday <= 7; ++weekday)
        due.append(m_habit.isDueOn(weekday));
    return due;
}

QStringList HabitDraft::weekdays()
{
    QStringList names;
    const QLocale locale;
    // Qt counts Monday 1 … Sunday 7; the row starts on Sunday.
    for (int qtDay : {7, 1, 2, 3, 4, 5, 6})
        names.append(locale.standaloneDayName(qtDay, QLocale::NarrowFormat));
    return names;
}

QVariantList HabitDraft::parts()
{
    QVariantList options;
    for (HabitPart part : HabitParts::all)
        options.append(QVariant(QVariantList{int(part), ::tr(HabitParts::name(part))}));
    return options;
}

bool HabitDraft::isNamed(const QString &name)
{
    return !Text::trimSpaces(name).isEmpty();
}

bool HabitDraft::named() const
{
    return isNamed(m_habit.name);
}

void HabitDraft::toggleDay(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return;
    if (m_habit.isDueOn(weekday)) {
        if (m_habit.days.size() <= 1)
            return;
        m_habit.days.removeAll(weekday);
    } else {
        // Sorting keeps the days in week order whatever the order of taps: adding 4 to {2, 6}
        // gives {2, 4, 6}.
        m_habit.days.append(weekday);
        std::sort(m_habit.days.begin(), m_habit.days.end());
    }
    Q_EMIT changed();
}
