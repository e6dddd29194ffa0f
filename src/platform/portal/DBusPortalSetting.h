#pragma once

#include "PortalSetting.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

// A setting read from xdg-desktop-portal's org.freedesktop.portal.Settings: ReadOne where the portal
// has it, Read on older portals, then every SettingChanged for the same group and key. A missing portal
// or an unknown key leaves the value invalid without an error.
class DBusPortalSetting : public PortalSetting
{
    Q_OBJECT

public:
    DBusPortalSetting(QDBusConnection sessionBus, QString group, QString key, QObject *parent = nullptr);

    QVariant value() const override { return m_value; }

    // The portal wraps a value in one variant (ReadOne, SettingChanged) or two (Read); this unwraps them all.
    static QVariant unwrap(const QVariant &value);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &method);
    void set(const QVariant &value);

    QDBusConnection m_bus;
    QString m_group;
    QString m_key;
    QVariant m_value;
};
