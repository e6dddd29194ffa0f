/*
 * Runs an endless 0-to-1 animation and turns its progress into the eased `value` that views draw
 * from. Setters, window changes and motion reports lead to update(), which applies the run rule
 * and calls apply() only when the outcome flips. A change of low power leaves that outcome alone,
 * so it goes through restart() instead. Nothing starts before componentComplete() has found the
 * motion state and the source of window visibility.
 */
#include "Looping.h"

#include "MotionState.h"
#include "TracksWindowVisibility.h"

#include <QQuickItem>

Looping::Looping(QObject *parent)
    : QObject(parent)
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    // A loop count of -1 repeats until stop() is called.
    m_animation.setLoopCount(-1);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, &Looping::onProgress);
}

Looping::~Looping() = default;

std::optional<qreal> Looping::runSpeed(bool enabled, bool windowVisible, bool reduceMotion, bool lowPower)
{
    // Low power slows a loop but does not stop it; each of these three conditions does.
    if (!enabled || !windowVisible || reduceMotion)
        return std::nullopt;
    return lowPower ? 0.6 : 1.0;
}

void Looping::componentComplete()
{
    m_motion = MotionState::shared();
    // update() dereferences m_motion without a check, so the fallback from create() has to be in
    // place before m_complete is set.
    if (!m_motion)
        m_motion = MotionState::create(nullptr, nullptr);
    connect(m_motion, &MotionState::reduceMotionChanged, this, &Looping::update);
    m_lowPower = m_motion->lowPower();
    connect(m_motion, &MotionState::lowPowerChanged, this, [this] {
        // The state is republished on every report; only a real change restarts the loop.
        if (m_motion->lowPower() == m_lowPower)
            return;
        m_lowPower = m_motion->lowPower();
        Q_EMIT speedChanged();
        restart();
    });
    m_tracker = TracksWindowVisibility::enclosing(this);
    if (m_tracker) {
        connect(m_tracker, &TracksWindowVisibility::windowVisibleChanged, this, [this] {
            Q_EMIT windowVisibleChanged();
            update();
        });
    } else {
        // A loop in a panel of its own has no tracker: it follows that panel's window, so a hidden panel's loop
        // does not tick all day.
        QObject *up = parent();
        while (up && !qobject_cast<QQuickItem *>(up))
            up = up->parent();
        if (up)
            followOwnWindow(static_cast<QQuickItem *>(up));
    }
    // Setters called during QML construction stop at the check in update(); from here they take
    // effect, as the motion state and the window source are known.
    m_complete = true;
    m_active = runSpeed(m_enabled, windowVisible(), m_motion->reduceMotion(), m_motion->lowPower()).has_value();
    if (m_active)
        Q_EMIT activeChanged();
    apply();
}

void Looping::followOwnWindow(QQuickItem *item)
{
    m_item = item;
    m_followsOwnWindow = true;
    // Stored before the watch starts, so the first change is compared with a real state and not
    // with the default false.
    m_ownWindowVisible = WindowWatch::isVisible(item->window());
    connect(item, &QQuickItem::windowChanged, &m_watch, &WindowWatch::follow);
    connect(&m_watch, &WindowWatch::changed, this, [this] {
        // Read on a later turn, after the window system has finished the change.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The item may have been destroyed before this turn; the QPointer is then null and
                // the loop counts as hidden.
                const bool visible = m_item && WindowWatch::isVisible(m_item->window());
                if (visible == m_ownWindowVisible)
                    return;
                m_ownWindowVisible = visible;
                Q_EMIT windowVisibleChanged();
                update();
            },
            Qt::QueuedConnection);
    });
    m_watch.follow(item->window());
}

bool Looping::windowVisible() const
{
    if (m_tracker)
        return m_tracker->windowVisible();
    return m_followsOwnWindow ? m_ownWindowVisible : true;
}

qreal Looping::speed() const
{
    // Must stay equal to the speeds in runSpeed(): apply() takes its timing from here and uses the
    // run rule just for the yes or no.
    return m_motion && m_motion->lowPower() ? 0.6 : 1.0;
}

int Looping::period() const
{
    // Also 0 between rest() and the queued apply() of a restart, although `active` is still true
    // then.
    if (m_animation.state() != QAbstractAnimation::Running)
        return 0;
    return m_animation.duration();
}

void Looping::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
    update();
}

void Looping::setDuration(int milliseconds)
{
    if (m_duration == milliseconds)
        return;
    // A running animation keeps its period; apply() reads the new duration at the next start.
    m_duration = milliseconds;
    Q_EMIT durationChanged();
}

void Looping::setCurve(Curve curve)
{
    if (m_curve == curve)
        return;
    // onProgress() reads the curve on each tick, so a running loop changes its easing at once.
    m_curve = curve;
    Q_EMIT curveChanged();
}

void Looping::setAutoreverses(bool autoreverses)
{
    if (m_autoreverses == autoreverses)
        return;
    m_autoreverses = autoreverses;
    Q_EMIT autoreversesChanged();
}

void Looping::update()
{
    if (!m_complete)
        return;
    const bool active =
        runSpeed(m_enabled, windowVisible(), m_motion->reduceMotion(), m_motion->lowPower()).has_value();
    if (active == m_active)
        return;
    // Stored before the signal, so a handler that reads `active` sees the new state.
    m_active = active;
    Q_EMIT activeChanged();
    apply();
}

void Looping::apply()
{
    if (!m_active) {
        rest();
        return;
    }
    m_animation.stop();
    // The default 1000 ms at speed 0.6 gives 1667 ms one way, and 3334 ms forth and back. The
    // minimum of 1 keeps a zero or negative duration from reaching the animation.
    const int cycle = qMax(1, qRound(m_duration / speed()));
    m_animation.setDuration(m_autoreverses ? 2 * cycle : cycle);
    setValue(0);
    m_animation.start();
}

void Looping::restart()
{
    if (!m_active)
        return;
    rest();
    // The new cycle begins on a later event loop turn, so the jump to rest is published first. The
    // loop may have been stopped by then, hence the second look at m_active.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_active)
                apply();
        },
        Qt::QueuedConnection);
}

void Looping::rest()
{
    m_animation.stop();
    setValue(0);
}

void Looping::setValue(qreal value)
{
    // qFuzzyCompare is unreliable when one side is 0, which is the rest value, so both sides are
    // shifted by 1.
    if (qFuzzyCompare(1.0 + m_value, 1.0 + value))
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

void Looping::onProgress(const QVariant &progress)
{
    // Drops reports that arrive while the animation is not running, so they cannot overwrite the
    // value set by rest() or apply().
    if (m_animation.state() != QAbstractAnimation::Running)
        return;
    qreal t = progress.toReal();
    // Folds one period into two legs: progress 0.25 and 0.75 both give 0.5, and the far end is
    // reached at 0.5. Easing comes after the fold, so each leg gets the whole curve.
    if (m_autoreverses)
        t = t < 0.5 ? 2 * t : 2 - 2 * t;
    const QEasingCurve easing(m_curve == Linear ? QEasingCurve::Linear : QEasingCurve::InOutQuad);
    setValue(easing.valueForProgress(t));
}
