#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

// The desktop's light or dark preference: xdg-desktop-portal's "org.freedesktop.appearance"
// "color-scheme", read at start and followed live. Without a portal the preference is light.
class SystemAppearance : public QObject
{
    Q_OBJECT

public:
    explicit SystemAppearance(QDBusConnection sessionBus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    bool prefersDark() const { return m_dark; }
    // For tests and other sources: records a reported color-scheme value.
    void report(const QVariant &colorScheme);

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    bool m_dark = false;
};
