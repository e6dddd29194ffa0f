#pragma once

#include "BreathIsland.h"

class LiveIsland;

// A breathing run on the live island: the activity "breathe" with the pattern's name, the run's end and length, and
// an End action that ends the run early.
class IslandBreath : public BreathIsland
{
public:
    static inline const QString activityId = QStringLiteral("breathe");

    explicit IslandBreath(LiveIsland &island);

    void show(const QString &title, const QDateTime &ends, double total, std::function<void()> onEnd) override;
    void hide() override;

private:
    LiveIsland &m_island;
};
