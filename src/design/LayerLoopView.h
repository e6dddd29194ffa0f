#pragma once

#include "LoopLayerView.h"
#include "LoopTiming.h"

#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Plays a keyframe loop of scale, vertical offset, rotation, opacity and shadow radius on its
// content. The pose is what the content draws with: the first pose at rest and during the delay,
// the interpolated pose while the loop runs. A property constant across the poses gets no track,
// and a timing in which nothing changes plays no animation at all.
class LayerLoopView : public LoopLayerView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant timing READ timing WRITE setTiming NOTIFY timingChanged)
    Q_PROPERTY(bool hasShadow READ hasShadow WRITE setHasShadow NOTIFY timingChanged)
    Q_PROPERTY(QStringList tracks READ tracks NOTIFY timingChanged)
    Q_PROPERTY(qreal poseScale READ poseScale NOTIFY poseChanged)
    Q_PROPERTY(qreal poseOpacity READ poseOpacity NOTIFY poseChanged)
    Q_PROPERTY(qreal poseOffsetY READ poseOffsetY NOTIFY poseChanged)
    Q_PROPERTY(qreal poseTurn READ poseTurn NOTIFY poseChanged)
    Q_PROPERTY(qreal poseShadowRadius READ poseShadowRadius NOTIFY poseChanged)

public:
    explicit LayerLoopView(QQuickItem *parent = nullptr);

    QVariant timing() const { return m_source; }
    void setTiming(const QVariant &timing);
    void setLoopTiming(const LoopTiming &timing);
    const LoopTiming &loopTiming() const { return m_timing; }
    bool hasShadow() const { return m_shadow; }
    void setHasShadow(bool shadow);
    QStringList tracks() const;

    LoopPose pose() const { return m_pose; }
    qreal poseScale() const { return m_pose.scale; }
    qreal poseOpacity() const { return m_pose.opacity; }
    qreal poseOffsetY() const { return m_pose.offsetY; }
    qreal poseTurn() const { return m_pose.turn; }
    qreal poseShadowRadius() const { return m_pose.shadowRadius; }

    void paint(QPainter *) override {}

Q_SIGNALS:
    void timingChanged();
    void poseChanged();

protected:
    double cycleSeconds() const override { return m_timing.duration; }
    double delaySeconds() const override { return m_timing.delay; }
    bool hasMotion() const override { return !m_timing.tracks(m_shadow).isEmpty(); }
    double pointsPerSecond() const override;
    void progressed() override;

private:
    void setPose(const LoopPose &pose);

    QVariant m_source;
    LoopTiming m_timing;
    bool m_shadow = false;
    LoopPose m_pose;
};
