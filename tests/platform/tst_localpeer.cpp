/*
 * Checks how the user at the other end of a local socket is read and judged. One test feeds plain
 * ids from a table to LocalPeer::isUser and needs no socket; the other two connect a real
 * QLocalSocket through a temporary folder and pass its descriptor to userOf and isOwnUser. The
 * test with a foreign user needs a process of another user and is skipped where ForeignListener
 * cannot make one.
 */
#include "ForeignListener.h"
#include "LocalPeer.h"
#include "TestMain.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

class TestLocalPeer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only a peer of the same user counts as our own: no other id, root's included, and no unknown one.
    void onlyTheSameUserIsOwn_data()
    {
        // The ids are plain int, not uid_t, so that a negative number is left to stand for an
        // unknown peer.
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("peer"); // -1: could not be read
        QTest::addColumn<bool>("isOwn");
        QTest::newRow("same user") << 1000 << 1000 << true;
        QTest::newRow("another user") << 1000 << 1001 << false;
        QTest::newRow("nobody") << 1000 << 65534 << false;
        QTest::newRow("root is not the user") << 1000 << 0 << false;
        QTest::newRow("root itself") << 0 << 0 << true;
        QTest::newRow("a user for root") << 0 << 1000 << false;
        QTest::newRow("unknown") << 1000 << -1 << false;
    }
    void onlyTheSameUserIsOwn()
    {
        QFETCH(int, own);
        QFETCH(int, peer);
        QFETCH(bool, isOwn);
        // The sign is tested before the cast: uid_t is unsigned, so -1 cast directly would become
        // a huge but known id, and the "unknown" row would no longer test the empty optional.
        const std::optional<uid_t> read = peer < 0 ? std::nullopt : std::optional<uid_t>(uid_t(peer));
        QCOMPARE(LocalPeer::isUser(read, uid_t(own)), isOwn);
    }

    // Both ends of a connection between two sockets of this process see this process's user.
    void bothEndsOfOurOwnConnection()
    {
        // Declared before the server, so it is destroyed after it: the socket is closed before its
        // folder is removed.
        QTemporaryDir dir;
        QLocalServer server;
        QVERIFY(server.listen(dir.filePath(u"peer.socket"_s)));
        QLocalSocket client;
        client.connectToServer(server.fullServerName());
        QVERIFY(client.waitForConnected(2000));
        // A connected client does not mean the server has taken the connection yet; without this
        // wait nextPendingConnection() could return null. The socket it returns belongs to the
        // server and is not deleted here.
        QVERIFY(server.waitForNewConnection(2000));
        QLocalSocket *accepted = server.nextPendingConnection();
        QCOMPARE(LocalPeer::userOf(client.socketDescriptor()), std::optional<uid_t>(::geteuid()));
        QCOMPARE(LocalPeer::userOf(accepted->socketDescriptor()), std::optional<uid_t>(::geteuid()));
        QVERIFY(LocalPeer::isOwnUser(client.socketDescriptor()));
        QVERIFY(LocalPeer::isOwnUser(accepted->socketDescriptor()));
        QCOMPARE(LocalPeer::userOf(-1), std::nullopt);
    }

    // A server another user listens on is seen as theirs.
    void aServerOfAnotherUser()
    {
        if (!ForeignListener::possible())
            QSKIP("only root can make a process of another user");
        QTemporaryDir dir;
        ForeignListener foreign;
        QVERIFY(foreign.listen(dir.filePath(u"foreign.socket"_s)));
        QLocalSocket client;
        client.connectToServer(dir.filePath(u"foreign.socket"_s));
        QVERIFY(client.waitForConnected(2000));
        QCOMPARE(LocalPeer::userOf(client.socketDescriptor()), std::optional<uid_t>(ForeignListener::user));
        QVERIFY(!LocalPeer::isOwnUser(client.socketDescriptor()));
    }
};

VQ_TEST_GUILESS_MAIN(TestLocalPeer)
#include "tst_localpeer.moc"
