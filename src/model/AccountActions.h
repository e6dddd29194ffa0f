#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// What views ask of the account: signing in and out, the microphone and speech permissions, the login item.
// Arguments of the asynchronous calls are taken by value, so they outlive the caller's suspension.
class AccountActions
{
public:
    using ErrorText = std::optional<QString>; // none on success, else a message for the user

    virtual ~AccountActions() = default;

    virtual QCoro::Task<ErrorText> signInWith(QString provider) = 0;
    virtual QCoro::Task<ErrorText> sendCode(QString email) = 0;
    virtual QCoro::Task<ErrorText> registerWithEmail(QString email) = 0;
    virtual QCoro::Task<ErrorText> verifyCode(QString email, QString code) = 0;
    virtual QCoro::Task<> requestMicAndSpeech() = 0;
    virtual void signOut() = 0;
    // Asks for the change; the model's openAtLogin records the resulting state.
    virtual void setOpenAtLogin(bool on) = 0;
};
