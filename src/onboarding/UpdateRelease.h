#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// One release as the manifest describes it. "dmg" keeps the manifest's name: here it is the address of the
// release archive (.tar.zst), and "signature" the Base64 detached Ed25519 signature of the archive's bytes.
struct UpdateRelease
{
    QString version;
    qint64 build = 0;
    QUrl url;                         // the release page, opened in the browser for a download by hand
    std::optional<QString> notes;     // shown under the title when the update is available
    std::optional<QUrl> dmg;          // the release archive; self-installation needs it
    std::optional<QString> sha256;    // the archive's digest, 64 hexadecimal digits in either case
    std::optional<QString> signature; // Base64 of the archive's signature

    bool operator==(const UpdateRelease &other) const = default;
};
