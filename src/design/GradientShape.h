#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A rounded rectangle (a capsule when `radius` is negative) filled with a linear or radial gradient
// and stroked inside its edge with a colour or a linear gradient. The cards, capsules, rims and halos
// of the design system draw with it, since plain rectangles take neither gradient strokes nor
// radial fills. Unit points run from (0, 0) top left to (1, 1) bottom right.
class GradientShape : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY shapeChanged)
    Q_PROPERTY(QVariantList fillColors READ fillColors WRITE setFillColors NOTIFY shapeChanged)
    Q_PROPERTY(QList<qreal> fillStops READ fillStops WRITE setFillStops NOTIFY shapeChanged)
    Q_PROPERTY(QPointF fillStart READ fillStart WRITE setFillStart NOTIFY shapeChanged)
    Q_PROPERTY(QPointF fillEnd READ fillEnd WRITE setFillEnd NOTIFY shapeChanged)
    Q_PROPERTY(bool radial READ radial WRITE setRadial NOTIFY shapeChanged)
    Q_PROPERTY(QVariantList strokeColors READ strokeColors WRITE setStrokeColors NOTIFY shapeChanged)
    Q_PROPERTY(QPointF strokeStart READ strokeStart WRITE setStrokeStart NOTIFY shapeChanged)
    Q_PROPERTY(QPointF strokeEnd READ strokeEnd WRITE setStrokeEnd NOTIFY shapeChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY shapeChanged)

public:
    explicit GradientShape(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal inset() const { return m_inset; }
    void setInset(qreal inset);
    QVariantList fillColors() const { return m_fillColors; }
    void setFillColors(const QVariantList &colors);
    QList<qreal> fillStops() const { return m_fillStops; }
    void setFillStops(const QList<qreal> &stops);
    QPointF fillStart() const { return m_fillStart; }
    void setFillStart(QPointF point);
    QPointF fillEnd() const { return m_fillEnd; }
    void setFillEnd(QPointF point);
    bool radial() const { return m_radial; }
    void setRadial(bool radial);
    QVariantList strokeColors() const { return m_strokeColors; }
    void setStrokeColors(const QVariantList &colors);
    QPointF strokeStart() const { return m_strokeStart; }
    void setStrokeStart(QPointF point);
    QPointF strokeEnd() const { return m_strokeEnd; }
    void setStrokeEnd(QPointF point);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);

    // The outline of a rounded rectangle or capsule (radius < 0) in a rectangle; empty when the
    // rectangle has no positive width or height.
    static QPainterPath outline(const QRectF &rect, qreal radius);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void shapeChanged();

private:
    void changed();
    // Everything but the painter's scale that decides the drawing's pixels.
    QString key() const;
    void draw(QPainter *painter) const;

    qreal m_radius = 0;
    qreal m_inset = 0;
    QVariantList m_fillColors;
    QList<qreal> m_fillStops;
    QPointF m_fillStart{0.5, 0};
    QPointF m_fillEnd{0.5, 1};
    bool m_radial = false;
    QVariantList m_strokeColors;
    QPointF m_strokeStart{0.5, 0};
    QPointF m_strokeEnd{0.5, 1};
    qreal m_strokeWidth = 0;
};
