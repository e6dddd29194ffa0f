#include "RedirectController.h"

#include "Clock.h"
#include "Log.h"

RedirectController::RedirectController(Clock &clock, std::function<void(QString)> speak,
                                       std::function<void()> stopSpeaking, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_speak(std::move(speak))
    , m_stopSpeaking(std::move(stopSpeaking))
    , m_lastShown(QDateTime::fromSecsSinceEpoch(-62135596800LL, Qt::UTC))
{}

void RedirectController::present(const QString &blocked)
{
    Q_UNUSED(blocked)
    if (m_open)
        return;
    // No panel exists yet, so nothing stays open; the time still decides between panel and bubble.
    m_lastShown = m_clock.now();
    Log::write(QStringLiteral("redirect shown"));
}

void RedirectController::close(const QString &outcome)
{
    if (!m_open)
        return;
    m_open = false;
    if (m_stopSpeaking)
        m_stopSpeaking();
    Log::write(QStringLiteral("redirect outcome=") + outcome);
    if (onOutcome)
        onOutcome(outcome);
}
