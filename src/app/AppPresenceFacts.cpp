/*
 * Answers the companion presence's questions straight from the live stores, with nothing cached.
 * Data flows in two steps: follow() makes a store's change signal call factsChanged() without a
 * value, and the presence can then read the facts through the getters.
 */
#include "AppPresenceFacts.h"

#include "ChatStore.h"
#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "TodayStore.h"
#include "VellmoraCall.h"
#include "VellmoraPresence.h"

AppPresenceFacts::AppPresenceFacts(Stores stores)
    : m_stores(stores)
{}

void AppPresenceFacts::follow(VellmoraPresence &presence)
{
    // presence is captured by reference, and as it is also the context object of each connection,
    // its destruction ends them before the lambda could dangle.
    const auto tell = [&presence] { presence.factsChanged(); };
    QObject::connect(&m_stores.call, &VellmoraCall::phaseChanged, &presence, tell);
    QObject::connect(&m_stores.call, &VellmoraCall::levelChanged, &presence, tell);
    QObject::connect(&m_stores.chat, &ChatStore::sendingChanged, &presence, tell);
    QObject::connect(&m_stores.essence, &EssenceLedger::recentChanged, &presence, tell);
    QObject::connect(&m_stores.rhythm, &DayRhythm::eveningMinutesChanged, &presence, tell);
    QObject::connect(&m_stores.today, &TodayStore::daysChanged, &presence, tell);
}

bool AppPresenceFacts::callActive() const
{
    return m_stores.call.active();
}

double AppPresenceFacts::callLevel() const
{
    return m_stores.call.level();
}

bool AppPresenceFacts::chatSending() const
{
    return m_stores.chat.sending();
}

std::optional<QDateTime> AppPresenceFacts::lastEarning() const
{
    // Newest first.
    const QList<EssenceLedger::Event> &recent = m_stores.essence.recent();
    // Calling first() on an empty list is not allowed.
    if (recent.isEmpty())
        return std::nullopt;
    return recent.first().at;
}

int AppPresenceFacts::eveningMinutes() const
{
    return m_stores.rhythm.eveningMinutes();
}

bool AppPresenceFacts::hasIntention() const
{
    return m_stores.today.today().intention.has_value();
}
