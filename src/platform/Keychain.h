#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// Generic password items, each named by a service and an account.
class Keychain
{
public:
    struct ReadResult
    {
        std::optional<QString> secret; // none when no item exists or it cannot be read
        std::optional<QString> error;  // set when the store itself failed
    };

    virtual ~Keychain() = default;

    virtual QCoro::Task<ReadResult> read(QString service, QString account) = 0;
    // Returns an error text, none on success.
    virtual QCoro::Task<std::optional<QString>> write(QString service, QString account, QString secret) = 0;
    // Removing an item that does not exist succeeds.
    virtual QCoro::Task<std::optional<QString>> remove(QString service, QString account) = 0;
};
