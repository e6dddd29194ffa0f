#pragma once

#include "MotionSettings.h"

#include <QDBusConnection>
#include <QDBusVariant>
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

    bool reduceMotion() const override { return m_reduceMotion; }
    bool lowPowerMode() const override { return m_lowPowerMode; }

    // The portal wraps a read value in one or more variants; this unwraps them all.
    static QVariant unwrap(const QVariant &value);
    // The rules, apart from the transport.
    static bool reduceMotionFrom(const QVariant &enableAnimations);
    static bool lowPowerFrom(const QVariant &activeProfile);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
    void onPowerPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void readReduceMotion();
    void readPowerProfile();
    void setReduceMotion(bool on);
    void setLowPowerMode(bool on);

    QDBusConnection m_session;
    QDBusConnection m_system;
    bool m_reduceMotion = false;
    bool m_lowPowerMode = false;
};
