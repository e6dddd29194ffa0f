// The conversations through the desktop's real Secret Service: gnome-keyring-daemon on a session bus of this
// test's own, with an unlocked login collection in a temporary home. A thread written by one store, which then
// ends as at quitting, reads back in the next from the sealed file, with the key the keyring kept.
#include "ChatFixture.h"
#include "ChildProcess.h"
#include "FakeHttpServer.h"
#include "Log.h"
#include "SecretService.h"
#include "SecretServiceKeychain.h"
#include "SecretServiceWatch.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

const QString secretsName = u"org.freedesktop.secrets"_s;
const QString secretsPath = u"/org/freedesktop/secrets"_s;
const QByteArray loginPassword = "login password for the test";

// A secret as the Secret Service carries it: its session, parameters, value and content type.
struct SecretValue
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument &operator<<(QDBusArgument &argument, const SecretValue &secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SecretValue &secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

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

Q_DECLARE_METATYPE(SecretValue)

class TestChatVaultKeyring : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QByteArray m_address;

    QString dataFolder() const { return m_home.filePath(u"app-data"_s); }

    // The keyring in the temporary home; --unlock reads the login password from standard input and opens (first
    // creating) the login collection with it.
    bool startKeyring()
    {
        const QString keyringDaemon = QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString runtime = m_home.filePath(u"run"_s);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(u"HOME"_s, m_home.path());
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"share"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        environment.insert(u"XDG_CACHE_HOME"_s, m_home.filePath(u"cache"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, QString::fromLatin1(m_address));
        m_keyring.setProcessEnvironment(environment);
        m_keyring.start(keyringDaemon, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        if (!m_keyring.waitForStarted())
            return false;
        m_keyring.write(loginPassword);
        m_keyring.closeWriteChannel();
        const bool open = QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(secretsName) &&
                       keyringOpen(QDBusConnection::sessionBus());
            },
            15000);
        if (!open)
            qWarning("gnome-keyring-daemon: %s", m_keyring.readAllStandardError().constData());
        return open;
    }

    void stopKeyring()
    {
        m_keyring.terminate();
        if (!m_keyring.waitForFinished(5000)) {
            m_keyring.kill();
            m_keyring.waitForFinished(5000);
        }
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(secretsName));
    }

    // Locks or unlocks the login collection as the desktop does (unlocking with the login password).
    bool setLocked(bool locked)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (locked) {
            QDBusMessage lock = QDBusMessage::createMethodCall(secretsName, secretsPath,
                                                               u"org.freedesktop.Secret.Service"_s, u"Lock"_s);
            lock << QVariant::fromValue(
                QList<QDBusObjectPath>{QDBusObjectPath(u"/org/freedesktop/secrets/aliases/default"_s)});
            return bus.call(lock).type() == QDBusMessage::ReplyMessage && !keyringOpen(bus);
        }
        QDBusMessage session = QDBusMessage::createMethodCall(secretsName, secretsPath,
                                                              u"org.freedesktop.Secret.Service"_s, u"OpenSession"_s);
        session << u"plain"_s << QVariant::fromValue(QDBusVariant(QString()));
        const QDBusMessage opened = bus.call(session);
        if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2)
            return false;
        QDBusMessage unlock = QDBusMessage::createMethodCall(
            secretsName, secretsPath, u"org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"_s,
            u"UnlockWithMasterPassword"_s);
        unlock << QVariant::fromValue(QDBusObjectPath(u"/org/freedesktop/secrets/collection/login"_s))
               << QVariant::fromValue(SecretValue{
                      opened.arguments().at(1).value<QDBusObjectPath>(), {}, loginPassword, u"text/plain"_s});
        const QDBusMessage reply = bus.call(unlock);
        if (reply.type() != QDBusMessage::ReplyMessage)
            qWarning("unlock: %s", qPrintable(reply.errorMessage()));
        return reply.type() == QDBusMessage::ReplyMessage && keyringOpen(bus);
    }

    // The words the user said in the threads, in order.
    static QStringList userWords(const QList<Chat::Thread> &threads)
    {
        QStringList words;
        for (const Chat::Thread &thread : threads) {
            for (const Chat::Message &message : thread.messages) {
                if (message.role == u"user"_s)
                    words.append(message.content);
            }
        }
        return words;
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray vaultBytes(const QString &folder) { return fileBytes(folder + u'/' + ChatVault::fileName); }

    // A vault in the folder with one thread in which the user said the words, written by an app that then quits.
    static void writeVaultSaying(const QString &folder, const QString &words)
    {
        KeyringApp app(folder);
        QTRY_VERIFY(app.store->isLoaded());
        app.store->recordCall({{u"user"_s, words}}, 30);
        QTRY_VERIFY_WITH_TIMEOUT(!app.store->isSaving(), 20000);
        QVERIFY(!vaultBytes(folder).isEmpty());
    }

    // The app started again reads back the threads with these words.
    static void readsBack(const QString &folder, const QStringList &words)
    {
        KeyringApp again(folder);
        QTRY_VERIFY_WITH_TIMEOUT(again.store->isLoaded(), 20000);
        QCOMPARE(userWords(again.store->threads()), words);
        QTRY_VERIFY(!again.store->isSaving());
    }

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

        // A session bus of the test's own, named before anything in this process connects to a bus. It starts no
        // service on demand: a keyring is there only while the test runs one, as when it starts late at login.
        QFile config(m_home.filePath(u"bus.conf"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>\n"
                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        m_bus.start(busDaemon, {u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address=1"_s});
        if (!m_bus.waitForStarted() || !QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 10000))
            QSKIP("the private session bus did not start");
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        m_address = address;
        QVERIFY(QDir().mkpath(m_home.filePath(u"run"_s)));
        if (!startKeyring())
            QSKIP("gnome-keyring-daemon did not open an unlocked login collection");
        qDBusRegisterMetaType<SecretValue>();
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

    // A keychain read whose waiter is woken from the event loop ends, however the loop runs: QTest's waits deliver
    // deferred deletions on their own between passes, and a job that deleted itself on finishing took its waiter's
    // wake-up with it, leaving the read (and the vault's load or save behind it) waiting for ever.
    void readsEndWhileDeferredDeletionsRun()
    {
        SecretServiceKeychain keychain;
        QTimer wake; // a pass of the loop waits for an event: the deadline is looked at every tenth of a second
        wake.start(100);
        QVERIFY(!await(keychain.write(u"vq-test"_s, u"reads"_s, u"value"_s)));
        for (int read = 0; read < 20; ++read) {
            std::optional<Keychain::ReadResult> result;
            // Named, so the captures the coroutine reads live until it has ended.
            const auto reader = [&]() -> QCoro::Task<> { result = co_await keychain.read(u"vq-test"_s, u"reads"_s); };
            reader();
            // One pass of the loop at a time, each followed by the deferred deletions, as QTest's waits do.
            const QDeadlineTimer deadline(10000);
            while (!result && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QVERIFY2(result, qPrintable(u"read %1 never ended"_s.arg(read)));
            QCOMPARE(result->secret, std::optional<QString>(u"value"_s));
        }
        QVERIFY(!await(keychain.remove(u"vq-test"_s, u"reads"_s)));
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

    // The login collection locked as the app starts: the vault is left as it is, what is said meanwhile is kept
    // in memory, and once the collection is unlocked the vault opens by itself and both are saved.
    void aLockedKeyringKeepsTheVault()
    {
        const QString folder = m_home.filePath(u"locked"_s);
        writeVaultSaying(folder, u"before the lock"_s);
        const QByteArray before = vaultBytes(folder);
        QVERIFY(setLocked(true));

        // A locked collection hides the key: the keychain says so instead of "no such item".
        SecretServiceKeychain keychain;
        const Keychain::ReadResult read = await(keychain.read(ChatVault::service, ChatVault::account));
        QCOMPARE(read.secret, std::optional<QString>());
        QVERIFY(read.error);

        KeyringApp app(folder);
        QTRY_VERIFY_WITH_TIMEOUT(app.store->isLoaded(), 20000);
        QVERIFY(app.store->threads().isEmpty());
        QCOMPARE(app.store->vaultNotice(), ChatStore::VaultNotice::KeychainUnavailable);
        app.store->recordCall({{u"user"_s, u"while locked"_s}}, 30);
        QTRY_VERIFY_WITH_TIMEOUT(!app.store->isSaving(), 20000);
        QCOMPARE(vaultBytes(folder), before);
        QVERIFY(app.store->setAsideCopies().isEmpty());

        // Unlocked, the keyring says so, and the vault opens by itself.
        SecretServiceWatch watch; // joined as the composition root joins them
        connect(&watch, &SecretServiceWatch::changed, app.store.get(), &ChatStore::keychainChanged);
        QVERIFY(setLocked(false));
        QTRY_VERIFY_WITH_TIMEOUT(app.store->threads().size() == 2 && !app.store->isSaving(), 20000);
        app.store->recordCall({{u"user"_s, u"unlocked"_s}}, 30);
        QTRY_VERIFY_WITH_TIMEOUT(!app.store->isSaving(), 20000);
        const QStringList all{u"while locked"_s, u"unlocked"_s, u"before the lock"_s};
        QCOMPARE(userWords(app.store->threads()), all);
        QCOMPARE(app.store->vaultNotice(), ChatStore::VaultNotice::None);
        readsBack(folder, all);
    }

    // No Secret Service on the bus as the app starts (a login start racing the keyring): the vault waits, and when
    // the keyring comes onto the bus the vault opens by itself and takes in what was said meanwhile.
    void aKeyringThatAppearsLateOpensTheVault()
    {
        const QString folder = m_home.filePath(u"late"_s);
        writeVaultSaying(folder, u"yesterday"_s);
        const QByteArray before = vaultBytes(folder);
        stopKeyring();

        KeyringApp app(folder);
        SecretServiceWatch watch; // joined as the composition root joins them
        connect(&watch, &SecretServiceWatch::changed, app.store.get(), &ChatStore::keychainChanged);
        QTRY_VERIFY_WITH_TIMEOUT(app.store->isLoaded(), 20000);
        QCOMPARE(app.store->vaultNotice(), ChatStore::VaultNotice::KeychainUnavailable);
        app.store->recordCall({{u"user"_s, u"before the keyring"_s}}, 30);
        QTRY_VERIFY_WITH_TIMEOUT(!app.store->isSaving(), 20000);
        QCOMPARE(vaultBytes(folder), before);

        QVERIFY(startKeyring());
        QTRY_VERIFY2_WITH_TIMEOUT(app.store->threads().size() == 2 && !app.store->isSaving(),
                                  qPrintable(QString::fromUtf8(fileBytes(Log::url()))), 20000);
        const QStringList all{u"before the keyring"_s, u"yesterday"_s};
        QCOMPARE(userWords(app.store->threads()), all);
        readsBack(folder, all);
    }
};

VQ_TEST_GUILESS_MAIN(TestChatVaultKeyring)
#include "tst_chatvault_keyring.moc"
