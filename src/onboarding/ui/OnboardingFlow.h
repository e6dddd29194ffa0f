#pragma once

#include "SoundEffect.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class AppModel;
class Clock;
class Defaults;
class Timer;

// The first-run flow's frame: which of the four steps shows (welcome, account, permissions, ready), the step
// dots, Back and the forward button, the delayed advances and the end of the flow. The step is stored under
// "onboardingStepV2", so a user who quits halfway comes back to it; finishing sets the model's onboarded flag.
// Sounds are announced through soundRequested, which the composition root plays.
class OnboardingFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(int steps READ steps CONSTANT)
    Q_PROPERTY(Page page READ page NOTIFY stepChanged)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY nextLabelChanged)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY stepChanged)
    Q_PROPERTY(QString dotsLabel READ dotsLabel NOTIFY stepChanged)

public:
    enum class Page { Welcome, Account, Allow, Ready };
    Q_ENUM(Page)

    static constexpr auto stepKey = "onboardingStepV2";
    static constexpr int signInDelayMs = 1100;
    static constexpr int allowedDelayMs = 900;

    OnboardingFlow(AppModel &model, Defaults &defaults, Clock &clock, int steps = 4, QObject *parent = nullptr);
    ~OnboardingFlow() override;

    int step() const { return m_step; }
    int steps() const { return m_steps; }
    // The step view for a step: 0, 1 and 2 their own, any other value the ready step.
    Page page() const;
    QString nextLabel() const;
    bool showsBack() const { return m_step >= 1; }
    QString dotsLabel() const;

    // The flow came on screen: a stored step beyond the last is lowered to it; at the first step "arrive" plays.
    Q_INVOKABLE void appear();
    // Advances one step with the advance sound; nothing at the last step. Reads the step when it runs.
    Q_INVOKABLE void next();
    // The forward button: finishes at the last step, else next().
    Q_INVOKABLE void forward();
    Q_INVOKABLE void back();
    // The dot at index: filled up to the current step, wide at it.
    Q_INVOKABLE bool dotFilled(int index) const { return index <= m_step; }
    Q_INVOKABLE bool dotWide(int index) const { return index == m_step; }
    // The permission step saw everything allowed: success, then next() 0.9 s later.
    Q_INVOKABLE void everythingAllowed();

Q_SIGNALS:
    void stepChanged();
    void nextLabelChanged();
    void soundRequested(SoundEffect effect);

private:
    void setStep(int step);
    void nextLater(int ms);

    AppModel &m_model;
    Defaults &m_defaults;
    Clock &m_clock;
    int m_steps;
    int m_step;
    std::vector<std::unique_ptr<Timer>> m_pending; // delayed advances, each calling next() when it fires
};
