#pragma once

#include "UpdateRelease.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The staging of a downloaded release archive, and the checks a staged copy passes again before it is
// trusted. Plain functions on files: they run off the GUI thread and touch nothing but the staging folder.
//
// The staging folder holds the verified archive ("release.tar.zst") beside the staged copy ("Ostrelle OS",
// the archive's one top folder). A copy exists there only whole: extraction goes to a temporary folder that
// is renamed when complete, and a failed staging removes the whole staging folder.
namespace UpdateStaging {

// Why staging refused a release. No words of ours: the log names the case.
enum class Error {
    MissingApp, // no archive address, digest or signature; or the archive holds no "Ostrelle OS" folder
    Checksum,   // the archive's SHA-256 differs from the manifest's
    Signature,  // no public key, or the signature does not verify against it
    Unsafe,     // an entry that is not a plain file, folder or in-tree link, or whose name leaves the folder
    TooLarge,   // more entries or more bytes than the caps allow
    Write,      // the staging folder could not be written
    Foreign,    // build-info.json is missing, unreadable, or names another app
    Build,      // the staged build differs from the release's
    Changed,    // the staged copy no longer holds exactly what the archive holds
};

// The log's name of an error ("checksum", "signature", ...).
QString errorName(Error error);

struct Limits
{
    qint64 entries = 20000;
    qint64 bytes = qint64(2) * 1024 * 1024 * 1024; // bytes written by extraction
};

// What a release folder's build-info.json says.
struct BuildInfoFile
{
    QString appId;
    QString version;
    qint64 build = 0;
};
// The file inside an install or staged folder; none when it is missing or not an object with a text "appId",
// a text "version" and an integer "build".
std::optional<BuildInfoFile> readBuildInfo(const QString &folder);

QString archivePath(const QString &stagingFolder);
QString stagedApp(const QString &stagingFolder);
// The build of the staged copy, from its build-info.json; none when there is no readable one.
std::optional<qint64> stagedBuild(const QString &stagingFolder);

// The lower-case hexadecimal SHA-256 of a file's bytes; none when it cannot be read.
std::optional<QString> sha256Hex(const QString &path);
// Whether signatureBase64 is a valid Ed25519 signature of the file's bytes by publicKeyBase64 (the raw 32-byte
// key). False for a key or signature that is empty or malformed.
bool signatureValid(const QString &path, const QString &signatureBase64, const QString &publicKeyBase64);

// Extracts archive (a tar, zstd-compressed or not) below folder, which must exist and be empty. Only regular
// files, folders and symbolic links that stay inside the archive's top folder; no absolute names, no "..",
// no owners, no set-id bits; caps on entries and bytes. On refusal the folder may hold part of the archive:
// the caller removes it.
std::optional<Error> extract(const QString &archive, const QString &folder, const Limits &limits);

// Stages the archive already downloaded to archivePath(stagingFolder): checks its digest and signature,
// extracts it whole, and checks that the copy is ours and of the release's build. On any error the staging
// folder is removed.
std::optional<Error> stage(const QString &stagingFolder, const UpdateRelease &release, const QString &publicKey,
                           const QString &appId, const Limits &limits = {});

// Checks a staged copy again before it is declared ready or swapped in: the kept archive's digest and
// signature against the release, the copy's app id and build, and that the copy holds exactly the archive's
// entries (each file's bytes and executable bit, each link's target, no entry more or less). On any error the
// staging folder is removed.
std::optional<Error> recheck(const QString &stagingFolder, const UpdateRelease &release, const QString &publicKey,
                             const QString &appId);

} // namespace UpdateStaging
