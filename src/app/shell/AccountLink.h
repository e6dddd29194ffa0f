#pragma once

#include "AccountError.h"

#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// The account, permission, login-item and credit steps the delegate takes at launch and on activation. The
// account layer provides the real one; tests record the calls.
class AccountLink
{
public:
    virtual ~AccountLink() = default;

    // Reads the login item's state.
    virtual void readLoginItem() = 0;
    // Restores the saved sign-in, then mirrors the account into the model.
    virtual QCoro::Task<> restoreAndSync() = 0;
    virtual void screenRecordingPreflight() = 0;
    virtual void refreshPermissions() = 0;
    virtual bool signedIn() const = 0;
    virtual QCoro::Task<> loadCredits() = 0;
    // The sign-in callback address: none on success, else why not.
    virtual QCoro::Task<std::optional<AccountError>> handleCallback(QUrl url) = 0;
};
