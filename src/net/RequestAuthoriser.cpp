#include "RequestAuthoriser.h"

#include "Language.h"

namespace {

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

void RequestAuthoriser::setProvider(Provider provider)
{
    m_provider = std::move(provider);
}

void RequestAuthoriser::setLanguage(std::function<QString()> code)
{
    m_language = std::move(code);
}

void RequestAuthoriser::allowOrigin(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return;
    const QUrl origin = originOf(url);
    if (!m_origins.contains(origin))
        m_origins.append(origin);
}

bool RequestAuthoriser::carriesToken(const QUrl &url) const
{
    return url.isValid() && !url.host().isEmpty() && m_origins.contains(originOf(url));
}

bool RequestAuthoriser::sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.isValid() && b.isValid() && !a.host().isEmpty() && originOf(a) == originOf(b);
}

void RequestAuthoriser::setBearer(QNetworkRequest &request, const std::optional<QString> &token,
                                  const QUrl &ownOrigin) const
{
    const QUrl url = request.url();
    const bool allowed = carriesToken(url) || (!ownOrigin.isEmpty() && sameOrigin(url, ownOrigin));
    // An empty value removes the header: whatever the request carried, it goes out with this token or none.
    request.setRawHeader("Authorization", token && allowed ? "Bearer " + token->toUtf8() : QByteArray());
}

QCoro::Task<> RequestAuthoriser::apply(QNetworkRequest &request)
{
    const QString language = m_language ? m_language() : AppLanguage::autoMatch().code;
    request.setRawHeader("X-Reply-Language", language.toUtf8());
    // Whatever the request carried, it goes out with this account's token or without any.
    setBearer(request, std::nullopt);
    const Provider provider = m_provider;
    if (!provider || !carriesToken(request.url()))
        co_return;
    const std::optional<QString> token = co_await provider();
    // setBearer() checks the origin again after the wait: the allowed origins may have changed meanwhile.
    setBearer(request, token);
}
