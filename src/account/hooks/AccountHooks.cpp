/*
 * Carries out the account and credit actions and copies their results into the model. The public
 * actions hand over to static coroutines that take a QPointer, test it before they touch a member
 * and test it again where they need a member after a wait. Account state flows one way:
 * syncAccount() reads it from the account, then clears or loads the credits to match. Permissions
 * and the login item are read back after a request instead of being assumed from it.
 */
#include "AccountHooks.h"

#include "Account.h"
#include "AppModel.h"
#include "Defaults.h"
#include "Language.h"
#include "Log.h"
#include "PermissionProbe.h"
#include "RequestAuthoriser.h"

#include <QCoreApplication>

namespace {

// Set once access has been asked for; nothing here clears it again.
const QString askedScreenRecordingKey = QStringLiteral("askedScreenRecording");

QString programFile(const QString &executable)
{
    return executable.isEmpty() ? QCoreApplication::applicationFilePath() : executable;
}

} // namespace

// The autostart entry is built from m_paths, so m_paths must stay declared before it: members are
// built in the order of their declaration, not of this list. The token callback holds a QPointer,
// so a call made after this object is gone yields no token instead of reaching a dead object.
AccountHooks::AccountHooks(Account &account, AppModel &model, Defaults &defaults, Paths paths,
                           QNetworkAccessManager &network, Clock &clock, BrowserOpener &browser,
                           RequestAuthoriser &authoriser, PermissionProbe &permissions, QString executable,
                           QStringList billingHosts, QObject *parent)
    : QObject(parent)
    , m_account(account)
    , m_model(model)
    , m_defaults(defaults)
    , m_paths(std::move(paths))
    , m_permissions(permissions)
    , m_autostart(m_paths.autostartDir(), appID(), programFile(executable), QStringLiteral("Ostrelle OS"))
    , m_credits(
          network, clock, browser, authoriser, [self = QPointer<AccountHooks>(this)] { return accessToken(self); },
          std::move(billingHosts))
{}

// Static, with the pointer passed by value, so that the coroutine keeps its own guarded copy; a
// member coroutine would keep only a plain this.
QCoro::Task<std::optional<QString>> AccountHooks::accessToken(QPointer<AccountHooks> self)
{
    if (!self)
        co_return std::nullopt;
    std::optional<QString> token = co_await self->m_account.validAccessToken();
    co_return token;
}

void AccountHooks::readLoginItem()
{
    m_model.setOpenAtLoginStatus(m_autostart.isEnabled());
}

// The actions run their work as coroutines that hold this object weakly, so they end quietly when it goes
// while they wait.
QCoro::Task<AccountActions::Failure> AccountHooks::signInWith(QString provider)
{
    return signInFor(this, std::move(provider));
}

QCoro::Task<AccountActions::Failure> AccountHooks::sendCode(QString email)
{
    return sendCodeFor(this, std::move(email), false);
}

// Differs from sendCode() only in the create flag that reaches the account.
QCoro::Task<AccountActions::Failure> AccountHooks::registerWithEmail(QString email)
{
    return sendCodeFor(this, std::move(email), true);
}

QCoro::Task<AccountActions::Failure> AccountHooks::verifyCode(QString email, QString code)
{
    return verifyCodeFor(this, std::move(email), std::move(code));
}

QCoro::Task<> AccountHooks::requestMicAndSpeech()
{
    return requestMicAndSpeechFor(this);
}

void AccountHooks::signOut()
{
    // The model is not touched here: it follows when the account's change reaches syncAccount().
    m_account.signOut();
}

void AccountHooks::refreshCredits()
{
    loadCredits(); // runs to its end on its own
}

// The three billing actions differ only in path, body and the error kind that stands for their
// part of the shop being closed. That kind picks the sentence the user reads, so each action needs
// its own.
QCoro::Task<CreditActions::Failure> AccountHooks::buyCredits(QString pack)
{
    return openBilling(this, QStringLiteral("api/credits/checkout"), {{QStringLiteral("pack"), pack}},
                       BillingError::Kind::GemsClosed);
}

QCoro::Task<CreditActions::Failure> AccountHooks::choosePlan(QString tier)
{
    return openBilling(this, QStringLiteral("api/vellmora/mac-plan/checkout"), {{QStringLiteral("tier"), tier}},
                       BillingError::Kind::PlansClosed);
}

QCoro::Task<CreditActions::Failure> AccountHooks::managePlan()
{
    return openBilling(this, QStringLiteral("api/vellmora/mac-plan/portal"), QJsonObject(),
                       BillingError::Kind::PortalClosed);
}

// Gives no error both on success and when the user cancels, so the result alone does not prove a
// sign-in; the log line is written only for a real one. The pointer needs no second test, as no
// member is used after the wait.
QCoro::Task<AccountActions::Failure> AccountHooks::signInFor(QPointer<AccountHooks> self, QString provider)
{
    if (!self)
        co_return std::nullopt;
    const std::optional<AccountError> error = co_await self->m_account.signIn(provider);
    if (!error) {
        Log::write(QStringLiteral("account signed in method=") + provider);
        co_return std::nullopt;
    }
    if (error->kind == AccountError::Kind::Cancelled)
        co_return std::nullopt; // the user chose to stop; nothing to show
    co_return error;
}

QCoro::Task<AccountActions::Failure> AccountHooks::sendCodeFor(QPointer<AccountHooks> self, QString email, bool create)
{
    if (!self)
        co_return std::nullopt;
    co_return co_await self->m_account.sendCode(email, create);
}

QCoro::Task<AccountActions::Failure> AccountHooks::verifyCodeFor(QPointer<AccountHooks> self, QString email,
                                                                 QString code)
{
    if (!self)
        co_return std::nullopt;
    const std::optional<AccountError> error = co_await self->m_account.verify(email, code);
    if (error)
        co_return error;
    Log::write(QStringLiteral("account signed in method=email"));
    co_return std::nullopt;
}

// Asks for speech first and waits for the answer before it asks for the microphone, so the two
// requests do not overlap. Only an undetermined permission is requested; one already decided is
// left alone. The model is refreshed at the end even when nothing had to be asked.
QCoro::Task<> AccountHooks::requestMicAndSpeechFor(QPointer<AccountHooks> self)
{
    if (!self)
        co_return;
    if (self->m_permissions.speech() == PermissionProbe::Status::NotDetermined)
        co_await self->m_permissions.requestSpeech();
    // This object may have gone while the speech request waited, so it is tested again before the
    // next member is used.
    if (!self)
        co_return;
    if (self->m_permissions.microphone() == PermissionProbe::Status::NotDetermined)
        co_await self->m_permissions.requestMicrophone();
    if (self)
        self->refreshPermissions();
}

// Answers NotReady for a vanished object, where no error would tell the caller that a billing page
// had opened. The server address is read from the model at each call, so a changed address applies
// from the next request on.
QCoro::Task<CreditActions::Failure> AccountHooks::openBilling(QPointer<AccountHooks> self, QString path,
                                                              QJsonObject body, BillingError::Kind closed)
{
    if (!self)
        co_return BillingError::of(BillingError::Kind::NotReady);
    co_return co_await self->m_credits.openBilling(self->m_model.serverURL(), path, body, closed);
}

QCoro::Task<> AccountHooks::restoreAndSync()
{
    // Taken before the wait, because this cannot be tested for life afterwards.
    const QPointer<AccountHooks> self(this);
    co_await m_account.loadSavedSession();
    if (self)
        syncAccount();
}

// Writes the account's state first, then branches on it. Signed out, the credits are cleared and
// neither the signal nor the load follows. Signed in, syncedSignedIn() goes out before the load
// starts, so its listeners do not wait for the credits.
void AccountHooks::syncAccount()
{
    m_model.setAccountConfigured(m_account.isConfigured());
    m_model.setSignedIn(m_account.signedIn());
    m_model.setAccountEmail(m_account.email());
    if (!m_account.signedIn()) {
        clearCredits();
        return;
    }
    // Signed in again: a fallback to the system voice no longer has its reason.
    if (const auto voice = m_model.voice(); voice && voice->kind == SpeakerMode::Kind::System)
        m_model.setVoice(std::nullopt);
    Q_EMIT syncedSignedIn();
    loadCredits();
}

QCoro::Task<> AccountHooks::loadCredits()
{
    const QPointer<AccountHooks> self(this);
    const CreditsClient::Load load = co_await m_credits.load(m_model.serverURL());
    if (!self)
        co_return;
    switch (load.kind) {
    case CreditsClient::Load::Kind::SignedOut:
        clearCredits();
        break;
    // The balance and plans already in the model stay as they are.
    case CreditsClient::Load::Kind::NoChange:
        break;
    case CreditsClient::Load::Kind::Reply:
        m_model.setCreditBalance(load.reply.balance);
        // A reply without a gem plan keeps the one already known, while the balance and the
        // current desktop plan are written from each reply.
        if (load.reply.gemPlan)
            m_model.setGemPlan(load.reply.gemPlan);
        m_model.setMacPlan(load.reply.currentMacPlan);
        // The list of plans is replaced only by a reply that carries one, so a reply without it
        // does not empty the list.
        if (load.reply.hasCatalog)
            m_model.setMacPlans(load.reply.catalog);
        break;
    }
}

// Clears only what belongs to the user; the catalog set with setMacPlans() stays.
void AccountHooks::clearCredits()
{
    m_model.setCreditBalance(std::nullopt);
    m_model.setGemPlan(std::nullopt);
    m_model.setMacPlan(std::nullopt);
}

bool AccountHooks::signedIn() const
{
    return m_account.signedIn();
}

// Only Authorized counts as granted, so an undetermined permission shows as false just like a
// refused one. For the calendar, write-only access is enough.
void AccountHooks::refreshPermissions()
{
    using Status = PermissionProbe::Status;
    using Calendar = PermissionProbe::CalendarAccess;
    m_model.setScreenRecording(m_permissions.screenCaptureAllowed());
    m_model.setMicrophone(m_permissions.microphone() == Status::Authorized);
    m_model.setSpeech(m_permissions.speech() == Status::Authorized);
    const Calendar calendar = m_permissions.calendar();
    m_model.setCalendar(calendar == Calendar::FullAccess || calendar == Calendar::WriteOnly);
}

// A flag that was never stored counts as false. The first launch without access therefore logs
// "missing", stores the flag and asks; the second logs "missing" and returns.
void AccountHooks::screenRecordingPreflight()
{
    const bool granted = m_permissions.screenCaptureAllowed();
    Log::write(QStringLiteral("launch screenRecording=") +
               (granted ? QStringLiteral("granted") : QStringLiteral("missing")));
    if (granted || m_defaults.boolean(askedScreenRecordingKey).value_or(false))
        return;
    // Set before the request, so the flag already stands if the program ends while the request is
    // open.
    m_defaults.setBoolean(askedScreenRecordingKey, true);
    m_permissions.requestScreenCapture();
}

// The model gets the state read back from the entry, not the wished one, so after a failure it
// still shows what really holds.
void AccountHooks::setOpenAtLogin(bool on)
{
    const bool done = on ? m_autostart.enable() : m_autostart.disable();
    if (!done)
        Log::write(QStringLiteral("login item ") + (on ? QStringLiteral("register") : QStringLiteral("unregister")) +
                   QStringLiteral(" failed"));
    m_model.setOpenAtLoginStatus(m_autostart.isEnabled());
}

QCoro::Task<std::optional<AccountError>> AccountHooks::handleCallback(QUrl url)
{
    if (!Account::isCallback(url))
        co_return AccountError::of(AccountError::Kind::LinkWithoutCode);
    // The waiting sign-in must be offered the address first; the e-mail link is tried only when it
    // was not taken.
    if (m_account.deliverCallback(url))
        co_return std::nullopt;
    co_return co_await m_account.completeEmailLink(url);
}
