// The store over its vault: a vault that cannot be opened yet is never written over and joins what was said
// meanwhile once it opens; every change is on disk before it is shown or sent; the user hears once of what keeps
// conversations from being saved; text that UTF-8 cannot carry is made whole as it comes in.
#include "ChatFixture.h"
#include "FakeHttpServer.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

Thread spoken(const QString &words)
{
    const QDateTime at(QDate(2026, 1, 10), QTime(7, 0), Qt::UTC);
    return Thread{Json::newId(), {Message{Json::newId(), u"user"_s, words, at, {}, {}, {}, {}, {}}}, at, false, {}, {}};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every text the user said in the threads, in order.
QStringList userWords(const QList<Thread> &threads)
{
    QStringList words;
    for (const Thread &thread : threads) {
        for (const Message &message : thread.messages) {
            if (message.role == u"user"_s)
                words.append(message.content);
        }
    }
    return words;
}

} // namespace

class TestChatStoreVault : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The keychain refuses at the start (locked, or its service not running yet): the file stays as it was while
    // new words are kept in memory, the user is told once, and when the key comes (on the next change, or when the
    // Secret Service appears) the old threads join the new ones on disk.
    void aVaultThatCannotBeOpenedYetIsNeverWrittenOver_data()
    {
        QTest::addColumn<bool>("byNextChange");
        QTest::newRow("on the next change") << true;
        QTest::newRow("when the keychain changes") << false;
    }

    void aVaultThatCannotBeOpenedYetIsNeverWrittenOver()
    {
        QFETCH(bool, byNextChange);
        ChatRig rig;
        rig.write(Vault{{spoken(u"from last week"_s)}, {}, met()});
        const QByteArray before = fileBytes(rig.folder() + u'/' + ChatVault::fileName);
        rig.keychain.refusing = u"locked"_s;
        rig.open();
        QVERIFY(rig.store->threads().isEmpty());
        QCOMPARE(rig.store->vaultNotice(), ChatStore::VaultNotice::KeychainUnavailable);

        rig.store->recordCall({{u"user"_s, u"said while locked"_s}}, 20);
        rig.store->recordCall({{u"user"_s, u"and once more"_s}}, 20);
        rig.settle();
        rig.store->keychainChanged(); // still refusing
        rig.settle();
        QCOMPARE(fileBytes(rig.store->vaultPath()), before);
        QVERIFY(rig.home.logText().contains(u"chat vault not written, not open"_s));
        QCOMPARE(rig.store->vaultNotice(), ChatStore::VaultNotice::KeychainUnavailable);

        rig.keychain.refusing.reset();
        if (byNextChange)
            rig.store->recordCall({{u"user"_s, u"unlocked now"_s}}, 20);
        else
            rig.store->keychainChanged();
        rig.settle();
        QStringList expected{u"said while locked"_s, u"and once more"_s, u"from last week"_s};
        if (byNextChange)
            expected.insert(2, u"unlocked now"_s);
        QCOMPARE(userWords(rig.store->threads()), expected);
        QCOMPARE(rig.store->vaultNotice(), ChatStore::VaultNotice::None);
        QCOMPARE(userWords(rig.onDisk()->threads), expected);
        QCOMPARE(rig.onDisk()->profile, met());
        QVERIFY(rig.store->setAsideCopies().isEmpty());
    }

    // Forgetting everything while the vault cannot be opened: the old file goes rather than come back later.
    void forgettingWhileTheVaultWaitsRemovesTheFile()
    {
        ChatRig rig;
        rig.write(Vault{{spoken(u"private"_s)}, {}, met()});
        rig.keychain.refusing = u"locked"_s;
        rig.open();
        rig.store->forgetEverything();
        rig.settle();
        QVERIFY(!QFileInfo::exists(rig.store->vaultPath()));
        QVERIFY(rig.home.logText().contains(u"chat vault removed, emptied vault not written"_s));
        rig.keychain.refusing.reset();
        rig.store->recordCall({{u"user"_s, u"new start"_s}}, 20);
        rig.settle();
        QCOMPARE(userWords(rig.onDisk()->threads), QStringList{u"new start"_s});
    }

    // With the key kept, each change is on disk when the call that made it returns; the keychain is asked once.
    void everyChangeIsWrittenAtOnce()
    {
        ChatRig rig;
        rig.write(Vault{{}, {}, met()});
        rig.keychain.reads = 0;
        rig.open();
        for (const QString &name : {u"Ada"_s, u"Bea"_s, u"Cy"_s}) {
            rig.store->setAnswer(ChatStore::Answer::CallMe, name);
            QVERIFY(!rig.store->isSaving());
            QCOMPARE(rig.onDisk()->profile->callMe, name);
        }
        QCOMPARE(rig.keychain.reads, 1 + 3); // the store's one, and one for each look at the disk
    }

    // The key's item gone while the app runs (a keyring emptied or made anew): the key kept goes back in, when the
    // keyring changes or, as changes are written, once the last look is ten minutes old; the file reads next time.
    void theKeyGoesBackWhenItsItemWent()
    {
        ChatRig rig;
        rig.open();
        // Changes that start no summary: the fake clock moves on below.
        rig.store->setAnswer(ChatStore::Answer::CallMe, u"Ada"_s);
        const auto item = std::pair{ChatVault::service, ChatVault::account};
        const QString key = rig.keychain.items.value(item);
        QVERIFY(!key.isEmpty());

        rig.keychain.items.clear();
        rig.store->keychainChanged();
        QCOMPARE(rig.keychain.items.value(item), key);

        rig.keychain.items.clear();
        rig.clock.advance(std::chrono::minutes(9));
        rig.store->setAnswer(ChatStore::Answer::CallMe, u"Bea"_s);
        QVERIFY(rig.keychain.items.isEmpty());
        rig.clock.advance(std::chrono::minutes(1));
        rig.store->setAnswer(ChatStore::Answer::CallMe, u"Cy"_s);
        QCOMPARE(rig.keychain.items.value(item), key);
        QCOMPARE(rig.home.logText().count(u"chat key was gone, stored again"_s), 2);
        QCOMPARE(rig.onDisk()->profile->callMe, u"Cy"_s);
    }

    // The user's words are on disk before their request reaches the server, the reply before the views hear of
    // it: a kill at either moment loses neither.
    void wordsAndReplyAreOnDiskBeforeTheyGoOnOrShow()
    {
        ChatRig rig;
        FakeHttpServer server;
        QVERIFY(server.start());
        rig.open(server.url());
        std::optional<bool> wordsOnDisk;
        server.respond("POST", chatPath, [&](const FakeHttpServer::Request &) {
            wordsOnDisk = userWords(rig.onDisk().value_or(Vault{}).threads).contains(u"Is it late?"_s);
            return FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, u"Not yet."_s}});
        });
        std::optional<bool> replyOnDisk;
        connect(rig.store.get(), &ChatStore::threadsChanged, this, [&] {
            const std::optional<Thread> current = rig.store->current();
            if (current && current->messages.last().content == u"Not yet."_s && !replyOnDisk) {
                const std::optional<Vault> disk = rig.onDisk();
                replyOnDisk =
                    disk && !disk->threads.isEmpty() && disk->threads.first().messages.last().content == u"Not yet."_s;
            }
        });
        QCOMPARE(await(rig.store->send(u"Is it late?"_s, false)), u"Not yet."_s);
        QCOMPARE(wordsOnDisk, true);
        QCOMPARE(replyOnDisk, true);
        QVERIFY(rig.home.logText().contains(u"chat reply shown"_s));
    }

    // A lone surrogate (which a reply or a paste can carry) becomes U+FFFD as it comes in, so what is shown is
    // what is saved and what reads back.
    void unpairedSurrogatesAreMadeWhole()
    {
        ChatRig rig;
        FakeHttpServer server;
        QVERIFY(server.start());
        rig.open(server.url());
        // The server's JSON escapes a surrogate without its partner.
        server.on("POST", chatPath,
                  FakeHttpServer::Reply::text(200, R"({"ok":true,"reply":"a\ud800b\udc00c\ud83d\ude00"})",
                                              "application/json"));
        const QString typed = u"x"_s + QChar(0xdc00) + u"y"_s + QChar(0xd83d);
        const std::optional<QString> reply = await(rig.store->send(typed, false));
        const QChar mark(QChar::ReplacementCharacter);
        QCOMPARE(reply, u"a"_s + mark + u"b"_s + mark + u"c\U0001F600"_s);
        const QList<Message> said = rig.store->current()->messages;
        QCOMPARE(said.at(0).content, u"x"_s + mark + u"y"_s + mark);
        QCOMPARE(said.at(1).content, *reply);

        rig.store->recordCall({{u"user"_s, u"call "_s + QChar(0xd800)}}, 20);
        rig.store->importAbout({u"likes "_s + QChar(0xdbff)}, u"another app"_s);
        rig.settle();
        QCOMPARE(rig.store->profile().about, QStringList{u"likes "_s + mark});
        const Vault stored{rig.store->threads(), rig.store->notes(), rig.store->profile()};
        QCOMPARE(*rig.onDisk(), stored);
    }

    // A vault that does not open is moved aside and the user is told where, once; a write that fails is told too.
    void theUserIsToldOnce()
    {
        ChatRig rig;
        QVERIFY(QDir().mkpath(rig.folder()));
        QFile damaged(rig.folder() + u'/' + ChatVault::fileName);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(64, 'x'));
        damaged.close();
        rig.open();
        QCOMPARE(rig.store->vaultNotice(), ChatStore::VaultNotice::SetAside);
        QVERIFY(rig.store->setAsidePath().startsWith(rig.folder() + u"/conversations.sealed.unreadable-"_s));
        QVERIFY(QFileInfo::exists(rig.store->setAsidePath()));
        QSignalSpy told(rig.store.get(), &ChatStore::vaultNoticeChanged);
        rig.store->dismissVaultNotice();
        QCOMPARE(rig.store->vaultNotice(), ChatStore::VaultNotice::None);
        rig.store->newThread();
        rig.settle();
        QCOMPARE(told.size(), 1);

        // The data folder can no longer be written to.
        QDir(rig.folder()).removeRecursively();
        QFile inTheWay(rig.folder());
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        rig.store->newThread();
        QCOMPARE(rig.store->vaultNotice(), ChatStore::VaultNotice::NotWritten);
        QVERIFY(rig.home.logText().contains(u"chat vault not written (Not a directory)"_s));
        rig.store->dismissVaultNotice();
        rig.store->recordCall({{u"user"_s, u"still failing"_s}}, 20);
        QCOMPARE(rig.store->vaultNotice(), ChatStore::VaultNotice::None);
        QCOMPARE(rig.home.logText().count(u"chat vault not written (Not a directory)"_s), 2);
    }
};

VQ_TEST_GUILESS_MAIN(TestChatStoreVault)
#include "tst_chatstore_vault.moc"
