#pragma once

#include <QString>
#include <QStringList>

// The deployment's settings, compiled in; each can be overridden by an environment variable so that
// development and tests can point the application elsewhere.
namespace BuildInfo {

// "TorvanelSupabaseURL": VELLMORA_AUTH_URL, else the build setting. Empty when not configured.
QString supabaseURL();
// "TorvanelSupabaseAnonKey": VELLMORA_AUTH_ANON_KEY, else the build setting. Empty when not configured.
QString supabaseAnonKey();
// The base address text of the maker's API server: VELLMORA_SERVER_URL, else the build setting.
QString serverURL();
// The origin text of the maker's wisdom site: VELLMORA_WISDOM_URL, else the build setting.
QString wisdomURL();
// The payment provider's hosts on which checkout and billing pages may be opened:
// VELLMORA_BILLING_HOSTS (comma-separated), else the build setting.
QStringList billingHosts();
QString version();
QString build();

} // namespace BuildInfo
