#pragma once

#include <QUrl>

#include <optional>

// The maker's API server. Every request path is relative to this one base address.
namespace Servers {

// Why the configured base address (the build setting, or VELLMORA_SERVER_URL) cannot be used; none when it can.
// The program asks once at start-up and stops with this message before anything uses production().
std::optional<QString> configurationError();

// The base address, made once on first use from the configured text. An address that configurationError()
// refuses gives an empty URL here, so requests to it fail; it never stops the program.
QUrl production();

// The base address with a relative path appended ("api/health", "mac/latest.json").
QUrl url(const QUrl &base, const QString &path);

// Whether a text is an acceptable base address: an absolute http or https URL with a host.
bool isValidBase(const QString &text);

} // namespace Servers
