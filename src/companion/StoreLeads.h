#pragma once

#include "GroundingLeads.h"

#include <functional>

class Clock;
class HabitStore;
class KeptDays;
class TodayStore;

// The other stores' lines for the companion, from the stores that exist: the streak, the habits and the vision
// board (whose store stands above this subsystem, so its lines come through the function the root hands in). Each
// store not built yet keeps the base's empty lead.
class StoreLeads : public GroundingLeads
{
public:
    // All of them outlive this.
    StoreLeads(const TodayStore &today, const KeptDays &keptDays, const HabitStore &habits, Clock &clock,
               std::function<QStringList()> boardLeads = {});

    Streak streaks(const QDateTime &now) const override;
    QStringList habitStoreLeads() const override;
    QStringList boardStoreLeads() const override;

private:
    const TodayStore &m_today;
    const KeptDays &m_keptDays;
    const HabitStore &m_habits;
    Clock &m_clock;
    std::function<QStringList()> m_boardLeads;
};
