/*
 * Keeps the conversations in one encrypted file and decides when that file may be written. load()
 * reads the file, gets the key from the keychain, decrypts and decodes, and sets m_state; save()
 * and saveNow() both end in seal(), which writes nothing unless that state is Open. The key stays
 * in m_key once found or made, and key() looks there again after waiting for the keychain, since
 * other calls may have run meanwhile. A file that exists but cannot be read is renamed by
 * setAside() before a new one takes its place.
 */
#include "ChatVault.h"

#include "Clock.h"
#include "Keychain.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

// Service and account together find the keychain item. With either one changed, key() would find
// no secret and make a new key, and load() would set the existing file aside.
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

// The overload for writing: data() detaches a shared array first, so decrypting in a copy, as
// open() does, leaves the original as it was.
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
    // write() may take just part of the data, so the loop goes on from the bytes already written;
    // a call interrupted by a signal is repeated.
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
    // A box shorter than the nonce gives a negative size and is refused. The upper limit is there
    // because the EVP calls take lengths as int.
    const qsizetype plainSize = box.size() - nonceSize;
    if (key.size() != keySize || plainSize < 0 || plainSize > std::numeric_limits<int>::max())
        return false;
    // Growing may move the buffer, so the pointers are taken afterwards. For 100 bytes of text the
    // box goes from 112 to 128 bytes: nonce at 0, text at 12, tag at 112.
    box.resize(box.size() + tagSize);
    unsigned char *nonce = bytes(box);
    unsigned char *text = nonce + nonceSize;
    // A nonce used twice under one key breaks GCM, so each sealing draws a new one and gives up
    // when the random source fails.
    if (RAND_bytes(nonce, int(nonceSize)) != 1)
        return false;
    // One context, set up once with cipher, key and nonce; the text is encrypted where it lies.
    const CipherContext context = newContext();
    int length = 0;
    int last = 0;
    // In GCM the cipher text is as long as the plain text and may replace it in place. The tag
    // covers all of it, so it can be fetched after the final call, not before.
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
    // The tag must be set before the final call, which compares it. Until then the decrypted text
    // is unproven, so a failure at any step gives nothing back, though box may have been
    // overwritten.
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

QCoro::Task<ChatVault::KeyRead> ChatVault::key(bool replaceDamaged)
{
    if (m_key)
        co_return KeyRead::Found;
    const Keychain::ReadResult read = co_await m_keychain.read(service, account);
    // Another caller may have found or made the key during the wait; the key already kept wins.
    if (m_key)
        co_return KeyRead::Found;
    if (read.error) {
        Log::write(QStringLiteral("chat key unavailable (refused)"));
        co_return KeyRead::Unavailable;
    }
    if (read.secret) {
        // Invalid Base64 decodes to an empty array, so it fails the same length test as a key that
        // is too short or too long.
        const QByteArray key = QByteArray::fromBase64(read.secret->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (key.size() == keySize) {
            m_key = key;
            co_return KeyRead::Found;
        }
        Log::write(QStringLiteral("chat key unavailable (malformed)"));
        // Without leave to replace it, the item stays as it is, since a file may still depend on
        // it; with leave, the code goes on as if there were no item.
        if (!replaceDamaged)
            co_return KeyRead::Damaged;
    }
    QByteArray key(keySize, Qt::Uninitialized);
    if (RAND_bytes(bytes(key), int(keySize)) != 1)
        co_return KeyRead::Unavailable;
    // The keychain keeps text: the key's bytes go in as Base64.
    const QString secret = QString::fromLatin1(key.toBase64());
    if (co_await m_keychain.write(service, account, secret)) {
        Log::write(QStringLiteral("chat key not stored (refused)"));
        co_return KeyRead::Unavailable;
    }
    if (m_key)
        co_return KeyRead::Found;
    m_key = key;
    co_return KeyRead::Created;
}

// Static, with the key passed by value: the coroutine's frame holds what it needs, so it does not
// touch the vault after a wait. The keychain must live until it ends.
QCoro::Task<> ChatVault::storeKeyAgain(Keychain &keychain, QByteArray key)
{
    if (key.isEmpty())
        co_return;
    const Keychain::ReadResult read = co_await keychain.read(service, account);
    if (read.error || read.secret)
        co_return;
    if (co_await keychain.write(service, account, QString::fromLatin1(key.toBase64())))
        Log::write(QStringLiteral("chat key not stored again (refused)"));
    else
        Log::write(QStringLiteral("chat key was gone, stored again"));
}

QCoro::Task<std::optional<Chat::Vault>> ChatVault::load()
{
    if (m_state == State::Unopened) {
        // Left by a save that was killed halfway; nothing of this run is being written at its start.
        const QStringList stale = temporaryCopies();
        for (const QString &copy : stale)
            QFile::remove(copy);
        if (!stale.isEmpty())
            Log::write(QStringLiteral("chat vault temporary copies removed count=%1").arg(stale.size()));
    }
    // Looked up before the keychain is asked: with no file there is nothing to decrypt, and the
    // key can wait for the first save.
    const QString path = filePath();
    if (!QFileInfo::exists(path)) {
        m_state = State::Open;
        co_return std::nullopt;
    }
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
    switch (co_await key(false)) {
    case KeyRead::Unavailable:
        // The file stays untouched until a later opening gets the key.
        m_state = State::Waiting;
        Log::write(QStringLiteral("chat vault not opened, waiting for its key"));
        co_return std::nullopt;
    case KeyRead::Damaged:
        m_state = State::KeyDamaged;
        Log::write(QStringLiteral("chat vault not opened, its key is damaged"));
        co_return std::nullopt;
    // A key made just now cannot open a file sealed earlier. The file goes aside, and the next
    // save uses the new key.
    case KeyRead::Created:
        setAside(QStringLiteral("key was missing"));
        co_return std::nullopt;
    case KeyRead::Found:
        break;
    }
    const std::optional<QByteArrayView> plain = openInPlace(sealed, *m_key);
    if (!plain) {
        setAside(QStringLiteral("does not open"));
        co_return std::nullopt;
    }
    std::optional<Chat::Vault> vault = Chat::Vault::decode(*plain);
    if (!vault) {
        setAside(QStringLiteral("does not decode"));
        co_return std::nullopt;
    }
    m_state = State::Open;
    Log::write(QStringLiteral("chat vault opened threads=%1").arg(vault->threads.size()));
    co_return vault;
}

QCoro::Task<ChatVault::Saved> ChatVault::save(Chat::Vault vault)
{
    // With no file yet there is nothing to open first.
    if (m_state == State::Unopened && !QFileInfo::exists(filePath()))
        m_state = State::Open;
    // seal() gives the result for these cases. It returns before it would use the empty key, and
    // the keychain is not asked.
    if (m_state != State::Open || m_closed)
        co_return seal(vault, QByteArray());
    // With no file to open, a damaged item guards nothing: a fresh key takes its place.
    const KeyRead read = co_await key(!QFileInfo::exists(filePath()));
    if (read == KeyRead::Unavailable || read == KeyRead::Damaged) {
        Log::write(QStringLiteral("chat vault not written, no key"));
        co_return Saved::NoKey;
    }
    // A file sealed under a key that is gone cannot be read again by anyone but must not be lost either.
    if (read == KeyRead::Created && QFileInfo::exists(filePath()))
        setAside(QStringLiteral("key was missing"));
    // When the old file could not be moved, setAside() has left the state at Blocked, so seal()
    // answers Held and does not write over it.
    co_return seal(vault, *m_key);
}

ChatVault::Saved ChatVault::saveNow(Chat::Vault vault)
{
    if (m_state == State::Open && !m_key) {
        Log::write(QStringLiteral("chat vault not written, no key yet"));
        return Saved::NoKey;
    }
    return seal(vault, m_key.value_or(QByteArray()));
}

ChatVault::Saved ChatVault::seal(Chat::Vault &vault, const QByteArray &key)
{
    // Tested here, after save() has waited for the key, so that a save under way when close() was
    // called writes nothing.
    if (m_closed)
        return Saved::Failed;
    if (m_state != State::Open) {
        Log::write(QStringLiteral("chat vault not written, not open"));
        return Saved::Held;
    }
    if (vault.threads.size() > maxThreads)
        vault.threads.resize(maxThreads);
    const std::optional<QByteArray> sealed = sealVault(vault, key);
    if (!sealed) {
        Log::write(QStringLiteral("chat vault not written (sealing failed)"));
        return Saved::Failed;
    }
    if (const std::optional<QString> error = write(*sealed)) {
        Log::write(QStringLiteral("chat vault not written (%1)").arg(*error));
        return Saved::Failed;
    }
    return Saved::Written;
}

bool ChatVault::setAside(const QString &why)
{
    // A second file set aside within the same second gets "-2" after its time, the next "-3", so
    // no earlier copy is replaced.
    const QString stamp = m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = m_folder + u'/' + setAsidePrefix() + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_folder + u'/' + setAsidePrefix() + stamp + u'-' + QString::number(n);
    // When the file cannot be moved, Blocked makes seal() refuse later saves until a further
    // load() gets the vault open.
    if (!QFile::rename(filePath(), aside)) {
        m_state = State::Blocked;
        Log::write(QStringLiteral("chat vault unreadable (%1), kept in place").arg(why));
        return false;
    }
    m_state = State::Open;
    m_lastSetAside = aside;
    Log::write(QStringLiteral("chat vault unreadable (%1), moved aside").arg(why));
    return true;
}

std::optional<QString> ChatVault::write(const QByteArray &sealed)
{
    QDir().mkpath(m_folder);
    const QByteArray path = QFile::encodeName(filePath());
    // mkstemp() overwrites the six X's, so the buffer must be writable. The copy lies in the same
    // folder because rename() replaces a file atomically within one file system.
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data()); // created 0600
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // The data must reach the disk before the rename: otherwise a crash could leave the new name
    // on a file whose content was lost.
    const bool written = writeAll(fd, sealed) && ::fsync(fd) == 0;
    const int writeError = errno;
    ::close(fd);
    if (!written || ::rename(temporary.constData(), path.constData()) != 0) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.constData());
        return QString::fromLocal8Bit(std::strerror(error));
    }
    // The rename itself is made durable too.
    if (const int folder = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

bool ChatVault::removeFile()
{
    // remove() also fails when there was no file, so the second test turns that case into success.
    return QFile::remove(filePath()) || !QFileInfo::exists(filePath());
}

QStringList ChatVault::temporaryCopies() const
{
    // The pattern below also matches a name such as "conversations.sealed.old-01"; its hyphen
    // fails here, so that file is not taken for a temporary copy.
    const auto madeByMkstemp = [](QStringView suffix) {
        return std::all_of(suffix.cbegin(), suffix.cend(),
                           [](QChar c) { return c.unicode() < 0x80 && (c.isLetterOrNumber()); });
    };
    QStringList copies;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({fileName + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden)) {
        if (madeByMkstemp(QStringView(name).right(6)))
            copies.append(folder.filePath(name));
    }
    return copies;
}

QStringList ChatVault::setAsideCopies() const
{
    QStringList copies;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({setAsidePrefix() + u'*'}, QDir::Files | QDir::Hidden))
        copies.append(folder.filePath(name));
    return copies + temporaryCopies();
}

void ChatVault::removeSetAsideCopies()
{
    for (const QString &copy : setAsideCopies())
        QFile::remove(copy);
}
