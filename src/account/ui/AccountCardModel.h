#pragma once

#include "AccountError.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppModel;

// The account card's rules: which of its arrangements shows, its texts, which buttons are usable, and the
// sign-in requests it starts through the central model's account actions. The typed address, the code and
// the last message are the card's own state; reset() gives a fresh card each time the page is shown, and a
// request started from an earlier card still completes but no longer writes into the new one.
class AccountCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(Arrangement arrangement READ arrangement NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(bool useEmail READ useEmail NOTIFY changed)
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The last failed request's message, translated; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString signedInName READ signedInName NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY changed)
    Q_PROPERTY(bool signInEnabled READ signInEnabled NOTIFY changed)

public:
    enum class Arrangement {
        Unavailable, // this build has no sign-in service
        SignedIn,
        Choosing,   // the three sign-in choices
        EmailEntry, // the address field and "Email me a link"
        CodeEntry,  // the locked address, the code field and "Sign in"
    };
    Q_ENUM(Arrangement)

    explicit AccountCardModel(AppModel &model, QObject *parent = nullptr);

    Arrangement arrangement() const;
    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString code() const { return m_code; }
    void setCode(const QString &code);
    bool useEmail() const { return m_useEmail; }
    bool codeSent() const { return m_codeSent; }
    bool busy() const { return m_busy; }
    QString error() const;
    QString signedInName() const;
    QString explanation() const;
    bool sendEnabled() const;
    bool signInEnabled() const;

    // A fresh card: the choices, nothing typed, no message.
    Q_INVOKABLE void reset();
    // Signs in with "apple" or "google".
    Q_INVOKABLE void provider(const QString &name);
    // Asks for a sign-in link and code for the typed address.
    Q_INVOKABLE void send();
    // Completes the sign-in with the typed address and code; Return in the code field calls it whether or not
    // "Sign in" is usable.
    Q_INVOKABLE void verify();
    Q_INVOKABLE void chooseEmail();
    Q_INVOKABLE void back();
    Q_INVOKABLE void useAnotherEmail();
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void changed();

private:
    enum class Request { Provider, Send, Verify };
    QCoro::Task<> run(Request request, QString argument);
    void setError(std::optional<AccountError> error);

    AppModel &m_model;
    QString m_email;
    QString m_code;
    bool m_useEmail = false;
    bool m_codeSent = false;
    bool m_busy = false;
    std::optional<AccountError> m_error;
    quint64 m_card = 0; // which card a request writes into
};
