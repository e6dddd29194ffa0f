#pragma once

#include "Account.h"
#include "AccountErrorText.h"
#include "Await.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "Keychain.h"
#include "MemoryDefaults.h"
#include "MemoryKeychain.h"
#include "RecordingBrowserOpener.h"
#include "RequestAuthoriser.h"
#include "TempHome.h"

#include <QCoroSignal>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QTest>

#include <memory>

// Keeps keychain reads waiting until opened, so a test can act while the read is under way.
class KeychainGate : public QObject
{
    Q_OBJECT

public:
    bool closed = false;
    void open()
    {
        closed = false;
        Q_EMIT opened();
    }

Q_SIGNALS:
    void opened();
};

// A memory keychain whose reads wait at the gate while it is closed.
class GatedKeychain : public Keychain
{
public:
    QCoro::Task<ReadResult> read(QString service, QString account) override
    {
        if (gate.closed)
            co_await qCoro(&gate, &KeychainGate::opened);
        co_return co_await inner.read(service, account);
    }
    QCoro::Task<std::optional<QString>> write(QString service, QString account, QString secret) override
    {
        return inner.write(service, account, secret);
    }
    QCoro::Task<std::optional<QString>> remove(QString service, QString account) override
    {
        return inner.remove(service, account);
    }

    MemoryKeychain inner;
    KeychainGate gate;
};

// The authentication service on loopback, the account under test and its fakes.
struct AccountFixture
{
    static constexpr const char *anonKey = "public-anon-key";

    AccountFixture()
    {
        QVERIFY(server.start());
        account = makeAccount();
        QObject::connect(account.get(), &Account::changed, account.get(), [this] { ++changes; });
    }
    ~AccountFixture()
    {
        // A request whose network goes first never ends. Those a test left under way (a credits load after a
        // sign-in) end first: each reply goes once the request waiting for it has read it.
        [[maybe_unused]] const bool ended =
            QTest::qWaitFor([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    std::unique_ptr<Account> makeAccount(Account::Config config)
    {
        return std::make_unique<Account>(keychain, defaults, clock, network, browser, authoriser, std::move(config));
    }
    std::unique_ptr<Account> makeAccount()
    {
        return makeAccount({server.url().toString(), QString::fromLatin1(anonKey)});
    }

    // A token reply of the service.
    static QJsonObject session(const QString &access, const QString &refresh, std::optional<double> expiresIn = 3600,
                               std::optional<QString> email = std::nullopt)
    {
        QJsonObject reply{{QStringLiteral("access_token"), access}, {QStringLiteral("refresh_token"), refresh}};
        if (expiresIn)
            reply.insert(QStringLiteral("expires_in"), *expiresIn);
        if (email)
            reply.insert(QStringLiteral("user"), QJsonObject{{QStringLiteral("email"), *email}});
        return reply;
    }

    QString savedRefreshToken() const
    {
        return keychain.inner.items.value(
            {QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("supabase-refresh-token")});
    }
    bool hasSavedRefreshToken() const
    {
        return keychain.inner.items.contains(
            {QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("supabase-refresh-token")});
    }
    void saveRefreshToken(const QString &token)
    {
        keychain.inner.items.insert(
            {QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("supabase-refresh-token")}, token);
    }

    // Signs in through the typed code with the given session reply.
    void signIn(const QJsonObject &reply)
    {
        server.enqueue("POST", QStringLiteral("/auth/v1/verify"), FakeHttpServer::Reply::json(200, reply));
        const auto error = await(account->verify(QStringLiteral("a@b.c"), QStringLiteral("123456")));
        QVERIFY2(!error, qPrintable(error ? accountErrorText(*error) : QString()));
    }

    TempHome home;
    FakeHttpServer server;
    MemoryDefaults defaults;
    GatedKeychain keychain;
    FakeClock clock;
    QNetworkAccessManager network;
    RecordingBrowserOpener browser;
    RequestAuthoriser authoriser;
    std::unique_ptr<Account> account;
    int changes = 0;
};
