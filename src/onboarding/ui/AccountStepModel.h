#pragma once

#include "AccountError.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

class AppModel;

// The first run's account step: the title and body by the sign-in state, the e-mail and code fields and the
// requests they start through the central model's account actions. Every showing of the step starts empty
// (reset()); a request started from an earlier showing still completes but no longer writes into this one.
class AccountStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString signedInLine READ signedInLine NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The last request's failure, translated; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY changed)
    Q_PROPERTY(bool verifyEnabled READ verifyEnabled NOTIFY changed)

public:
    enum class Body {
        SignedIn,
        SignIn,      // the provider buttons and the e-mail row
        Unavailable, // this build has no account service
    };
    Q_ENUM(Body)

    explicit AccountStepModel(AppModel &model, QObject *parent = nullptr);

    Body body() const;
    QString title() const;
    // The account's e-mail address, or "Signed in" without one.
    QString signedInLine() const;
    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString code() const { return m_code; }
    void setCode(const QString &code);
    bool codeSent() const { return m_codeSent; }
    bool busy() const { return m_busy; }
    QString error() const;
    // "Email me a link": not while a request runs, and only for an address with an at sign.
    bool sendEnabled() const;
    // "Continue": not while a request runs, and only with six digits in the code (other characters do not count).
    bool verifyEnabled() const;

    // A fresh step: nothing typed, no code sent, not busy, no error.
    Q_INVOKABLE void reset();
    // Signs in with "apple" or "google"; never refused for a running request.
    Q_INVOKABLE void provider(const QString &name);
    // Asks the service to send a sign-in link and code; nothing while busy or without an at sign.
    Q_INVOKABLE void send();
    // Sends the code as typed, whatever it holds and whether or not a request runs (Return in the code field).
    Q_INVOKABLE void verify();

Q_SIGNALS:
    void changed();

private:
    enum class Request { Provider, Send, Verify };
    QCoro::Task<> run(Request request, QString argument);

    AppModel &m_model;
    QString m_email;
    QString m_code;
    bool m_codeSent = false;
    bool m_busy = false;
    std::optional<AccountError> m_error;
    quint64 m_showing = 0; // which showing a request writes into
};
