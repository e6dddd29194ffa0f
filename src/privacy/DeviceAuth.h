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
    Q_PROPERTY(bool required READ isRequired NOTIFY requiredChanged)

public:
    static const QString requireKey; // "requireTouchIDToUnblock"

    DeviceAuth(Defaults &defaults, DeviceAuthenticator &authenticator, QObject *parent = nullptr);

    // True when the action may proceed. reason: what the owner is asked to allow.
    QCoro::Task<bool> confirm(QString reason);

    // Checks, without a prompt, whether this machine can authenticate its owner (the settings page calls it
    // when it opens).
    QCoro::Task<void> refreshAvailability();

    // Whether unblocking asks for the owner's password. Switching it on needs no check; switching it off is
    // itself an unblock, so it asks the owner first and stores false only when the owner confirms. True when
    // the setting now has the asked value.
    QCoro::Task<bool> setRequired(bool on);
    // The settings switch: setRequired() without waiting; the switch follows `required`.
    Q_INVOKABLE void requestRequired(bool on);
    bool isRequired() const;

    bool isUnavailable() const { return m_unavailable; }
    static QString unavailableText();

Q_SIGNALS:
    void unavailableChanged();
    void requiredChanged();

private:
    void setUnavailable(bool unavailable);

    Defaults &m_defaults;
    DeviceAuthenticator &m_authenticator;
    bool m_unavailable = false;
};
