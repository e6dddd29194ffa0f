#include "ChildProcess.h"
#include "FakeHttpServer.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The real application under Weston's headless backend on a socket of the test's own, as a new user starts it under
// Wayland: the compositor offers no input seat, as a desktop may for a moment. The app shows its home window and every
// page in it, says that what needs X11 is unavailable, takes a verb from a second start and an intent over the bus,
// and quits cleanly. What the app does shows in its log.
class WaylandEndToEnd : public QObject
{
    Q_OBJECT

    static constexpr int waitMs = 60000;

    std::unique_ptr<TempHome> m_home;
    FakeHttpServer m_server;
    QProcess m_app;
    QProcessEnvironment m_session;
    QByteArray m_output;

    QString diagnosis() const { return ChildProcess::appState(m_app, m_home->logText()); }

    // Whether a line of the log since `from` (without its time) starts with `start`.
    bool logged(const QString &start, qsizetype from = 0) const
    {
        const QStringList lines = m_home->logText().mid(from).split(u'\n');
        return std::any_of(lines.cbegin(), lines.cend(),
                           [&](const QString &line) { return line.section(u' ', 1).startsWith(start); });
    }

    // Starts the app with a verb while it runs: the second start hands the verb over and ends well.
    bool handedOver(const QStringList &verb) const
    {
        QProcess second;
        ChildProcess::endsWithTest(second);
        second.setProcessEnvironment(m_session);
        second.start(TestSession::program("vellmora-quibra"), verb);
        if (!second.waitForFinished(waitMs)) {
            ChildProcess::stop(second);
            return false;
        }
        return second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
    }

    // Asks the app to end as the session does at logout: whether it ended well.
    bool endsCleanly()
    {
        QSignalSpy finished(&m_app, &QProcess::finished);
        m_app.terminate();
        if (!finished.wait(waitMs))
            return false;
        return m_app.exitStatus() == QProcess::NormalExit && m_app.exitCode() == 0;
    }

    // Starts the app under the compositor, with a verb or none; its output is kept.
    void start(const QStringList &arguments)
    {
        m_output.clear();
        m_app.start(TestSession::program("vellmora-quibra"), arguments);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (const std::optional<QString> missing = ChildProcess::missingProgram({"weston"}))
            QSKIP(qPrintable(*missing));
        // The session started the compositor; its socket is in the test's own runtime folder.
        QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"), "the test's session started no compositor");
        QVERIFY2(QFileInfo::exists(TestSession::program("vellmora-quibra")), "the application is not built");

        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(m_server.start());
        m_server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));

        m_session = QProcessEnvironment::systemEnvironment(); // the temporary home's folders, the bus, the compositor
        m_session.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        m_session.insert(u"VELLMORA_SERVER_URL"_s, m_server.url().toString());
        // Every page is shown in turn once the first frame is up, so each view is built under the compositor.
        m_session.insert(u"VELLMORA_PAGE_WALK"_s, u"1"_s);
        for (const char *name : {"DISPLAY", "XAUTHORITY", "XDG_SESSION_TYPE"})
            m_session.remove(QString::fromLatin1(name));

        ChildProcess::endsWithTest(m_app);
        m_app.setProcessEnvironment(m_session);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_app, &QProcess::readyReadStandardOutput, this,
                [this] { m_output += m_app.readAllStandardOutput(); });
        start({});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
    }

    void cleanupTestCase()
    {
        if (m_app.state() == QProcess::Running)
            ChildProcess::stop(m_app);
    }

    void homeWindowShowsEveryPage()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(logged(u"home window shown"_s) || m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), waitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
        QTRY_VERIFY2_WITH_TIMEOUT(m_output.contains("page_walk_done") || m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis() + u"\n--- output:\n"_s + QString::fromUtf8(m_output)), waitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
        QVERIFY2(!m_output.contains("page_walk_failed"), m_output.constData());
    }

    // What needs an X11 session says so: the global keys and app blocking at launch, the look when it is started.
    void whatNeedsX11SaysItIsUnavailable()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(logged(u"launch finished loginItem=no"_s) || m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), waitMs);
        QVERIFY2(logged(u"hot keys unavailable"_s), qPrintable(diagnosis()));
        QVERIFY2(logged(u"app blocking unavailable"_s), qPrintable(diagnosis()));

        const qsizetype before = m_home->logText().size();
        QVERIFY2(handedOver({u"quibra"_s}), qPrintable(diagnosis()));
        QTRY_VERIFY2_WITH_TIMEOUT(logged(u"error Screen capture isn't available under Wayland."_s, before) ||
                                      m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), waitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
    }

    // A verb started as a second program hands itself to the running app and ends; an intent arrives over the bus.
    void verbAndIntentReachTheRunningApp()
    {
        const qsizetype before = m_home->logText().size();
        QVERIFY2(handedOver({u"rudiz-ov"_s}), qPrintable(diagnosis()));
        QTRY_VERIFY2_WITH_TIMEOUT(logged(u"intent rudizOv"_s, before) || m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), waitMs);

        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
        QTRY_VERIFY2_WITH_TIMEOUT(bus.interface()->isServiceRegistered(u"app.torvanel.VellmoraQuibra"_s) ||
                                      m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), waitMs);
        QDBusMessage call =
            QDBusMessage::createMethodCall(u"app.torvanel.VellmoraQuibra"_s, u"/app/torvanel/VellmoraQuibra"_s,
                                           u"app.torvanel.VellmoraQuibra"_s, u"SetIntention"_s);
        call << u"Walk at noon"_s;
        const QDBusMessage reply = bus.call(call, QDBus::Block, waitMs);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QVERIFY2(reply.arguments().value(0).toString().contains(u"Today's intention: Walk at noon."_s),
                 qPrintable(reply.arguments().value(0).toString()));
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
    }

    void quitsCleanly()
    {
        QVERIFY2(endsCleanly(), qPrintable(diagnosis()));
        const QStringList log = m_home->logText().trimmed().split(u'\n');
        QCOMPARE(log.value(log.size() - 1).section(u' ', 1), u"quit"_s);
    }

    // With no app running, a verb starts it, as it did when every verb's start ended in a crash, and the app does it.
    void aVerbStartsTheAppWhenNoneRuns()
    {
        QCOMPARE(m_app.state(), QProcess::NotRunning);
        const qsizetype before = m_home->logText().size();
        start({u"rudiz-ov"_s});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(logged(u"intent rudizOv"_s, before) || m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), waitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
        QVERIFY2(endsCleanly(), qPrintable(diagnosis()));
    }
};

VQ_TEST_GUILESS_MAIN(WaylandEndToEnd)
#include "tst_wayland_e2e.moc"
