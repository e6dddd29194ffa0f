/*
 * Sends one reminder through a real notification daemon and back again. The test runs dunst on a
 * private bus and connects FreedesktopNotifier to the same bus, while a fake clock decides when
 * the reminder is due. Advancing the clock puts the note on display, its action returns over the
 * bus to open the morning panel, and closing it moves it to the daemon's history, where its text
 * is read. The daemon is a separate process, so its effects are polled for with time limits.
 */
#include "MacNotifications.h"
#include "TestMain.h"

#include "ChildProcess.h"
#include "FreedesktopNotifier.h"
#include "PrivateBus.h"
#include "RhythmRig.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Kind = MacNotifications::Kind;

namespace {

const QString notificationsName = u"org.freedesktop.Notifications"_s;
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;
// dunst's own interface, served under the same name and path, covers what the standard one has no
// calls for: counting, acting on and listing notes.
const QString daemonInterface = u"org.dunstproject.cmd0"_s;

// Notes stay until acted on, and nothing from the user's own configuration comes in.
const QByteArray daemonConfig = R"([global]
    follow = none
[urgency_low]
    timeout = 0
[urgency_normal]
    timeout = 0
[urgency_critical]
    timeout = 0
)";

// The daemon's closed notes, newest first, each as its fields (summary, body, appname, …).
QList<QVariantMap> history(QDBusConnection &bus)
{
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(notificationsName, notificationsPath,
                                                                       daemonInterface, u"NotificationListHistory"_s));
    QList<QVariantMap> notes;
    // An error or an empty reply counts as no notes, so a caller that polls simply tries again.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return notes;
    // Qt leaves an array of maps undecoded, so it is unpacked by hand; each >> below reads one map
    // and moves on to the next.
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QVariantMap note;
        list >> note;
        notes.append(note);
    }
    list.endArray();
    return notes;
}

QString field(const QVariantMap &note, const QString &name)
{
    const QVariant value = note.value(name);
    // Values may arrive wrapped in a D-Bus variant, which has to be opened before its text can be
    // read. A missing field gives an empty string.
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant().toString() : value.toString();
}

} // namespace

// The reminders through Debian's dunst, a real notification daemon, on a bus and a display of the test's own.
class TestReminderE2e : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_dunst = QStandardPaths::findExecutable(u"dunst"_s);
        // A skip in initTestCase skips the whole class, so a machine without the daemon reports no
        // failure.
        if (m_dunst.isEmpty())
            QSKIP("dunst is not installed (scripts/setup.sh installs it)");
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X display for dunst");
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
    }

    void aReminderShowsAndItsClickOpensTheMorningPanel()
    {
        QVERIFY(m_config.isValid());
        QFile config(m_config.filePath(u"dunstrc"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(daemonConfig);
        // Closed before the daemon starts, so the buffered text is on disk when it is read.
        config.close();

        QProcess daemon;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the daemon at the private bus; otherwise it would inherit the address of the
        // user's session.
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address);
        environment.insert(u"XDG_CONFIG_HOME"_s, m_config.path());
        daemon.setProcessEnvironment(environment);
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ChildProcess::endsWithTest(daemon);
        daemon.start(m_dunst, {u"-conf"_s, config.fileName()});
        QVERIFY2(daemon.waitForStarted(5000), qPrintable(daemon.errorString()));

        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address, u"reminder-e2e"_s);
        QVERIFY(bus.isConnected());
        // A started process isn't yet a listening one: the daemon can take notes once it owns its
        // name on the bus.
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(notificationsName).value(), 10000);

        // The morning reminder at 08:00, two minutes ahead on the fake clock.
        RhythmRig rig(QDateTime(QDate(2026, 3, 4), QTime(7, 58), Qt::LocalTime));
        FreedesktopNotifier notifier(bus);
        MacNotifications notes({rig.clock, rig.defaults, rig.rhythm, notifier, rig.wake});
        notes.start();
        // The answer comes over the bus, so the value is empty at first, which doesn't equal true
        // and keeps the wait going.
        QTRY_COMPARE(notes.allowed(), std::optional<bool>(true));
        notes.set(Kind::Dawn, true);
        QCOMPARE(notes.nextFire(), QDateTime(QDate(2026, 3, 4), QTime(8, 0), Qt::LocalTime));

        QDBusInterface daemonControl(notificationsName, notificationsPath, daemonInterface, bus);
        // Zero before the clock moves, so the note counted afterwards is the reminder.
        QCOMPARE(daemonControl.property("displayedLength").toUInt(), 0u);
        // 07:58 plus two minutes is exactly 08:00, the planned moment.
        rig.clock.advance(2min);
        QTRY_COMPARE_WITH_TIMEOUT(daemonControl.property("displayedLength").toUInt(), 1u, 10000);

        // The daemon's default action on the note reaches the app, which opens the morning panel.
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::None);
        // 0 picks the first note on display, and the check above has shown there is just one.
        daemonControl.call(u"NotificationAction"_s, 0u);
        QTRY_COMPARE_WITH_TIMEOUT(rig.rhythm.panel(), DayRhythm::Panel::Dawn, 10000);

        // Read back from the daemon: the note it showed is the reminder as the app sent it.
        daemonControl.call(u"NotificationCloseAll"_s);
        // history() is called afresh at each try, until the closed note has arrived there.
        QTRY_COMPARE_WITH_TIMEOUT(history(bus).size(), 1, 10000);
        const QVariantMap shown = history(bus).constFirst();
        QCOMPARE(field(shown, u"appname"_s), u"Ostrelle OS"_s);
        QCOMPARE(field(shown, u"summary"_s), MacNotifications::title(Kind::Dawn));
        QCOMPARE(field(shown, u"body"_s), MacNotifications::body(Kind::Dawn));

        ChildProcess::stop(daemon);
        QDBusConnection::disconnectFromBus(u"reminder-e2e"_s);
    }

private:
    QString m_dunst;
    PrivateBus m_bus;
    // A member, so the folder with the daemon's configuration outlasts the test function that runs
    // the daemon.
    QTemporaryDir m_config;
};

VQ_TEST_MAIN(TestReminderE2e)
#include "tst_reminder_e2e.moc"
