/*
 * Collects the keys, keychain items and paths that exporting and erasing work through, dropping
 * empty entries and duplicates as they are added.
 */
#include "LocalDataRegistry.h"

#include <QDir>

void LocalDataRegistry::addSetting(const QString &key)
{
    if (!key.isEmpty() && !m_settings.contains(key))
        m_settings.append(key);
}

void LocalDataRegistry::addSettings(const QStringList &keys)
{
    for (const QString &key : keys)
        addSetting(key);
}

void LocalDataRegistry::addRecord(const QString &key)
{
    // A record is also a setting, so erasing covers it.
    addSetting(key);
    if (!key.isEmpty() && !m_records.contains(key))
        m_records.append(key);
}

void LocalDataRegistry::addKeychainItem(const QString &service, const QString &account)
{
    const KeychainItem item{service, account};
    if (!service.isEmpty() && !m_keychainItems.contains(item))
        m_keychainItems.append(item);
}

void LocalDataRegistry::addFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // Cleaned before comparing, so /a/b/../c and /a/c/ count as one path.
    const QString clean = QDir::cleanPath(path);
    if (!m_files.contains(clean))
        m_files.append(clean);
}
