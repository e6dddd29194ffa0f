#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The companion's picture scaled to a height, with its light changed (brightness added to each colour, saturation
// pulled towards grey) and a soft shadow of a colour around it. The shadow reaches `shadowRadius` beyond the
// picture, so the item is that much larger on every side; the picture sits in its middle.
class FigurePicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY lookChanged)
    Q_PROPERTY(qreal pictureHeight READ pictureHeight WRITE setPictureHeight NOTIFY lookChanged)
    Q_PROPERTY(qreal brightness READ brightness WRITE setBrightness NOTIFY lookChanged)
    Q_PROPERTY(qreal saturation READ saturation WRITE setSaturation NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY lookChanged)
    Q_PROPERTY(qreal shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY lookChanged)

public:
    explicit FigurePicture(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    qreal pictureHeight() const { return m_pictureHeight; }
    void setPictureHeight(qreal height);
    qreal brightness() const { return m_brightness; }
    void setBrightness(qreal brightness);
    qreal saturation() const { return m_saturation; }
    void setSaturation(qreal saturation);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &colour);
    qreal shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(qreal radius);

    // The picture with brightness added to each colour channel and its saturation scaled (1 keeps it).
    static QImage adjusted(const QImage &image, qreal brightness, qreal saturation);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void lookChanged();

private:
    void rebuild();

    QImage m_image;
    qreal m_pictureHeight = 0;
    qreal m_brightness = 0;
    qreal m_saturation = 1;
    QColor m_shadowColor = Qt::transparent;
    qreal m_shadowRadius = 0;
    QImage m_drawn; // the shadow and the adjusted picture, ready to paint
};
