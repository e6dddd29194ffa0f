/*
 * Shows a breathing run as one activity under a fixed id, so a second show() replaces the first
 * and hide() removes it.
 */
#include "IslandBreath.h"

#include "Language.h"
#include "LiveIsland.h"

IslandBreath::IslandBreath(LiveIsland &island)
    : m_island(island)
{}

void IslandBreath::show(const QString &title, const QDateTime &ends, double total, std::function<void()> onEnd)
{
    LiveIsland::Activity activity;
    activity.id = activityId;
    activity.symbol = QStringLiteral("wind");
    activity.title = title;
    activity.ends = ends;
    activity.total = total;
    activity.endTitle = tr("End");
    // The empty function means there is no done handler.
    m_island.set(activity, {}, std::move(onEnd));
}

void IslandBreath::hide()
{
    m_island.remove(activityId);
}
