#pragma once

#include <QCoroTask>
#include <QList>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The one place where a request to the maker's servers gets its reply language and the signed-in
// user's bearer token. Clients await apply() on each request just before sending it; a client that asks
// for its token itself and sends no reply language (credits, the speaker, the account's tables) hands it
// to setBearer() instead.
//
// The token goes only to the origins allowed here (the maker's API server and the wisdom site): a
// request to any other origin gets the reply language and no Authorization header, so a server-supplied
// address can never carry the user's token elsewhere. The composition root makes one and hands it to
// every client of those servers; it outlives them. GUI thread only.
class RequestAuthoriser
{
public:
    using Provider = std::function<QCoro::Task<std::optional<QString>>()>;

    // Supplies the current access token; unset until the launch wiring.
    void setProvider(Provider provider);
    // The code of the reply language, asked on every request; the automatic choice until set.
    void setLanguage(std::function<QString()> code);
    // Adds an origin (scheme, host and port of the address) that may receive the token.
    void allowOrigin(const QUrl &url);

    // Whether the address lies on an allowed origin.
    bool carriesToken(const QUrl &url) const;
    // Whether two addresses share scheme, host and port (the default port of the scheme counts as given).
    static bool sameOrigin(const QUrl &a, const QUrl &b);

    // Replaces the request's "Authorization" with "Bearer <token>" when a token is given and the address lies
    // on an allowed origin or on ownOrigin's (the service a client's own token belongs to, when it has one);
    // otherwise removes it. Every request carrying the user's token gets it here.
    void setBearer(QNetworkRequest &request, const std::optional<QString> &token, const QUrl &ownOrigin = QUrl()) const;

    // Sets "X-Reply-Language", then, for an allowed origin and when the provider gives a token,
    // "Authorization: Bearer <token>" (through setBearer()). Each replaces a value the request already had; a
    // request that gets no token goes out without any Authorization.
    QCoro::Task<> apply(QNetworkRequest &request);

private:
    Provider m_provider;
    std::function<QString()> m_language;
    QList<QUrl> m_origins;
};
