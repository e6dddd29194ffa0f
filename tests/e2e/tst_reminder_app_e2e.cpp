/*
 * Starts a dunst daemon and the built application as two child processes on one private D-Bus,
 * then watches and steers them from outside. The settings are seeded before the app starts,
 * because the app is to find the missed reminder at launch. Dunst's control interface tells how
 * many notifications are on display and clicks one, while the app's log tells whether the panel
 * opened. The order matters: bus, home folders, settings, daemon, server, and the app last.
 */
#include "ChildProcess.h"
#include "FakeHttpServer.h"
#include "PrivateBus.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString notificationsName = u"org.freedesktop.Notifications"_s;

} // namespace

// The real application with Debian's dunst on a display and a bus of the test's own: the morning reminder whose
// time came while the app was not running shows at launch through the daemon, and its click opens the morning panel.
class ReminderAppEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theMorningReminderLeadsToTheMorningPanel()
    {
        QVERIFY2(QFileInfo::exists(TestSession::program("vellmora-quibra")), "the application is not built");
        const QString dunst = QStandardPaths::findExecutable(u"dunst"_s);
        // A missing tool of the machine (dunst, a display, dbus-daemon) skips the test, while an
        // application that was not built fails it.
        if (dunst.isEmpty())
            QSKIP("dunst is not installed (scripts/setup.sh installs it)");
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X display for dunst");
        PrivateBus bus;
        if (!bus.start())
            QSKIP("dbus-daemon is not available");

        TempHome home;
        QVERIFY(home.isValid());
        {
            // The morning reminder is on for this very minute; the app last looked two minutes ago. The panels'
            // own moments are off, so only the reminder's click can open the morning panel.
            SqliteDefaults defaults(home.paths().settingsDatabase());
            const QTime now = QTime::currentTime();
            defaults.setBoolean(u"notify.dawn"_s, true);
            // Minutes since midnight: at 08:05 this stores 8 * 60 + 5 = 485. With the last look
            // two minutes back, that minute lies between the look and the launch.
            defaults.setInteger(u"notify.dawn.minutes"_s, now.hour() * 60 + now.minute());
            defaults.setDate(u"notify.checkedAt"_s, QDateTime::currentDateTime().addSecs(-120));
            defaults.setBoolean(u"dawnOn"_s, false);
            defaults.setBoolean(u"eveningOn"_s, false);
        }

        QTemporaryDir config;
        QFile rc(config.filePath(u"dunstrc"_s));
        QVERIFY(rc.open(QIODevice::WriteOnly));
        // In dunst a timeout of 0 keeps a notification up until it is dismissed, so it cannot
        // vanish between being counted and being clicked.
        rc.write("[urgency_normal]\n    timeout = 0\n");
        rc.close();
        QProcess daemon;
        QProcessEnvironment daemonEnvironment = QProcessEnvironment::systemEnvironment();
        daemonEnvironment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address);
        daemon.setProcessEnvironment(daemonEnvironment);
        ChildProcess::endsWithTest(daemon);
        daemon.start(dunst, {u"-conf"_s, rc.fileName()});
        QVERIFY2(daemon.waitForStarted(5000), qPrintable(daemon.errorString()));
        QDBusConnection client = QDBusConnection::connectToBus(bus.address, u"reminder-app-e2e"_s);
        // The app may notify as soon as it launches, so the daemon must own the name before the
        // app starts.
        QTRY_VERIFY_WITH_TIMEOUT(client.interface()->isServiceRegistered(notificationsName).value(), 10000);

        FakeHttpServer server;
        QVERIFY(server.start());
        server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::json(200, QJsonObject()));
        QProcess app;
        ChildProcess::endsWithTest(app);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // the temporary home's folders
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address);
        environment.insert(u"VELLMORA_SERVER_URL"_s, server.url().toString());
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TestSession::program("vellmora-quibra"), {u"--login-item"_s});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));

        QDBusInterface control(notificationsName, u"/org/freedesktop/Notifications"_s, u"org.dunstproject.cmd0"_s,
                               client);
        // Read anew on each try; a failed read converts to 0 and the wait goes on. Exactly one is
        // expected, so a second notification does not pass.
        QTRY_COMPARE_WITH_TIMEOUT(control.property("displayedLength").toUInt(), 1u, 30000);
        // Without this check a panel that opened by itself would pass for the click's result
        // below.
        QVERIFY(!home.logLines().contains(u"dawn shown"_s));
        // The argument is the position in dunst's display, 0 for the only one. It is unsigned
        // because the method takes a D-Bus uint32, and a plain int would be sent as another type.
        control.call(u"NotificationAction"_s, 0u);
        QTRY_VERIFY_WITH_TIMEOUT(home.logLines().contains(u"dawn shown"_s), 15000);

        ChildProcess::stop(app);
        ChildProcess::stop(daemon);
        QDBusConnection::disconnectFromBus(u"reminder-app-e2e"_s);
    }
};

// The moc output included next needs the whole class definition, so it has to come after the
// class.
VQ_TEST_GUILESS_MAIN(ReminderAppEndToEnd)
#include "tst_reminder_app_e2e.moc"
