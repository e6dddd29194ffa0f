/*
 * Defines the custom URL scheme's properties and builds the page address from the same name.
 */
#include "CallScheme.h"

#include <QWebEngineUrlScheme>

namespace CallScheme {

void registerScheme()
{
    QWebEngineUrlScheme scheme{QByteArray(name)};
    // Host syntax gives the address a host part but no port or user info, so "call" parses as the
    // host.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl pageUrl()
{
    return QUrl(QString::fromLatin1(name) + QStringLiteral("://call/"));
}

} // namespace CallScheme
