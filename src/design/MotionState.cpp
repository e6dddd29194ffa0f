/*
 * Mirrors the settings into cached flags and signals, and hands one shared instance to C++ and
 * QML. The settings are held by reference, so they must outlive the state.
 */
#include "MotionState.h"

#include "Clock.h"
#include "FakeMotionSettings.h"

#include <QJSEngine>
#include <QPointer>

namespace {
// Becomes null when the shared state is destroyed, after which create() falls back again.
QPointer<MotionState> sharedState;

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}
} // namespace

MotionState::MotionState(MotionSettings &settings, QObject *parent)
    : MotionState(settings, systemClock(), parent)
{}

MotionState::MotionState(MotionSettings &settings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_lowPower(settings.lowPowerMode())
    , m_reduceMotion(settings.reduceMotion())
    , m_frames(clock)
{
    // Emitted without comparing, unlike Reduce motion below; listeners such as Looping filter
    // repeats themselves.
    connect(&m_settings, &MotionSettings::lowPowerModeChanged, this, [this] {
        m_lowPower = m_settings.lowPowerMode();
        Q_EMIT lowPowerChanged();
    });
    connect(&m_settings, &MotionSettings::reduceMotionChanged, this, [this] {
        const bool reduce = m_settings.reduceMotion();
        if (reduce == m_reduceMotion)
            return;
        m_reduceMotion = reduce;
        Q_EMIT reduceMotionChanged();
    });
}

MotionState::~MotionState() = default;

MotionState *MotionState::shared()
{
    return sharedState;
}

void MotionState::setShared(MotionState *state)
{
    sharedState = state;
}

MotionState *MotionState::create(QQmlEngine *, QJSEngine *)
{
    if (!sharedState) {
        // Nobody set one up (a view test): full motion at normal power.
        static FakeMotionSettings still;
        // If the shared state is cleared later, the next create() returns this same object.
        static MotionState *const fallback = new MotionState(still); // one for the process, whoever set up since
        sharedState = fallback;
    }
    // Keeps the QML engine from deleting an object that C++ code still shares.
    QJSEngine::setObjectOwnership(sharedState, QJSEngine::CppOwnership);
    return sharedState;
}
