#include "RedirectController.h"

#include "Clock.h"
#include "Log.h"
#include "SpeechOutput.h"

RedirectController::RedirectController(Clock &clock, SpeechOutput &speech, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_speech(speech)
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
    m_speech.stop();
    Log::write(QStringLiteral("redirect outcome=") + outcome);
    if (onOutcome)
        onOutcome(outcome);
}
