/*
 * Turns the progress of the base loop into a pose that the content binds to. A new timing or
 * shadow setting restarts the loop, and each change of progress then reaches progressed(), which
 * picks the pose.
 */
#include "LayerLoopView.h"

LayerLoopView::LayerLoopView(QQuickItem *parent)
    : LoopLayerView(parent)
{
    // The content draws itself; this item only carries the pose.
    setFlag(ItemHasContents, false);
    m_pose = m_timing.poses.first();
}

void LayerLoopView::setTiming(const QVariant &timing)
{
    m_source = timing;
    setLoopTiming(LoopTiming::fromVariant(timing));
}

void LayerLoopView::setLoopTiming(const LoopTiming &timing)
{
    // Poses must not be empty, as the first one is read as the rest pose here and in progressed().
    if (timing == m_timing || timing.poses.isEmpty())
        return;
    m_timing = timing;
    Q_EMIT timingChanged();
    // Set here because restartLoop() does nothing for a resting loop, which would keep showing the
    // old rest pose.
    setPose(m_timing.poses.first());
    restartLoop();
}

void LayerLoopView::setHasShadow(bool shadow)
{
    if (m_shadow == shadow)
        return;
    m_shadow = shadow;
    Q_EMIT timingChanged();
    restartLoop();
}

QStringList LayerLoopView::tracks() const
{
    QStringList names;
    for (LoopTiming::Track track : m_timing.tracks(m_shadow))
        names.append(LoopTiming::trackName(track));
    return names;
}

double LayerLoopView::pointsPerSecond() const
{
    return m_timing.pointsPerSecond(QSizeF(width(), height()), m_shadow);
}

void LayerLoopView::progressed()
{
    setPose(holding() || !animating() ? m_timing.poses.first() : m_timing.poseAt(progress(), m_shadow));
}

void LayerLoopView::setPose(const LoopPose &pose)
{
    if (pose == m_pose)
        return;
    m_pose = pose;
    Q_EMIT poseChanged();
}
