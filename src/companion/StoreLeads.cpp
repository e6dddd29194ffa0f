#include "StoreLeads.h"

#include "Clock.h"
#include "HabitStore.h"

StoreLeads::StoreLeads(const HabitStore &habits, Clock &clock)
    : m_habits(habits)
    , m_clock(clock)
{}

QStringList StoreLeads::habitStoreLeads() const
{
    return m_habits.leads(m_clock.now());
}
