/*
 * Tracks the pointer on a repeating timer while shown and signals each change of mode, level,
 * place or visibility. hide() drops that timer and clears visibility at once, but leaves the panel
 * up for a second timer to take down, so a fade has time to run. Instances share s_current, which
 * a companion halo does not claim.
 */
#include "CursorHalo.h"

#include "Clock.h"

#include <cmath>

using namespace std::chrono_literals;

QPointer<CursorHalo> CursorHalo::s_current;

CursorHalo::CursorHalo(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{}

CursorHalo::~CursorHalo() = default;

void CursorHalo::setPointer(std::function<QPointF()> pointer)
{
    m_pointer = std::move(pointer);
}

CursorHalo *CursorHalo::current()
{
    return s_current.data();
}

void CursorHalo::show(Mode mode)
{
    m_hasPanel = true;
    if (m_mode != mode) {
        m_mode = mode;
        Q_EMIT modeChanged();
    }
    if (m_level != 0) {
        m_level = 0;
        Q_EMIT levelChanged();
    }
    if (mode != Mode::Companion)
        s_current = this;
    // A removal still pending from hide() would otherwise run against the halo being shown again.
    if (m_orderOut)
        m_orderOut->stop();
    // The place is updated before the panel is ordered in, so it does not appear where it last
    // stood.
    follow();
    if (!m_panelShown) {
        m_panelShown = true;
        Q_EMIT panelShownChanged();
    }
    if (!m_visible) {
        m_visible = true;
        Q_EMIT visibleChanged();
    }
    if (!m_follow) {
        m_follow = m_clock.createTimer();
        m_follow->setSingleShot(false);
        connect(m_follow.get(), &Timer::timeout, this, &CursorHalo::follow);
        m_follow->start(std::chrono::milliseconds(followIntervalMs));
    }
}

void CursorHalo::follow()
{
    if (!m_pointer)
        return;
    const QPointF origin = m_pointer() - QPointF(panelSize / 2, panelSize / 2);
    if (origin != m_origin) {
        m_origin = origin;
        Q_EMIT panelMoved();
    }
}

void CursorHalo::hide()
{
    if (s_current == this)
        s_current.clear();
    m_follow.reset();
    if (m_visible) {
        m_visible = false;
        Q_EMIT visibleChanged();
    }
    if (!m_orderOut) {
        m_orderOut = m_clock.createTimer();
        connect(m_orderOut.get(), &Timer::timeout, this, [this] {
            if (!m_visible && m_panelShown) {
                m_panelShown = false;
                Q_EMIT panelShownChanged();
            }
        });
    }
    m_orderOut->start(220ms);
}

void CursorHalo::set(Mode mode)
{
    if (!m_hasPanel || m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

void CursorHalo::hear(double level)
{
    // Compared with the last accepted level, so small steps add up. The 1e-9 absorbs rounding:
    // 0.50 to 0.52 is ignored, 0.53 passes.
    if (m_mode != Mode::Listening || std::abs(level - m_level) <= 0.02 + 1e-9)
        return;
    m_level = level;
    Q_EMIT levelChanged();
}
