#include "RoundPicture.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <functional>

namespace {

// Pictures and their drawn sizes, decoded and scaled once and shared by every item that draws them: a long
// transcript draws the same face beside each reply. A few figures at a few sizes; painting may run on a render
// thread, hence the lock.
QImage sharedPicture(const QString &key, const std::function<QImage()> &make)
{
    static QMutex lock;
    static QHash<QString, QImage> pictures;
    const QMutexLocker locked(&lock);
    auto found = pictures.constFind(key);
    if (found == pictures.cend())
        found = pictures.insert(key, make());
    return *found;
}

} // namespace

RoundPicture::RoundPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    QString path;
    if (source.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + source.path();
    else if (source.isLocalFile())
        path = source.toLocalFile();
    m_path = path;
    m_image = path.isEmpty() ? QImage() : sharedPicture(path, [&path] { return QImage(path); });
    m_scaled = QImage();
    Q_EMIT sourceChanged();
    update();
}

QRectF RoundPicture::filling(const QSizeF &picture)
{
    const qreal side = std::min(picture.width(), picture.height());
    return {(picture.width() - side) / 2, (picture.height() - side) / 2, side, side};
}

void RoundPicture::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF target(0, 0, width(), height());
    QPainterPath circle;
    circle.addEllipse(target);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    // Scaled once per size with area sampling: a large picture drawn small stays smooth.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize();
    if (m_scaled.size() != pixels) {
        m_scaled = sharedPicture(m_path + QStringLiteral("@%1x%2").arg(pixels.width()).arg(pixels.height()), [&] {
            return m_image.copy(filling(m_image.size()).toRect())
                .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        });
    }
    painter->drawImage(target, m_scaled);
}
