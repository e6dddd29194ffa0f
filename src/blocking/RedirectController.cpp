/*
 * Owns at most one live redirect flow and ties it to the surface that displays it. A flow that
 * ends by itself signals close, which outside callers can also use, so both ways of ending share
 * one path.
 */
#include "RedirectController.h"

#include "Clock.h"
#include "Log.h"
#include "RedirectFlow.h"
#include "RedirectSurface.h"
#include "SpeechOutput.h"

RedirectController::RedirectController(Clock &clock, SpeechOutput &speech, RedirectSurface &surface, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_speech(speech)
    , m_surface(surface)
    , m_lastShown(QDateTime::fromSecsSinceEpoch(-62135596800LL, Qt::UTC))
{}

RedirectController::~RedirectController()
{
    if (m_flow) {
        m_flow->halt();
        m_surface.close();
        // Closing the surface may already have deleted the flow, which the guarded pointer shows,
        // or taken it over, which the parent shows.
        if (m_flow && m_flow->parent() == this)
            delete m_flow.data();
    }
}

void RedirectController::present(const QString &blocked)
{
    if (m_flow)
        return;
    // Recorded before the surface answers, so an attempt that could not be shown counts too.
    m_lastShown = m_clock.now();
    auto *flow = new RedirectFlow(blocked, m_clock, m_speech, this);
    if (!m_surface.show(*flow)) {
        // No screen to cover: showing nothing is the calm choice.
        delete flow;
        Log::write(QStringLiteral("redirect not shown"));
        return;
    }
    m_flow = flow;
    connect(flow, &RedirectFlow::closed, this, &RedirectController::close);
    Log::write(QStringLiteral("redirect shown"));
    flow->start();
}

void RedirectController::close(Outcome outcome)
{
    if (!m_flow)
        return;
    RedirectFlow *flow = m_flow.data();
    // Cleared first, so a nested close returns at once and a listener of finished can already
    // present another panel.
    m_flow = nullptr;
    flow->disconnect(this);
    // This has no effect on a flow that ended by itself, and stops the timers of one closed from
    // outside.
    flow->halt();
    m_speech.stop();
    m_surface.close();
    // The flow may be closing from inside one of its own signals; a surface that took it over deletes it.
    if (flow->parent() == this)
        flow->deleteLater();
    Log::write(QStringLiteral("redirect closed outcome=") + redirectOutcomeName(outcome));
    Q_EMIT finished(outcome);
}
