#pragma once

#include <QCoroTask>
#include <QString>

// Asks the device's owner to prove who they are (their password, through the desktop's authentication
// agent) before a protective action is undone.
class DeviceAuthenticator
{
public:
    enum class Outcome {
        Confirmed,   // the owner authenticated
        Refused,     // wrong password, cancelled, or an error while asking
        Unavailable, // this machine cannot ask at all (no authority, no agent, action not installed)
    };

    virtual ~DeviceAuthenticator() = default;

    // reason: what the owner is asked to allow; shown where the platform lets the caller set the text.
    virtual QCoro::Task<Outcome> authenticate(QString reason) = 0;
    // Asks without any prompt whether authentication could be performed here at all.
    virtual QCoro::Task<bool> canAuthenticate() = 0;
};
