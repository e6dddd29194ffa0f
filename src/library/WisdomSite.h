#pragma once

#include <QString>
#include <QUrl>

// The maker's wisdom site, a second origin beside the API server: the build setting VQ_WISDOM_URL or the
// environment's VELLMORA_WISDOM_URL, an https origin (scheme and host, a port at most, no path). A loopback http
// origin is taken too, so that development and tests can point the app at a site of their own.
namespace WisdomSite {

// Whether a text is such an origin.
bool isValidOrigin(const QString &text);
// The configured origin; empty when the configured text is not one (every request to it then fails).
QUrl origin();
// Whether the user's token may go to the origin: https, or loopback.
bool mayCarryToken(const QUrl &origin);

} // namespace WisdomSite
