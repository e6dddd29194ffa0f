/*
 * Computes where a panel goes relative to a settings window, without moving anything itself.
 * settingsFrame() yields the optional frame that place() takes as input, and needsMove() compares
 * a current rectangle with a wanted one.
 */
#include "ScreenAccessPlacement.h"

#include <algorithm>
#include <cstdlib>

namespace ScreenAccessPlacement {

std::optional<QRect> settingsFrame(const QList<WindowList::Window> &stacking, const QSet<qint64> &settingsPids)
{
    for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
        if (it->type == WindowList::Type::Normal && !it->hidden && settingsPids.contains(it->pid) &&
            it->frame.width() > 200 && it->frame.height() > 200)
            return it->frame;
    }
    return std::nullopt;
}

QPoint place(QSize panel, const std::optional<QRect> &settings, const QList<Screen> &screens, const Screen &reference)
{
    const int w = panel.width();
    const int h = panel.height();
    if (!settings) {
        const QRect v = reference.available;
        return {v.x() + v.width() / 2 - w / 2, v.y() + v.height() - 60 - h};
    }
    const QRect s = *settings;
    // The reference screen stays in force when the settings window touches none of the screens.
    QRect v = reference.available;
    for (const Screen &screen : screens) {
        if (screen.geometry.intersects(s)) {
            v = screen.available;
            break;
        }
    }
    int x = s.x() + s.width() / 2 - w / 2;
    int y = s.y() + s.height() + 10;
    // With a free area from 0 to 1080 and a panel 200 high, a settings window ending at 900 gives
    // y 910; 1110 is past 1072, so y becomes 900 - 16 - 200 = 684.
    if (y + h > v.y() + v.height() - 8)
        y = s.y() + s.height() - 16 - h;
    x = std::max(x, v.x() + 8);
    x = std::min(x, v.x() + v.width() - w - 8);
    return {x, y};
}

bool needsMove(const QRect &current, const QRect &target)
{
    return std::abs(current.x() - target.x()) > 1 || std::abs(current.y() - target.y()) > 1 ||
           current.size() != target.size();
}

} // namespace ScreenAccessPlacement
