#pragma once

#include "AccountLink.h"
#include "Language.h"

// The account wiring of a build without the account client: nothing to restore, never signed in, and a
// sign-in callback that says so.
class NoAccountLink : public AccountLink
{
public:
    void install() override {}
    QCoro::Task<> restoreAndSync() override { co_return; }
    void screenRecordingPreflight() override {}
    void refreshPermissions() override {}
    bool signedIn() const override { return false; }
    QCoro::Task<> loadCredits() override { co_return; }
    QCoro::Task<std::optional<QString>> handleCallback(QUrl) override
    {
        co_return ::tr("Sign-in isn't included in this build.");
    }
};
