#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>

// The desktop keyring's name on the bus.
inline const QString keyringName = QStringLiteral("org.freedesktop.secrets");

// Whether the desktop keyring on this bus answers and its default collection is unlocked, so secrets can be kept.
inline bool keyringOpen(const QDBusConnection &bus)
{
    QDBusMessage ask =
        QDBusMessage::createMethodCall(keyringName, QStringLiteral("/org/freedesktop/secrets/aliases/default"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage reply = bus.call(ask);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return !reply.arguments().first().value<QDBusVariant>().variant().toBool();
}
