#pragma once

#include "DeviceAuthenticator.h"

#include <QDBusConnection>

// Device-owner authentication through polkit on the system bus: CheckAuthorization of our own action for
// this process's bus name, with user interaction, so that the session's authentication agent asks for the
// user's own password. polkit does not let an unprivileged caller pass its own prompt text, so the agent
// shows the message of the action file.
class PolkitDeviceAuthenticator : public DeviceAuthenticator
{
public:
    static QString actionId();

    // connection: the system bus; tests hand in a private bus with a stand-in authority.
    explicit PolkitDeviceAuthenticator(QDBusConnection connection = QDBusConnection::systemBus());

    QCoro::Task<Outcome> authenticate(QString reason) override;
    QCoro::Task<bool> canAuthenticate() override;

private:
    QCoro::Task<Outcome> check(bool interactive);

    QDBusConnection m_connection;
};
