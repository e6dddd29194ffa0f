/*
 * Draws one cached picture cropped to fill the item. Changing the cache or the name fetches again,
 * and the cache's loaded signal fetches once more when the named picture arrives; each fetch
 * replaces the held image and schedules a repaint.
 */
#include "VisionPicture.h"

#include <QPainter>
#include <QPainterPath>

VisionPicture::VisionPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{}

void VisionPicture::setImages(VisionImages *images)
{
    if (images == m_images)
        return;
    // Without this, the former cache's loaded signals would still trigger fetches.
    if (m_images)
        disconnect(m_images, nullptr, this, nullptr);
    m_images = images;
    if (m_images)
        connect(m_images, &VisionImages::loaded, this, [this](const QString &name, bool failed) {
            // The cache reports on all its pictures, so only a successful load of this item's name
            // counts.
            if (name == m_name && !failed)
                fetch();
        });
    Q_EMIT sourceChanged();
    fetch();
}

void VisionPicture::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT sourceChanged();
    fetch();
}

void VisionPicture::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void VisionPicture::fetch()
{
    // Taken before the image is replaced, so readyChanged is sent only when readiness flips.
    const bool wasReady = ready();
    m_image = m_images && !m_name.isEmpty() ? m_images->image(m_name) : QImage();
    if (wasReady != ready())
        Q_EMIT readyChanged();
    update();
}

void VisionPicture::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
    painter->setClipPath(clip);
    // Scaled to fill, the overflow cut evenly from both sides.
    const QSizeF filled = QSizeF(m_image.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatioByExpanding);
    // A 400 by 200 picture in a 100 by 100 item is scaled to 200 by 100 and starts at x = -50,
    // losing 50 on each side to the clip.
    const QRectF target((width() - filled.width()) / 2, (height() - filled.height()) / 2, filled.width(),
                        filled.height());
    painter->drawImage(target, m_image);
}
