// The conversations through the desktop's real Secret Service: gnome-keyring-daemon on a session bus of this
// test's own, with an unlocked login collection in a temporary home. A thread written by one store, which then
// ends as at quitting, reads back in the next from the sealed file, with the key the keyring kept.
#include "ChatFixture.h"
#include "ChildProcess.h"
#include "FakeHttpServer.h"
#include "SecretService.h"
#include "SecretServiceKeychain.h"
#include "TestSession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

const QString secretsName = u"org.freedesktop.secrets"_s;

// The store and the objects it needs, built as the app builds them, over the real keychain; ending it is the
// app quitting.
struct KeyringApp
{
    MemoryDefaults defaults;
    FakeClock clock;
    SecretServiceKeychain keychain;
    ScriptedAlertPresenter alerts;
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    AIConsent consent{defaults, alerts};
    ScriptedContext context;
    ChatClient client{network, clock, authoriser, QUrl()};
    std::unique_ptr<ChatStore> store;

    explicit KeyringApp(const QString &folder)
    {
        defaults.setBoolean(AIConsent::consentKey, true);
        store = std::make_unique<ChatStore>(
            ChatStore::Services{defaults, clock, keychain, folder, consent, context, client});
    }
};

} // namespace

class TestChatVaultKeyring : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;

    QString dataFolder() const { return m_home.filePath(u"app-data"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        const QString busDaemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        const QString keyringDaemon = QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s);
        if (busDaemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        if (keyringDaemon.isEmpty())
            QSKIP("gnome-keyring-daemon is not installed (Debian package gnome-keyring)");
        // The keychain layer reaches the Secret Service through libsecret, which it loads when it runs.
        QLibrary secret(u"secret-1"_s, 0);
        if (!secret.load())
            QSKIP("libsecret is not installed (Debian package libsecret-1-0)");

        // A session bus of the test's own, named before anything in this process connects to a bus.
        m_bus.start(busDaemon, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (!m_bus.waitForStarted() || !QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 10000))
            QSKIP("the private session bus did not start");
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        // The keyring in the temporary home; --unlock reads the login password from standard input and opens
        // (first creating) the login collection with it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString runtime = m_home.filePath(u"run"_s);
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(u"HOME"_s, m_home.path());
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"share"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        environment.insert(u"XDG_CACHE_HOME"_s, m_home.filePath(u"cache"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, QString::fromLatin1(address));
        m_keyring.setProcessEnvironment(environment);
        m_keyring.start(keyringDaemon, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        if (!m_keyring.waitForStarted())
            QSKIP("gnome-keyring-daemon did not start");
        m_keyring.write("login password for the test");
        m_keyring.closeWriteChannel();
        const bool open = QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(secretsName) &&
                       keyringOpen(QDBusConnection::sessionBus());
            },
            15000);
        if (!open) {
            qWarning("gnome-keyring-daemon: %s", m_keyring.readAllStandardError().constData());
            QSKIP("gnome-keyring-daemon did not open an unlocked login collection");
        }
    }

    void cleanupTestCase()
    {
        for (QProcess *process : {&m_keyring, &m_bus}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    void threadReadsBackAfterRestart()
    {
        const QList<ChatStore::CallLine> lines{{u"user"_s, u"The walk by the river helped me sleep. ✨"_s},
                                               {u"assistant"_s, u"What about the river stays with you?"_s}};
        Chat::Thread written;
        {
            KeyringApp app(dataFolder());
            QTRY_VERIFY(app.store->isLoaded());
            QVERIFY(app.store->threads().isEmpty());
            app.store->recordCall(lines, 95);
            QTRY_VERIFY_WITH_TIMEOUT(!app.store->isSaving(), 20000);
            QCOMPARE(app.store->threads().size(), 1);
            written = app.store->threads().first();
        } // the app quits

        // On disk: only the sealed file, private to the user, with none of the words in it.
        const QString path = dataFolder() + u'/' + ChatVault::fileName;
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray sealed = file.readAll();
        QVERIFY(!sealed.contains("river"));
        QVERIFY(!sealed.contains(written.id.toLatin1()));

        // The key lives in the login collection: 32 bytes, and it opens the file.
        SecretServiceKeychain keychain;
        const Keychain::ReadResult read = await(keychain.read(ChatVault::service, ChatVault::account));
        QVERIFY2(!read.error, qPrintable(read.error.value_or(QString())));
        QVERIFY(read.secret);
        const QByteArray key = QByteArray::fromBase64(read.secret->toLatin1());
        QCOMPARE(key.size(), ChatVault::keySize);
        const std::optional<QByteArray> plain = ChatVault::open(sealed, key);
        QVERIFY(plain);
        QVERIFY(plain->contains("river"));

        // Started again: the thread reads back from the file, with the key fetched from the Secret Service.
        KeyringApp again(dataFolder());
        QTRY_VERIFY_WITH_TIMEOUT(again.store->isLoaded(), 20000);
        QCOMPARE(again.store->threads().size(), 1);
        const Chat::Thread &back = again.store->threads().first();
        QCOMPARE(back, written);
        QStringList said;
        for (const Chat::Message &message : back.messages) {
            if (!message.opener.value_or(false))
                said.append(message.content);
        }
        QCOMPARE(said, (QStringList{lines.at(0).text, lines.at(1).text}));
        QVERIFY(again.store->setAsideCopies().isEmpty());
        QTRY_VERIFY(!again.store->isSaving());
    }

    // The real program in between: it opens the vault with the key from the Secret Service at its start and
    // quits; the thread is still there afterwards.
    void theProgramOpensTheVault()
    {
        if (!QFileInfo::exists(TestSession::program("vellmora-quibra")))
            QSKIP("the application is not built");
        TempHome home; // the program's folders, through the environment it inherits
        QVERIFY(home.isValid());
        const QString folder = home.paths().appData();
        Chat::Thread written;
        {
            KeyringApp app(folder);
            QTRY_VERIFY(app.store->isLoaded());
            app.store->recordCall({{u"user"_s, u"Tea at dusk on the balcony."_s}}, 30);
            QTRY_VERIFY_WITH_TIMEOUT(!app.store->isSaving(), 20000);
            written = app.store->threads().value(0);
        }

        FakeHttpServer server;
        QVERIFY(server.start());
        server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::json(200, QJsonObject()));
        QProcess program;
        ChildProcess::endsWithTest(program);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // with this test's bus
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"VELLMORA_SERVER_URL"_s, server.url().toString());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(TestSession::program("vellmora-quibra"), {u"--login-item"_s});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(home.logText().contains(u"chat vault opened threads=1"_s) ||
                                      program.state() == QProcess::NotRunning,
                                  qPrintable(home.logText()), 40000);
        QVERIFY2(program.state() == QProcess::Running, qPrintable(QString::fromLocal8Bit(program.readAll())));
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY2(program.waitForFinished(30000), "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(!home.logText().contains(u"chat vault unreadable"_s));

        KeyringApp again(folder);
        QTRY_VERIFY_WITH_TIMEOUT(again.store->isLoaded(), 20000);
        QCOMPARE(again.store->threads(), QList<Chat::Thread>{written});
        QTRY_VERIFY(!again.store->isSaving());
    }
};

QTEST_GUILESS_MAIN(TestChatVaultKeyring)
#include "tst_chatvault_keyring.moc"
