/*
 * Prepares a picture with a blurred shadow once per change and then only blits it when painting.
 * The setters skip values that are unchanged and otherwise emit lookChanged, which the constructor
 * ties to rebuild. That scales the image, passes it through adjusted, lays it over a shadow made
 * by blurFigureAlpha, and stores the result in m_drawn along with a matching implicit size. paint
 * reads nothing but m_drawn, so a new property that affects the look has to go through lookChanged
 * too.
 */
#include "FigurePicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Blurs an image's alpha channel in place with three box passes each way (close to a gaussian of the radius)
// and paints all of it in one colour.
void blurFigureAlpha(QImage &image, int radius, const QColor &colour)
{
    if (radius < 1)
        return;
    const int width = image.width();
    const int height = image.height();
    std::vector<int> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * size_t(width) + size_t(x)] = qAlpha(line[x]);
    }
    // Three passes each way spread the alpha by up to 3 * box pixels. Radius 10 gives box 3, a
    // window of 7 pixels and a reach of 9, which stays inside a margin of 10.
    const int box = std::max(1, radius / 3);
    std::vector<int> scratch(alpha.size());
    const auto pass = [&](bool horizontal) {
        const int outer = horizontal ? height : width;
        const int inner = horizontal ? width : height;
        for (int o = 0; o < outer; ++o) {
            const auto at = [&](int i) -> int & {
                const int x = horizontal ? i : o;
                const int y = horizontal ? o : i;
                return alpha[size_t(y) * size_t(width) + size_t(x)];
            };
            int sum = 0;
            // The window for position 0 is summed in full, with pixels beyond the edge counting as
            // 0; after that the loop only adds the entering pixel and takes off the leaving one.
            // With box 1, the row 0, 255, 0 has a sum of 255 at each position and becomes 85, 85,
            // 85.
            for (int i = -box; i <= box; ++i)
                sum += (i >= 0 && i < inner) ? at(i) : 0;
            for (int i = 0; i < inner; ++i) {
                const int x = horizontal ? i : o;
                const int y = horizontal ? o : i;
                // Results go to a second buffer because the running sum still needs the unblurred
                // value when a pixel leaves the window.
                scratch[size_t(y) * size_t(width) + size_t(x)] = sum / (2 * box + 1);
                const int leaving = i - box;
                const int entering = i + box + 1;
                sum += (entering < inner ? at(entering) : 0) - (leaving >= 0 ? at(leaving) : 0);
            }
        }
        alpha.swap(scratch);
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = alpha[size_t(y) * size_t(width) + size_t(x)];
            // The colour's own alpha is not applied here: the caller's silhouette already carries
            // it. Writing full colour beside a low alpha relies on the image not being
            // premultiplied.
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(), a);
        }
    }
}

} // namespace

FigurePicture::FigurePicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // One signal serves all the properties, so setting several of them rebuilds the picture once
    // for each that changes.
    connect(this, &FigurePicture::lookChanged, this, &FigurePicture::rebuild);
}

void FigurePicture::setImage(const QImage &image)
{
    // The cache key identifies the shared pixel data, so a copy of the same image is skipped
    // without comparing pixels, while an equal image loaded separately still causes a rebuild.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    Q_EMIT lookChanged();
}

void FigurePicture::setPictureHeight(qreal height)
{
    if (qFuzzyCompare(height, m_pictureHeight))
        return;
    m_pictureHeight = height;
    Q_EMIT lookChanged();
}

void FigurePicture::setBrightness(qreal brightness)
{
    // qFuzzyCompare is relative and does not work near 0, which is a normal value here; adding 1
    // to both sides avoids that.
    if (qFuzzyCompare(1 + brightness, 1 + m_brightness))
        return;
    m_brightness = brightness;
    Q_EMIT lookChanged();
}

void FigurePicture::setSaturation(qreal saturation)
{
    if (qFuzzyCompare(saturation, m_saturation))
        return;
    m_saturation = saturation;
    Q_EMIT lookChanged();
}

void FigurePicture::setShadowColor(const QColor &colour)
{
    if (colour == m_shadowColor)
        return;
    m_shadowColor = colour;
    Q_EMIT lookChanged();
}

void FigurePicture::setShadowRadius(qreal radius)
{
    if (qFuzzyCompare(1 + radius, 1 + m_shadowRadius))
        return;
    m_shadowRadius = radius;
    Q_EMIT lookChanged();
}

QImage FigurePicture::adjusted(const QImage &image, qreal brightness, qreal saturation)
{
    // Converting first makes the QRgb access below valid, keeps the colours free of alpha, and
    // gives the same format even when nothing is changed.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    if (qFuzzyIsNull(brightness) && qFuzzyCompare(saturation, 1))
        return result;
    const auto channel = [](qreal value) { return std::clamp(int(std::lround(value * 255)), 0, 255); };
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const qreal r = qRed(pixel) / 255.0;
            const qreal g = qGreen(pixel) / 255.0;
            const qreal b = qBlue(pixel) / 255.0;
            // The weights add up to 1, so a grey pixel keeps its value at any saturation. Pure red
            // at saturation 0.5 and brightness 0 has grey 0.2126 and becomes (155, 27, 27).
            const qreal grey = 0.2126 * r + 0.7152 * g + 0.0722 * b;
            line[x] = qRgba(channel(grey + saturation * (r - grey) + brightness),
                            channel(grey + saturation * (g - grey) + brightness),
                            channel(grey + saturation * (b - grey) + brightness), qAlpha(pixel));
        }
    }
    return result;
}

void FigurePicture::rebuild()
{
    // Rounded up so that a fractional radius still fits: 7.5 gives 8. A negative radius counts as
    // none.
    const int margin = int(std::ceil(std::max<qreal>(m_shadowRadius, 0)));
    if (m_image.isNull() || m_pictureHeight <= 0) {
        m_drawn = QImage();
        setImplicitSize(0, 0);
        update();
        return;
    }
    const QImage scaled = m_image.scaledToHeight(int(std::lround(m_pictureHeight)), Qt::SmoothTransformation);
    const QImage picture = adjusted(scaled, m_brightness, m_saturation);
    // A 150 x 200 picture with margin 10 makes a 170 x 220 image.
    QImage drawn(picture.width() + 2 * margin, picture.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    if (margin > 0 && m_shadowColor.alpha() > 0) {
        // The silhouette in the shadow's colour, softened outwards by the radius.
        QImage shadow(drawn.size(), QImage::Format_ARGB32);
        shadow.fill(Qt::transparent);
        {
            QPainter silhouette(&shadow);
            silhouette.drawImage(margin, margin, picture);
            // SourceIn keeps the fill only where the picture is opaque, multiplying the two
            // alphas. The braces end this painter before the blur edits the pixels directly.
            silhouette.setCompositionMode(QPainter::CompositionMode_SourceIn);
            silhouette.fillRect(shadow.rect(), m_shadowColor);
        }
        blurFigureAlpha(shadow, margin, m_shadowColor);
        painter.drawImage(0, 0, shadow);
    }
    painter.drawImage(margin, margin, picture);
    // Painting must be over before the image is shared with m_drawn.
    painter.end();
    m_drawn = drawn;
    setImplicitSize(drawn.width(), drawn.height());
    update();
}

void FigurePicture::paint(QPainter *painter)
{
    if (m_drawn.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches to the item's actual size, which differs from the implicit one if QML sets its
    // own.
    painter->drawImage(QRectF(QPointF(0, 0), QSizeF(width(), height())), m_drawn);
}
