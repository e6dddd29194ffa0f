#pragma once

#include "AccountError.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// What views ask of the account: signing in and out, the microphone and speech permissions, the login item.
// Arguments of the asynchronous calls are taken by value, so they outlive the caller's suspension.
class AccountActions
{
public:
    using Failure = std::optional<AccountError>; // none on success, or when the user cancelled

    virtual ~AccountActions() = default;

    virtual QCoro::Task<Failure> signInWith(QString provider) = 0;
    virtual QCoro::Task<Failure> sendCode(QString email) = 0;
    virtual QCoro::Task<Failure> registerWithEmail(QString email) = 0;
    virtual QCoro::Task<Failure> verifyCode(QString email, QString code) = 0;
    virtual QCoro::Task<> requestMicAndSpeech() = 0;
    virtual void signOut() = 0;
    // Asks for the change; the model's openAtLogin records the resulting state.
    virtual void setOpenAtLogin(bool on) = 0;
};
