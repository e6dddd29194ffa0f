#pragma once

#include "InterfaceSoundPreference.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>
#include <QVariant>

// The event-sounds switch from the desktop portal's settings ("org.gnome.desktop.sound" "event-sounds"),
// read at start and followed through its change signal. Without the portal, or with a value of another
// type, sounds are allowed.
class PortalInterfaceSoundPreference : public InterfaceSoundPreference
{
    Q_OBJECT

public:
    explicit PortalInterfaceSoundPreference(QDBusConnection sessionBus, QObject *parent = nullptr);
    explicit PortalInterfaceSoundPreference(QObject *parent = nullptr);

    bool allowed() const override { return m_allowed; }

    // The rule, apart from the transport: only a boolean false turns the sounds off.
    static bool allowedFrom(const QVariant &eventSounds);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    QDBusConnection m_session;
    bool m_allowed = true;
};
