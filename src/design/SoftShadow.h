#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A soft shadow under a rounded shape (a capsule when `shapeRadius` is negative): the shape's fill
// in `color`, spread by `radius` points and moved down by `offsetY`. It is drawn in its parent's
// geometry and may reach beyond it.
class SoftShadow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shadowChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shadowChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY shadowChanged)
    Q_PROPERTY(qreal shapeRadius READ shapeRadius WRITE setShapeRadius NOTIFY shadowChanged)

public:
    explicit SoftShadow(QQuickItem *parent = nullptr);
    ~SoftShadow() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal offset);
    qreal shapeRadius() const { return m_shapeRadius; }
    void setShapeRadius(qreal radius);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void shadowChanged();

private:
    void follow(QQuickItem *parent);
    void draw(QPainter *painter) const;
    void place();

    // The item whose size the shadow follows: the parent it was last given.
    QPointer<QQuickItem> m_followed;
    QColor m_color = Qt::black;
    qreal m_radius = 8;
    qreal m_offsetY = 0;
    qreal m_shapeRadius = -1;
};
