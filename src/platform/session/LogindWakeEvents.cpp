/*
 * Turns logind's sleep signal into woke(): the constructor subscribes on the given bus, and the
 * slot passes on just the half that ends a sleep.
 */
#include "LogindWakeEvents.h"

namespace {

const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

LogindWakeEvents::LogindWakeEvents(QObject *parent)
    : LogindWakeEvents(QDBusConnection::systemBus(), parent)
{}

LogindWakeEvents::LogindWakeEvents(QDBusConnection bus, QObject *parent)
    : WakeEvents(parent)
    , m_bus(std::move(bus))
{
    // Without a connection m_listening stays false; otherwise it tells whether the subscription
    // was accepted.
    if (m_bus.isConnected())
        m_listening = m_bus.connect(loginService, loginPath, managerInterface, QStringLiteral("PrepareForSleep"), this,
                                    SLOT(onPrepareForSleep(bool)));
}

void LogindWakeEvents::onPrepareForSleep(bool sleeping)
{
    if (!sleeping)
        Q_EMIT woke();
}
