#pragma once

#include "MotionSettings.h"
#include "PortalSetting.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Reduce motion from the desktop portal's settings ("org.gnome.desktop.interface"
// "enable-animations" false), Low Power Mode from power-profiles-daemon's active profile
// ("power-saver"). Both are read asynchronously at start and followed through their change
// signals; a missing service means motion is allowed and power is normal.
class DBusMotionSettings : public MotionSettings
{
    Q_OBJECT

public:
    // The portal lives on the session bus, power-profiles-daemon on the system bus.
    DBusMotionSettings(QDBusConnection sessionBus, QDBusConnection systemBus, QObject *parent = nullptr);
    explicit DBusMotionSettings(QObject *parent = nullptr);
    // With the portal's "enable-animations" from elsewhere (a fake in tests); it must outlive this.
    DBusMotionSettings(PortalSetting &enableAnimations, QDBusConnection systemBus, QObject *parent = nullptr);

    bool reduceMotion() const override { return m_reduceMotion; }
    bool lowPowerMode() const override { return m_lowPowerMode; }

    // The portal wraps a read value in one or more variants; this unwraps them all.
    static QVariant unwrap(const QVariant &value);
    // The rules, apart from the transport.
    static bool reduceMotionFrom(const QVariant &enableAnimations);
    static bool lowPowerFrom(const QVariant &activeProfile);

private Q_SLOTS:
    void onPowerPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void followAnimations(PortalSetting &enableAnimations);
    void followPower();
    void readPowerProfile();
    void setReduceMotion(bool on);
    void setLowPowerMode(bool on);

    QDBusConnection m_system;
    bool m_reduceMotion = false;
    bool m_lowPowerMode = false;
};
