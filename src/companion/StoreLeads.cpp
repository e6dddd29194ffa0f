/*
 * Answers the companion's requests for lines from other stores. The streak and habits are read
 * straight from the stores held by reference; the rest goes through functions given at
 * construction. Nothing is cached, so each call asks its source again.
 */
#include "StoreLeads.h"

#include "Clock.h"
#include "HabitStore.h"
#include "Streaks.h"

StoreLeads::StoreLeads(const TodayStore &today, const KeptDays &keptDays, const HabitStore &habits, Clock &clock,
                       std::function<QStringList()> boardLeads, std::function<QStringList()> youLeads,
                       std::function<QStringList()> dharmaLeads, GuideLead guideLead, GuideReference guideReference)
    : m_today(today)
    , m_keptDays(keptDays)
    , m_habits(habits)
    , m_clock(clock)
    , m_boardLeads(std::move(boardLeads))
    , m_youLeads(std::move(youLeads))
    , m_dharmaLeads(std::move(dharmaLeads))
    , m_guideLead(std::move(guideLead))
    , m_guideReference(std::move(guideReference))
{}

// Judged at the caller's moment, whereas habitStoreLeads() reads the clock itself.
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

// Calling an empty std::function throws, so one that was not supplied reads as no lines.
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

std::optional<QString> StoreLeads::guideStoreLead(const std::optional<QString> &support, bool forCall) const
{
    // Same guard as linesOf(): without a function there is no lead, not an exception.
    return m_guideLead ? m_guideLead(support, forCall) : std::nullopt;
}

std::optional<QJsonObject> StoreLeads::guideStoreReference(const std::optional<QString> &support) const
{
    return m_guideReference ? m_guideReference(support) : std::nullopt;
}
