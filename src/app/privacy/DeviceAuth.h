#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

class Defaults;
class DeviceAuthenticator;

// Asks the device's owner to authenticate before a protective action is undone, when the user asked for
// that ("requireTouchIDToUnblock"). A machine that cannot ask lets the action proceed; `unavailable` then
// tells the settings page so, since the setting does nothing there.
class DeviceAuth : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool unavailable READ isUnavailable NOTIFY unavailableChanged)
    Q_PROPERTY(QString unavailableText READ unavailableText CONSTANT)

public:
    static const QString requireKey; // "requireTouchIDToUnblock"

    DeviceAuth(Defaults &defaults, DeviceAuthenticator &authenticator, QObject *parent = nullptr);

    // True when the action may proceed. reason: what the owner is asked to allow.
    QCoro::Task<bool> confirm(QString reason);

    // Checks, without a prompt, whether this machine can authenticate its owner (the settings page calls it
    // when it opens).
    QCoro::Task<void> refreshAvailability();

    bool isUnavailable() const { return m_unavailable; }
    static QString unavailableText();

Q_SIGNALS:
    void unavailableChanged();

private:
    void setUnavailable(bool unavailable);

    Defaults &m_defaults;
    DeviceAuthenticator &m_authenticator;
    bool m_unavailable = false;
};
