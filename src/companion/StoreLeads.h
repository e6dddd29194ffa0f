#pragma once

#include "GroundingLeads.h"

#include <functional>

class Clock;
class HabitStore;
class KeptDays;
class TodayStore;

// The other stores' lines for the companion, from the stores that exist: the streak, the habits, the vision
// board, the values and people, the dharma statement and season, and the voice of an added guide (the stores after
// the habits stand above this subsystem, so their lines come through the functions the root hands in). Each store
// not built yet keeps the base's empty lead.
class StoreLeads : public GroundingLeads
{
public:
    using GuideLead = std::function<std::optional<QString>(const std::optional<QString> &support, bool forCall)>;
    using GuideReference = std::function<std::optional<QJsonObject>(const std::optional<QString> &support)>;

    // All of them outlive this.
    StoreLeads(const TodayStore &today, const KeptDays &keptDays, const HabitStore &habits, Clock &clock,
               std::function<QStringList()> boardLeads = {}, std::function<QStringList()> youLeads = {},
               std::function<QStringList()> dharmaLeads = {}, GuideLead guideLead = {},
               GuideReference guideReference = {});

    Streak streaks(const QDateTime &now) const override;
    QStringList habitStoreLeads() const override;
    QStringList boardStoreLeads() const override;
    QStringList youStoreLeads() const override;
    QStringList dharmaStoreLeads() const override;
    std::optional<QString> guideStoreLead(const std::optional<QString> &support, bool forCall) const override;
    std::optional<QJsonObject> guideStoreReference(const std::optional<QString> &support) const override;

private:
    const TodayStore &m_today;
    const KeptDays &m_keptDays;
    const HabitStore &m_habits;
    Clock &m_clock;
    std::function<QStringList()> m_boardLeads;
    std::function<QStringList()> m_youLeads;
    std::function<QStringList()> m_dharmaLeads;
    GuideLead m_guideLead;
    GuideReference m_guideReference;
};
