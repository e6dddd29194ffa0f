/*
 * Sets a window's geometry at once, or lets an animation of its rectangle set it step by step.
 */
#include "WindowGlide.h"

#include <QVariantAnimation>
#include <QWindow>

namespace WindowGlide {

QEasingCurve curve()
{
    QEasingCurve easing(QEasingCurve::BezierSpline);
    // The last point is the segment's end; the curve has to finish at (1, 1) to be complete.
    easing.addCubicBezierSegment(QPointF(0.2, 0.9), QPointF(0.25, 1.0), QPointF(1, 1));
    return easing;
}

QVariantAnimation *glide(QWindow *window, const QRect &frame, double seconds, bool reduceMotion)
{
    if (!window)
        return nullptr;
    if (reduceMotion || seconds <= 0) {
        window->setGeometry(frame);
        return nullptr;
    }
    auto *animation = new QVariantAnimation(window);
    animation->setStartValue(window->geometry());
    animation->setEndValue(frame);
    animation->setDuration(qRound(seconds * 1000));
    animation->setEasingCurve(curve());
    QObject::connect(animation, &QVariantAnimation::valueChanged, window,
                     [window](const QVariant &value) { window->setGeometry(value.toRect()); });
    // The animation also deletes itself when stopped early, so a caller must not keep the bare
    // pointer beyond that.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace WindowGlide
