#include "ComposerRoom.h"

#include <QtGlobal>

qreal ComposerRoom::rightInset(const QRectF &composer, const QRect &floating)
{
    if (composer.isEmpty() || floating.isEmpty())
        return 0;
    // QRect's right() is its last pixel; the band is compared with the floating window's whole extent.
    const QRectF cover(floating.x(), floating.y(), floating.width(), floating.height());
    if (!composer.intersects(cover))
        return 0;
    return qBound<qreal>(0, composer.right() - cover.left() + gap, composer.width() / 2);
}
