#pragma once

#include "InterfaceSoundPreference.h"
#include "PortalSetting.h"

#include <QDBusConnection>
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
    // With "event-sounds" from elsewhere (a fake in tests); it must outlive this.
    explicit PortalInterfaceSoundPreference(PortalSetting &eventSounds, QObject *parent = nullptr);

    bool allowed() const override { return allowedFrom(m_eventSounds.value()); }

    // The rule, apart from the transport: only a boolean false turns the sounds off.
    static bool allowedFrom(const QVariant &eventSounds);

private:
    PortalSetting &m_eventSounds;
};
