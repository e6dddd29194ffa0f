/*
 * Accepts or refuses the configured server address and builds request URLs from it.
 * configurationError() and production() apply the same isValidBase() test, so they cannot disagree
 * about a text.
 */
#include "Servers.h"

#include "BuildInfo.h"

namespace Servers {

bool isValidBase(const QString &text)
{
    // QUrl reads "localhost:8080" as the scheme "localhost", so a host and port without http or
    // https fail here.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
           !url.host().isEmpty();
}

std::optional<QString> configurationError()
{
    const QString text = BuildInfo::serverURL();
    if (isValidBase(text))
        return std::nullopt;
    return QStringLiteral("configuration error: the server address \"%1\" is not an http(s) origin").arg(text);
}

QUrl production()
{
    static const QUrl base = [] {
        const QString text = BuildInfo::serverURL();
        if (!isValidBase(text))
            return QUrl();
        QUrl url(text);
        url.setPath(QString());
        return url;
    }();
    return base;
}

QUrl url(const QUrl &base, const QString &path)
{
    QUrl result = base;
    QString basePath = base.path();
    // An empty base path and "api/health" give "/api/health"; "/v1" gives "/v1/api/health".
    if (!basePath.endsWith(QLatin1Char('/')))
        basePath += QLatin1Char('/');
    result.setPath(basePath + path);
    return result;
}

} // namespace Servers
