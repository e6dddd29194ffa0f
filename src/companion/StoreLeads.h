#pragma once

#include "GroundingLeads.h"

#include <functional>

class Clock;
class HabitStore;
class KeptDays;
class TodayStore;

// The other stores' lines for the companion, from the stores that exist: the streak, the habits, the vision
// board, the values and people, and the dharma statement and season (the last three stores stand above this
// subsystem, so their lines come through the functions the root hands in). Each store not built yet keeps the
// base's empty lead.
class StoreLeads : public GroundingLeads
{
public:
    // All of them outlive this.
    StoreLeads(const TodayStore &today, const KeptDays &keptDays, const HabitStore &habits, Clock &clock,
               std::function<QStringList()> boardLeads = {}, std::function<QStringList()> youLeads = {},
               std::function<QStringList()> dharmaLeads = {});

    Streak streaks(const QDateTime &now) const override;
    QStringList habitStoreLeads() const override;
    QStringList boardStoreLeads() const override;
    QStringList youStoreLeads() const override;
    QStringList dharmaStoreLeads() const override;

private:
    const TodayStore &m_today;
    const KeptDays &m_keptDays;
    const HabitStore &m_habits;
    Clock &m_clock;
    std::function<QStringList()> m_boardLeads;
    std::function<QStringList()> m_youLeads;
    std::function<QStringList()> m_dharmaLeads;
};
