/*
 * Works out what the account card shows from two sources: the model's account values and the
 * card's own typed text and flags. Derived values are computed at each read, and the one changed()
 * signal serves every property, so any change makes the view read them again. Requests go through
 * run(), which marks the card busy, waits for the account action and writes the outcome back
 * unless reset() has begun a new card meanwhile.
 */
#include "AccountCardModel.h"

#include "AccountErrorText.h"
#include "AppModel.h"
#include "Language.h"

#include <QPointer>

AccountCardModel::AccountCardModel(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&m_model, &AppModel::accountConfiguredChanged, this, &AccountCardModel::changed);
    connect(&m_model, &AppModel::signedInChanged, this, &AccountCardModel::changed);
    connect(&m_model, &AppModel::accountEmailChanged, this, &AccountCardModel::changed);
}

// The order is the precedence: being signed in wins over anything typed. The sent code counts only
// while e-mail is chosen, so back() after a sent code shows the choices, and choosing e-mail again
// returns to the code field.
AccountCardModel::Arrangement AccountCardModel::arrangement() const
{
    if (!m_model.accountConfigured())
        return Arrangement::Unavailable;
    if (m_model.signedIn())
        return Arrangement::SignedIn;
    if (!m_useEmail)
        return Arrangement::Choosing;
    return m_codeSent ? Arrangement::CodeEntry : Arrangement::EmailEntry;
}

void AccountCardModel::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT changed();
}

void AccountCardModel::setCode(const QString &code)
{
    if (m_code == code)
        return;
    m_code = code;
    Q_EMIT changed();
}

QString AccountCardModel::error() const
{
    return m_error ? accountErrorText(*m_error) : QString();
}

QString AccountCardModel::signedInName() const
{
    const std::optional<QString> email = m_model.accountEmail();
    return email && !email->isEmpty() ? *email : QStringLiteral("Signed in");
}

QString AccountCardModel::explanation() const
{
    return m_codeSent
               ? ::tr("Check your email and click the link on this computer. If the email has a 6-digit code, you "
                      "can type it here instead.")
               : ::tr("We'll email you a sign-in link.");
}

bool AccountCardModel::sendEnabled() const
{
    return !m_busy && m_email.contains(QLatin1Char('@'));
}

// Counts digits, not characters, so a code may be typed with a gap: "123 456" has six and passes,
// "12345" does not. More than six pass too.
bool AccountCardModel::signInEnabled() const
{
    if (m_busy)
        return false;
    int digits = 0;
    for (const QChar c : m_code)
        digits += c.isDigit() ? 1 : 0;
    return digits >= 6;
}

void AccountCardModel::reset()
{
    // Cuts off requests still waiting: run() compares this number after its wait and drops their
    // outcome, so busy can be cleared at once.
    ++m_card;
    m_email.clear();
    m_code.clear();
    m_useEmail = false;
    m_codeSent = false;
    m_busy = false;
    m_error.reset();
    Q_EMIT changed();
}

void AccountCardModel::provider(const QString &name)
{
    run(Request::Provider, name);
}

void AccountCardModel::send()
{
    run(Request::Send, m_email);
}

void AccountCardModel::verify()
{
    run(Request::Verify, m_code);
}

void AccountCardModel::chooseEmail()
{
    m_useEmail = true;
    // Comes last because its changed() also announces the flag set above; back() and
    // useAnotherEmail() rely on the same order.
    setError(std::nullopt);
}

void AccountCardModel::back()
{
    m_useEmail = false;
    setError(std::nullopt);
}

void AccountCardModel::useAnotherEmail()
{
    m_codeSent = false;
    m_code.clear();
    setError(std::nullopt);
}

void AccountCardModel::signOut()
{
    m_model.account().signOut();
}

void AccountCardModel::setError(std::optional<AccountError> error)
{
    m_error = std::move(error);
    Q_EMIT changed();
}

QCoro::Task<> AccountCardModel::run(Request request, QString argument)
{
    m_busy = true;
    setError(std::nullopt);
    const quint64 card = m_card;
    const QPointer<AccountCardModel> self(this);
    AccountActions &account = m_model.account();
    // Not a coroutine itself: it only returns the action's task, so its references are used just
    // during the call. The argument can be moved because a single case runs.
    const auto start = [&]() -> QCoro::Task<AccountActions::Failure> {
        switch (request) {
        case Request::Provider:
            return account.signInWith(std::move(argument));
        case Request::Send:
            return account.sendCode(std::move(argument));
        case Request::Verify:
            break;
        }
        return account.verifyCode(m_email, std::move(argument));
    };
    AccountActions::Failure error = co_await start();
    if (!self || self->m_card != card)
        co_return;
    // Only a successful send moves on to the code field; a failed one leaves the address field
    // with the message.
    if (request == Request::Send && !error)
        self->m_codeSent = true;
    if (request == Request::Verify && !error) {
        self->m_code.clear();
        self->m_codeSent = false;
    }
    // Cleared before setError(), whose changed() then announces all of the outcome at once, with
    // or without an error.
    self->m_busy = false;
    self->setError(std::move(error));
}
