#pragma once

#include "Keychain.h"

#include <QHash>
#include <QPair>

// Items in memory: the fake for tests. failNext makes the next call report a store failure, refusing every call
// while it is set (a keyring that is locked or not running).
class MemoryKeychain : public Keychain
{
public:
    QCoro::Task<ReadResult> read(QString service, QString account) override
    {
        ++reads;
        if (auto error = takeFailure())
            co_return ReadResult{std::nullopt, error};
        const auto found = items.constFind({service, account});
        co_return ReadResult{found == items.constEnd() ? std::nullopt : std::optional<QString>(*found), std::nullopt};
    }
    QCoro::Task<std::optional<QString>> write(QString service, QString account, QString secret) override
    {
        if (auto error = takeFailure())
            co_return error;
        items.insert({service, account}, secret);
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> remove(QString service, QString account) override
    {
        if (auto error = takeFailure())
            co_return error;
        items.remove({service, account});
        co_return std::nullopt;
    }

    QHash<QPair<QString, QString>, QString> items;
    std::optional<QString> failNext;
    std::optional<QString> refusing;
    int reads = 0;

private:
    std::optional<QString> takeFailure() { return refusing ? refusing : std::exchange(failNext, std::nullopt); }
};
