/*
 * Decodes a picture once, when its path is set, and paints from the kept image after that.
 * filling() picks the part to show in the image's own pixels, and paint() stretches that part over
 * the item.
 */
#include "GoalPicture.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

GoalPicture::GoalPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GoalPicture::setPath(const QString &path)
{
    m_path = path;
    // Cleared first, so a failed read or an empty path leaves no old picture behind and loaded()
    // turns false.
    m_image = QImage();
    if (!path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // The scaled size must be set before read(). A 4000 x 3000 picture is read at 1600 x 1200,
        // and since the bound is a square it holds even when the transform turns the picture on
        // its side. An unknown size means reading at full size.
        if (size.isValid() && std::max(size.width(), size.height()) > longestSide)
            reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
        m_image = reader.read();
    }
    // Read again even for the same name: a new picture may keep the old one's.
    Q_EMIT pathChanged();
    update();
}

void GoalPicture::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

QRectF GoalPicture::filling(const QSizeF &picture, const QSizeF &area)
{
    // An empty size on either side would lead to a division by zero below.
    if (picture.isEmpty() || area.isEmpty())
        return {};
    // The larger ratio leaves no gap: 1600 x 1200 into 400 x 200 gives the scale 0.25, a part of
    // 1600 x 800 and 200 cut off at the top and bottom.
    const qreal scale = std::max(area.width() / picture.width(), area.height() / picture.height());
    const QSizeF part(area.width() / scale, area.height() / scale);
    return {(picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2, part.width(), part.height()};
}

void GoalPicture::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF target(0, 0, width(), height());
    // The card's corners at the top; the bottom runs on into the card.
    QPainterPath shape;
    // The rounded shape reaches one radius below the item, so its lower corners fall outside and
    // the intersection keeps a straight bottom edge.
    shape.addRoundedRect(target.adjusted(0, 0, 0, m_radius), m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(shape.intersected([&] {
        QPainterPath box;
        box.addRect(target);
        return box;
    }()));
    painter->drawImage(target, m_image, filling(m_image.size(), target.size()));
}
