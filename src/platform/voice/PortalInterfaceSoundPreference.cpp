/*
 * Builds the preference on a portal setting, either one made here and owned through its QObject
 * parent or one passed in, and reduces its value to yes or no.
 */
#include "PortalInterfaceSoundPreference.h"

#include "DBusPortalSetting.h"

PortalInterfaceSoundPreference::PortalInterfaceSoundPreference(QDBusConnection sessionBus, QObject *parent)
    : InterfaceSoundPreference(parent)
    , m_eventSounds(*new DBusPortalSetting(std::move(sessionBus), QStringLiteral("org.gnome.desktop.sound"),
                                           QStringLiteral("event-sounds"), this))
{}

PortalInterfaceSoundPreference::PortalInterfaceSoundPreference(QObject *parent)
    : PortalInterfaceSoundPreference(QDBusConnection::sessionBus(), parent)
{}

PortalInterfaceSoundPreference::PortalInterfaceSoundPreference(PortalSetting &eventSounds, QObject *parent)
    : InterfaceSoundPreference(parent)
    , m_eventSounds(eventSounds)
{}

bool PortalInterfaceSoundPreference::allowedFrom(const QVariant &eventSounds)
{
    const QVariant value = DBusPortalSetting::unwrap(eventSounds);
    // The type is tested before toBool(), since an invalid QVariant converts to false and would
    // turn the sounds off.
    return value.metaType() != QMetaType::fromType<bool>() || value.toBool();
}
