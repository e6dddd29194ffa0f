#pragma once

#include <QRectF>
#include <QString>

// One recognised line of screen text; its box is in picture pixels from the picture's top-left corner.
struct ScreenLine
{
    QString text;
    QRectF box;

    bool operator==(const ScreenLine &other) const = default;
};
