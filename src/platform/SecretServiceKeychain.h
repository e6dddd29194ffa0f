#pragma once

#include "Keychain.h"

// The desktop's Secret Service (GNOME Keyring, KWallet) through QtKeychain.
class SecretServiceKeychain : public Keychain
{
public:
    QCoro::Task<ReadResult> read(QString service, QString account) override;
    QCoro::Task<std::optional<QString>> write(QString service, QString account, QString secret) override;
    QCoro::Task<std::optional<QString>> remove(QString service, QString account) override;
};
