#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Everything of the user's that this computer holds, as its owners declare it: settings keys, keychain
// items and files or folders. Each store registers what it owns when it is created; erasing local data
// clears all of it.
class LocalDataRegistry
{
public:
    struct KeychainItem
    {
        QString service;
        QString account;
        bool operator==(const KeychainItem &other) const = default;
    };

    void addSetting(const QString &key);
    void addSettings(const QStringList &keys);
    // A setting that holds the user's own records: erased like any setting, and exported beside LocalData::keys().
    void addRecord(const QString &key);
    void addKeychainItem(const QString &service, const QString &account);
    // A file, or a folder that is removed with everything in it.
    void addFile(const QString &path);

    // In registration order, each entry once.
    QStringList settings() const { return m_settings; }
    QStringList records() const { return m_records; }
    QList<KeychainItem> keychainItems() const { return m_keychainItems; }
    QStringList files() const { return m_files; }

private:
    QStringList m_settings;
    QStringList m_records;
    QList<KeychainItem> m_keychainItems;
    QStringList m_files;
};
