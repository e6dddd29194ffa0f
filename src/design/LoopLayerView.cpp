/*
 * Runs a decorative loop on a frame clock shared through MotionState. Changes of visibility,
 * settings and motion policy lead to refresh(), which compares the wanted speed with the running
 * one and stops, starts or leaves the loop. While playing, onTick() turns the clock's elapsed time
 * into progress and passes it to the subclass through setProgress(). The loop holds its frame step
 * on the shared clock for as long as it plays, so each hold must be matched by a release of the
 * same step.
 */
#include "LoopLayerView.h"

#include "MotionState.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <utility>

LoopLayerView::LoopLayerView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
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
    // A loop destroyed while playing still holds its step on the shared clock and gives it back
    // here.
    if (m_playing && m_motion)
        m_motion->frames().release(m_gridStep);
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

// Until this point m_motion is null and refresh() returns early, so properties set during creation
// cannot start the loop; the last call here decides with all of them in place.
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
    return m_playing && playedFor() < m_pause;
}

int LoopLayerView::period() const
{
    return m_playing ? m_cycle : 0;
}

qint64 LoopLayerView::playedFor() const
{
    return m_motion ? m_motion->frames().elapsed() - m_start : 0;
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
    // Stored before startLoop(), because retime() scales the drawing's speed by it. A change of
    // speed, as from 1 to 0.6, also restarts the loop from its first keyframe.
    m_runningSpeed = speed;
    stopLoop();
    startLoop(*speed);
    Q_EMIT runningChanged();
}

void LoopLayerView::restartLoop()
{
    if (!m_runningSpeed)
        return;
    // Forgetting the speed makes refresh() see a difference and start anew; otherwise it would
    // return at the equal speed.
    m_runningSpeed.reset();
    refresh();
}

void LoopLayerView::startLoop(float speed)
{
    if (!hasMotion() || !m_motion)
        return;
    // A slower speed stretches both times: at 0.6 a cycle of 2 seconds lasts 3333 ms. The cycle is
    // at least 1 ms, as onTick() divides by it.
    m_pause = qMax(0, qRound(delaySeconds() * 1000 / speed));
    m_cycle = qMax(1, qRound(cycleSeconds() * 1000 / speed));
    // Settles the step before it is held below, so that the step held is the one later released.
    retime();
    setProgress(0);
    AmbientFrameClock &grid = m_motion->frames();
    grid.hold(m_gridStep);
    connect(&grid, &AmbientFrameClock::ticked, this, &LoopLayerView::onTick, Qt::UniqueConnection);
    m_playing = true;
    m_held = m_pause > 0;
    m_start = grid.elapsed();
    m_frame = grid.frame() / m_gridStep;
    Q_EMIT progressChanged();
}

void LoopLayerView::retime()
{
    // Drawing 18 points a second at full speed needs 6 frames, a step of 4; at 0.6 it is 10.8
    // points, 4 frames and a step of 6.
    const int step = gridFramesPerSecond / framesPerSecond(pointsPerSecond() * m_runningSpeed.value_or(1.0f));
    if (step == m_gridStep)
        return;
    // A playing loop draws at its new rate from the grid's next tick on.
    if (m_playing && m_motion) {
        // The new step is held before the old one is released, so a playing loop is never without
        // a hold.
        m_motion->frames().hold(step);
        m_motion->frames().release(m_gridStep);
    }
    m_gridStep = step;
}

void LoopLayerView::onTick()
{
    if (!m_playing)
        return;
    const qint64 played = playedFor();
    if (played < m_pause)
        return;
    // Ambient motion is drawn at its own frame rate, not at every tick of the grid: each frame repaints the
    // window, which the software renderer does on the processor.
    const int frame = m_motion->frames().frame() / m_gridStep;
    // With a step of 3, clock frames 6, 7 and 8 all give 2, so only the first of them draws. The
    // first tick after the delay passes in any case, to end the hold.
    if (frame == m_frame && !m_held)
        return;
    m_frame = frame;
    const bool leftTheFirstPose = std::exchange(m_held, false);
    // With a delay of 500 ms and a cycle of 2000 ms, 3000 ms played leaves 2500, which is 500 into
    // the second cycle: 0.25.
    const qreal progress = qreal((played - m_pause) % m_cycle) / m_cycle;
    if (leftTheFirstPose && progress == m_progress)
        Q_EMIT progressChanged(); // holding ends even where the drawing does not move yet
    setProgress(progress);
}

void LoopLayerView::stopLoop()
{
    if (m_playing && m_motion) {
        disconnect(&m_motion->frames(), &AmbientFrameClock::ticked, this, &LoopLayerView::onTick);
        m_motion->frames().release(m_gridStep);
    }
    // Cleared before the progress is reset, so that a subclass asking animating() in progressed()
    // already finds the loop at rest.
    m_playing = false;
    setProgress(0);
    // Sent even when progress was 0 already, since `holding` shares this signal and may have just
    // become false.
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
            // The item must be visible itself and its window shown; refresh() follows even without
            // a change here and returns early when the speed is the same.
            const bool visible = isVisible() && WindowWatch::isVisible(m_watch.window());
            if (visible != m_visible) {
                m_visible = visible;
                Q_EMIT windowShownChanged();
            }
            refresh();
        },
        Qt::QueuedConnection);
}
