#pragma once

#include <QEasingCurve>
#include <QRect>

class QWindow;
class QVariantAnimation;

// Moves and resizes a window to a frame over some seconds, easing out along the cubic Bézier
// (0.2, 0.9), (0.25, 1.0). Under reduce motion the window takes the frame at once.
namespace WindowGlide {

QEasingCurve curve();

// Returns the running animation (owned by the window, deleted when it ends), or null when the
// frame was set at once.
QVariantAnimation *glide(QWindow *window, const QRect &frame, double seconds, bool reduceMotion);

} // namespace WindowGlide
