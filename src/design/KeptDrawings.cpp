/*
 * Replays small drawings from images held within a byte budget. paint() draws directly when a
 * stored image would not suit the painter; otherwise picture() finds or renders one for the key
 * and scale. The lock covers only the store, so a slow drawing does not hold up other threads.
 */
#include "KeptDrawings.h"

#include <QPainter>

#include <cmath>

KeptDrawings::KeptDrawings(qsizetype budgetBytes, qsizetype largestBytes)
    : m_kept(budgetBytes)
    , m_largest(largestBytes)
{}

void KeptDrawings::paint(QPainter *painter, const QString &key, const QSizeF &size,
                         const std::function<void(QPainter *)> &draw)
{
    const QTransform device = painter->deviceTransform();
    const QSizeF pixels = size * device.m11();
    // Under rotation, uneven scale or a fractional offset the image would be resampled and
    // blurred.
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0 ||
        device.dx() != std::round(device.dx()) || device.dy() != std::round(device.dy()) || painter->opacity() != 1 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        std::ceil(pixels.width()) * std::ceil(pixels.height()) * 4 > m_largest) {
        draw(painter);
        return;
    }
    const QImage image = picture(key, size, device.m11(), draw);
    painter->save();
    // Whatever the painter adds beyond its own transform stays: the image lands on whole device pixels.
    const QTransform added = painter->worldTransform().inverted() * device;
    // The image already contains the scale, so only the device offset may remain once the added
    // transform is applied.
    painter->setWorldTransform(QTransform::fromTranslate(device.dx(), device.dy()) * added.inverted());
    painter->drawImage(QPoint(0, 0), image);
    painter->restore();
}

QImage KeptDrawings::picture(const QString &key, const QSizeF &size, qreal scale,
                             const std::function<void(QPainter *)> &draw)
{
    const QString scaled = key + QStringLiteral("@") + QString::number(scale);
    {
        const QMutexLocker locked(&m_lock);
        // Copied under the lock, because another thread's insert may evict and delete the stored
        // image.
        if (const QImage *found = m_kept.object(scaled))
            return *found;
    }
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        draw(&painter);
    }
    const QMutexLocker locked(&m_lock);
    m_kept.insert(scaled, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
    return image;
}
