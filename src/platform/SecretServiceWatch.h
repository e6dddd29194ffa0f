#pragma once

#include <QDBusServiceWatcher>
#include <QObject>

// Says when the desktop's Secret Service comes onto the session bus or changes hands (a keyring started late, or
// started again): what the keychain could not answer before may be answered now.
class SecretServiceWatch : public QObject
{
    Q_OBJECT

public:
    explicit SecretServiceWatch(QObject *parent = nullptr);

Q_SIGNALS:
    void appeared();

private:
    QDBusServiceWatcher m_watcher;
};
