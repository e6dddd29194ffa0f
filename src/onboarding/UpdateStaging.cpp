/*
 * Turns a downloaded release archive into an unpacked copy ready to be swapped in, and checks that
 * copy again later. stage() verifies digest and signature, unpacks into a temporary folder, tests
 * the build information, and only then renames the result to its final name. recheck() repeats the
 * verification and compares the unpacked files with the archive's entries. The staging folder is
 * the state they share: both expect the archive already in it, and on refusal both delete the
 * folder, archive included.
 */
#include "UpdateStaging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>

#include <unistd.h>

namespace UpdateStaging {
namespace {

// The first part of each accepted archive name, and also the name of the staged copy's folder.
const QString topFolder = QStringLiteral("Ostrelle OS");
const QString incoming = QStringLiteral(".incoming");

// This deleter and the three below let unique_ptr release the C handles, so the many early returns
// need no cleanup of their own.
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

// Reads a tar archive, zstd-compressed or not; none when it cannot be opened.
std::unique_ptr<archive, ArchiveReader> openArchive(const QString &path)
{
    std::unique_ptr<archive, ArchiveReader> in(archive_read_new());
    // libarchive recognises only the filters and formats enabled on the handle, so a zip or a
    // gzipped tar fails whatever its file name says.
    archive_read_support_filter_zstd(in.get());
    archive_read_support_filter_none(in.get());
    archive_read_support_format_tar(in.get());
    if (archive_read_open_filename(in.get(), QFile::encodeName(path).constData(), 256 * 1024) != ARCHIVE_OK)
        return nullptr;
    return in;
}

// Hands each block of the current entry's data to take(block, size, offset), which returns false to stop. False
// when reading failed or take stopped.
template <class Take> bool readBlocks(archive *in, Take take)
{
    const void *block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int read = archive_read_data_block(in, &block, &size, &offset);
        if (read == ARCHIVE_EOF)
            return true;
        // ARCHIVE_WARN and ARCHIVE_RETRY end the read as well as outright errors, so doubtful data
        // is not passed on.
        if (read != ARCHIVE_OK || !take(block, size, offset))
            return false;
    }
}

// A running SHA-256 of bytes given in pieces.
class Sha256
{
public:
    Sha256()
        : m_ctx(EVP_MD_CTX_new())
        , m_good(m_ctx && EVP_DigestInit_ex(m_ctx.get(), EVP_sha256(), nullptr) == 1)
    {}
    // A failure sticks: later pieces are skipped and finish() gives none, so callers need to look
    // only once, at the end.
    void add(const void *bytes, size_t size) { m_good = m_good && EVP_DigestUpdate(m_ctx.get(), bytes, size) == 1; }
    // Ends the digest: after EVP_DigestFinal_ex the context takes no more data, so call this once,
    // after the last add().
    std::optional<QByteArray> finish()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!m_good || EVP_DigestFinal_ex(m_ctx.get(), digest, &length) != 1)
            return std::nullopt;
        return QByteArray(reinterpret_cast<const char *>(digest), int(length));
    }

private:
    // Must stay declared before m_good, whose initialiser uses it: members are initialised in the
    // order of declaration.
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> m_ctx;
    bool m_good;
};

// The raw SHA-256 of a file's bytes; none when it cannot be read.
std::optional<QByteArray> fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Sha256 digest;
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        // A negative count is a read error and zero is the end of the file. Taking the error for
        // the end would yield the digest of only part of the file.
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        digest.add(buffer.constData(), size_t(got));
    }
    return digest.finish();
}

// A name inside the archive's top folder: relative, no "." or ".." part, no empty part. Returns its parts.
std::optional<QStringList> innerName(const char *raw)
{
    if (!raw)
        return std::nullopt;
    QString name = QString::fromUtf8(raw);
    // tar names often start with "./" and folders end in "/", which would leave a "." or an empty
    // part after the split. "./Ostrelle OS/bin/" becomes the parts "Ostrelle OS" and "bin".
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
    // Callers build on this: they drop the first part to get a key below the top folder, or put
    // the staging path in front of all the parts.
    if (parts.first() != topFolder)
        return std::nullopt;
    return parts;
}

// Whether a link at parts (inside the top folder) pointing at target stays inside the top folder.
bool linkStaysInside(const QStringList &parts, const char *rawTarget)
{
    if (!rawTarget || !*rawTarget || rawTarget[0] == '/')
        return false;
    // A link at "Ostrelle OS/lib/a" starts from the folders "Ostrelle OS", "lib". Target
    // "../bin/x" ends in "Ostrelle OS/bin/x" and passes. Target "../../x" empties the list at its
    // second ".." and is refused at once, even if later parts would lead back in.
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
    // Both are optional in the manifest, but an archive without either cannot be verified, so it
    // goes no further.
    if (!release.sha256 || !release.signature)
        return Error::MissingApp;
    const std::optional<QString> digest = sha256Hex(archivePath(stagingFolder));
    // sha256Hex() gives lower-case digits while the manifest may use either case, so only the
    // manifest's side is converted. An archive that cannot be read also ends here, as a checksum
    // error.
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
    // Ties the copy to the manifest: a correctly signed archive holding build 41 is refused when
    // the release says 42.
    if (info->build != release.build)
        return Error::Build;
    return std::nullopt;
}

// One entry of a release folder as the swap would install it: a file with its digest and executable bit, a
// folder, or a link with its target. Anything else never matches an entry of the archive.
struct Item
{
    enum class Kind { File, Folder, Link, Other };
    Kind kind = Kind::Other;
    bool executable = false;
    QByteArray content; // a file's SHA-256, a link's target

    bool operator==(const Item &) const = default;
};
// Keyed by the name below the top folder.
using Contents = std::map<QString, Item>;

// What extraction makes of the archive, read without writing anything; none for an entry extraction refuses.
std::optional<Contents> archiveContents(const QString &archivePath)
{
    const std::unique_ptr<archive, ArchiveReader> in = openArchive(archivePath);
    if (!in)
        return std::nullopt;
    Contents contents;
    archive_entry *entry = nullptr;
    for (;;) {
        const int header = archive_read_next_header(in.get(), &entry);
        if (header == ARCHIVE_EOF)
            break;
        if (header != ARCHIVE_OK)
            return std::nullopt;
        const std::optional<QStringList> parts = innerName(archive_entry_pathname(entry));
        if (!parts || archive_entry_hardlink(entry))
            return std::nullopt;
        // Extraction makes the folders on the way whether the archive lists them or not.
        for (qsizetype depth = 1; depth + 1 < parts->size(); ++depth)
            contents[parts->mid(1, depth).join(QLatin1Char('/'))] = Item{Item::Kind::Folder, false, {}};
        // "Ostrelle OS/bin/app" gets the key "bin/app", and the loop above has entered "bin" as a
        // folder. The keys must have the form folderContents() makes, or equal trees would compare
        // as different.
        const QString name = parts->mid(1).join(QLatin1Char('/'));
        Item item;
        switch (archive_entry_filetype(entry)) {
        case AE_IFREG: {
            item.kind = Item::Kind::File;
            // Only the owner's execute bit is compared, since extract() reduces each file's mode
            // to 0755 or 0644 by that same bit.
            item.executable = archive_entry_perm(entry) & 0100;
            Sha256 digest;
            const bool read = readBlocks(in.get(), [&](const void *block, size_t size, la_int64_t) {
                digest.add(block, size);
                return true;
            });
            const std::optional<QByteArray> bytes = digest.finish();
            if (!read || !bytes)
                return std::nullopt;
            item.content = *bytes;
            break;
        }
        case AE_IFDIR:
            item.kind = Item::Kind::Folder;
            break;
        case AE_IFLNK:
            item.kind = Item::Kind::Link;
            item.content = QByteArray(archive_entry_symlink(entry));
            break;
        default:
            return std::nullopt;
        }
        if (!name.isEmpty()) // the top folder itself
            contents[name] = item;
    }
    return contents;
}

// What the folder holds now, links not followed.
Contents folderContents(const QString &root)
{
    Contents contents;
    // Hidden and System bring in dot files, broken links, pipes and sockets. Without them
    // something added to the copy could go unnoticed in the comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        Item item;
        // Tested before isDir() and isFile(), which follow links: a link to a folder would
        // otherwise be recorded as a folder.
        if (info.isSymLink()) {
            char target[PATH_MAX];
            // Reads the target as stored, because Qt's own call gives an absolute path, which
            // would not equal the archive's relative one. readlink writes no terminating zero, so
            // the length it returns is needed below.
            const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
            item.kind = Item::Kind::Link;
            item.content = length >= 0 ? QByteArray(target, qsizetype(length)) : QByteArray();
        } else if (info.isDir()) {
            item.kind = Item::Kind::Folder;
        } else if (info.isFile()) {
            const std::optional<QByteArray> digest = fileDigest(path);
            // A file that cannot be read becomes Other, which makes the comparison fail rather
            // than pass unseen.
            item.kind = digest ? Item::Kind::File : Item::Kind::Other;
            item.executable = info.permissions() & QFile::ExeOwner;
            item.content = digest.value_or(QByteArray());
        }
        // The extra 1 skips the slash after root, so root must come without a trailing slash, as
        // stagedApp() gives it.
        contents[path.mid(root.size() + 1)] = item;
    }
    return contents;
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
    case Error::Changed:
        return QStringLiteral("changed copy");
    }
    // Reached only by a value outside the enumerators above. With no default case, a compiler can
    // warn when a new Error has no name here.
    return {};
}

std::optional<BuildInfoFile> readBuildInfo(const QString &folder)
{
    QFile file(folder + QStringLiteral("/build-info.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 64 KiB is read. Malformed JSON, or JSON cut off at that limit, yields an empty
    // object, which the type tests below turn into none.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(64 * 1024));
    const QJsonObject object = document.object();
    const QJsonValue appId = object.value(QLatin1String("appId"));
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue build = object.value(QLatin1String("build"));
    if (!appId.isString() || !version.isString() || !build.isDouble())
        return std::nullopt;
    const double number = build.toDouble();
    // A double holds each whole number exactly up to 2^53, about 9.007e15; staying below that
    // keeps the build number exact and the cast in range. 12.5 fails the first test.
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
    const std::optional<QByteArray> digest = fileDigest(path);
    if (!digest)
        return std::nullopt;
    return QString::fromLatin1(digest->toHex());
}

bool signatureValid(const QString &path, const QString &signatureBase64, const QString &publicKeyBase64)
{
    // Strict decoding matters: by default Qt skips characters that are not Base64, so a garbled
    // key or signature would decode to other bytes. Only white space at the ends is forgiven.
    const auto key =
        QByteArray::fromBase64Encoding(publicKeyBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto signature =
        QByteArray::fromBase64Encoding(signatureBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An Ed25519 public key is 32 bytes and a signature 64. The call below passes a fixed length
    // of 32, so a shorter key would be read past its end.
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
    // An empty range cannot be mapped, so an empty file gets a valid pointer to no bytes and is
    // still put to the verification.
    const uchar *bytes = size > 0 ? file.map(0, size) : reinterpret_cast<const uchar *>("");
    if (!bytes)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing. Both calls are compared with 1,
    // since OpenSSL may report an error as a negative number, which would count as true.
    const bool valid =
        ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) == 1 &&
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.decoded.constData()),
                         size_t(signature.decoded.size()), bytes, size_t(size)) == 1;
    // Only after the verification, which reads straight from the mapping. For an empty file the
    // pointer is a literal's, and there is nothing to unmap.
    if (size > 0)
        file.unmap(const_cast<uchar *>(bytes));
    return valid;
}

std::optional<Error> extract(const QString &archivePath, const QString &folder, const Limits &limits)
{
    // The folder must exist, since the canonical path of a missing one is empty. Resolving links
    // in it first is needed because the symlink option below would otherwise refuse a staging path
    // that itself runs through a link.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return Error::Write;
    const std::unique_ptr<archive, ArchiveReader> in = openArchive(archivePath);
    if (!in)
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
        // Counted before the test, so a limit of 1000 admits the thousandth entry and refuses the
        // next. Folders and links count too.
        if (++entries > limits.entries)
            return Error::TooLarge;
        const std::optional<QStringList> parts = innerName(archive_entry_pathname(entry));
        // A hard link carries a second path, its target, which the renaming below does not put
        // under root.
        if (!parts || archive_entry_hardlink(entry))
            return Error::Unsafe;
        const mode_t type = archive_entry_filetype(entry);
        const mode_t mode = archive_entry_perm(entry);
        if (type == AE_IFREG) {
            if (mode & (S_ISUID | S_ISGID))
                return Error::Unsafe;
            // Refuses by the declared size before any of the file is written: with a limit of 100
            // and 70 written, 31 more is too large. Subtracting cannot overflow, as written is at
            // most the limit here.
            if (archive_entry_size(entry) > limits.bytes - written)
                return Error::TooLarge;
            // Reduces the mode to one of two: 0700 becomes 0755 and 0640 becomes 0644.
            // archiveContents() relies on the same bit.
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
        // Built from the checked parts, not the raw name, so the path written is the one
        // innerName() accepted.
        archive_entry_set_pathname(
            entry, QFile::encodeName(root + QLatin1Char('/') + parts->join(QLatin1Char('/'))).constData());
        if (archive_write_header(out.get(), entry) != ARCHIVE_OK)
            return Error::Unsafe;
        if (type == AE_IFREG) {
            std::optional<Error> failure;
            const bool copied = readBlocks(in.get(), [&](const void *block, size_t size, la_int64_t offset) {
                // Counts the bytes that really arrive, over all files together, so the limit does
                // not rest on the declared sizes alone.
                written += qint64(size);
                if (written > limits.bytes)
                    failure = Error::TooLarge;
                else if (archive_write_data_block(out.get(), block, size, offset) != ARCHIVE_OK)
                    failure = Error::Write;
                return !failure;
            });
            if (!copied)
                return failure.value_or(Error::Unsafe);
        }
        if (archive_write_finish_entry(out.get()) != ARCHIVE_OK)
            return Error::Write;
    }
    // libarchive leaves some work on folders, such as their final modes, until the close. Closing
    // here makes a failure visible, where the deleter would drop it.
    if (archive_write_close(out.get()) != ARCHIVE_OK)
        return Error::Write;
    return std::nullopt;
}

std::optional<Error> stage(const QString &stagingFolder, const UpdateRelease &release, const QString &publicKey,
                           const QString &appId, const Limits &limits)
{
    // Deletes the archive along with anything unpacked, so another attempt needs the archive put
    // there again.
    auto fail = [&](Error error) {
        removeFolder(stagingFolder);
        return error;
    };
    // Comes before the archive is opened for unpacking, so no entry is parsed or written until
    // digest and signature have matched.
    if (const std::optional<Error> refused = verifyArchive(stagingFolder, release, publicKey))
        return fail(*refused);
    const QString temporary = stagingFolder + QLatin1Char('/') + incoming;
    // Clears what an interrupted or earlier run left behind. Old files would mix with the new
    // ones, and the rename below fails when the final folder already exists.
    removeFolder(temporary);
    removeFolder(stagedApp(stagingFolder));
    if (!QDir().mkpath(temporary))
        return fail(Error::Write);
    if (const std::optional<Error> refused = extract(archivePath(stagingFolder), temporary, limits))
        return fail(*refused);
    const QString extracted = temporary + QLatin1Char('/') + topFolder;
    // isDir() follows links, so a top folder that is itself a link needs its own test.
    if (!QFileInfo(extracted).isDir() || QFileInfo(extracted).isSymLink())
        return fail(Error::MissingApp);
    // The same tests as checkCopy(), made here on the temporary folder because checkCopy() reads
    // the final place.
    const std::optional<BuildInfoFile> info = readBuildInfo(extracted);
    if (!info || info->appId != appId)
        return fail(Error::Foreign);
    if (info->build != release.build)
        return fail(Error::Build);
    // The final name appears only after every test has passed, so stagedBuild() does not report a
    // copy that is still being unpacked.
    if (!QDir().rename(extracted, stagedApp(stagingFolder)))
        return fail(Error::Write);
    // The result is not looked at: the staged copy is already in place, and the next stage()
    // clears a leftover.
    removeFolder(temporary);
    return std::nullopt;
}

std::optional<Error> recheck(const QString &stagingFolder, const UpdateRelease &release, const QString &publicKey,
                             const QString &appId)
{
    std::optional<Error> refused = verifyArchive(stagingFolder, release, publicKey);
    // Each step runs only if the one before found nothing, so the first reason is kept. This one
    // reads a single small file, while the comparison below hashes the whole copy.
    if (!refused)
        refused = checkCopy(stagingFolder, release, appId);
    if (!refused) {
        // The copy is what gets swapped in: it must still be exactly what the verified archive unpacks to.
        const std::optional<Contents> expected = archiveContents(archivePath(stagingFolder));
        // Equality of the two maps catches a missing, added or altered entry as well as a changed
        // executable bit. One extra file in the copy is enough for Changed.
        if (!expected || *expected != folderContents(stagedApp(stagingFolder)))
            refused = Error::Changed;
    }
    if (refused)
        removeFolder(stagingFolder);
    return refused;
}

} // namespace UpdateStaging
