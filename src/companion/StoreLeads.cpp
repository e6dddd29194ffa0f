#include "StoreLeads.h"

#include "Clock.h"
#include "HabitStore.h"
#include "Streaks.h"

StoreLeads::StoreLeads(const TodayStore &today, const KeptDays &keptDays, const HabitStore &habits, Clock &clock,
                       std::function<QStringList()> boardLeads)
    : m_today(today)
    , m_keptDays(keptDays)
    , m_habits(habits)
    , m_clock(clock)
    , m_boardLeads(std::move(boardLeads))
{}

GroundingLeads::Streak StoreLeads::streaks(const QDateTime &now) const
{
    const Streaks::Result streak = Streaks::compute(m_today, m_keptDays, now);
    return {streak.days, streak.keptToday};
}

QStringList StoreLeads::habitStoreLeads() const
{
    return m_habits.leads(m_clock.now());
}

QStringList StoreLeads::boardStoreLeads() const
{
    return m_boardLeads ? m_boardLeads() : QStringList();
}
