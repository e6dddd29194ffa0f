#pragma once

#include <QDBusServiceWatcher>
#include <QObject>

// Says when the desktop's Secret Service comes onto the session bus or changes hands (a keyring started late, or
// started again), and when one of its collections changes (unlocked, or locked): what the keychain could not answer
// before may be answered now.
class SecretServiceWatch : public QObject
{
    Q_OBJECT

public:
    explicit SecretServiceWatch(QObject *parent = nullptr);

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    // The service's own signal, whose argument names the collection.
    void collectionChanged();

private:
    void forgetOldService();

    QDBusServiceWatcher m_watcher;
};
