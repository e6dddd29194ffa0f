#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The medallion's ring: a thin track all round and, over it, the arc filled clockwise from twelve o'clock in a
// brass-to-gold sweep with a soft glow as strong as the fill. Painted only when a property changes.
class MedallionRing : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fill READ fill WRITE setFill NOTIFY changed)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
    Q_PROPERTY(QColor track READ track WRITE setTrack NOTIFY changed)
    Q_PROPERTY(QColor brass READ brass WRITE setBrass NOTIFY changed)
    Q_PROPERTY(QColor gold READ gold WRITE setGold NOTIFY changed)
    Q_PROPERTY(QColor glow READ glow WRITE setGlow NOTIFY changed)

public:
    explicit MedallionRing(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    qreal fill() const { return m_fill; }
    void setFill(qreal fill);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    QColor track() const { return m_track; }
    void setTrack(const QColor &colour);
    QColor brass() const { return m_brass; }
    void setBrass(const QColor &colour);
    QColor gold() const { return m_gold; }
    void setGold(const QColor &colour);
    QColor glow() const { return m_glow; }
    void setGlow(const QColor &colour);

Q_SIGNALS:
    void changed();

private:
    template <typename T> void set(T &field, const T &value);

    qreal m_fill = 0;
    qreal m_lineWidth = 6;
    QColor m_track;
    QColor m_brass;
    QColor m_gold;
    QColor m_glow;
};
