#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>

#include <algorithm>

// A painted item's own picture: its size in pixels at a scale, painted as the scene graph paints it. A painter that
// draws faintly translucent (`opacity` below 1) makes the item draw straight rather than through a kept picture.
inline QImage paintedPicture(QQuickPaintedItem &item, qreal scale, qreal opacity = 1)
{
    QImage image(qRound(item.width() * scale), qRound(item.height() * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setOpacity(opacity);
    item.paint(&painter);
    return image;
}

// The largest difference of one channel between two pictures of one size; 256 when their sizes differ.
inline int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}
