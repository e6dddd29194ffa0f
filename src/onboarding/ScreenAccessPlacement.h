#pragma once

#include "WindowList.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>

#include <optional>

// Where the screen-access guide's panel goes, beside the desktop's settings window, in the root window's
// coordinates (y growing downwards). Pure functions over a window list and the screens.
namespace ScreenAccessPlacement {

struct Screen
{
    QRect geometry;
    QRect available; // without the desktop's panels and docks
};

// The settings window: the frontmost shown ordinary window of one of the settings program's processes that is more
// than 200 by 200; none when there is no such window. The list is bottom to top.
std::optional<QRect> settingsFrame(const QList<WindowList::Window> &stacking, const QSet<qint64> &settingsPids);

// The panel's top-left. Without a settings window: centred 60 above the bottom of the reference screen's free area.
// With one: centred under it 10 below, or 16 above its bottom edge inside it where there is no room below, and kept
// 8 inside the free area of the first screen it is on (the right edge wins on a screen too narrow).
QPoint place(QSize panel, const std::optional<QRect> &settings, const QList<Screen> &screens, const Screen &reference);

// Whether a panel at current must be moved to target: more than 1 off on either axis, or another size.
bool needsMove(const QRect &current, const QRect &target);

} // namespace ScreenAccessPlacement
