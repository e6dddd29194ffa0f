#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Where a breathing run shows itself while it runs: the composition root answers it with the live island.
class BreathIsland
{
public:
    virtual ~BreathIsland() = default;
    // Shows the run under its pattern's name until ends; onEnd runs when the user ends it there.
    virtual void show(const QString &title, const QDateTime &ends, double total, std::function<void()> onEnd) = 0;
    virtual void hide() = 0;
};
