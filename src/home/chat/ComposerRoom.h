#pragma once

#include <QRect>
#include <QRectF>

// Room the composer makes for a window floating over it, the voice button above all: the composer's band and the
// floating window's rectangle, both in the desktop's coordinates, give how far the composer's right end moves in
// so that its microphone and send button stay clear.
namespace ComposerRoom {

inline constexpr qreal gap = 12;

// How far in the composer's right end goes: none while nothing floats over the band; otherwise past the floating
// window's left edge by the gap, and never more than half the composer, which keeps its field usable.
qreal rightInset(const QRectF &composer, const QRect &floating);

} // namespace ComposerRoom
