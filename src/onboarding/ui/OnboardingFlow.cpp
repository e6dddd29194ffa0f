/*
 * Keeps the current step of the first-run flow, stores each change and derives the page and button
 * label from it. Manual and delayed advances both end in next(), and every move passes through
 * setStep(), so the stored value and the signal stay together. Signing in on the account page or
 * completing the permissions starts a timer that advances the flow. Call appear() when the flow is
 * shown, because the constructor takes the stored step without checking it against the last one.
 */
#include "OnboardingFlow.h"

#include "AppModel.h"
#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "Log.h"

#include <chrono>

OnboardingFlow::OnboardingFlow(AppModel &model, Defaults &defaults, Clock &clock, int steps, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_steps(steps)
    , m_step(int(defaults.integer(QString::fromLatin1(stepKey)).value_or(0)))
{
    for (auto signal : {&AppModel::signedInChanged, &AppModel::screenRecordingChanged, &AppModel::microphoneChanged,
                        &AppModel::speechChanged})
        connect(&m_model, signal, this, &OnboardingFlow::nextLabelChanged);
    // The label depends on the page as well as on the model, so a step change has to refresh it
    // too.
    connect(this, &OnboardingFlow::stepChanged, this, &OnboardingFlow::nextLabelChanged);
    // A sign-in seen on the account step moves on by itself a moment later; once the flow is done, a sign-in
    // elsewhere leaves the stored step alone.
    connect(&m_model, &AppModel::signedInChanged, this, [this] {
        if (m_model.onboarded() || page() != Page::Account || !m_model.signedIn())
            return;
        Q_EMIT soundRequested(SoundEffect::Success);
        nextLater(signInDelayMs);
    });
}

OnboardingFlow::~OnboardingFlow() = default;

OnboardingFlow::Page OnboardingFlow::page() const
{
    switch (m_step) {
    case 0:
        return Page::Welcome;
    case 1:
        return Page::Account;
    case 2:
        return Page::Allow;
    default:
        return Page::Ready;
    }
}

QString OnboardingFlow::nextLabel() const
{
    switch (page()) {
    case Page::Welcome:
        return ::tr("Get started");
    case Page::Account:
        return m_model.signedIn() ? ::tr("Continue") : ::tr("Skip for now");
    case Page::Allow:
        // AI sharing does not count here: only what the desktop grants.
        return m_model.screenRecording() && m_model.microphone() && m_model.speech() ? ::tr("Continue")
                                                                                     : ::tr("Skip for now");
    case Page::Ready:
        break;
    }
    return ::tr("Start using Ostrelle OS");
}

QString OnboardingFlow::dotsLabel() const
{
    // Steps count from 0 but are spoken from 1: step 0 of 4 reads "Step 1 of 4".
    return trf("Step %lld of %lld", qint64(m_step + 1), qint64(m_steps));
}

void OnboardingFlow::appear()
{
    // A stored 7 with four steps becomes 3, and setStep() writes the lowered value back.
    if (m_step > m_steps - 1)
        setStep(m_steps - 1);
    if (m_step == 0)
        Q_EMIT soundRequested(SoundEffect::Arrive);
}

void OnboardingFlow::next()
{
    // Also stops a delayed advance that fires after the user has already reached the last step.
    if (m_step >= m_steps - 1)
        return;
    Q_EMIT soundRequested(SoundEffect::Advance);
    setStep(m_step + 1);
}

void OnboardingFlow::forward()
{
    if (m_step != m_steps - 1) {
        next();
        return;
    }
    Q_EMIT soundRequested(SoundEffect::Finish);
    Log::write(QStringLiteral("onboarding finished"));
    // The step itself is left at the last one; only the model's flag marks the flow as done.
    m_model.setOnboarded(true);
}

void OnboardingFlow::back()
{
    if (m_step > 0)
        setStep(m_step - 1);
}

void OnboardingFlow::everythingAllowed()
{
    // No sound is requested here, since AllowStepModel has already asked for one for the row that
    // completed the set.
    if (page() != Page::Allow)
        return;
    nextLater(allowedDelayMs);
}

void OnboardingFlow::setStep(int step)
{
    // An unchanged step is neither stored nor announced, so listeners of stepChanged() can treat
    // it as a real change of page.
    if (step == m_step)
        return;
    m_step = step;
    m_defaults.setInteger(QString::fromLatin1(stepKey), step);
    Q_EMIT stepChanged();
}

// Each call adds its own timer and cancels none, so several advances can be pending at once.
// m_pending owns the timers, and destroying the flow drops those that have not fired.
void OnboardingFlow::nextLater(int ms)
{
    auto timer = m_clock.createTimer();
    timer->setSingleShot(true);
    // The owning pointer is moved into m_pending below, so the handler keeps the plain address to
    // find its own entry again.
    Timer *raw = timer.get();
    connect(raw, &Timer::timeout, this, [this, raw] {
        // Whatever step shows by now moves on: a manual advance meanwhile is not undone.
        next();
        std::erase_if(m_pending, [raw](const std::unique_ptr<Timer> &t) { return t.get() == raw; });
    });
    timer->start(std::chrono::milliseconds(ms));
    m_pending.push_back(std::move(timer));
}
