#include "AuthHeader.h"

#include "Language.h"

namespace AuthHeader {

namespace {

struct State
{
    Provider provider;
    std::function<QString()> language;
    QList<QUrl> origins;
};

State &state()
{
    static State instance;
    return instance;
}

QUrl originOf(const QUrl &url)
{
    QUrl origin;
    origin.setScheme(url.scheme().toLower());
    origin.setHost(url.host().toLower());
    const int defaultPort = origin.scheme() == QLatin1String("https")  ? 443
                            : origin.scheme() == QLatin1String("http") ? 80
                                                                       : -1;
    origin.setPort(url.port(defaultPort));
    return origin;
}

} // namespace

void setProvider(Provider provider)
{
    state().provider = std::move(provider);
}

void setLanguage(std::function<QString()> code)
{
    state().language = std::move(code);
}

void allowOrigin(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return;
    const QUrl origin = originOf(url);
    if (!state().origins.contains(origin))
        state().origins.append(origin);
}

void reset()
{
    state() = State();
}

bool carriesToken(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && state().origins.contains(originOf(url));
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.isValid() && b.isValid() && !a.host().isEmpty() && originOf(a) == originOf(b);
}

void setBearer(QNetworkRequest &request, const std::optional<QString> &token, const QUrl &ownOrigin)
{
    const QUrl url = request.url();
    const bool allowed = carriesToken(url) || (!ownOrigin.isEmpty() && sameOrigin(url, ownOrigin));
    // An empty value removes the header: whatever the request carried, it goes out with this token or none.
    request.setRawHeader("Authorization", token && allowed ? "Bearer " + token->toUtf8() : QByteArray());
}

QCoro::Task<> apply(QNetworkRequest &request)
{
    const QString language = state().language ? state().language() : AppLanguage::autoMatch().code;
    request.setRawHeader("X-Reply-Language", language.toUtf8());
    // Whatever the request carried, it goes out with this account's token or without any.
    setBearer(request, std::nullopt);
    const Provider provider = state().provider;
    if (!provider || !carriesToken(request.url()))
        co_return;
    const std::optional<QString> token = co_await provider();
    // setBearer() checks the origin again after the wait: the allowed origins may have changed meanwhile.
    setBearer(request, token);
}

} // namespace AuthHeader
