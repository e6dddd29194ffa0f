/*
 * Decides which texts count as a site origin and hands out the configured one, checked once and
 * kept for the life of the process.
 */
#include "WisdomSite.h"

#include "BuildInfo.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace WisdomSite {

namespace {

bool isLoopback(const QUrl &url)
{
    // Host names are not looked up: a name other than localhost gives a null address and fails.
    const QHostAddress address(url.host());
    return url.host() == u"localhost"_s || (!address.isNull() && address.isLoopback());
}

} // namespace

bool isValidOrigin(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool schemeAllowed = url.scheme() == u"https"_s || (url.scheme() == u"http"_s && isLoopback(url));
    return url.isValid() && schemeAllowed && !url.host().isEmpty() && (url.path().isEmpty() || url.path() == u"/"_s) &&
           !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
}

QUrl origin()
{
    static const QUrl configured = [] {
        const QString text = BuildInfo::wisdomURL();
        if (!isValidOrigin(text))
            return QUrl();
        QUrl url(text);
        // Drops a lone slash, so both accepted forms give the same origin.
        url.setPath(QString());
        return url;
    }();
    return configured;
}

bool mayCarryToken(const QUrl &origin)
{
    return isValidOrigin(origin.toString());
}

} // namespace WisdomSite
