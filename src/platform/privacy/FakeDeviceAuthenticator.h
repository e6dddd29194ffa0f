#pragma once

#include "DeviceAuthenticator.h"

#include <QStringList>

// Answers from a fixed outcome and remembers every reason it was asked with: the fake for tests.
class FakeDeviceAuthenticator : public DeviceAuthenticator
{
public:
    QCoro::Task<Outcome> authenticate(QString reason) override
    {
        reasons.append(reason);
        co_return outcome;
    }
    QCoro::Task<bool> canAuthenticate() override { co_return outcome != Outcome::Unavailable; }

    Outcome outcome = Outcome::Confirmed;
    QStringList reasons;
};
