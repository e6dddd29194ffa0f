#include "Await.h"
#include "ChildProcess.h"
#include "FakeHttpServer.h"
#include "PrivateBus.h"
#include "SecretService.h"
#include "SecretServiceKeychain.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLibrary>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The real application in a temporary home, on a bus of the test's own with the desktop's real keyring
// (gnome-keyring-daemon, an unlocked login collection) and the authentication service and server on loopback. The
// e-mailed sign-in link is opened as the desktop opens it, by starting a second program with the link, which hands
// it to the running app: the app exchanges the link's code with the verifier it kept in the keyring, keeps the new
// sign-in there and asks for the account's credits.
namespace {

constexpr int signInWaitMs = 30000;
const QString keychainService = u"app.torvanel.vellmora-quibra"_s;
const QString accessToken = u"eyJhbGciOiJub25lIn0.eyJzdWIiOiJ1c2VyLTEifQ.c2ln"_s; // {"sub":"user-1"}

} // namespace

class SignInEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    PrivateBus m_bus;
    QProcess m_keyring;
    FakeHttpServer m_server;
    QProcess m_app;
    QProcessEnvironment m_session;

    QString diagnosis() const { return ChildProcess::appState(m_app, m_home->logText()); }

    static std::optional<QString> keychainItem(const QString &account)
    {
        SecretServiceKeychain keychain;
        const Keychain::ReadResult read = await(keychain.read(keychainService, account));
        return read.error ? std::nullopt : read.secret;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFileInfo::exists(TestSession::program("vellmora-quibra")))
            QSKIP("the application is not built");
        const QString keyringDaemon = QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s);
        if (keyringDaemon.isEmpty())
            QSKIP("gnome-keyring-daemon is not installed (Debian package gnome-keyring)");
        QLibrary secret(u"secret-1"_s, 0);
        if (!secret.load())
            QSKIP("libsecret is not installed (Debian package libsecret-1-0)");
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
        // The keychain layer of this process reaches the keyring through the session bus: the test's own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address.toUtf8());

        m_home = std::make_unique<TempHome>(); // the folders of this process and its children
        QVERIFY(m_home->isValid());
        QVERIFY(m_home->makeRuntimeDir());
        m_session = QProcessEnvironment::systemEnvironment();
        m_session.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"})
            m_session.remove(QString::fromLatin1(name));

        // --unlock reads the login password from standard input and opens (first creating) the login collection.
        ChildProcess::endsWithTest(m_keyring);
        m_keyring.setProcessEnvironment(m_session);
        m_keyring.start(keyringDaemon, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        if (!m_keyring.waitForStarted())
            QSKIP("gnome-keyring-daemon did not start");
        m_keyring.write("login password for the test");
        m_keyring.closeWriteChannel();
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        if (!QTest::qWaitFor([&bus] { return bus.interface()->isServiceRegistered(keyringName) && keyringOpen(bus); },
                             15000)) {
            qWarning("gnome-keyring-daemon: %s", m_keyring.readAllStandardError().constData());
            QSKIP("gnome-keyring-daemon did not open an unlocked login collection");
        }

        QVERIFY(m_server.start());
        m_server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        m_server.on("POST", u"/auth/v1/token"_s,
                    FakeHttpServer::Reply::json(200, QJsonObject{{u"access_token"_s, accessToken},
                                                                 {u"refresh_token"_s, u"refresh-1"_s},
                                                                 {u"expires_in"_s, 3600},
                                                                 {u"user"_s, QJsonObject{{u"email"_s, u"a@b.c"_s}}}}));
        m_server.on("GET", u"/api/credits"_s,
                    FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"balance"_s, 42}}));
        m_session.insert(u"VELLMORA_SERVER_URL"_s, m_server.url().toString());
        m_session.insert(u"VELLMORA_AUTH_URL"_s, m_server.url().toString());
        m_session.insert(u"VELLMORA_AUTH_ANON_KEY"_s, u"public-anon-key"_s);
    }

    void cleanupTestCase()
    {
        for (QProcess *process : {&m_app, &m_keyring}) {
            if (process->state() == QProcess::Running)
                ChildProcess::stop(*process);
        }
    }

    // The link opened on this computer signs in: the code goes to the service with the kept verifier, the new
    // sign-in replaces the verifier in the keyring, and the credits are asked for with the new access token.
    void emailLinkSignsIn()
    {
        // Where "Send link" on the account page left this computer: the verifier in the keyring, the time sent in
        // the settings.
        QVERIFY(!await(SecretServiceKeychain().write(keychainService, u"emailLinkVerifier"_s, u"kept-verifier"_s)));
        {
            SqliteDefaults defaults(m_home->paths().settingsDatabase());
            defaults.setDate(u"emailLinkSentAt"_s, QDateTime::currentDateTimeUtc().addSecs(-60));
        }

        ChildProcess::endsWithTest(m_app);
        m_app.setProcessEnvironment(m_session);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(TestSession::program("vellmora-quibra"), {u"--login-item"_s});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(u"app.torvanel.VellmoraQuibra"_s) ||
                m_app.state() != QProcess::Running,
            qPrintable(diagnosis()), signInWaitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
        QVERIFY(m_server.requestsTo(u"/auth/v1/token"_s).isEmpty());

        // The desktop opens the link with a second program, which hands it to the running app and ends.
        QProcess opener;
        ChildProcess::endsWithTest(opener);
        opener.setProcessEnvironment(m_session);
        QSignalSpy ended(&opener, &QProcess::finished);
        opener.start(TestSession::program("vellmora-quibra"), {u"torvanelquibra://auth-callback?code=the-code"_s});
        QVERIFY2(ended.wait(signInWaitMs), qPrintable(diagnosis()));
        QCOMPARE(opener.exitStatus(), QProcess::NormalExit);
        QCOMPARE(opener.exitCode(), 0);

        QTRY_VERIFY2_WITH_TIMEOUT(m_home->logText().contains(u"account signed in via email link"_s),
                                  qPrintable(diagnosis()), signInWaitMs);
        const QList<FakeHttpServer::Request> exchanges = m_server.requestsTo(u"/auth/v1/token"_s);
        QCOMPARE(exchanges.size(), 1);
        QCOMPARE(exchanges.first().query.queryItemValue(u"grant_type"_s), u"pkce"_s);
        QCOMPARE(exchanges.first().json().toObject(),
                 (QJsonObject{{u"auth_code"_s, u"the-code"_s}, {u"code_verifier"_s, u"kept-verifier"_s}}));

        // The account's credits are asked for as the signed-in user.
        QTRY_VERIFY2_WITH_TIMEOUT(!m_server.requestsTo(u"/api/credits"_s).isEmpty(), qPrintable(diagnosis()),
                                  signInWaitMs);
        QCOMPARE(m_server.requestsTo(u"/api/credits"_s).first().header("authorization"),
                 "Bearer " + accessToken.toLatin1());

        // The sign-in is kept in the keyring for the next start; the link's verifier is gone.
        QTRY_COMPARE_WITH_TIMEOUT(keychainItem(u"supabase-refresh-token"_s), std::optional<QString>(u"refresh-1"_s),
                                  signInWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(keychainItem(u"emailLinkVerifier"_s), std::optional<QString>(), signInWaitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
        QVERIFY2(!m_home->logText().contains(u"account email link failed"_s), qPrintable(diagnosis()));
    }

    // Started again, the app reads the kept sign-in from the keyring, renews its access with the kept refresh token
    // and asks for the credits: signed in without a new link.
    void signInOutlastsARestart()
    {
        if (m_app.state() != QProcess::Running)
            QSKIP("the sign-in before did not run");
        ChildProcess::stop(m_app);
        m_server.clearRequests();

        m_app.start(TestSession::program("vellmora-quibra"), {u"--login-item"_s});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(!m_server.requestsTo(u"/api/credits"_s).isEmpty() ||
                                      m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), signInWaitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
        const QList<FakeHttpServer::Request> renewals = m_server.requestsTo(u"/auth/v1/token"_s);
        QCOMPARE(renewals.size(), 1);
        QCOMPARE(renewals.first().query.queryItemValue(u"grant_type"_s), u"refresh_token"_s);
        QCOMPARE(renewals.first().json().toObject().value(u"refresh_token"_s).toString(), u"refresh-1"_s);
        QCOMPARE(m_server.requestsTo(u"/api/credits"_s).first().header("authorization"),
                 "Bearer " + accessToken.toLatin1());
    }
};

VQ_TEST_GUILESS_MAIN(SignInEndToEnd)
#include "tst_signin_e2e.moc"
