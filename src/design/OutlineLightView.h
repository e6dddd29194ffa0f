#pragma once

#include "LoopLayerView.h"
#include "OutlineShape.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A short bright dash that runs along an outline again and again: in one cycle the dash's start
// travels from 0 to `lap` of the outline, its length `dash` of it. At rest (and when drawn still)
// the dash sits at the start of the outline.
class OutlineLightView : public LoopLayerView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OutlineShape *shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(qreal lap READ lap WRITE setLap NOTIFY lapChanged)
    Q_PROPERTY(qreal dash READ dash WRITE setDash NOTIFY dashChanged)
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(qreal strokeStart READ strokeStart NOTIFY progressChanged)
    Q_PROPERTY(qreal strokeEnd READ strokeEnd NOTIFY progressChanged)

public:
    explicit OutlineLightView(QQuickItem *parent = nullptr);

    OutlineShape *shape() const { return m_shape; }
    void setShape(OutlineShape *shape);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    qreal lap() const { return m_lap; }
    void setLap(qreal lap);
    qreal dash() const { return m_dash; }
    void setDash(qreal dash);
    double duration() const { return m_duration; }
    void setDuration(double seconds);

    // The stretch of the outline the dash covers now.
    qreal strokeStart() const { return m_lap * progress(); }
    qreal strokeEnd() const { return m_dash + m_lap * progress(); }
    // The dash as drawn: the outline for the bounds, trimmed to the stroke's stretch.
    QPainterPath dashPath() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void shapeChanged();
    void lineWidthChanged();
    void lapChanged();
    void dashChanged();
    void durationChanged();

protected:
    double cycleSeconds() const override { return m_duration; }
    // The dash runs `lap` of the outline's length in one cycle.
    double pointsPerSecond() const override;

private:
    QPointer<OutlineShape> m_shape;
    QMetaObject::Connection m_shapeConnection;
    qreal m_lineWidth = 1;
    qreal m_lap = 0.94;
    qreal m_dash = 0.06;
    double m_duration = 6;
};
