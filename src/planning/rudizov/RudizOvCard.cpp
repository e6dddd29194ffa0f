/*
 * Formats one reading for display and steps the breathing run through its phases. breatheFirst()
 * resets the position and starts the run; after that each timer tick calls nextPhase(), which
 * moves on and has runPhase() start the timer again, until the last breath is over. m_phase is the
 * place within one breath, m_breath the number of breaths completed.
 */
#include "RudizOvCard.h"

#include "Clock.h"
#include "Language.h"
#include "RedirectContent.h"

#include <chrono>

RudizOvCard::RudizOvCard(PlanMessages::Reading reading, Clock &clock, bool othersHidden, QObject *parent)
    : QObject(parent)
    , m_reading(std::move(reading))
    , m_clock(clock)
    , m_othersHidden(othersHidden)
{}

RudizOvCard::~RudizOvCard() = default;

QString RudizOvCard::hear() const
{
    // The :: is needed: inside a QObject class a plain tr would find QObject::tr.
    return ::tr(m_reading.hear);
}

QString RudizOvCard::quoteLine() const
{
    return m_reading.quote ? QStringLiteral("\u201C%1\u201D").arg(m_reading.quote->text) : QString();
}

QString RudizOvCard::quoteAuthor() const
{
    return m_reading.quote ? QStringLiteral("\u2014 ") + m_reading.quote->author : QString();
}

QString RudizOvCard::task() const
{
    return ::tr(m_reading.task);
}

QString RudizOvCard::minutesLine() const
{
    return trf("%lld minutes · everything else steps back", qint64(m_reading.minutes));
}

QString RudizOvCard::breathCounter() const
{
    return RedirectContent::breathCounter(m_breath);
}

QString RudizOvCard::breathLabel() const
{
    return RedirectContent::breathLabel(m_phase);
}

int RudizOvCard::breathPhaseMs() const
{
    return RedirectContent::breathPhaseMs(m_phase);
}

void RudizOvCard::begin()
{
    if (!m_breathing)
        Q_EMIT beginRequested();
}

void RudizOvCard::breatheFirst()
{
    if (m_breathing || !m_reading.breathFirst)
        return;
    m_breathing = true;
    m_phase = 0;
    m_breath = 0;
    // Created and connected once; a second connection on a later run would advance two phases per
    // tick.
    if (!m_phaseTimer) {
        m_phaseTimer = m_clock.createTimer();
        connect(m_phaseTimer.get(), &Timer::timeout, this, &RudizOvCard::nextPhase);
    }
    Q_EMIT breathingChanged();
    runPhase();
}

void RudizOvCard::nextPhase()
{
    if (m_phase + 1 < RedirectContent::breath().size()) {
        ++m_phase;
    } else {
        m_phase = 0;
        // With six breaths, m_breath going from 5 to 6 ends the run. beginRequested comes last, as
        // its receiver may take the card down, and the return keeps the timer from starting again.
        if (++m_breath >= RedirectContent::breaths) {
            // The last out-breath is over: back to the reading face, and the focus period starts.
            m_breathing = false;
            Q_EMIT breathChanged();
            Q_EMIT breathingChanged();
            Q_EMIT beginRequested();
            return;
        }
    }
    runPhase();
}

void RudizOvCard::runPhase()
{
    const RedirectContent::BreathPhase &phase = RedirectContent::breath().at(m_phase);
    m_breathScale = phase.grows ? breathLarge : breathSmall;
    Q_EMIT breathChanged();
    m_phaseTimer->start(std::chrono::milliseconds(breathPhaseMs()));
}

void RudizOvCard::close()
{
    if (m_phaseTimer)
        m_phaseTimer->stop();
    Q_EMIT closeRequested();
}
