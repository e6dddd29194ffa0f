#include "SecretServiceKeychain.h"

#include <QCoroSignal>

#include <qt6keychain/keychain.h>

QCoro::Task<Keychain::ReadResult> SecretServiceKeychain::read(QString service, QString account)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setAutoDelete(true);
    job->setKey(account);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    if (job->error() == QKeychain::NoError)
        co_return ReadResult{job->textData(), std::nullopt};
    if (job->error() == QKeychain::EntryNotFound)
        co_return ReadResult{};
    co_return ReadResult{std::nullopt, job->errorString()};
}

QCoro::Task<std::optional<QString>> SecretServiceKeychain::write(QString service, QString account, QString secret)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setAutoDelete(true);
    job->setKey(account);
    job->setTextData(secret);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    if (job->error() == QKeychain::NoError)
        co_return std::nullopt;
    co_return job->errorString();
}

QCoro::Task<std::optional<QString>> SecretServiceKeychain::remove(QString service, QString account)
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setAutoDelete(true);
    job->setKey(account);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return job->errorString();
}
