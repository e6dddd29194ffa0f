#include "SecretServiceKeychain.h"

#include <QCoroDBusPendingCall>
#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// A job stays until the coroutine waiting for it has read it, and goes from the event loop then. QCoro wakes a
// signal's waiter through a queued call in the sender's own context; a job that deleted itself on finishing (the
// library's auto-delete) could go first whenever deferred deletions were delivered before that call, and took the
// wake-up with it: the read or write never ended, and with it the vault's load or save.
struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

template <typename Job> std::unique_ptr<Job, DeleteLater> keptJob(const QString &service)
{
    std::unique_ptr<Job, DeleteLater> job(new Job(service));
    job->setAutoDelete(false);
    return job;
}

// Whether the default collection is locked: a locked collection hides its items, so "not found" is no answer then.
QCoro::Task<bool> defaultCollectionLocked()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(ask);
    co_return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
        reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

} // namespace

QCoro::Task<Keychain::ReadResult> SecretServiceKeychain::read(QString service, QString account)
{
    const auto job = keptJob<QKeychain::ReadPasswordJob>(service);
    job->setKey(account);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    if (job->error() == QKeychain::NoError)
        co_return ReadResult{job->textData(), std::nullopt};
    const QString error = job->errorString();
    if (job->error() != QKeychain::EntryNotFound)
        co_return ReadResult{std::nullopt, error};
    if (co_await defaultCollectionLocked())
        co_return ReadResult{std::nullopt, QStringLiteral("the keyring is locked")};
    co_return ReadResult{};
}

QCoro::Task<std::optional<QString>> SecretServiceKeychain::write(QString service, QString account, QString secret)
{
    const auto job = keptJob<QKeychain::WritePasswordJob>(service);
    job->setKey(account);
    job->setTextData(secret);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    if (job->error() == QKeychain::NoError)
        co_return std::nullopt;
    co_return job->errorString();
}

QCoro::Task<std::optional<QString>> SecretServiceKeychain::remove(QString service, QString account)
{
    const auto job = keptJob<QKeychain::DeletePasswordJob>(service);
    job->setKey(account);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return job->errorString();
}
