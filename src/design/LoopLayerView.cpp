#include "LoopLayerView.h"

#include "MotionState.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

LoopLayerView::LoopLayerView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    m_pause = new QPauseAnimation(&m_group);
    m_cycle = new QVariantAnimation(&m_group);
    m_cycle->setStartValue(0.0);
    m_cycle->setEndValue(1.0);
    m_cycle->setLoopCount(-1);
    connect(m_cycle, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_group.state() != QAbstractAnimation::Running)
            return;
        // Ambient motion is drawn at its own frame rate, not at every tick of the animation clock: each frame
        // repaints the window, which the software renderer does on the processor.
        const int frame = gridFrame() / m_gridStep;
        if (frame == m_frame)
            return;
        m_frame = frame;
        setProgress(value.toReal());
    });
    connect(&m_group, &QSequentialAnimationGroup::currentAnimationChanged, this, [this] { Q_EMIT progressChanged(); });
    connect(&m_watch, &WindowWatch::changed, this, &LoopLayerView::checkVisible);
    connect(this, &QQuickItem::windowChanged, &m_watch, &WindowWatch::follow);
    connect(this, &QQuickItem::visibleChanged, this, &LoopLayerView::checkVisible);
    // A new size moves the drawing by more or fewer points a second.
    connect(this, &QQuickItem::widthChanged, this, [this] {
        retime();
        update();
    });
    connect(this, &QQuickItem::heightChanged, this, [this] {
        retime();
        update();
    });
}

LoopLayerView::~LoopLayerView()
{
    if (m_holdsFrames && m_motion)
        m_motion->frames().release();
}

int LoopLayerView::framesPerSecond(double pointsPerSecond)
{
    const double needed = pointsPerSecond > 0 ? pointsPerSecond / pointsPerFrame : 0;
    for (int step : {6, 4, 3, 2}) {
        if (gridFramesPerSecond / step >= needed)
            return gridFramesPerSecond / step;
    }
    return gridFramesPerSecond;
}

std::optional<float> LoopLayerView::runSpeed(bool enabled, bool visible, bool reduceMotion, bool lowPower, bool still)
{
    if (!enabled || !visible || reduceMotion || still)
        return std::nullopt;
    return lowPower ? 0.6f : 1.0f;
}

void LoopLayerView::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_motion = MotionState::shared();
    if (!m_motion)
        m_motion = MotionState::create(nullptr, nullptr);
    m_lowPower = m_motion->lowPower();
    connect(m_motion, &MotionState::reduceMotionChanged, this, &LoopLayerView::refresh);
    connect(m_motion, &MotionState::lowPowerChanged, this, [this] {
        m_lowPower = m_motion->lowPower();
        refresh();
    });
    refresh();
}

void LoopLayerView::setLoopEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT loopEnabledChanged();
    refresh();
}

void LoopLayerView::setDrawsMotionStill(bool still)
{
    if (m_still == still)
        return;
    m_still = still;
    Q_EMIT drawsMotionStillChanged();
    refresh();
    update();
}

bool LoopLayerView::holding() const
{
    return m_group.state() == QAbstractAnimation::Running && m_group.currentAnimation() == m_pause;
}

int LoopLayerView::period() const
{
    return animating() ? m_cycle->duration() : 0;
}

void LoopLayerView::refresh()
{
    if (!m_motion)
        return; // not complete yet
    const auto speed = runSpeed(m_enabled, m_visible, m_motion->reduceMotion(), m_lowPower, m_still);
    if (!speed) {
        if (!m_runningSpeed)
            return;
        m_runningSpeed.reset();
        stopLoop();
        Q_EMIT runningChanged();
        return;
    }
    if (m_runningSpeed == speed)
        return;
    m_runningSpeed = speed;
    stopLoop();
    startLoop(*speed);
    Q_EMIT runningChanged();
}

void LoopLayerView::restartLoop()
{
    if (!m_runningSpeed)
        return;
    m_runningSpeed.reset();
    refresh();
}

void LoopLayerView::startLoop(float speed)
{
    if (!hasMotion())
        return;
    m_pause->setDuration(qMax(0, qRound(delaySeconds() * 1000 / speed)));
    m_cycle->setDuration(qMax(1, qRound(cycleSeconds() * 1000 / speed)));
    retime();
    setProgress(0);
    if (m_motion && !m_holdsFrames) {
        m_motion->frames().hold();
        m_holdsFrames = true;
    }
    m_frame = gridFrame() / m_gridStep;
    m_group.start();
}

void LoopLayerView::retime()
{
    m_gridStep = gridFramesPerSecond / framesPerSecond(pointsPerSecond() * m_runningSpeed.value_or(1.0f));
}

int LoopLayerView::gridFrame() const
{
    const int time = m_motion ? m_motion->frames().currentLoopTime() : m_group.currentTime();
    return int(qint64(time) * gridFramesPerSecond / 1000);
}

void LoopLayerView::stopLoop()
{
    m_group.stop();
    if (m_holdsFrames && m_motion)
        m_motion->frames().release();
    m_holdsFrames = false;
    setProgress(0);
    Q_EMIT progressChanged();
}

void LoopLayerView::setProgress(qreal progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    progressed();
}

void LoopLayerView::checkVisible()
{
    // Read on a later turn, after the window system has finished the change.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool visible = isVisible() && WindowWatch::isVisible(m_watch.window());
            if (visible != m_visible) {
                m_visible = visible;
                Q_EMIT windowShownChanged();
            }
            refresh();
        },
        Qt::QueuedConnection);
}
