/*
 * Holds what the first run's account step displays and sends its requests. The provider, send and
 * verify entry points all go through one coroutine, which marks the step busy, awaits the central
 * model's account actions and writes the outcome back, unless reset() has begun another showing
 * meanwhile. Being signed in is not recorded here: it is read from the central model, whose
 * signals are passed on as changed().
 */
#include "AccountStepModel.h"

#include "AccountActions.h"
#include "AccountErrorText.h"
#include "AppModel.h"
#include "Language.h"

#include <QPointer>

AccountStepModel::AccountStepModel(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&m_model, &AppModel::accountConfiguredChanged, this, &AccountStepModel::changed);
    connect(&m_model, &AppModel::signedInChanged, this, &AccountStepModel::changed);
    connect(&m_model, &AppModel::accountEmailChanged, this, &AccountStepModel::changed);
}

AccountStepModel::Body AccountStepModel::body() const
{
    // Signed in is tested first, so a signed-in account shows as such even when
    // accountConfigured() is false.
    if (m_model.signedIn())
        return Body::SignedIn;
    return m_model.accountConfigured() ? Body::SignIn : Body::Unavailable;
}

QString AccountStepModel::title() const
{
    return m_model.signedIn() ? ::tr("You're in.") : ::tr("Sign in or create your account");
}

QString AccountStepModel::signedInLine() const
{
    const std::optional<QString> email = m_model.accountEmail();
    return email && !email->isEmpty() ? *email : ::tr("Signed in");
}

void AccountStepModel::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT changed();
}

void AccountStepModel::setCode(const QString &code)
{
    if (m_code == code)
        return;
    m_code = code;
    Q_EMIT changed();
}

QString AccountStepModel::error() const
{
    return m_error ? accountErrorText(*m_error) : QString();
}

bool AccountStepModel::sendEnabled() const
{
    return !m_busy && m_email.contains(QLatin1Char('@'));
}

bool AccountStepModel::verifyEnabled() const
{
    if (m_busy)
        return false;
    // Counts digits instead of measuring length, so separators do no harm: "123 456" has six and
    // passes, "12345a" has five and does not. More than six also pass.
    qsizetype digits = 0;
    for (const QChar c : m_code)
        digits += c.isDigit() ? 1 : 0;
    return digits >= 6;
}

void AccountStepModel::reset()
{
    // run() compares this count after its await: a request begun at 0 finds 1 here and drops its
    // answer. That is why busy can be cleared below while an old request is still under way.
    ++m_showing;
    m_email.clear();
    m_code.clear();
    m_codeSent = false;
    m_busy = false;
    m_error.reset();
    Q_EMIT changed();
}

void AccountStepModel::provider(const QString &name)
{
    run(Request::Provider, name);
}

void AccountStepModel::send()
{
    if (sendEnabled())
        run(Request::Send, m_email);
}

void AccountStepModel::verify()
{
    run(Request::Verify, m_code);
}

// The argument is taken by value because the coroutine outlives the call that started it; a
// reference to the caller's string could dangle after the first suspension.
QCoro::Task<> AccountStepModel::run(Request request, QString argument)
{
    m_busy = true;
    m_error.reset();
    Q_EMIT changed();
    const quint64 showing = m_showing;
    const QPointer<AccountStepModel> self(this);
    AccountActions &account = m_model.account();
    AccountActions::Failure failure;
    switch (request) {
    case Request::Provider:
        failure = co_await account.signInWith(std::move(argument));
        break;
    case Request::Send:
        // The service sends the link and the code, and makes the account when there is none.
        failure = co_await account.registerWithEmail(std::move(argument));
        break;
    case Request::Verify:
        failure = co_await account.verifyCode(m_email, std::move(argument));
        break;
    }
    // The model may have been destroyed during the await, so the pointer is tested before the
    // count, and members are reached through self from here on.
    if (!self || self->m_showing != showing)
        co_return;
    if (request == Request::Send && !failure)
        self->m_codeSent = true;
    self->m_busy = false;
    self->m_error = std::move(failure);
    Q_EMIT self->changed();
}
