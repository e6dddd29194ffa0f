#include "UpdateStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

#include <cmath>
#include <memory>

namespace UpdateStaging {
namespace {

const QString topFolder = QStringLiteral("Ostrelle OS");
const QString incoming = QStringLiteral(".incoming");

struct ArchiveReader
{
    void operator()(archive *a) const { archive_read_free(a); }
};
struct ArchiveWriter
{
    void operator()(archive *a) const { archive_write_free(a); }
};
struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};

// A name inside the archive's top folder: relative, no "." or ".." part, no empty part. Returns its parts.
std::optional<QStringList> innerName(const char *raw)
{
    if (!raw)
        return std::nullopt;
    QString name = QString::fromUtf8(raw);
    while (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    while (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    }
    if (parts.first() != topFolder)
        return std::nullopt;
    return parts;
}

// Whether a link at parts (inside the top folder) pointing at target stays inside the top folder.
bool linkStaysInside(const QStringList &parts, const char *rawTarget)
{
    if (!rawTarget || !*rawTarget || rawTarget[0] == '/')
        return false;
    QStringList place = parts.mid(0, parts.size() - 1); // the link's folder
    for (const QString &part : QString::fromUtf8(rawTarget).split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            place.removeLast();
            if (place.isEmpty()) // left the top folder
                return false;
        } else {
            place.append(part);
        }
    }
    return true;
}

bool removeFolder(const QString &folder)
{
    return QDir(folder).removeRecursively();
}

std::optional<Error> verifyArchive(const QString &stagingFolder, const UpdateRelease &release, const QString &publicKey)
{
    if (!release.sha256 || !release.signature)
        return Error::MissingApp;
    const std::optional<QString> digest = sha256Hex(archivePath(stagingFolder));
    if (!digest || *digest != release.sha256->toLower())
        return Error::Checksum;
    if (!signatureValid(archivePath(stagingFolder), *release.signature, publicKey))
        return Error::Signature;
    return std::nullopt;
}

std::optional<Error> checkCopy(const QString &stagingFolder, const UpdateRelease &release, const QString &appId)
{
    const std::optional<BuildInfoFile> info = readBuildInfo(stagedApp(stagingFolder));
    if (!info || info->appId != appId)
        return Error::Foreign;
    if (info->build != release.build)
        return Error::Build;
    return std::nullopt;
}

} // namespace

QString errorName(Error error)
{
    switch (error) {
    case Error::MissingApp:
        return QStringLiteral("missing app");
    case Error::Checksum:
        return QStringLiteral("checksum");
    case Error::Signature:
        return QStringLiteral("signature");
    case Error::Unsafe:
        return QStringLiteral("unsafe entry");
    case Error::TooLarge:
        return QStringLiteral("too large");
    case Error::Write:
        return QStringLiteral("write");
    case Error::Foreign:
        return QStringLiteral("not ours");
    case Error::Build:
        return QStringLiteral("build");
    }
    return {};
}

std::optional<BuildInfoFile> readBuildInfo(const QString &folder)
{
    QFile file(folder + QStringLiteral("/build-info.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(64 * 1024));
    const QJsonObject object = document.object();
    const QJsonValue appId = object.value(QLatin1String("appId"));
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue build = object.value(QLatin1String("build"));
    if (!appId.isString() || !version.isString() || !build.isDouble())
        return std::nullopt;
    const double number = build.toDouble();
    if (std::trunc(number) != number || std::abs(number) > 9.0e15)
        return std::nullopt;
    return BuildInfoFile{appId.toString(), version.toString(), qint64(number)};
}

QString archivePath(const QString &stagingFolder)
{
    return stagingFolder + QStringLiteral("/release.tar.zst");
}

QString stagedApp(const QString &stagingFolder)
{
    return stagingFolder + QLatin1Char('/') + topFolder;
}

std::optional<qint64> stagedBuild(const QString &stagingFolder)
{
    const std::optional<BuildInfoFile> info = readBuildInfo(stagedApp(stagingFolder));
    if (!info)
        return std::nullopt;
    return info->build;
}

std::optional<QString> sha256Hex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), buffer.constData(), size_t(got)) != 1)
            return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return std::nullopt;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

bool signatureValid(const QString &path, const QString &signatureBase64, const QString &publicKeyBase64)
{
    const auto key =
        QByteArray::fromBase64Encoding(publicKeyBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto signature =
        QByteArray::fromBase64Encoding(signatureBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!key || !signature || key.decoded.size() != 32 || signature.decoded.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, PkeyFree> pkey(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(key.decoded.constData()), 32));
    if (!pkey)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Ed25519 signs the message in one piece: the archive is mapped, not read into memory.
    const qint64 size = file.size();
    const uchar *bytes = size > 0 ? file.map(0, size) : reinterpret_cast<const uchar *>("");
    if (!bytes)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    const bool valid =
        ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) == 1 &&
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.decoded.constData()),
                         size_t(signature.decoded.size()), bytes, size_t(size)) == 1;
    if (size > 0)
        file.unmap(const_cast<uchar *>(bytes));
    return valid;
}

std::optional<Error> extract(const QString &archivePath, const QString &folder, const Limits &limits)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return Error::Write;
    std::unique_ptr<archive, ArchiveReader> in(archive_read_new());
    archive_read_support_filter_zstd(in.get());
    archive_read_support_filter_none(in.get());
    archive_read_support_format_tar(in.get());
    if (archive_read_open_filename(in.get(), QFile::encodeName(archivePath).constData(), 256 * 1024) != ARCHIVE_OK)
        return Error::Unsafe;

    // The archive's names are held to the secure-extraction rules above (relative, no "..", links inside the
    // top folder) before the canonical staging folder is put in front of them; libarchive then refuses to
    // write through any link on the way, and to any ".." that slipped past.
    std::unique_ptr<archive, ArchiveWriter> out(archive_write_disk_new());
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS);

    qint64 entries = 0;
    qint64 written = 0;
    archive_entry *entry = nullptr;
    for (;;) {
        const int header = archive_read_next_header(in.get(), &entry);
        if (header == ARCHIVE_EOF)
            break;
        if (header != ARCHIVE_OK)
            return Error::Unsafe;
        if (++entries > limits.entries)
            return Error::TooLarge;
        const std::optional<QStringList> parts = innerName(archive_entry_pathname(entry));
        if (!parts || archive_entry_hardlink(entry))
            return Error::Unsafe;
        const mode_t type = archive_entry_filetype(entry);
        const mode_t mode = archive_entry_perm(entry);
        if (type == AE_IFREG) {
            if (mode & (S_ISUID | S_ISGID))
                return Error::Unsafe;
            if (archive_entry_size(entry) > limits.bytes - written)
                return Error::TooLarge;
            archive_entry_set_perm(entry, (mode & 0100) ? 0755 : 0644);
        } else if (type == AE_IFDIR) {
            archive_entry_set_perm(entry, 0755);
        } else if (type == AE_IFLNK) {
            if (!linkStaysInside(*parts, archive_entry_symlink(entry)))
                return Error::Unsafe;
        } else {
            return Error::Unsafe; // devices, pipes, sockets
        }
        archive_entry_set_uid(entry, 0);
        archive_entry_set_gid(entry, 0);
        archive_entry_set_uname(entry, nullptr);
        archive_entry_set_gname(entry, nullptr);
        archive_entry_set_pathname(
            entry, QFile::encodeName(root + QLatin1Char('/') + parts->join(QLatin1Char('/'))).constData());
        if (archive_write_header(out.get(), entry) != ARCHIVE_OK)
            return Error::Unsafe;
        if (type == AE_IFREG) {
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            for (;;) {
                const int read = archive_read_data_block(in.get(), &block, &size, &offset);
                if (read == ARCHIVE_EOF)
                    break;
                if (read != ARCHIVE_OK)
                    return Error::Unsafe;
                written += qint64(size);
                if (written > limits.bytes)
                    return Error::TooLarge;
                if (archive_write_data_block(out.get(), block, size, offset) != ARCHIVE_OK)
                    return Error::Write;
            }
        }
        if (archive_write_finish_entry(out.get()) != ARCHIVE_OK)
            return Error::Write;
    }
    if (archive_write_close(out.get()) != ARCHIVE_OK)
        return Error::Write;
    return std::nullopt;
}

std::optional<Error> stage(const QString &stagingFolder, const UpdateRelease &release, const QString &publicKey,
                           const QString &appId, const Limits &limits)
{
    auto fail = [&](Error error) {
        removeFolder(stagingFolder);
        return error;
    };
    if (const std::optional<Error> refused = verifyArchive(stagingFolder, release, publicKey))
        return fail(*refused);
    const QString temporary = stagingFolder + QLatin1Char('/') + incoming;
    removeFolder(temporary);
    removeFolder(stagedApp(stagingFolder));
    if (!QDir().mkpath(temporary))
        return fail(Error::Write);
    if (const std::optional<Error> refused = extract(archivePath(stagingFolder), temporary, limits))
        return fail(*refused);
    const QString extracted = temporary + QLatin1Char('/') + topFolder;
    if (!QFileInfo(extracted).isDir() || QFileInfo(extracted).isSymLink())
        return fail(Error::MissingApp);
    const std::optional<BuildInfoFile> info = readBuildInfo(extracted);
    if (!info || info->appId != appId)
        return fail(Error::Foreign);
    if (info->build != release.build)
        return fail(Error::Build);
    if (!QDir().rename(extracted, stagedApp(stagingFolder)))
        return fail(Error::Write);
    removeFolder(temporary);
    return std::nullopt;
}

std::optional<Error> recheck(const QString &stagingFolder, const UpdateRelease &release, const QString &publicKey,
                             const QString &appId)
{
    std::optional<Error> refused = verifyArchive(stagingFolder, release, publicKey);
    if (!refused)
        refused = checkCopy(stagingFolder, release, appId);
    if (refused)
        removeFolder(stagingFolder);
    return refused;
}

} // namespace UpdateStaging
