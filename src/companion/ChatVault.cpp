#include "ChatVault.h"

#include "Clock.h"
#include "Keychain.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

const QString ChatVault::service = QStringLiteral("app.torvanel.vellmora-quibra");
const QString ChatVault::account = QStringLiteral("conversations-key");
const QString ChatVault::fileName = QStringLiteral("conversations.sealed");

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

const auto *bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

auto *bytes(QByteArray &array)
{
    return reinterpret_cast<unsigned char *>(array.data());
}

QString setAsidePrefix()
{
    return ChatVault::fileName + QStringLiteral(".unreadable-");
}

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool ChatVault::sealInPlace(QByteArray &box, const QByteArray &key)
{
    const qsizetype plainSize = box.size() - nonceSize;
    if (key.size() != keySize || plainSize < 0 || plainSize > std::numeric_limits<int>::max())
        return false;
    box.resize(box.size() + tagSize);
    unsigned char *nonce = bytes(box);
    unsigned char *text = nonce + nonceSize;
    if (RAND_bytes(nonce, int(nonceSize)) != 1)
        return false;
    // One context, set up once with cipher, key and nonce; the text is encrypted where it lies.
    const CipherContext context = newContext();
    int length = 0;
    int last = 0;
    return context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), nonce) == 1 &&
           EVP_EncryptUpdate(context.get(), text, &length, text, int(plainSize)) == 1 &&
           EVP_EncryptFinal_ex(context.get(), text + length, &last) == 1 &&
           EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(tagSize), text + plainSize) == 1;
}

std::optional<QByteArray> ChatVault::seal(const QByteArray &plain, const QByteArray &key)
{
    QByteArray box;
    box.reserve(nonceSize + plain.size() + tagSize);
    box.resize(nonceSize);
    box.append(plain);
    if (!sealInPlace(box, key))
        return std::nullopt;
    return box;
}

std::optional<QByteArray> ChatVault::sealVault(const Chat::Vault &vault, const QByteArray &key)
{
    QByteArray box(nonceSize, Qt::Uninitialized);
    vault.encode(box);
    if (!sealInPlace(box, key))
        return std::nullopt;
    return box;
}

std::optional<QByteArrayView> ChatVault::openInPlace(QByteArray &box, const QByteArray &key)
{
    if (key.size() != keySize || box.size() < nonceSize + tagSize ||
        box.size() - nonceSize - tagSize > std::numeric_limits<int>::max())
        return std::nullopt;
    const qsizetype cipherSize = box.size() - nonceSize - tagSize;
    unsigned char *nonce = bytes(box);
    unsigned char *text = nonce + nonceSize;
    const CipherContext context = newContext();
    int length = 0;
    int last = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), text, &length, text, int(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(tagSize), text + cipherSize) != 1 ||
        EVP_DecryptFinal_ex(context.get(), text + length, &last) != 1)
        return std::nullopt;
    return QByteArrayView(box).sliced(nonceSize, cipherSize);
}

std::optional<QByteArray> ChatVault::open(const QByteArray &sealed, const QByteArray &key)
{
    QByteArray box = sealed;
    const std::optional<QByteArrayView> plain = openInPlace(box, key);
    if (!plain)
        return std::nullopt;
    return plain->toByteArray();
}

ChatVault::ChatVault(Keychain &keychain, const Clock &clock, QString folder)
    : m_keychain(keychain)
    , m_clock(clock)
    , m_folder(std::move(folder))
{}

QString ChatVault::filePath() const
{
    return m_folder + u'/' + fileName;
}

QCoro::Task<std::optional<QByteArray>> ChatVault::key(bool *created)
{
    *created = false;
    const Keychain::ReadResult read = co_await m_keychain.read(service, account);
    if (read.error) {
        Log::write(QStringLiteral("chat key unavailable (refused)"));
        co_return std::nullopt;
    }
    if (read.secret) {
        const QByteArray key = QByteArray::fromBase64(read.secret->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (key.size() != keySize) {
            Log::write(QStringLiteral("chat key unavailable (malformed)"));
            co_return std::nullopt;
        }
        m_knownKey = key;
        co_return key;
    }
    QByteArray key(keySize, Qt::Uninitialized);
    if (RAND_bytes(bytes(key), int(keySize)) != 1)
        co_return std::nullopt;
    // The keychain keeps text: the key's bytes go in as Base64.
    const QString secret = QString::fromLatin1(key.toBase64());
    if (co_await m_keychain.write(service, account, secret))
        co_return std::nullopt;
    *created = true;
    m_knownKey = key;
    co_return key;
}

QCoro::Task<std::optional<Chat::Vault>> ChatVault::load()
{
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        co_return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(QStringLiteral("unreadable"));
        co_return std::nullopt;
    }
    QByteArray sealed = file.readAll();
    file.close();
    if (sealed.size() < nonceSize + tagSize) {
        setAside(QStringLiteral("too short"));
        co_return std::nullopt;
    }
    bool created = false;
    const std::optional<QByteArray> key = co_await this->key(&created);
    if (!key)
        co_return std::nullopt; // the file stays: a later start with a working keychain reads it
    if (created) {
        setAside(QStringLiteral("key was missing"));
        co_return std::nullopt;
    }
    const std::optional<QByteArrayView> plain = openInPlace(sealed, *key);
    if (!plain) {
        setAside(QStringLiteral("does not open"));
        co_return std::nullopt;
    }
    std::optional<Chat::Vault> vault = Chat::Vault::decode(*plain);
    if (!vault) {
        setAside(QStringLiteral("does not decode"));
        co_return std::nullopt;
    }
    Log::write(QStringLiteral("chat vault opened threads=%1").arg(vault->threads.size()));
    co_return vault;
}

QCoro::Task<ChatVault::Saved> ChatVault::save(Chat::Vault vault)
{
    bool created = false;
    const std::optional<QByteArray> key = co_await this->key(&created);
    if (!key)
        co_return Saved::NoKey;
    // A file sealed under a key that is gone cannot be read again by anyone but must not be lost either.
    if (created && QFileInfo::exists(filePath()))
        setAside(QStringLiteral("key was missing"));
    co_return seal(vault, *key);
}

ChatVault::Saved ChatVault::saveNow(Chat::Vault vault)
{
    if (!m_knownKey)
        return Saved::NoKey;
    return seal(vault, *m_knownKey);
}

ChatVault::Saved ChatVault::seal(Chat::Vault &vault, const QByteArray &key)
{
    if (m_blocked || m_closed)
        return Saved::Failed;
    if (vault.threads.size() > maxThreads)
        vault.threads.resize(maxThreads);
    const std::optional<QByteArray> sealed = sealVault(vault, key);
    if (!sealed || !write(*sealed))
        return Saved::Failed;
    return Saved::Written;
}

bool ChatVault::setAside(const QString &why)
{
    const QString stamp = m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = m_folder + u'/' + setAsidePrefix() + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_folder + u'/' + setAsidePrefix() + stamp + u'-' + QString::number(n);
    if (!QFile::rename(filePath(), aside)) {
        m_blocked = true;
        Log::write(QStringLiteral("chat vault unreadable (%1), kept in place").arg(why));
        return false;
    }
    Log::write(QStringLiteral("chat vault unreadable (%1), moved aside").arg(why));
    return true;
}

bool ChatVault::write(const QByteArray &sealed)
{
    QDir().mkpath(m_folder);
    const QByteArray path = QFile::encodeName(filePath());
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data()); // created 0600
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, sealed) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.constData(), path.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // The rename itself is made durable too.
    if (const int folder = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool ChatVault::removeFile()
{
    return QFile::remove(filePath()) || !QFileInfo::exists(filePath());
}

QStringList ChatVault::setAsideCopies() const
{
    QStringList copies;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({setAsidePrefix() + u'*'}, QDir::Files | QDir::Hidden))
        copies.append(folder.filePath(name));
    return copies;
}

void ChatVault::removeSetAsideCopies()
{
    for (const QString &copy : setAsideCopies())
        QFile::remove(copy);
}
