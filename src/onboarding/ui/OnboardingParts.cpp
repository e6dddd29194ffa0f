/*
 * Builds the first run's models on shared services and wires them together. Step changes reach
 * showStep(), which resets the account step or tells the permission step whether it is visible,
 * and the sounds of the parts leave through one signal.
 */
#include "OnboardingParts.h"

#include "Log.h"

OnboardingParts::OnboardingParts(Services services, QObject *parent)
    : QObject(parent)
    , m_flow(services.model, services.defaults, services.clock)
    , m_account(services.model)
    , m_allow({services.model, services.defaults, services.desktop, std::move(services.showScreenGuide)})
    , m_ready(services.model, services.defaults)
{
    connect(&m_flow, &OnboardingFlow::soundRequested, this, &OnboardingParts::soundRequested);
    connect(&m_allow, &AllowStepModel::soundRequested, this, &OnboardingParts::soundRequested);
    connect(&m_ready, &ReadyStepModel::soundRequested, this, &OnboardingParts::soundRequested);
    connect(&m_flow, &OnboardingFlow::stepChanged, this, &OnboardingParts::showStep);
    connect(&m_allow, &AllowStepModel::everythingAllowed, &m_flow, &OnboardingFlow::everythingAllowed);
}

void OnboardingParts::appear()
{
    // Comes first, so that the log and showStep() see a step already lowered into range.
    m_flow.appear();
    Log::write(QStringLiteral("onboarding shown step=") + QString::number(m_flow.step()));
    // Called directly because a stored step that is in range emits no stepChanged().
    showStep();
}

void OnboardingParts::showStep()
{
    const OnboardingFlow::Page page = m_flow.page();
    if (page == OnboardingFlow::Page::Account)
        m_account.reset();
    m_allow.setShown(page == OnboardingFlow::Page::Allow);
}
