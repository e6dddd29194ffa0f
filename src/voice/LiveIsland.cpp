#include "LiveIsland.h"

void LiveIsland::set(const Activity &activity, std::function<void()> onDone, std::function<void()> onEnd,
                     QList<Extra> extras)
{
    Q_UNUSED(onDone)
    Q_UNUSED(onEnd)
    Q_UNUSED(extras)
    for (Activity &existing : m_activities) {
        if (existing.id == activity.id) {
            existing = activity;
            Q_EMIT activitiesChanged();
            return;
        }
    }
    m_activities.append(activity);
    Q_EMIT activitiesChanged();
}

void LiveIsland::remove(const QString &id)
{
    if (m_activities.removeIf([&](const Activity &a) { return a.id == id; }) > 0)
        Q_EMIT activitiesChanged();
}

std::optional<LiveIsland::Activity> LiveIsland::activity(const QString &id) const
{
    for (const Activity &a : m_activities) {
        if (a.id == id)
            return a;
    }
    return std::nullopt;
}
