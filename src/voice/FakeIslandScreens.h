/*
 * Answers the island's display questions from public fields that can be assigned directly; only
 * change() also emits screensChanged.
 */
#pragma once

#include "IslandScreens.h"

// Screens a test sets by hand.
class FakeIslandScreens : public IslandScreens
{
    Q_OBJECT

public:
    using IslandScreens::IslandScreens;

    std::optional<Screen> screenUnderPointer() const override { return screen; }
    QPoint pointer() const override { return cursor; }
    bool trayAvailable() const override { return tray; }

    void change(const std::optional<Screen> &next)
    {
        screen = next;
        Q_EMIT screensChanged();
    }

    // The usable area starts 32 px down, as under a top panel.
    std::optional<Screen> screen = Screen{QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1048)};
    // Lies outside the default screen.
    QPoint cursor{-1, -1};
    bool tray = true;
};
