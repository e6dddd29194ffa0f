#pragma once

#include "SharingConsent.h"

#include <QObject>
#include <QString>

#include <functional>

class AlertPresenter;
class Defaults;

// Asks once whether the user allows personal content to go to the AI service, and answers every later
// question from the stored answer. Every request that sends the user's content calls ensure() first.
class AIConsent : public QObject, public SharingConsent
{
    Q_OBJECT

public:
    static const QString consentKey; // "aiSharingConsentV2"
    static const QString askedKey;   // "aiSharingConsentV2Asked"

    // activate brings the application to the front before the question is shown.
    AIConsent(Defaults &defaults, AlertPresenter &alerts, std::function<void()> activate = {},
              QObject *parent = nullptr);

    // True when sending is allowed. The first call asks in a modal alert; a declined question is never
    // asked again (the privacy settings can still turn sharing on).
    bool ensure() override;

    // What a caller that got false reports as its error.
    static QString refusalText();

private:
    Defaults &m_defaults;
    AlertPresenter &m_alerts;
    std::function<void()> m_activate;
};
