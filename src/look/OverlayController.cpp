/*
 * Holds the overlay's phase together with the answer or error text, and signals after each change.
 */
#include "OverlayController.h"

#include "Clock.h"

#include <chrono>

OverlayController::OverlayController(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{}

void OverlayController::prepare(const QString &screen)
{
    Q_UNUSED(screen)
}

void OverlayController::showAnswer(const Answer &answer)
{
    ++m_dismissToken;
    m_answer = answer;
    m_phase = Phase::Answer;
    Q_EMIT phaseChanged();
}

void OverlayController::showError(const QString &text, QPointF at)
{
    Q_UNUSED(at)
    m_error = text;
    m_phase = Phase::Error;
    Q_EMIT phaseChanged();
}

void OverlayController::dismiss()
{
    ++m_dismissToken;
    m_answer.reset();
    m_phase = Phase::Hidden;
    Q_EMIT phaseChanged();
}

void OverlayController::dismiss(double afterSeconds)
{
    // Each timer remembers the token it drew: if dismiss(5) draws 1 and showAnswer then makes it
    // 2, the timer finds 1 != 2 and leaves the answer up.
    const quint64 token = ++m_dismissToken;
    m_clock.singleShot(std::chrono::milliseconds(qint64(afterSeconds * 1000)), this, [this, token] {
        if (token == m_dismissToken)
            dismiss();
    });
}
