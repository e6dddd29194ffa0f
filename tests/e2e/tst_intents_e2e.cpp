#include "ChildProcess.h"
#include "EndToEnd.h"
#include "FakeHttpServer.h"
#include "PrivateBus.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The real application in a temporary home on a bus of the test's own: every desktop action answers over the bus
// as another program (gdbus) calls it, and every command-line verb started as a second program reaches the running
// app. What an action does shows in the app's log; a verb's answer comes back as a notification.
namespace {

// The desktop's notification service on the test's bus, keeping the text of every note.
class NoteCollector : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList bodies;

public Q_SLOTS:
    uint Notify(const QString &, uint replaces, const QString &, const QString &, const QString &body,
                const QStringList &, const QVariantMap &, int)
    {
        bodies.append(body);
        return replaces ? replaces : uint(bodies.size());
    }
    QStringList GetCapabilities() { return {u"body"_s, u"actions"_s}; }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);
};

} // namespace

class IntentsEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    PrivateBus m_bus;
    FakeHttpServer m_server;
    NoteCollector m_notes;
    QProcess m_app;
    QProcessEnvironment m_session;

    QString diagnosis() const { return ChildProcess::appState(m_app, m_home->logText()); }

    // Runs a program in the app's session to its end, answering the test's own bus meanwhile; its output, or none
    // when it failed.
    std::optional<QString> run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        ChildProcess::endsWithTest(process);
        process.setProcessEnvironment(m_session);
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(program, arguments);
        if (!finished.wait(waitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            qWarning().noquote() << QString::fromLocal8Bit(process.readAllStandardError());
            return std::nullopt;
        }
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFileInfo::exists(TestSession::program("vellmora-quibra")))
            QSKIP("the application is not built");
        if (QStandardPaths::findExecutable(u"gdbus"_s).isEmpty())
            QSKIP("gdbus is not installed (libglib2.0-bin)");
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address, u"test"_s);
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerObject(u"/org/freedesktop/Notifications"_s, &m_notes, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(u"org.freedesktop.Notifications"_s));

        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(m_server.start());
        m_server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        // Sharing was agreed to earlier, so Rudiz Ov's check-in asks the server instead of opening the consent alert
        // (which no one here would answer); the server has no plan to give, so it ends in its error bubble.
        {
            SqliteDefaults defaults(m_home->paths().settingsDatabase());
            defaults.setBoolean(u"aiSharingConsentV2"_s, true);
            defaults.setBoolean(u"aiSharingConsentV2Asked"_s, true);
        }

        m_session = QProcessEnvironment::systemEnvironment(); // the temporary home's folders
        m_session.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address);
        m_session.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_session.insert(u"VELLMORA_SERVER_URL"_s, m_server.url().toString());
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"})
            m_session.remove(QString::fromLatin1(name));

        ChildProcess::endsWithTest(m_app);
        m_app.setProcessEnvironment(m_session);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Started as at login: the tray only, no home window.
        m_app.start(TestSession::program("vellmora-quibra"), {u"--login-item"_s});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(bus.interface()->isServiceRegistered(u"app.torvanel.VellmoraQuibra"_s) ||
                                      m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), waitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
    }

    void cleanupTestCase()
    {
        if (m_app.state() == QProcess::Running)
            ChildProcess::stop(m_app);
        QDBusConnection::disconnectFromBus(u"test"_s);
    }

    // Each method answers its text to a caller on the bus and does its action in the running app.
    void busMethodsAnswer_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("logged");
        QTest::newRow("RudizOv") << u"RudizOv"_s << QStringList{} << u"('',)"_s << u"intent rudizOv"_s;
        QTest::newRow("Quibra") << u"Quibra"_s << QStringList{} << u"('',)"_s << u"intent quibra"_s;
        QTest::newRow("TalkToVellmora") << u"TalkToVellmora"_s << QStringList{u"the move"_s} << u"('',)"_s
                                        << u"intent talk"_s;
        QTest::newRow("SetIntention") << u"SetIntention"_s << QStringList{u"Walk at noon"_s}
                                      << u"Today's intention: Walk at noon."_s << QString();
        QTest::newRow("ZovozScore") << u"ZovozScore"_s << QStringList{} << u"Your Ridid score today is "_s << QString();
        QTest::newRow("BlockFront") << u"BlockFront"_s << QStringList{} << u"('',)"_s << u"intent block"_s;
    }
    void busMethodsAnswer()
    {
        QFETCH(QString, method);
        QFETCH(QStringList, arguments);
        QFETCH(QString, reply);
        QFETCH(QString, logged);
        const qsizetype logBefore = m_home->logText().size();
        const std::optional<QString> answer =
            run(u"gdbus"_s, QStringList{u"call"_s, u"--session"_s, u"--dest"_s, u"app.torvanel.VellmoraQuibra"_s,
                                        u"--object-path"_s, u"/app/torvanel/VellmoraQuibra"_s, u"--method"_s,
                                        u"app.torvanel.VellmoraQuibra."_s + method} +
                                arguments);
        QVERIFY2(answer, qPrintable(diagnosis()));
        QVERIFY2(answer->contains(reply), qPrintable(*answer));
        if (!logged.isEmpty())
            QTRY_VERIFY2_WITH_TIMEOUT(m_home->logText().mid(logBefore).contains(logged), qPrintable(diagnosis()),
                                      waitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
    }

    // Each verb started as a second program hands itself to the running app and ends; the app performs it.
    void verbsReachTheRunningApp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("note");
        QTest::newRow("rudiz-ov") << QStringList{u"rudiz-ov"_s} << u"intent rudizOv"_s << QString();
        QTest::newRow("quibra") << QStringList{u"quibra"_s} << u"intent quibra"_s << QString();
        QTest::newRow("talk") << QStringList{u"talk"_s, u"--about"_s, u"the move"_s} << u"intent talk"_s << QString();
        QTest::newRow("set-intention") << QStringList{u"set-intention"_s, u"Be kind"_s} << QString()
                                       << u"Today's intention: Be kind."_s;
        QTest::newRow("zovoz-score") << QStringList{u"zovoz-score"_s} << QString() << u"Your Ridid score today is "_s;
        QTest::newRow("block-front") << QStringList{u"block-front"_s} << u"intent block"_s << QString();
    }
    void verbsReachTheRunningApp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, logged);
        QFETCH(QString, note);
        const qsizetype logBefore = m_home->logText().size();
        const qsizetype notesBefore = m_notes.bodies.size();
        QVERIFY2(run(TestSession::program("vellmora-quibra"), arguments), qPrintable(diagnosis()));
        if (!logged.isEmpty())
            QTRY_VERIFY2_WITH_TIMEOUT(m_home->logText().mid(logBefore).contains(logged), qPrintable(diagnosis()),
                                      waitMs);
        if (!note.isEmpty()) {
            QTRY_VERIFY2_WITH_TIMEOUT(m_notes.bodies.size() > notesBefore, qPrintable(diagnosis()), waitMs);
            QVERIFY2(m_notes.bodies.mid(notesBefore).join(u'\n').contains(note),
                     qPrintable(m_notes.bodies.join(u'\n')));
        }
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
    }
};

VQ_TEST_GUILESS_MAIN(IntentsEndToEnd)
#include "tst_intents_e2e.moc"
