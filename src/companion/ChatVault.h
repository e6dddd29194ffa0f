#pragma once

#include "ChatRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

class Clock;
class Keychain;

// The conversations on disk: one file, "conversations.sealed" in the data folder, holding the vault's
// JSON sealed with AES-256-GCM (12-byte nonce | ciphertext | 16-byte tag, no additional data) under a
// 32-byte key kept in the keychain. Every save rewrites the whole file atomically with mode 0600.
//
// A file that exists but cannot be opened is never overwritten: before anything could replace it, it is
// moved aside to "conversations.sealed.unreadable-<UTC time>", so a damaged file or a lost key does
// not silently cost the user every conversation. A keychain that refuses leaves the file alone.
class ChatVault
{
public:
    static const QString service;  // the keychain item's service
    static const QString account;  // the keychain item's account
    static const QString fileName; // "conversations.sealed"
    static constexpr qsizetype nonceSize = 12;
    static constexpr qsizetype tagSize = 16;
    static constexpr qsizetype keySize = 32;
    static constexpr qsizetype maxThreads = 100;

    // The combined sealed box of plain under key with a fresh random nonce; none when sealing fails.
    static std::optional<QByteArray> seal(const QByteArray &plain, const QByteArray &key);
    // The plain text of a sealed box; none when it is too short, altered, or sealed under another key.
    static std::optional<QByteArray> open(const QByteArray &sealed, const QByteArray &key);
    // The vault's JSON sealed under key, written and encrypted in one buffer.
    static std::optional<QByteArray> sealVault(const Chat::Vault &vault, const QByteArray &key);
    // Opens a sealed box where it lies: the plain text, inside box, replaces the cipher text; none as for open().
    static std::optional<QByteArrayView> openInPlace(QByteArray &box, const QByteArray &key);

    ChatVault(Keychain &keychain, const Clock &clock, QString folder);

    QString filePath() const;

    // The stored vault; none when there is no file or it cannot be read (the log says why).
    QCoro::Task<std::optional<Chat::Vault>> load();

    enum class Saved { Written, NoKey, Failed };
    // Seals the vault's first 100 threads, all notes and the profile over the file.
    QCoro::Task<Saved> save(Chat::Vault vault);
    // As save(), at once, under the key the keychain last gave: for the end of the program, when no answer of
    // the keychain can be waited for. NoKey when the keychain has not given one yet.
    Saved saveNow(Chat::Vault vault);

    // Writes nothing any more, also for a save already under way (erasing all local data).
    void close() { m_closed = true; }
    // Deletes the vault file; true when no file is left.
    bool removeFile();
    // The unreadable files moved aside so far, and their removal.
    QStringList setAsideCopies() const;
    void removeSetAsideCopies();

private:
    // Seals the plain text that follows nonceSize reserved bytes at the start of box where it lies: the nonce
    // goes into the reserved bytes, the tag after the cipher text.
    static bool sealInPlace(QByteArray &box, const QByteArray &key);
    // The key from the keychain, made and stored when there is none; created tells which.
    QCoro::Task<std::optional<QByteArray>> key(bool *created);
    // Moves an existing file aside; false when it is still in the way.
    bool setAside(const QString &why);
    bool write(const QByteArray &bytes);
    Saved seal(Chat::Vault &vault, const QByteArray &key);

    Keychain &m_keychain;
    const Clock &m_clock;
    QString m_folder;
    // Set when an unreadable file could not be moved aside: nothing is written over it.
    bool m_blocked = false;
    bool m_closed = false;
    // The key of the last read or creation, for saveNow() only: every other save asks the keychain again.
    std::optional<QByteArray> m_knownKey;
};
