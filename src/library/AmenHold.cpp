/*
 * Times a press with a single-shot timer and reports when it was held long enough. A press starts
 * the timer, and letting go or straying stops it. The state turns done only through setDone, not
 * by the timeout itself.
 */
#include "AmenHold.h"

#include "Clock.h"
#include "Language.h"

#include <QLineF>

AmenHold::AmenHold(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_timer(clock.createTimer())
{
    m_timer->setSingleShot(true);
    // Holding stays true after the timeout and nothing restarts the timer, so one press completes
    // at most once.
    connect(m_timer.get(), &Timer::timeout, this, [this] {
        if (m_holding && !m_done)
            Q_EMIT completed();
    });
}

// Defined here because unique_ptr needs the full Timer type to delete it, and the header only
// declares it.
AmenHold::~AmenHold() = default;

void AmenHold::setDone(bool done)
{
    if (m_done == done)
        return;
    m_done = done;
    if (done)
        m_timer->stop();
    Q_EMIT ringTimingChanged();
    Q_EMIT changed();
}

QString AmenHold::label() const
{
    if (m_done)
        return ::tr("Amen");
    return m_holding ? ::tr("Hold…") : ::tr("Hold for Amen");
}

int AmenHold::ringMilliseconds() const
{
    if (m_done)
        return 0;
    return int((m_holding ? holdTime : unwindTime).count());
}

QString AmenHold::help() const
{
    return ::tr("Press and hold to finish the prayer. It keeps today's streak.");
}

void AmenHold::press(QPointF at)
{
    // A second press during a hold must not restart the timer or move the starting point.
    if (m_done || m_holding)
        return;
    m_start = at;
    m_timer->start(holdTime);
    setHolding(true);
}

void AmenHold::move(QPointF at)
{
    // Measures the straight distance from the start, not the path travelled: (18, 24) away is
    // exactly 30 and still holds.
    if (m_holding && QLineF(m_start, at).length() > slack)
        release();
}

void AmenHold::release()
{
    // A press that ends after the button turned done still lets go, so the button never stays pressed in.
    m_timer->stop();
    setHolding(false);
}

void AmenHold::setHolding(bool holding)
{
    if (m_holding == holding)
        return;
    m_holding = holding;
    Q_EMIT ringTimingChanged();
    Q_EMIT changed();
}
