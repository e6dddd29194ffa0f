/*
 * Produces the material of a signed update in memory: Ed25519 keys and signatures, SHA-256 digests
 * and zstd-compressed tar archives. Entries made by the small helpers go to archive, which turns
 * them into bytes that sign and sha256Hex can then take. listing works on the other end and names
 * what lies under a folder on disk.
 */
#include "UpdateFixtures.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

#include <memory>

namespace UpdateFixtures {

// The private key is kept as 32 raw bytes, the form sign reads back, and the public key as Base64
// text.
KeyPair makeKeyPair()
{
    // Must start as null, which makes EVP_PKEY_keygen allocate the key. It is freed at the end of
    // this function.
    EVP_PKEY *key = nullptr;
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &key);
    EVP_PKEY_CTX_free(ctx);
    KeyPair pair;
    size_t length = 32;
    pair.privateKey.resize(32);
    EVP_PKEY_get_raw_private_key(key, reinterpret_cast<unsigned char *>(pair.privateKey.data()), &length);
    QByteArray publicKey(32, '\0');
    // length is both input and output: the buffer's capacity going in, the bytes written coming
    // out. It is therefore set again before the second call.
    length = 32;
    EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(publicKey.data()), &length);
    pair.publicKeyBase64 = QString::fromLatin1(publicKey.toBase64());
    EVP_PKEY_free(key);
    return pair;
}

// Returns the 64-byte signature as Base64, 88 characters long. Ed25519 is deterministic, so the
// same key and bytes give the same text each time.
QString sign(const KeyPair &pair, const QByteArray &bytes)
{
    EVP_PKEY *key = EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(pair.privateKey.constData()), 32);
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    QByteArray signature(64, '\0');
    size_t length = 64;
    // The digest stays null because Ed25519 does its own hashing, and it signs in one call rather
    // than through updates.
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &length,
                   reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return QString::fromLatin1(signature.toBase64());
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

Entry file(const QString &name, const QByteArray &data, mode_t mode)
{
    return {name, Entry::Type::File, data, {}, mode};
}

Entry folder(const QString &name)
{
    return {name, Entry::Type::Folder, {}, {}, 0755};
}

Entry link(const QString &name, const QString &target)
{
    return {name, Entry::Type::Link, {}, target, 0777};
}

Entry buildInfo(qint64 build, const QString &appId, const QString &version)
{
    // JSON numbers are doubles here, so a build number is exact up to 2^53.
    const QJsonObject info{{QStringLiteral("appId"), appId},
                           {QStringLiteral("version"), version},
                           {QStringLiteral("build"), double(build)}};
    return file(QStringLiteral("Ostrelle OS/build-info.json"), QJsonDocument(info).toJson());
}

namespace {
// Receives libarchive's output and appends it to the QByteArray passed as data. Returning the full
// length reports that every byte was taken.
la_ssize_t collect(struct archive *, void *data, const void *buffer, size_t length)
{
    static_cast<QByteArray *>(data)->append(static_cast<const char *>(buffer), qsizetype(length));
    return la_ssize_t(length);
}
} // namespace

QByteArray archive(const QList<Entry> &entries)
{
    QByteArray bytes;
    struct archive *out = archive_write_new();
    archive_write_add_filter_zstd(out);
    archive_write_set_format_pax_restricted(out);
    // Leaves the last block unpadded, so the result ends where the compressed data ends.
    archive_write_set_bytes_in_last_block(out, 1);
    archive_write_open(out, &bytes, nullptr, collect, nullptr);
    for (const Entry &item : entries) {
        archive_entry *entry = archive_entry_new();
        const QByteArray name = item.name.toUtf8();
        archive_entry_set_pathname(entry, name.constData());
        archive_entry_set_perm(entry, item.mode);
        switch (item.type) {
        case Entry::Type::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size belongs to the header and must be set before archive_write_header; the data
            // written later is limited to it.
            archive_entry_set_size(entry, item.data.size());
            break;
        case Entry::Type::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case Entry::Type::Link:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, item.target.toUtf8().constData());
            break;
        // A hard link is a regular-file entry that names another entry as its target and carries
        // no data of its own.
        case Entry::Type::HardLink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, item.target.toUtf8().constData());
            break;
        case Entry::Type::Device:
            archive_entry_set_filetype(entry, AE_IFCHR);
            archive_entry_set_rdevmajor(entry, 1);
            archive_entry_set_rdevminor(entry, 3);
            break;
        }
        archive_write_header(out, entry);
        if (item.type == Entry::Type::File && !item.data.isEmpty())
            archive_write_data(out, item.data.constData(), size_t(item.data.size()));
        archive_entry_free(entry);
    }
    // Closing flushes what the compressor still holds through collect, so bytes is complete only
    // after this call.
    archive_write_close(out);
    archive_write_free(out);
    return bytes;
}

// A small release tree with each folder listed ahead of its contents. The link target is relative
// to the link's own folder, so bin/current leads to bin/vellmora-quibra.
QByteArray release(qint64 build, const QString &appId)
{
    return archive({folder(QStringLiteral("Ostrelle OS")), folder(QStringLiteral("Ostrelle OS/bin")),
                    file(QStringLiteral("Ostrelle OS/bin/vellmora-quibra"), "#!/bin/sh\nexit 0\n", 0755),
                    link(QStringLiteral("Ostrelle OS/bin/current"), QStringLiteral("vellmora-quibra")),
                    buildInfo(build, appId)});
}

// Gives sorted paths relative to root, hidden entries and dangling links included; links to
// folders are listed but not entered. root must not end in a slash: for "/tmp/a", "/tmp/a/bin/x"
// is cut at 7 and gives "bin/x".
QStringList listing(const QString &root)
{
    QStringList names;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next().mid(root.size() + 1);
    // QDirIterator promises no order, so sorting makes two listings comparable.
    names.sort();
    return names;
}

} // namespace UpdateFixtures
