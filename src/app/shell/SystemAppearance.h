#pragma once

#include "PortalSetting.h"

#include <QDBusConnection>
#include <QObject>

// The desktop's light or dark preference: xdg-desktop-portal's "org.freedesktop.appearance"
// "color-scheme", read at start and followed live. Without a portal the preference is light.
class SystemAppearance : public QObject
{
    Q_OBJECT

public:
    explicit SystemAppearance(QDBusConnection sessionBus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    // With "color-scheme" from elsewhere (a fake in tests); it must outlive this.
    explicit SystemAppearance(PortalSetting &colorScheme, QObject *parent = nullptr);

    bool prefersDark() const { return m_dark; }
    // For tests and other sources: records a reported color-scheme value.
    void report(const QVariant &colorScheme);

Q_SIGNALS:
    void changed();

private:
    void follow(PortalSetting &colorScheme);

    bool m_dark = false;
};
