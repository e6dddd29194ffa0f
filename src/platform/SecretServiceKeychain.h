#pragma once

#include "Keychain.h"

// The desktop's Secret Service (GNOME Keyring, KWallet) through QtKeychain. An item not found while the default
// collection is locked is an error, not a missing item: the lock hides it.
class SecretServiceKeychain : public Keychain
{
public:
    QCoro::Task<ReadResult> read(QString service, QString account) override;
    QCoro::Task<std::optional<QString>> write(QString service, QString account, QString secret) override;
    QCoro::Task<std::optional<QString>> remove(QString service, QString account) override;
};
