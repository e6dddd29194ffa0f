/*
 * Keeps one dark-or-light flag in step with the desktop's setting. Both constructors end in
 * follow, which passes the value to report on each change; report signals only when the flag
 * flips.
 */
#include "SystemAppearance.h"

#include "DBusPortalSetting.h"

SystemAppearance::SystemAppearance(QDBusConnection sessionBus, QObject *parent)
    : QObject(parent)
{
    // The setting is a child of this object, which therefore frees it.
    follow(*new DBusPortalSetting(std::move(sessionBus), QStringLiteral("org.freedesktop.appearance"),
                                  QStringLiteral("color-scheme"), this));
}

SystemAppearance::SystemAppearance(PortalSetting &colorScheme, QObject *parent)
    : QObject(parent)
{
    follow(colorScheme);
}

void SystemAppearance::follow(PortalSetting &colorScheme)
{
    connect(&colorScheme, &PortalSetting::valueChanged, this, [this, &colorScheme] { report(colorScheme.value()); });
}

void SystemAppearance::report(const QVariant &colorScheme)
{
    // 1 asks for dark; no preference (0), light (2) and anything unknown count as light.
    const QVariant value = DBusPortalSetting::unwrap(colorScheme);
    // A missing or non-numeric value leaves ok false and so counts as light.
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    const bool dark = ok && scheme == 1;
    // A change from 0 to 2 stays light and emits nothing.
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}
