#include "ChatVault.h"
#include "ChildProcess.h"
#include "FakeHttpServer.h"
#include "PrivateBus.h"
#include "SecretService.h"
#include "SecretServiceKeychain.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <QCoroTask>

#include <memory>

#include <csignal>

using namespace Qt::StringLiterals;

// The real application on an X display and a bus of the test's own, with the desktop's keyring (which keeps the key
// of the chat's vault), in a temporary home, against the server on loopback. The chat page is opened as a desktop
// action opens it, and a message is typed into its composer with the keyboard: it reaches the server after the
// companion's context lines, the reply is kept, and after the app is started again the thread goes on from there.
namespace {

constexpr int chatWaitMs = 20000;
constexpr QSize chatScreen(1280, 900);
const QString chatPath = u"/api/mirror/chat"_s;
const QString firstWords = u"How do I start on the tax forms"_s;
const QString firstReply = u"Open the folder and read one page."_s;
const QString secondWords = u"I opened it"_s;
const QString secondReply = u"Well done. Now read one page."_s;
const QString thirdWords = u"I read the first page"_s;

// The contents of a chat request's messages, in order.
QStringList contents(const FakeHttpServer::Request &request)
{
    QStringList out;
    for (const QJsonValue &line : request.json().toObject().value(u"messages"_s).toArray())
        out.append(line.toObject().value(u"content"_s).toString());
    return out;
}

} // namespace

class ChatEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    PrivateBus m_bus;
    QProcess m_xvfb;
    QProcess m_keyring;
    QProcess m_app;
    FakeHttpServer m_server;
    QProcessEnvironment m_session;

    QString diagnosis() const
    {
        QString text = ChildProcess::appState(m_app, m_home->logText()) + u"\n--- requests:"_s;
        for (const FakeHttpServer::Request &request : m_server.requests())
            text += u' ' + QString::fromLatin1(request.method) + u' ' + request.path;
        return text;
    }

    // A program in the app's session run to its end; its output, trimmed, or nothing when it failed.
    std::optional<QString> run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        ChildProcess::endsWithTest(process);
        process.setProcessEnvironment(m_session);
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(program, arguments);
        if (!finished.wait(chatWaitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    QByteArray vaultBytes() const
    {
        QFile file(m_home->paths().appData() + u'/' + ChatVault::fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Whether the vault the app sealed (now, or the bytes given) holds this text, opened with the key the app keeps
    // in the keyring.
    bool vaultHolds(const QString &text, const std::optional<QByteArray> &sealed = std::nullopt) const
    {
        SecretServiceKeychain keychain;
        const Keychain::ReadResult read = QCoro::waitFor(keychain.read(ChatVault::service, ChatVault::account));
        if (read.error || !read.secret)
            return false;
        const std::optional<QByteArray> plain =
            ChatVault::open(sealed.value_or(vaultBytes()), QByteArray::fromBase64(read.secret->toLatin1()));
        return plain && plain->contains(text.toUtf8());
    }

    bool xdotool(const QStringList &arguments) { return run(u"xdotool"_s, arguments).has_value(); }

    void startApp(const QStringList &arguments)
    {
        ChildProcess::endsWithTest(m_app);
        m_app.setProcessEnvironment(m_session);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(TestSession::program("vellmora-quibra"), arguments);
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(u"app.torvanel.VellmoraQuibra"_s) ||
                m_app.state() != QProcess::Running,
            qPrintable(diagnosis()), chatWaitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
    }

    // Types a line into the chat page's composer, which holds the keyboard focus once the home window has it.
    void typeIntoChat(const QString &words)
    {
        const auto homeWindow = [this] {
            return run(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Ostrelle OS$"_s})
                .value_or(QString())
                .section(u'\n', 0, 0);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!homeWindow().isEmpty(), qPrintable(diagnosis()), chatWaitMs);
        const QString window = homeWindow();
        QVERIFY(xdotool({u"windowactivate"_s, u"--sync"_s, window}) ||
                xdotool({u"windowfocus"_s, u"--sync"_s, window}));
        // Over whatever the composer holds (the desktop action leaves its subject there).
        QVERIFY(xdotool({u"key"_s, u"ctrl+a"_s}));
        QVERIFY(xdotool({u"type"_s, u"--delay"_s, u"20"_s, words}));
        QVERIFY(xdotool({u"key"_s, u"Return"_s}));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFileInfo::exists(TestSession::program("vellmora-quibra")))
            QSKIP("the application is not built");
        if (const std::optional<QString> missing = ChildProcess::missingProgram({"Xvfb", "xdotool"}))
            QSKIP(qPrintable(*missing));
        const QString keyringDaemon = QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s);
        if (keyringDaemon.isEmpty())
            QSKIP("gnome-keyring-daemon is not installed (Debian package gnome-keyring)");
        QLibrary secret(u"secret-1"_s, 0);
        if (!secret.load())
            QSKIP("libsecret is not installed (Debian package libsecret-1-0)");
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address.toUtf8());

        ChildProcess::endsWithTest(m_xvfb);
        QString problem;
        const std::optional<QString> display = ChildProcess::startXServer(m_xvfb, chatScreen, problem);
        if (!display)
            QSKIP(qPrintable(u"no X server: "_s + problem));

        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(m_home->makeRuntimeDir());
        m_session = ChildProcess::appSession(*display, m_bus.address);

        ChildProcess::endsWithTest(m_keyring);
        m_keyring.setProcessEnvironment(m_session);
        m_keyring.start(keyringDaemon, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        if (!m_keyring.waitForStarted())
            QSKIP("gnome-keyring-daemon did not start");
        m_keyring.write("login password for the test");
        m_keyring.closeWriteChannel();
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(keyringName) && keyringOpen(bus), chatWaitMs);

        QVERIFY(m_server.start());
        m_server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        m_server.on("POST", chatPath,
                    FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, firstReply}}));
        m_session.insert(u"VELLMORA_SERVER_URL"_s, m_server.url().toString());

        // Past the first run, and sharing with the companion was agreed to earlier, so no question opens; replies
        // are shown, not spoken.
        SqliteDefaults defaults(m_home->paths().settingsDatabase());
        QVERIFY2(defaults.errorText().isEmpty(), qPrintable(defaults.errorText()));
        defaults.setBoolean(u"onboardedV1"_s, true);
        defaults.setBoolean(u"aiSharingConsentV2"_s, true);
        defaults.setBoolean(u"aiSharingConsentV2Asked"_s, true);
        defaults.setBoolean(u"voiceOn"_s, false);
        // The day's dawn and evening panels come up at their hours and would take the typing.
        defaults.setBoolean(u"dawnOn"_s, false);
        defaults.setBoolean(u"eveningOn"_s, false);
    }

    void cleanupTestCase()
    {
        for (QProcess *process : {&m_app, &m_keyring, &m_xvfb}) {
            if (process->state() == QProcess::Running)
                ChildProcess::stop(*process);
        }
    }

    // Typed on the chat page, the words go to the server after the context lines; the reply is kept, and after a
    // restart the next message carries the whole exchange.
    void typedMessageReachesServerAndSurvivesRestart()
    {
        // Each reply in turn; the vault as it is when each request reaches the server.
        const QStringList replies{firstReply, secondReply, u"Good. What is on it?"_s};
        QList<QByteArray> sealedWhenAsked;
        m_server.respond("POST", chatPath, [&](const FakeHttpServer::Request &) {
            sealedWhenAsked.append(vaultBytes());
            const QString reply = replies.value(sealedWhenAsked.size() - 1, replies.constLast());
            return FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, reply}});
        });
        startApp({u"--login-item"_s});
        // The desktop's "Talk to your Vellmora" opens the home window on a fresh thread of the chat page.
        QVERIFY2(run(TestSession::program("vellmora-quibra"), {u"talk"_s, u"--about"_s, u"taxes"_s}),
                 qPrintable(diagnosis()));
        typeIntoChat(firstWords);
        QTRY_VERIFY2_WITH_TIMEOUT(!m_server.requestsTo(chatPath).isEmpty(), qPrintable(diagnosis()), chatWaitMs);
        const QStringList sent = contents(m_server.requestsTo(chatPath).constLast());
        // The context lines lead (among them the user's day and time), the typed words come last.
        QVERIFY2(std::any_of(sent.cbegin(), sent.cend() - 1,
                             [](const QString &line) { return line.startsWith(u"For me it is "_s); }),
                 qPrintable(sent.join(u'\n')));
        QCOMPARE(sent.constLast(), firstWords);
        // The reply is kept: the vault is sealed again once it has come.
        QTRY_VERIFY2_WITH_TIMEOUT(vaultHolds(firstReply), qPrintable(diagnosis()), chatWaitMs);

        // The keyring stops answering (as a busy one may take its time): with the key kept, the next words are on
        // disk before they go out, and a kill the moment the reply is on screen (the log says so as the views hear
        // of it) loses nothing.
        QCOMPARE(::kill(pid_t(m_keyring.processId()), SIGSTOP), 0);
        QFileSystemWatcher logWatch({m_home->paths().logFile()});
        QSignalSpy logged(&logWatch, &QFileSystemWatcher::fileChanged);
        typeIntoChat(secondWords);
        while (m_home->logText().count(u"chat reply shown"_s) < 2 && m_app.state() == QProcess::Running)
            QVERIFY2(logged.wait(chatWaitMs), qPrintable(diagnosis()));
        QCOMPARE(::kill(pid_t(m_app.processId()), SIGKILL), 0);
        QVERIFY(m_app.waitForFinished(chatWaitMs));
        QCOMPARE(::kill(pid_t(m_keyring.processId()), SIGCONT), 0);
        QCOMPARE(sealedWhenAsked.size(), 2);
        QVERIFY2(vaultHolds(firstWords, sealedWhenAsked.at(0)) && vaultHolds(secondWords, sealedWhenAsked.at(1)),
                 qPrintable(diagnosis()));
        QVERIFY2(vaultHolds(secondReply), qPrintable(diagnosis()));
        QVERIFY(QDir(m_home->paths().appData()).entryList({ChatVault::fileName + u".??????"_s}).isEmpty());

        // Started again at the chat page it showed: the next words come after both exchanges.
        const qsizetype logBefore = m_home->logText().size();
        startApp({});
        // The thread is back once the vault is open; words typed before that would start a new one.
        QTRY_VERIFY2_WITH_TIMEOUT(m_home->logText().mid(logBefore).contains(u"chat vault opened threads=1"_s),
                                  qPrintable(diagnosis()), chatWaitMs);
        typeIntoChat(thirdWords);
        QTRY_VERIFY2_WITH_TIMEOUT(m_server.requestsTo(chatPath).size() == 3, qPrintable(diagnosis()), chatWaitMs);
        const QStringList again = contents(m_server.requestsTo(chatPath).constLast());
        QCOMPARE(again.constLast(), thirdWords);
        const QStringList exchange{firstWords, firstReply, secondWords, secondReply};
        qsizetype at = -1;
        for (const QString &line : exchange) {
            at = again.indexOf(line, at + 1);
            QVERIFY2(at >= 0, qPrintable(line + u" missing: "_s + again.mid(again.size() - 5).join(u" | "_s)));
        }
    }
};

VQ_TEST_GUILESS_MAIN(ChatEndToEnd)
#include "tst_chat_e2e.moc"
