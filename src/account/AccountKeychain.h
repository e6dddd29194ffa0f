#pragma once

#include "Keychain.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The account's two keychain items under the application's service: the refresh token of the saved
// sign-in, and the verifier of the last e-mail link sent from this computer. Store failures are not
// reported: a read that fails is no item, a failed save keeps the sign-in for this run only.
class AccountKeychain
{
public:
    static QString service() { return QStringLiteral("app.torvanel.vellmora-quibra"); }
    static QString refreshTokenAccount() { return QStringLiteral("supabase-refresh-token"); }
    static QString emailLinkVerifierAccount() { return QStringLiteral("emailLinkVerifier"); }

    explicit AccountKeychain(Keychain &keychain)
        : m_keychain(keychain)
    {}

    QCoro::Task<std::optional<QString>> loadRefreshToken() { return load(refreshTokenAccount()); }
    QCoro::Task<> saveRefreshToken(QString token) { return save(refreshTokenAccount(), std::move(token)); }
    QCoro::Task<> removeRefreshToken() { return remove(refreshTokenAccount()); }

    QCoro::Task<std::optional<QString>> loadEmailLinkVerifier() { return load(emailLinkVerifierAccount()); }
    QCoro::Task<> saveEmailLinkVerifier(QString verifier)
    {
        return save(emailLinkVerifierAccount(), std::move(verifier));
    }
    QCoro::Task<> removeEmailLinkVerifier() { return remove(emailLinkVerifierAccount()); }

private:
    QCoro::Task<std::optional<QString>> load(QString account)
    {
        const Keychain::ReadResult result = co_await m_keychain.read(service(), account);
        co_return result.error ? std::nullopt : result.secret;
    }
    QCoro::Task<> save(QString account, QString secret) { co_await m_keychain.write(service(), account, secret); }
    QCoro::Task<> remove(QString account) { co_await m_keychain.remove(service(), account); }

    Keychain &m_keychain;
};
