#pragma once

#include "GroundingLeads.h"

class Clock;
class HabitStore;

// The other stores' lines for the companion, from the stores that exist: the habits so far. Each store not
// built yet keeps the base's empty lead.
class StoreLeads : public GroundingLeads
{
public:
    StoreLeads(const HabitStore &habits, Clock &clock);

    QStringList habitStoreLeads() const override;

private:
    const HabitStore &m_habits;
    Clock &m_clock;
};
