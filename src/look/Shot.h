#pragma once

#include "ScreenInfo.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <optional>

// The one picture of a screen look and what relates its pixels to the screen: pixel = point × scale, both measured
// from the screen's top-left corner.
struct Shot
{
    QImage image;
    ScreenInfo screen;
    // Picture pixels per screen point, at most 1.
    double scale = 1.0;
    // The look's cursor in points of the screen, from its top-left corner.
    QPointF cursorLocal;
    // The box around the user's drawing in picture pixels; none without a drawing.
    std::optional<QRectF> marked;

    bool operator==(const Shot &other) const = default;
};
