/*
 * Takes y plus height as the bottom edge: 0 + 1080 gives 1080, where QRect::bottom() would give
 * 1079.
 */
#include "FlippedCoordinates.h"

FlippedCoordinates FlippedCoordinates::forScreens(const QList<ScreenInfo> &screens, const QRectF &fallback)
{
    if (!screens.isEmpty())
        return FlippedCoordinates(screens.first().geometry.y() + screens.first().geometry.height());
    return FlippedCoordinates(fallback.y() + fallback.height());
}
