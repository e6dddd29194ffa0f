#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The context lines that stores of other subsystems give the companion, each under its store's name. This
// base gives none of them: the composition root hands in a realisation that fills in each store's lines
// once that store exists.
class GroundingLeads
{
public:
    // The kept-day streak.
    struct Streak
    {
        int days = 0;
        bool keptToday = false;
    };

    virtual ~GroundingLeads() = default;

    // The streak of kept days at a moment.
    virtual Streak streaks(const QDateTime &now) const
    {
        Q_UNUSED(now)
        return {};
    }
    // The practice and prayer lines.
    virtual QStringList dharmaStoreLeads() const { return {}; }
    // The values and people lines.
    virtual QStringList youStoreLeads() const { return {}; }
    // The lines about today's habits.
    virtual QStringList habitStoreLeads() const { return {}; }
    // The vision board's lines.
    virtual QStringList boardStoreLeads() const { return {}; }
    // The installed guide's voice for a support kind.
    virtual std::optional<QString> guideStoreLead(const std::optional<QString> &support, bool forCall) const
    {
        Q_UNUSED(support)
        Q_UNUSED(forCall)
        return std::nullopt;
    }
    // The approved guide voice the chat request names by reference ({"slug", "version"}).
    virtual std::optional<QJsonObject> guideStoreReference(const std::optional<QString> &support) const
    {
        Q_UNUSED(support)
        return std::nullopt;
    }
};
