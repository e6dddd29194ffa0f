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
// not silently cost the user every conversation. A keychain that is missing, locked or refusing, or that holds a
// damaged key, leaves the file alone and nothing is written until a later opening succeeds. The key is asked
// for once: kept once read or made, every later save writes at once.
class ChatVault
{
public:
    // Whether saves write, and why not.
    enum class State {
        Unopened,   // not opened yet
        Open,       // read, or found missing: saves write
        Waiting,    // the file is there, but the keychain gave no key (missing, locked or refusing)
        KeyDamaged, // the file is there, but the keychain's item holds no key
        Blocked,    // an unreadable file could not be moved aside
    };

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

    // Opens the vault (again, while it is not open): the stored vault; none when there is no file or it cannot
    // be read (the log says why, state() what follows). Temporary copies a killed save left behind go first.
    QCoro::Task<std::optional<Chat::Vault>> load();
    State state() const { return m_state; }
    // Whether a save writes at once, without asking the keychain.
    bool writesAtOnce() const { return m_state == State::Open && m_key.has_value(); }

    // Held: the file waits to be opened, nothing is written over it.
    enum class Saved { Written, NoKey, Held, Failed };
    // Seals the vault's first 100 threads, all notes and the profile over the file; the first save of a vault
    // that had no file asks the keychain for the key. Held while a file is there that was not opened.
    QCoro::Task<Saved> save(Chat::Vault vault);
    // As save(), at once, under the key kept: NoKey when the keychain has not given one yet.
    Saved saveNow(Chat::Vault vault);

    // Puts the key kept back into the keychain when its item is gone (a keyring emptied or made anew while the app
    // runs): the file is sealed under it, and the next start needs it. Asks nothing of the vault once under way.
    QCoro::Task<> keepKeyStored() { return storeKeyAgain(m_keychain, m_key.value_or(QByteArray())); }

    // Writes nothing any more, also for a save already under way (erasing all local data).
    void close() { m_closed = true; }
    // Deletes the vault file; true when no file is left.
    bool removeFile();
    // The unreadable files moved aside so far, and temporary copies a save left behind; and their removal.
    QStringList setAsideCopies() const;
    void removeSetAsideCopies();
    // Where the last unreadable file was moved by this vault; empty when none was.
    QString lastSetAside() const { return m_lastSetAside; }

private:
    // Seals the plain text that follows nonceSize reserved bytes at the start of box where it lies: the nonce
    // goes into the reserved bytes, the tag after the cipher text.
    static bool sealInPlace(QByteArray &box, const QByteArray &key);
    static QCoro::Task<> storeKeyAgain(Keychain &keychain, QByteArray key);
    // What the keychain gave for the key.
    enum class KeyRead { Found, Created, Unavailable, Damaged };
    // The key kept, else the keychain's, made and stored when there is none.
    QCoro::Task<KeyRead> key(bool replaceDamaged);
    // Moves an existing file aside; false when it is still in the way.
    bool setAside(const QString &why);
    // Writes the file through a temporary copy; the error's text when it fails.
    std::optional<QString> write(const QByteArray &bytes);
    Saved seal(Chat::Vault &vault, const QByteArray &key);
    // The temporary copies of saves that never finished: "conversations.sealed." and six characters.
    QStringList temporaryCopies() const;

    Keychain &m_keychain;
    const Clock &m_clock;
    QString m_folder;
    State m_state = State::Unopened;
    bool m_closed = false;
    // The key once read or made; a key the keychain refused or damaged is never made up for.
    std::optional<QByteArray> m_key;
    QString m_lastSetAside;
};
