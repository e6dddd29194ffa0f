/*
 * Puts an owner check in front of protective actions when the stored setting asks for one.
 * confirm() turns the authenticator's outcome into a yes or no, and setRequired() runs the same
 * check before the setting is switched off. The answers also update the unavailable flag that the
 * settings page shows. The object may be gone when an awaited answer arrives, so the coroutines
 * hold a QPointer and test it after waiting.
 */
#include "DeviceAuth.h"

#include "Language.h"
#include "Defaults.h"
#include "DeviceAuthenticator.h"
#include "Log.h"

#include <QPointer>

const QString DeviceAuth::requireKey = QStringLiteral("requireTouchIDToUnblock");

DeviceAuth::DeviceAuth(Defaults &defaults, DeviceAuthenticator &authenticator, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_authenticator(authenticator)
{}

QString DeviceAuth::unavailableText()
{
    return ::tr("Password confirmation isn't available on this computer (no polkit authentication agent is "
                "running), so unblocking goes ahead without it.");
}

QCoro::Task<bool> DeviceAuth::confirm(QString reason)
{
    if (!m_defaults.boolean(requireKey).value_or(false))
        co_return true;
    QPointer<DeviceAuth> self(this);
    const DeviceAuthenticator::Outcome outcome = co_await m_authenticator.authenticate(reason);
    if (outcome == DeviceAuthenticator::Outcome::Unavailable) {
        // The machine cannot perform the check: the action proceeds, and the settings page says why.
        if (self)
            self->setUnavailable(true);
        co_return true;
    }
    // Reached for Confirmed and Refused alike, since either one shows that the machine can ask.
    if (self)
        self->setUnavailable(false);
    co_return outcome == DeviceAuthenticator::Outcome::Confirmed;
}

bool DeviceAuth::isRequired() const
{
    return m_defaults.boolean(requireKey).value_or(false);
}

QCoro::Task<bool> DeviceAuth::setRequired(bool on)
{
    QPointer<DeviceAuth> self(this);
    if (!on && isRequired()) {
        // Otherwise anyone at the keyboard could switch the check off and then unblock freely.
        const DeviceAuthenticator::Outcome outcome =
            co_await m_authenticator.authenticate(::tr("stop asking for your password to unblock"));
        if (!self)
            co_return false;
        self->setUnavailable(outcome == DeviceAuthenticator::Outcome::Unavailable);
        // Any outcome but Refused goes on to store false.
        if (outcome == DeviceAuthenticator::Outcome::Refused) {
            Q_EMIT self->requiredChanged(); // the switch goes back
            co_return false;
        }
    }
    // self is valid here: either nothing was awaited or it was tested after the wait. An unchanged
    // value is neither stored nor announced.
    if (self->isRequired() != on) {
        self->m_defaults.setBoolean(requireKey, on);
        Q_EMIT self->requiredChanged();
    }
    co_return true;
}

void DeviceAuth::requestRequired(bool on)
{
    // A QCoro task starts at once and keeps running when its handle is dropped, so the result can
    // be ignored here.
    setRequired(on);
}

QCoro::Task<void> DeviceAuth::refreshAvailability()
{
    QPointer<DeviceAuth> self(this);
    const bool available = co_await m_authenticator.canAuthenticate();
    if (self)
        self->setUnavailable(!available);
}

void DeviceAuth::setUnavailable(bool unavailable)
{
    // Repeated answers with the same state neither log nor signal.
    if (m_unavailable == unavailable)
        return;
    m_unavailable = unavailable;
    if (unavailable)
        Log::write(QStringLiteral("device authentication unavailable"));
    Q_EMIT unavailableChanged();
}
