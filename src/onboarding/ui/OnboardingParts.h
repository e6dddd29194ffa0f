#pragma once

#include "AccountStepModel.h"
#include "AllowStepModel.h"
#include "OnboardingFlow.h"
#include "ReadyStepModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppModel;
class Clock;
class Defaults;

// What the first-run flow is built with, as its one view model: the flow's frame and the rules of its account,
// permission and ready steps. Each showing of a step starts its view state afresh; everything granted on the
// permission step advances the flow a moment later; every sound of the flow and its steps is announced by
// soundRequested.
class OnboardingParts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(OnboardingFlow *flow READ flow CONSTANT)
    Q_PROPERTY(AccountStepModel *account READ account CONSTANT)
    Q_PROPERTY(AllowStepModel *allow READ allow CONSTANT)
    Q_PROPERTY(ReadyStepModel *ready READ ready CONSTANT)

public:
    struct Services
    {
        AppModel &model;
        Defaults &defaults;
        Clock &clock;
        const DesktopSettings &desktop;
        std::function<void()> showScreenGuide;
    };

    explicit OnboardingParts(Services services, QObject *parent = nullptr);

    OnboardingFlow *flow() { return &m_flow; }
    AccountStepModel *account() { return &m_account; }
    AllowStepModel *allow() { return &m_allow; }
    ReadyStepModel *ready() { return &m_ready; }

    // The flow came on screen (OnboardingFlow::appear) with its current step shown afresh.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void soundRequested(SoundEffect effect);

private:
    void showStep();

    OnboardingFlow m_flow;
    AccountStepModel m_account;
    AllowStepModel m_allow;
    ReadyStepModel m_ready;
};
