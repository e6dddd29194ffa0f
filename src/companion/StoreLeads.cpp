#include "StoreLeads.h"

#include "Clock.h"
#include "HabitStore.h"
#include "Streaks.h"

StoreLeads::StoreLeads(const TodayStore &today, const KeptDays &keptDays, const HabitStore &habits, Clock &clock,
                       std::function<QStringList()> boardLeads, std::function<QStringList()> youLeads,
                       std::function<QStringList()> dharmaLeads)
    : m_today(today)
    , m_keptDays(keptDays)
    , m_habits(habits)
    , m_clock(clock)
    , m_boardLeads(std::move(boardLeads))
    , m_youLeads(std::move(youLeads))
    , m_dharmaLeads(std::move(dharmaLeads))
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

namespace {

QStringList linesOf(const std::function<QStringList()> &leads)
{
    return leads ? leads() : QStringList();
}

} // namespace

QStringList StoreLeads::boardStoreLeads() const
{
    return linesOf(m_boardLeads);
}

QStringList StoreLeads::youStoreLeads() const
{
    return linesOf(m_youLeads);
}

QStringList StoreLeads::dharmaStoreLeads() const
{
    return linesOf(m_dharmaLeads);
}
