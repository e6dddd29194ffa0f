#include "SecretServiceKeychain.h"

#include <QCoroDBusPendingCall>
#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include <qt6keychain/keychain.h>

namespace {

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
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setAutoDelete(true);
    job->setKey(account);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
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
