#pragma once

#include <QUrl>

// The maker's API server. Every request path is relative to this one base address.
namespace Servers {

// The base address, made once on first use from the build setting (or VELLMORA_SERVER_URL).
// An address that is not an absolute http(s) origin stops the program with a configuration error.
QUrl production();

// The base address with a relative path appended ("api/health", "mac/latest.json").
QUrl url(const QUrl &base, const QString &path);

// Whether a text is an acceptable base address: an absolute http or https URL with a host.
bool isValidBase(const QString &text);

} // namespace Servers
