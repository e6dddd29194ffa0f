#include "AuthCallback.h"

bool AuthCallback::matches(const QUrl &url)
{
    // QUrl lower-cases scheme and host, as the system's URL handling does.
    return url.scheme() == QStringLiteral("torvanelquibra") && url.host() == QStringLiteral("auth-callback");
}

std::optional<QUrl> AuthCallback::first(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (matches(url))
            return url;
    }
    return std::nullopt;
}
