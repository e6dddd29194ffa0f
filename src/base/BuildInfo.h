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
// The self-updater's settings. The public key release archives are signed for (Base64 of the raw Ed25519
// key): VELLMORA_UPDATE_PUBLIC_KEY, else the build setting; empty when none is configured.
QString updatePublicKey();
// The manifest's path below the server's base address: VELLMORA_UPDATE_MANIFEST_PATH, else the build setting.
QString updateManifestPath();
// The release page's hosts (VELLMORA_UPDATE_PAGE_HOSTS, comma-separated) and the archive's one host
// (VELLMORA_UPDATE_ARCHIVE_HOST), else the build settings.
QStringList updatePageHosts();
QString updateArchiveHost();
// The application's id: its desktop entry's name and the id a release archive's build-info.json names.
QString appId();
QString version();
QString build();

} // namespace BuildInfo
