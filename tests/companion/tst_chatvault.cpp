/*
 * Exercises an encrypted conversation file against a real folder in a temporary home, with a fake
 * clock and an in-memory keychain in place of the system's. A save takes the key from the
 * keychain, or makes one, and seals the encoded vault into one file; a load reverses that, and
 * moves a file it cannot make sense of aside. Several tests build a second ChatVault over the same
 * keychain and folder to stand for a restart, because a vault object keeps its key once it has it.
 * Results are checked through return values, the bytes on disk and the log text.
 */
#include "ChatVault.h"
#include "TestMain.h"

#include "Await.h"
#include "FakeClock.h"
#include "FileModes.h"
#include "Json.h"
#include "MemoryKeychain.h"
#include "TempHome.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

// Builds a vault with the given number of one-message threads and a small profile. Ids are made
// anew on each call, so two samples do not compare equal: a test that compares what it loads must
// keep the vault it saved.
Vault sample(int threads = 1)
{
    Vault vault;
    for (int i = 0; i < threads; ++i) {
        // Each thread is one second later than the one before, so sample(3) holds 08:00:00,
        // 08:00:01 and 08:00:02 with the texts "Hi 0" to "Hi 2".
        const QDateTime at = QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC).addSecs(i);
        vault.threads.append(Thread{Json::newId(),
                                    {Message{Json::newId(), u"user"_s, u"Hi %1"_s.arg(i), at, {}, {}, {}, {}, {}}},
                                    at,
                                    false,
                                    {},
                                    {}});
    }
    vault.profile = Profile{{}, u"Ana"_s, {}, {}, {}, {}, {}};
    return vault;
}

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look the
// same here; tests that care check existence separately.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. A failing QVERIFY returns from this helper alone: the failure is
// recorded, but the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A vault over a fake keychain in a private home.
struct ChatVaultRig
{
    TempHome home;
    FakeClock clock;
    MemoryKeychain keychain;
    // Must stay below the other members: they are built in the order declared, and this
    // initializer uses all three.
    ChatVault vault{keychain, clock, home.paths().appData()};

    QString path() const { return vault.filePath(); }
    // The key as raw bytes. The keychain holds text, so the item is stored as Base64; with no item
    // the result is empty.
    QByteArray key() const
    {
        return QByteArray::fromBase64(keychain.items.value({ChatVault::service, ChatVault::account}).toLatin1());
    }
};

} // namespace

// Makes the function type known to the meta-type system, through which addColumn and QFETCH pass
// the damage functions below.
Q_DECLARE_METATYPE(std::function<QByteArray(QByteArray)>)

class TestChatVault : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sealsAndOpens()
    {
        ChatVaultRig rig;
        const Vault vault = sample(2);
        QCOMPARE(await(rig.vault.save(vault)), ChatVault::Saved::Written);
        // The first save found no item, so it made a key of 32 bytes and stored it.
        QCOMPARE(rig.key().size(), 32);
        const QByteArray first = readFile(rig.path());
        // nonce | ciphertext of the JSON | tag
        QCOMPARE(first.size(), 12 + vault.encode().size() + 16);
        // Readable and writable by the owner alone.
        QCOMPARE(modeOf(rig.path()), mode_t(0600));
        QCOMPARE(ChatVault::open(first, rig.key()), vault.encode());
        QCOMPARE(await(rig.vault.load()), vault);

        // A fresh nonce every time: equal content, different files, both open.
        QCOMPARE(await(rig.vault.save(vault)), ChatVault::Saved::Written);
        const QByteArray second = readFile(rig.path());
        QVERIFY(second != first);
        QVERIFY(second.left(12) != first.left(12));
        QCOMPARE(await(rig.vault.load()), vault);
        // Hidden files are listed too, so a temporary copy left behind by either save would show
        // up here.
        QCOMPARE(QDir(rig.home.paths().appData()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"conversations.sealed"_s});
    }

    // 101 threads go in and the first 100 come back in the same order; the one with "Hi 100" is
    // dropped, and the save still reports Written.
    void keepsTheFirstHundredThreads()
    {
        ChatVaultRig rig;
        const Vault vault = sample(101);
        QCOMPARE(await(rig.vault.save(vault)), ChatVault::Saved::Written);
        const std::optional<Vault> back = await(rig.vault.load());
        QVERIFY(back);
        QCOMPARE(back->threads, vault.threads.first(100));
    }

    void noFileLoadsNothing()
    {
        ChatVaultRig rig;
        // No vault at all, which differs from an empty one: a saved Vault{} loads as a value.
        QCOMPARE(await(rig.vault.load()), std::optional<Vault>());
        QVERIFY(rig.keychain.items.isEmpty()); // no key is made for a file that is not there
        QVERIFY(rig.vault.setAsideCopies().isEmpty());
    }

    // A file that exists but does not open is moved aside, never overwritten by the next save.
    void unreadableFileIsMovedAside_data()
    {
        QTest::addColumn<std::function<QByteArray(QByteArray)>>("damage");
        QTest::addColumn<QString>("logged");
        // Byte 20 lies past the 12-byte nonce, in the ciphertext. One changed bit is enough for
        // the authentication to fail.
        QTest::newRow("one flipped byte") << std::function<QByteArray(QByteArray)>([](QByteArray b) {
            b[20] = char(b[20] ^ 0x01);
            return b;
        }) << u"does not open"_s;
        QTest::newRow("flipped tag") << std::function<QByteArray(QByteArray)>([](QByteArray b) {
            b[b.size() - 1] = char(b[b.size() - 1] ^ 0x80);
            return b;
        }) << u"does not open"_s;
        // One byte less than nonce and tag need together (12 + 16 = 28), so it is turned down for
        // its length before any decryption.
        QTest::newRow("27 bytes") << std::function<QByteArray(QByteArray)>([](QByteArray b) { return b.left(27); })
                                  << u"too short"_s;
        // Still longer than 28 bytes, so the length check passes; the last 16 bytes are then no
        // longer the tag that was written, and opening fails.
        QTest::newRow("truncated") << std::function<QByteArray(QByteArray)>([](QByteArray b) { return b.chopped(5); })
                                   << u"does not open"_s;
        QTest::newRow("sealed under another key") << std::function<QByteArray(QByteArray)>([](QByteArray) {
            return *ChatVault::seal(sample().encode(), QByteArray(32, 'k'));
        }) << u"does not open"_s;
        // Empty bytes are a signal to the test body, which builds this case itself: it needs the
        // rig's key, and a damage function sees only the file's bytes.
        QTest::newRow("opens but is no vault")
            << std::function<QByteArray(QByteArray)>([](QByteArray) { return QByteArray(); }) << u"does not decode"_s;
    }

    void unreadableFileIsMovedAside()
    {
        QFETCH(std::function<QByteArray(QByteArray)>, damage);
        QFETCH(QString, logged);
        ChatVaultRig rig;
        QCOMPARE(await(rig.vault.save(sample())), ChatVault::Saved::Written);
        QByteArray damaged = damage(readFile(rig.path()));
        if (damaged.isEmpty()) // sealed properly under the right key, but holding a thread without "remembered"
            damaged = *ChatVault::seal(
                R"({"threads":[{"id":"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F","messages":[],"updated":1}],"notes":[]})",
                rig.key());
        writeFile(rig.path(), damaged);

        // The load itself does the moving, so the path is already free when the save further down
        // comes.
        QCOMPARE(await(rig.vault.load()), std::optional<Vault>());
        const QStringList copies = rig.vault.setAsideCopies();
        QCOMPARE(copies.size(), 1);
        // The suffix is the fake clock's time in UTC, which is why it can be written out here.
        QVERIFY(copies.first().endsWith(u"conversations.sealed.unreadable-20260115T090000Z"_s));
        QCOMPARE(readFile(copies.first()), damaged);
        QVERIFY(rig.home.logText().contains(u"chat vault unreadable (%1), moved aside"_s.arg(logged)));

        // The key is still good after a file was set aside, so the vault goes on with a new file
        // while the copy keeps its bytes.
        QCOMPARE(await(rig.vault.save(Vault{})), ChatVault::Saved::Written);
        QCOMPARE(readFile(copies.first()), damaged);
        QCOMPARE(await(rig.vault.load()), Vault{});
    }

    // The key deleted while the file stays: a new key is made and the old file kept aside.
    void missingKeyKeepsTheOldFile()
    {
        ChatVaultRig rig;
        QCOMPARE(await(rig.vault.save(sample())), ChatVault::Saved::Written);
        const QByteArray oldKey = rig.key();
        const QByteArray old = readFile(rig.path());
        rig.keychain.items.clear();

        // Started again.
        ChatVault later(rig.keychain, rig.clock, rig.home.paths().appData());
        // A file without a key item cannot be opened by any key made now. The load sets it aside
        // and stores a new key straight away, before anything is saved.
        QCOMPARE(await(later.load()), std::optional<Vault>());
        QCOMPARE(rig.key().size(), 32);
        QVERIFY(rig.key() != oldKey);
        QCOMPARE(later.setAsideCopies().size(), 1);
        QCOMPARE(later.lastSetAside(), later.setAsideCopies().first());
        QCOMPARE(readFile(later.setAsideCopies().first()), old);
        QVERIFY(rig.home.logText().contains(u"chat vault unreadable (key was missing), moved aside"_s));
        QCOMPARE(await(later.save(Vault{})), ChatVault::Saved::Written);
        // The old key, were it found again, still opens the copy.
        const std::optional<QByteArray> plain = ChatVault::open(readFile(later.setAsideCopies().first()), oldKey);
        QVERIFY(plain);
        QVERIFY(Vault::decode(*plain));
    }

    // The key is asked for once: later saves and a later opening seal and open with the key kept.
    void theKeyIsAskedForOnce()
    {
        ChatVaultRig rig;
        QCOMPARE(await(rig.vault.save(sample(1))), ChatVault::Saved::Written);
        // saveNow returns its result without being awaited; it can write here because the save
        // before it left the key in memory.
        QCOMPARE(rig.vault.saveNow(sample(2)), ChatVault::Saved::Written);
        QCOMPARE(await(rig.vault.save(sample(3))), ChatVault::Saved::Written);
        QCOMPARE(rig.keychain.reads, 1);
        QCOMPARE(await(rig.vault.load())->threads.size(), 3);
        QCOMPARE(rig.keychain.reads, 1);

        ChatVault again(rig.keychain, rig.clock, rig.home.paths().appData());
        // Without this hold, a save made before the first load would replace conversations that
        // nobody has read yet.
        QCOMPARE(again.saveNow(sample()), ChatVault::Saved::Held); // there is a file it has not opened
        QCOMPARE(await(again.load())->threads.size(), 3);
        QVERIFY(again.writesAtOnce());
        QCOMPARE(again.saveNow(sample(4)), ChatVault::Saved::Written);
        // One read for each vault object: the first save of the one and the load of the other. The
        // held saveNow did not ask.
        QCOMPARE(rig.keychain.reads, 2);
    }

    // A refusing keychain (locked, or no Secret Service): the log says so, nothing is loaded, moved or written
    // until an opening gets the key, and the file then opens as it was.
    void keychainRefusalLeavesTheFile()
    {
        ChatVaultRig rig;
        const Vault vault = sample();
        QCOMPARE(await(rig.vault.save(vault)), ChatVault::Saved::Written);
        const QByteArray before = readFile(rig.path());

        ChatVault later(rig.keychain, rig.clock, rig.home.paths().appData());
        // Refuses a single read: the second load below succeeds without the test resetting
        // anything.
        rig.keychain.failNext = u"locked"_s;
        QCOMPARE(await(later.load()), std::optional<Vault>());
        QCOMPARE(later.state(), ChatVault::State::Waiting);
        // The keychain would answer by now, but a waiting vault holds its saves until a load has
        // opened the file. Both attempts are logged, hence the count of 2, while the refusal is
        // logged once.
        QCOMPARE(await(later.save(Vault{})), ChatVault::Saved::Held);
        QCOMPARE(later.saveNow(Vault{}), ChatVault::Saved::Held);
        QCOMPARE(rig.home.logText().count(u"chat key unavailable (refused)"_s), 1);
        QCOMPARE(rig.home.logText().count(u"chat vault not written, not open"_s), 2);
        QCOMPARE(readFile(rig.path()), before);
        QVERIFY(later.setAsideCopies().isEmpty());

        QCOMPARE(await(later.load()), vault);
        QCOMPARE(later.state(), ChatVault::State::Open);
        QCOMPARE(await(later.save(Vault{})), ChatVault::Saved::Written);
    }

    // An item that holds no key: a file it would open stays as it is and nothing is written over it; with no file
    // a fresh key takes the item's place.
    void damagedKeyLeavesTheFile()
    {
        ChatVaultRig rig;
        QCOMPARE(await(rig.vault.save(sample())), ChatVault::Saved::Written);
        const QByteArray before = readFile(rig.path());
        rig.keychain.items.insert({ChatVault::service, ChatVault::account}, u"not a key"_s);

        ChatVault later(rig.keychain, rig.clock, rig.home.paths().appData());
        QCOMPARE(await(later.load()), std::optional<Vault>());
        // Kept apart from Waiting: the keychain did answer, but with text that is no key. Making a
        // new key here would overwrite the item while a file sealed earlier still exists.
        QCOMPARE(later.state(), ChatVault::State::KeyDamaged);
        QCOMPARE(await(later.save(Vault{})), ChatVault::Saved::Held);
        QCOMPARE(readFile(rig.path()), before);
        QVERIFY(later.setAsideCopies().isEmpty());
        QVERIFY(rig.home.logText().contains(u"chat key unavailable (malformed)"_s));

        // With the file gone there is nothing left that the old item could open, so a vault
        // started now may replace it.
        QVERIFY(QFile::remove(rig.path()));
        ChatVault fresh(rig.keychain, rig.clock, rig.home.paths().appData());
        QCOMPARE(await(fresh.save(sample())), ChatVault::Saved::Written);
        QCOMPARE(rig.key().size(), ChatVault::keySize);
    }

    // A write that fails says why in the log.
    void failedWriteIsLogged()
    {
        ChatVaultRig rig;
        // The data folder is a file: nothing can be made in it.
        QDir(rig.home.paths().appData()).removeRecursively();
        // The parent folder has to exist, or the blocking file below could not be created.
        QVERIFY(QDir().mkpath(QFileInfo(rig.home.paths().appData()).path()));
        writeFile(rig.home.paths().appData(), "in the way");
        // Failed rather than NoKey: the key was there, and it was the disk that refused.
        QCOMPARE(await(rig.vault.save(sample())), ChatVault::Saved::Failed);
        QVERIFY2(rig.home.logText().contains(u"chat vault not written (Not a directory)"_s),
                 qPrintable(rig.home.logText()));
    }

    // The temporary copies a killed save left are listed with the set-aside ones and go when the vault is first
    // opened; files that only look alike stay.
    void staleTemporaryCopiesGoAtTheStart()
    {
        ChatVaultRig rig;
        QCOMPARE(await(rig.vault.save(sample())), ChatVault::Saved::Written);
        const QString folder = rig.home.paths().appData() + u'/';
        // A temporary copy is known by its ending: exactly six letters or digits after the vault's
        // file name.
        const QStringList stale{folder + u"conversations.sealed.Ab3xYz"_s, folder + u"conversations.sealed.000000"_s};
        // Near misses of that pattern: five letters, six characters with punctuation among them,
        // and seven letters and digits.
        const QStringList others{folder + u"conversations.sealed.notes"_s, folder + u"conversations.sealed.a-b_cd"_s,
                                 folder + u"conversations.sealed.Ab3xYz7"_s};
        for (const QString &path : stale + others)
            writeFile(path, "partial");
        writeFile(folder + u"conversations.sealed.unreadable-20260101T000000Z"_s, "old");

        ChatVault started(rig.keychain, rig.clock, rig.home.paths().appData());
        // Listed before the load, since the load removes the two temporary copies. The order of
        // the list is not relied on, so both sides are sorted.
        QStringList listed = started.setAsideCopies();
        listed.sort();
        QStringList expected = stale + QStringList{folder + u"conversations.sealed.unreadable-20260101T000000Z"_s};
        expected.sort();
        QCOMPARE(listed, expected);
        QCOMPARE(await(started.load())->threads.size(), 1);
        for (const QString &path : stale)
            QVERIFY(!QFileInfo::exists(path));
        for (const QString &path : others)
            QVERIFY(QFileInfo::exists(path));
        QVERIFY(rig.home.logText().contains(u"chat vault temporary copies removed count=2"_s));
        started.removeSetAsideCopies();
        QVERIFY(started.setAsideCopies().isEmpty());
    }

    void keyThatCannotBeStoredWritesNothing()
    {
        ChatVaultRig rig;
        // The read succeeds (no item), the write of the new key fails.
        struct RefusingWrites : MemoryKeychain
        {
            // The returned text is the reason for a failure. Reading is inherited and finds no
            // item, so the vault goes as far as making a key.
            QCoro::Task<std::optional<QString>> write(QString, QString, QString) override { co_return u"refused"_s; }
        } keychain;
        ChatVault vault(keychain, rig.clock, rig.home.paths().appData());
        // Nothing may be written under a key that was not stored: after a restart no one could
        // open the file.
        QCOMPARE(await(vault.save(sample())), ChatVault::Saved::NoKey);
        QVERIFY(!QFileInfo::exists(vault.filePath()));
    }

    void removesItsFiles()
    {
        ChatVaultRig rig;
        QCOMPARE(await(rig.vault.save(sample())), ChatVault::Saved::Written);
        // Five bytes are too short to be a sealed file, so the load sets them aside. The next save
        // then leaves both a vault file and a copy to remove.
        writeFile(rig.path(), "short");
        QCOMPARE(await(rig.vault.load()), std::optional<Vault>());
        QCOMPARE(await(rig.vault.save(sample())), ChatVault::Saved::Written);
        QVERIFY(rig.vault.removeFile());
        QVERIFY(!QFileInfo::exists(rig.path()));
        // A file that is not there counts as removed, so callers need not check first.
        QVERIFY(rig.vault.removeFile()); // already gone
        rig.vault.removeSetAsideCopies();
        QVERIFY(rig.vault.setAsideCopies().isEmpty());
    }

    void openRefusesWhatIsNoBox_data()
    {
        QTest::addColumn<QByteArray>("sealed");
        QTest::addColumn<QByteArray>("key");
        const QByteArray key(32, 'a');
        QTest::newRow("empty") << QByteArray() << key;
        QTest::newRow("27 bytes") << QByteArray(27, 'x') << key;
        // The sealed bytes are good in these last two rows; the key is at fault, first by its
        // length and then by its content.
        QTest::newRow("short key") << *ChatVault::seal("x", key) << QByteArray(16, 'a');
        QTest::newRow("wrong key") << *ChatVault::seal("x", key) << QByteArray(32, 'b');
    }

    void openRefusesWhatIsNoBox()
    {
        QFETCH(QByteArray, sealed);
        QFETCH(QByteArray, key);
        // Refusal is an empty optional, not empty bytes, because empty bytes are a valid result,
        // as the next test shows.
        QCOMPARE(ChatVault::open(sealed, key), std::optional<QByteArray>());
    }

    // The smallest sealed form: 12 bytes of nonce, no ciphertext and 16 bytes of tag. It opens to
    // empty bytes, while 27 bytes are refused above.
    void emptyPlainTextIsTwentyEightBytes()
    {
        const QByteArray key(32, 'a');
        const std::optional<QByteArray> box = ChatVault::seal(QByteArray(), key);
        QVERIFY(box);
        QCOMPARE(box->size(), 28);
        QCOMPARE(ChatVault::open(*box, key), QByteArray());
    }
};

VQ_TEST_GUILESS_MAIN(TestChatVault)
#include "tst_chatvault.moc"
