#include "DBusMotionSettings.h"
#include "FakeMotionSettings.h"
#include "Looping.h"
#include "MotionState.h"
#include "PrivateBus.h"
#include "TestMain.h"
#include "TracksWindowVisibility.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// A stand-in for the desktop portal's settings, answering like the real one (a variant in a variant).
class PortalSettings : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Left invalid, it makes Read answer as if the key were unknown, so a test has to set it
    // before the service is asked.
    QVariant enableAnimations;

public Q_SLOTS:
    // The returned QDBusVariant is one layer and the one built inside it is the second, so a
    // client has to unwrap twice to reach the boolean.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group == QLatin1String("org.gnome.desktop.interface") && key == QLatin1String("enable-animations") &&
            enableAnimations.isValid())
            return QDBusVariant(QVariant::fromValue(QDBusVariant(enableAnimations)));
        // An unknown key gets a normal reply holding a string, not a D-Bus error.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
    }

Q_SIGNALS:
    // Carries the value in a single variant, unlike Read's two layers, so the client meets both
    // shapes in one test. Emitting it reaches the bus because the object is registered with
    // ExportAllSignals.
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

// A stand-in for power-profiles-daemon.
class PowerProfiles : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.hadess.PowerProfiles")
    Q_PROPERTY(QString ActiveProfile READ activeProfile)

public:
    QString profile = QStringLiteral("balanced");
    QString activeProfile() const { return profile; }

    // Qt does not announce changes of an exported property by itself, so the standard
    // PropertiesChanged signal is built by hand. It goes out even when the profile stays the same,
    // which the republishing check relies on.
    void change(const QDBusConnection &bus, const QString &newProfile)
    {
        // Stored before the signal is sent, so a client that reads the property back in response
        // gets the new profile.
        profile = newProfile;
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/net/hadess/PowerProfiles"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        // The signal's three arguments in the order the standard sets: the interface, the changed
        // properties with their values, and the names of properties invalidated without a value,
        // none here.
        signal << QStringLiteral("net.hadess.PowerProfiles") << QVariantMap{{QStringLiteral("ActiveProfile"), profile}}
               << QStringList();
        bus.send(signal);
    }
};

class TstMotion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void runRule_data();
    void runRule();
    void motionStateFollowsTheSettings();
    void loopOutsideATrackerRunsWhenEnabled();
    void stoppingReturnsToRestAndEveryStartBeginsFromRest();
    void reduceMotionStopsWithoutAnimation();
    void lowPowerWhileRunningRestartsAtSixTenths();
    void lowPowerWhileAtRestWaitsForTheNextStart();
    void anUnchangedPowerReportDoesNotRestart();
    void windowVisibilityFollowsTheWindow();
    void loopInAPanelWithoutTrackerFollowsThePanel();
    void portalAndPowerDaemonOverDBus();
    void dbusRules_data();
    void dbusRules();
    void powerSaverRule_data();
    void powerSaverRule();

private:
    // Declared before the state built on it, so that the state is destroyed first.
    std::unique_ptr<FakeMotionSettings> m_settings;
    std::unique_ptr<MotionState> m_state;
};

// Qt Test runs this before each test function and each data row, so no row inherits settings from
// the one before. Loops are never handed the settings: they find them through the shared state set
// here.
void TstMotion::init()
{
    m_settings = std::make_unique<FakeMotionSettings>();
    m_state = std::make_unique<MotionState>(*m_settings);
    MotionState::setShared(m_state.get());
}

// Undoes init in reverse: the shared pointer is cleared before its state goes, and the state goes
// before the settings it was built on. The tests' loops are locals and are gone by now.
void TstMotion::cleanup()
{
    MotionState::setShared(nullptr);
    m_state.reset();
    m_settings.reset();
}

// Sets a loop up in the order the QML engine would: classBegin, the properties, then
// componentComplete. The duration of 1000 ms is the base for the periods expected below. With a
// parent given, the loop has two owners, so the caller must declare the parent's window first; the
// returned pointer then deletes the loop before the window deletes its children.
static std::unique_ptr<Looping> makeLoop(QObject *parent = nullptr, bool enabled = true)
{
    auto loop = std::make_unique<Looping>(parent);
    loop->classBegin();
    loop->setDuration(1000);
    loop->setEnabled(enabled);
    loop->componentComplete();
    return loop;
}

void TstMotion::runRule_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("reduceMotion");
    QTest::addColumn<bool>("lowPower");
    QTest::addColumn<qreal>("speed"); // 0: rests

    QTest::newRow("all clear") << true << true << false << false << 1.0;
    // The one row with a speed between rest and full. The later low power rows show that any
    // reason to rest wins over the slower speed.
    QTest::newRow("low power") << true << true << false << true << 0.6;
    QTest::newRow("disabled") << false << true << false << false << 0.0;
    QTest::newRow("window not visible") << true << false << false << false << 0.0;
    QTest::newRow("reduce motion") << true << true << true << false << 0.0;
    QTest::newRow("reduce motion in low power") << true << true << true << true << 0.0;
    QTest::newRow("disabled in low power") << false << true << false << true << 0.0;
    QTest::newRow("hidden in low power") << true << false << false << true << 0.0;
}

void TstMotion::runRule()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, reduceMotion);
    QFETCH(bool, lowPower);
    QFETCH(qreal, speed);
    // runSpeed gives an empty optional when the loop should rest, which value_or turns into the
    // table's 0.
    QCOMPARE(Looping::runSpeed(enabled, visible, reduceMotion, lowPower).value_or(0.0), speed);

    // The same rule through a live loop.
    m_settings->setReduceMotion(reduceMotion);
    m_settings->setLowPowerMode(lowPower);
    QQuickWindow window;
    auto *tracker = new TracksWindowVisibility(window.contentItem());
    if (visible)
        window.show();
    // A tracker reports visible until its window's first report, so the hidden rows must wait here
    // before the loop is made and checked.
    QTRY_COMPARE(tracker->windowVisible(), visible);
    auto loop = makeLoop(tracker, enabled);
    QCOMPARE(loop->active(), speed > 0);
    // A period covers the way there and back, hence the factor of two. At full speed it is 2 *
    // 1000 = 2000; at 0.6, 1000 / 0.6 rounds to 1667, giving 3334. A resting loop has period 0.
    QCOMPARE(loop->period(), speed > 0 ? 2 * qRound(1000 / speed) : 0);
}

void TstMotion::motionStateFollowsTheSettings()
{
    // Settings of its own, changed before the state exists, to show that the state takes its
    // starting values from them and does not wait for a signal.
    FakeMotionSettings settings;
    settings.setLowPowerMode(true);
    settings.setReduceMotion(true);
    MotionState state(settings);
    QVERIFY(state.lowPower());
    QVERIFY(state.reduceMotion());

    QSignalSpy lowPower(&state, &MotionState::lowPowerChanged);
    QSignalSpy reduce(&state, &MotionState::reduceMotionChanged);
    settings.setLowPowerMode(true); // republished even without a change
    settings.setLowPowerMode(false);
    // Both reports count, the unchanged one too, so listeners to lowPowerChanged have to cope with
    // repeats. Reduced motion below signals once for the same pair of calls.
    QCOMPARE(lowPower.count(), 2);
    QVERIFY(!state.lowPower());
    settings.setReduceMotion(true);
    settings.setReduceMotion(false);
    QCOMPARE(reduce.count(), 1);
    QVERIFY(!state.reduceMotion());
}

void TstMotion::loopOutsideATrackerRunsWhenEnabled()
{
    // With no parent there is no window to ask, and the loop counts as visible.
    auto loop = makeLoop();
    QVERIFY(loop->windowVisible());
    QVERIFY(loop->active());
    QCOMPARE(loop->speed(), 1.0);
    QCOMPARE(loop->period(), 2000);

    loop->setAutoreverses(false);
    // Stopped and started again so that the period is that of a fresh start. Without the way back
    // it is 1000, not 2000.
    loop->setEnabled(false);
    loop->setEnabled(true);
    QCOMPARE(loop->period(), 1000);
}

void TstMotion::stoppingReturnsToRestAndEveryStartBeginsFromRest()
{
    auto loop = makeLoop();
    // Waits until the loop has clearly left rest; otherwise the zero checked below could mean that
    // it never moved.
    QTRY_VERIFY(loop->value() > 0.05);

    loop->setEnabled(false);
    QVERIFY(!loop->active());
    QCOMPARE(loop->value(), 0.0);
    QCOMPARE(loop->period(), 0);
    // Another loop moves on a few frames of the same animation clock: the stopped one stays at rest meanwhile.
    auto other = makeLoop();
    QSignalSpy frames(other.get(), &Looping::valueChanged);
    QTRY_VERIFY(frames.count() >= 3);
    QCOMPARE(loop->value(), 0.0);

    loop->setEnabled(true);
    // Read before the event loop turns, so this is the starting value itself: the loop does not
    // resume where it was stopped.
    QCOMPARE(loop->value(), 0.0);
    QVERIFY(loop->period() > 0);
    QTRY_VERIFY(loop->value() > 0.0);
}

void TstMotion::reduceMotionStopsWithoutAnimation()
{
    auto loop = makeLoop();
    QTRY_VERIFY(loop->value() > 0.05);
    // No events are processed between here and the count, so an ordinary frame cannot slip in and
    // the one change counted is the jump to rest.
    QSignalSpy values(loop.get(), &Looping::valueChanged);

    m_settings->setReduceMotion(true);
    QVERIFY(!loop->active());
    QCOMPARE(values.count(), 1); // straight to rest, no frames in between
    QCOMPARE(loop->value(), 0.0);

    m_settings->setReduceMotion(false);
    QVERIFY(loop->active());
    QVERIFY(loop->period() > 0);
}

void TstMotion::lowPowerWhileRunningRestartsAtSixTenths()
{
    auto loop = makeLoop();
    QTRY_VERIFY(loop->value() > 0.05);

    m_settings->setLowPowerMode(true);
    // Rest at once, the new start on a later turn.
    QCOMPARE(loop->value(), 0.0);
    // The new speed already shows while the loop rests. The period stays 0 until the restart,
    // which needs the event loop that the QTRY below runs, and then becomes 3334.
    QCOMPARE(loop->period(), 0);
    QCOMPARE(loop->speed(), 0.6);
    QTRY_COMPARE(loop->period(), 2 * qRound(1000 / 0.6));
    QVERIFY(loop->active());
}

void TstMotion::lowPowerWhileAtRestWaitsForTheNextStart()
{
    auto loop = makeLoop(nullptr, false);
    m_settings->setLowPowerMode(true);
    // Gives a postponed restart the chance to run; one started wrongly for a disabled loop would
    // show as a period above 0.
    QCoreApplication::processEvents();
    QCOMPARE(loop->period(), 0);
    QVERIFY(!loop->active());

    loop->setEnabled(true);
    QCOMPARE(loop->period(), 2 * qRound(1000 / 0.6));
}

void TstMotion::anUnchangedPowerReportDoesNotRestart()
{
    auto loop = makeLoop();
    QTRY_VERIFY(loop->value() > 0.05);

    // The fake reports this although low power was already off, so the loop itself has to notice
    // that its speed is unchanged.
    m_settings->setLowPowerMode(false);
    QVERIFY2(loop->value() > 0.0, "the loop jumped back to rest");
    QCOMPARE(loop->period(), 2000);
}

void TstMotion::windowVisibilityFollowsTheWindow()
{
    QQuickWindow window;
    auto *tracker = new TracksWindowVisibility(window.contentItem());
    auto loop = makeLoop(tracker);
    // A window that opens hidden counts as visible until the first report arrives.
    QVERIFY(tracker->windowVisible());
    QVERIFY(loop->active());
    QTRY_VERIFY(!tracker->windowVisible());
    QVERIFY(!loop->active());
    QCOMPARE(loop->value(), 0.0);

    window.show();
    QTRY_VERIFY(tracker->windowVisible());
    QVERIFY(loop->active());

    // A minimized window is still shown as far as Qt is concerned, yet its loops must rest.
    window.showMinimized();
    QTRY_VERIFY(!tracker->windowVisible());
    QVERIFY(!loop->active());
    window.showNormal();
    QTRY_VERIFY(tracker->windowVisible());

    window.close();
    QTRY_VERIFY(!tracker->windowVisible());
    QVERIFY(!loop->active());

    // Taken out of its window.
    window.show();
    QTRY_VERIFY(tracker->windowVisible());
    // Changes the visual parent only; the tracker loses its window without being destroyed, and
    // has to report that as not visible.
    tracker->setParentItem(nullptr);
    QTRY_VERIFY(!tracker->windowVisible());
    QVERIFY(!TracksWindowVisibility::isWindowVisible(nullptr));
}

void TstMotion::loopInAPanelWithoutTrackerFollowsThePanel()
{
    // A panel of its own (the look's halo, its thinking bubble) wraps nothing in a tracker: its loops follow its
    // window, so a hidden panel's loop does not tick all day.
    QQuickWindow panel;
    auto *content = new QQuickItem(panel.contentItem());
    auto loop = makeLoop(content);
    // No waiting here: without a tracker the loop asks the window directly, so a panel not yet
    // shown rests from the start.
    QVERIFY(!loop->windowVisible());
    QVERIFY(!loop->active());
    QCOMPARE(loop->period(), 0);

    panel.show();
    QTRY_VERIFY(loop->active());
    QVERIFY(loop->windowVisible());
    QTRY_VERIFY(loop->value() > 0.0);

    panel.hide();
    QTRY_VERIFY(!loop->active());
    QCOMPARE(loop->value(), 0.0);
    QCOMPARE(loop->period(), 0);

    panel.show();
    QTRY_VERIFY(loop->active());
    panel.showMinimized();
    QTRY_VERIFY(!loop->active());
}

void TstMotion::portalAndPowerDaemonOverDBus()
{
    // Declared before everything that connects to it, so it is destroyed last.
    PrivateBus bus;
    if (!bus.start())
        QSKIP("dbus-daemon is not available");
    const QString address = bus.address;

    QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("motion-service"));
    // A second connection to the same bus, so that requests and signals really travel between two
    // peers. The settings take it twice, for the portal and for the power daemon.
    QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("motion-client"));
    QVERIFY(service.isConnected());
    QVERIFY(client.isConnected());

    {
        // Neither service runs: motion on, normal power, no error.
        DBusMotionSettings nothing(client, client);
        QSignalSpy reduce(&nothing, &MotionSettings::reduceMotionChanged);
        // The bus answers a connection's calls in order: once a later call is answered, so are both reads.
        QDBusPendingCallWatcher later(client.asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"))));
        QSignalSpy answered(&later, &QDBusPendingCallWatcher::finished);
        QVERIFY(answered.wait());
        QVERIFY(later.isValid() && !later.isError());
        QVERIFY(!nothing.reduceMotion());
        QVERIFY(!nothing.lowPowerMode());
        QCOMPARE(reduce.count(), 0);
    }

    PortalSettings portal;
    portal.enableAnimations = false;
    PowerProfiles power;
    power.profile = QStringLiteral("power-saver");
    // The values are set and each object registered before its service name is claimed, so a
    // client that sees the name finds an object ready to answer.
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    QVERIFY(service.registerObject(QStringLiteral("/net/hadess/PowerProfiles"), &power,
                                   QDBusConnection::ExportAllProperties));
    QVERIFY(service.registerService(QStringLiteral("net.hadess.PowerProfiles")));

    DBusMotionSettings settings(client, client);
    MotionState state(settings);
    // No signal has been sent yet, so these values can only come from the settings' own first
    // reads.
    QTRY_VERIFY(settings.reduceMotion());
    QTRY_VERIFY(settings.lowPowerMode());
    QTRY_VERIFY(state.lowPower());
    QTRY_VERIFY(state.reduceMotion());

    Q_EMIT portal.SettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
                                 QDBusVariant(true));
    QTRY_VERIFY(!settings.reduceMotion());
    // Another key of the same group changes nothing.
    Q_EMIT portal.SettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme"),
                                 QDBusVariant(false));
    // Also proves the theme signal harmless: messages from one connection arrive in order, so once
    // this change is seen, the earlier signal has been delivered and the check on reduced motion
    // means something.
    power.change(service, QStringLiteral("balanced"));
    QTRY_VERIFY(!settings.lowPowerMode());
    QVERIFY(!settings.reduceMotion());
    QVERIFY(!state.lowPower());

    QSignalSpy republished(&settings, &MotionSettings::lowPowerModeChanged);
    power.change(service, QStringLiteral("balanced"));
    // The same profile announced again is passed on as a signal, which is why loops must ignore an
    // unchanged speed.
    QTRY_COMPARE(republished.count(), 1);

    service.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    service.unregisterService(QStringLiteral("net.hadess.PowerProfiles"));
    QDBusConnection::disconnectFromBus(QStringLiteral("motion-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("motion-service"));
}

void TstMotion::dbusRules_data()
{
    QTest::addColumn<QVariant>("animations");
    QTest::addColumn<bool>("reduce");

    QTest::newRow("animations off") << QVariant(false) << true;
    QTest::newRow("animations on") << QVariant(true) << false;
    // The shape the portal's Read answers with.
    QTest::newRow("wrapped twice") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(false))))
                                   << true;
    // The type matters, not the text: QVariant would convert this string to false, which would
    // wrongly count as animations switched off.
    QTest::newRow("not a boolean") << QVariant(QStringLiteral("false")) << false;
    // An invalid value stands for no answer and leaves motion on.
    QTest::newRow("missing") << QVariant() << false;
}

void TstMotion::dbusRules()
{
    QFETCH(QVariant, animations);
    QFETCH(bool, reduce);
    QCOMPARE(DBusMotionSettings::reduceMotionFrom(animations), reduce);
}

void TstMotion::powerSaverRule_data()
{
    QTest::addColumn<QVariant>("profile");
    QTest::addColumn<bool>("lowPower");

    QTest::newRow("power saver") << QVariant(QStringLiteral("power-saver")) << true;
    // A property fetched over D-Bus comes inside a variant, while PropertiesChanged may deliver
    // the bare string, so both forms must give the same result.
    QTest::newRow("power saver, wrapped") << QVariant::fromValue(QDBusVariant(QStringLiteral("power-saver"))) << true;
    QTest::newRow("balanced") << QVariant(QStringLiteral("balanced")) << false;
    QTest::newRow("performance") << QVariant(QStringLiteral("performance")) << false;
    QTest::newRow("missing") << QVariant() << false;
}

void TstMotion::powerSaverRule()
{
    QFETCH(QVariant, profile);
    QFETCH(bool, lowPower);
    QCOMPARE(DBusMotionSettings::lowPowerFrom(profile), lowPower);
}

VQ_TEST_MAIN(TstMotion)
#include "tst_motion.moc"
