/*
 * Checks how one setting of the desktop portal is read, followed and used. The reading tests
 * publish an OldPortal or NewPortal on a private bus through publish(), build a DBusPortalSetting
 * on a second connection and wait for valueChanged. The tests of sound and motion need no portal:
 * they push values through a FakePortalSetting. The two named connections are shared by the bus
 * tests and dropped in cleanup(), so each test starts with fresh ones.
 */
#include "DBusPortalSetting.h"
#include "TestMain.h"

#include "DBusMotionSettings.h"
#include "FakePortalSetting.h"
#include "PortalInterfaceSoundPreference.h"
#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// A portal before version 2: settings only through Read, which wraps each value twice.
class OldPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QVariantMap values; // "group key" → value

public Q_SLOTS:
    // Counts the call even when the key is unknown. sendErrorReply answers the caller itself and
    // marks the reply as handled, so the empty value returned after it is not sent.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        ++reads;
        const auto found = values.constFind(group + u' ' + key);
        if (found == values.constEnd()) {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"no such key"_s);
            return {};
        }
        // The outer QDBusVariant is the method's return type and the inner one is packed as its
        // content: a stored 1u arrives as a variant holding a variant holding 1.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
    }

Q_SIGNALS:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

public:
    int reads = 0;
};

// A current portal: ReadOne wraps once; its Read answers something else, so a test sees which was used.
class NewPortal : public OldPortal
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public Q_SLOTS:
    // Leaves reads untouched, so a count of 0 in a test proves that Read was not used.
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        const auto found = values.constFind(group + u' ' + key);
        if (found == values.constEnd()) {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"no such key"_s);
            return {};
        }
        return QDBusVariant(*found);
    }
    // Hides the Read of OldPortal and does not override it, as that one is not virtual. The fixed
    // text differs from any value the tests store, so a setting that used Read by mistake would
    // show it.
    QDBusVariant Read(const QString &, const QString &)
    {
        ++reads;
        return QDBusVariant(QVariant::fromValue(QDBusVariant(u"from Read"_s)));
    }
};

class TestPortalSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
    }

    // Runs after each data row, also after a failed one. The connections are dropped by name
    // because connectToBus returns the existing connection when the name is already taken. Where a
    // test made no connection, these calls have nothing to undo.
    void cleanup()
    {
        m_service.unregisterService(u"org.freedesktop.portal.Desktop"_s);
        m_service.unregisterObject(u"/org/freedesktop/portal/desktop"_s);
        QDBusConnection::disconnectFromBus(u"portal-service"_s);
        QDBusConnection::disconnectFromBus(u"portal-client"_s);
    }

    void readsItsKeyPlain_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QVariant>("stored");

        // The stored types differ on purpose: the value must come back with its own type, so 1u
        // stays an unsigned number and false stays a boolean.
        QTest::newRow("ReadOne, a number") << true << QVariant(1u);
        QTest::newRow("ReadOne, a boolean") << true << QVariant(false);
        QTest::newRow("Read on an old portal, a number") << false << QVariant(1u);
        QTest::newRow("Read on an old portal, a text") << false << QVariant(u"prefer-dark"_s);
    }

    void readsItsKeyPlain()
    {
        QFETCH(bool, current);
        QFETCH(QVariant, stored);

        NewPortal newPortal;
        OldPortal oldPortal;
        // Both portals are built, but only the chosen one is published. The base reference is
        // enough because the test itself touches just values and reads; the bus finds the slots
        // through the object's meta-object.
        OldPortal &portal = current ? newPortal : oldPortal;
        portal.values.insert(u"org.freedesktop.appearance color-scheme"_s, stored);
        // A second key in the same group, so that a read which looked at the group alone could be
        // noticed.
        portal.values.insert(u"org.freedesktop.appearance accent-color"_s, u"other key"_s);
        QDBusConnection client = publish(portal);

        DBusPortalSetting setting(client, u"org.freedesktop.appearance"_s, u"color-scheme"_s);
        // The spy can be attached after the setting is built, because the answer is delivered by
        // the event loop, which first runs in wait().
        QSignalSpy changed(&setting, &PortalSetting::valueChanged);
        QVERIFY(changed.wait());
        QCOMPARE(setting.value(), stored);
        // A current portal must not be asked through Read at all, and an old one exactly once.
        QCOMPARE(portal.reads, current ? 0 : 1);
    }

    void followsChangesOfItsKeyOnly()
    {
        NewPortal portal;
        portal.values.insert(u"org.gnome.desktop.sound event-sounds"_s, true);
        QDBusConnection client = publish(portal);

        DBusPortalSetting setting(client, u"org.gnome.desktop.sound"_s, u"event-sounds"_s);
        QSignalSpy changed(&setting, &PortalSetting::valueChanged);
        // The first valueChanged comes from the initial read. It is waited for here so that the
        // next wait() can only end with a change, and it is the first of the two signals counted
        // below.
        QVERIFY(changed.wait());
        QCOMPARE(setting.value(), QVariant(true));

        // Another key of the group, the same key of another group, then the key itself, wrapped twice.
        Q_EMIT portal.SettingChanged(u"org.gnome.desktop.sound"_s, u"theme-name"_s, QDBusVariant(false));
        Q_EMIT portal.SettingChanged(u"org.gnome.desktop.interface"_s, u"event-sounds"_s, QDBusVariant(false));
        Q_EMIT portal.SettingChanged(u"org.gnome.desktop.sound"_s, u"event-sounds"_s,
                                     QDBusVariant(QVariant::fromValue(QDBusVariant(false))));
        QVERIFY(changed.wait());
        // One sender's signals arrive in order: the two before were seen and ignored.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(setting.value(), QVariant(false));
    }

    void staysUnsetWithoutAnswer_data()
    {
        QTest::addColumn<bool>("portalRuns");

        QTest::newRow("no portal on the bus") << false;
        QTest::newRow("the portal does not know the key") << true;
    }

    void staysUnsetWithoutAnswer()
    {
        QFETCH(bool, portalRuns);

        NewPortal portal;
        // The portal is published with no values, so it answers each read with NotFound. In the
        // other row only the bus itself is there, and the call has no receiver.
        QDBusConnection client = portalRuns ? publish(portal) : clientOnBus();

        DBusPortalSetting setting(client, u"org.freedesktop.appearance"_s, u"color-scheme"_s);
        QSignalSpy changed(&setting, &PortalSetting::valueChanged);
        // The bus answers one connection's calls in order: once a later call is answered, so is the read.
        QDBusPendingCallWatcher later(client.asyncCall(QDBusMessage::createMethodCall(
            u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s, u"GetId"_s)));
        QSignalSpy answered(&later, &QDBusPendingCallWatcher::finished);
        // Waiting for a signal that must not come would need a guessed delay; this answer gives a
        // definite moment after which the count of 0 means something.
        QVERIFY(answered.wait());
        QVERIFY(!later.isError());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!setting.value().isValid());
        // An unknown key is a final answer: NotFound from ReadOne must not lead to a second
        // attempt through Read.
        QCOMPARE(portal.reads, 0);
    }

    void aMissingBusLeavesItUnset()
    {
        // A QDBusConnection made from a name nobody connected is simply not connected. The setting
        // has to accept it and stay invalid, with no event loop running.
        DBusPortalSetting setting(QDBusConnection(u"no-such-bus"_s), u"org.freedesktop.appearance"_s,
                                  u"color-scheme"_s);
        QVERIFY(!setting.value().isValid());
    }

    void unwrapsEveryLayer_data()
    {
        QTest::addColumn<QVariant>("wrapped");
        QTest::addColumn<QVariant>("plain");

        QTest::newRow("plain") << QVariant(2u) << QVariant(2u);
        QTest::newRow("once") << QVariant::fromValue(QDBusVariant(2u)) << QVariant(2u);
        // Two layers, as Read sends them. Unwrapping goes on until something other than a
        // QDBusVariant is left, so the caller need not know which method gave the value; an
        // invalid QVariant stays invalid.
        QTest::newRow("twice") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(u"x"_s))))
                               << QVariant(u"x"_s);
        QTest::newRow("nothing") << QVariant() << QVariant();
    }

    void unwrapsEveryLayer()
    {
        QFETCH(QVariant, wrapped);
        QFETCH(QVariant, plain);
        QCOMPARE(DBusPortalSetting::unwrap(wrapped), plain);
    }

    // The users of a setting follow it through the interface.
    void eventSoundsFollowTheSetting_data()
    {
        QTest::addColumn<QVariant>("eventSounds");
        QTest::addColumn<bool>("allowed");

        // Only a real boolean false turns the sounds off. The text "false" would also become false
        // through toBool(), so the row "not a boolean" fails if the type is not checked first.
        QTest::newRow("off") << QVariant(false) << false;
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("not a boolean") << QVariant(u"false"_s) << true;
        QTest::newRow("unset") << QVariant() << true;
    }

    void eventSoundsFollowTheSetting()
    {
        QFETCH(QVariant, eventSounds);
        QFETCH(bool, allowed);

        FakePortalSetting setting;
        PortalInterfaceSoundPreference preference(setting);
        // Before anything is reported the sounds are allowed, the same answer as for an unset
        // value.
        QVERIFY(preference.allowed());
        setting.report(eventSounds);
        QCOMPARE(preference.allowed(), allowed);
        // The static function is given the value still wrapped once, as D-Bus may deliver it, and
        // must reach the same answer as the preference that followed the setting.
        QCOMPARE(PortalInterfaceSoundPreference::allowedFrom(QVariant::fromValue(QDBusVariant(eventSounds))), allowed);
    }

    void motionFollowsTheSetting()
    {
        FakePortalSetting animations;
        // The connection is not connected, so this test depends on the reported animations alone,
        // and lowPowerMode stays false at the end.
        DBusMotionSettings motion(animations, QDBusConnection(u"no-such-bus"_s));
        QSignalSpy reduce(&motion, &MotionSettings::reduceMotionChanged);
        // The two are opposites: animations off means reduced motion. Off and then on flips the
        // answer twice, which gives the two signals counted below.
        animations.report(false);
        QVERIFY(motion.reduceMotion());
        animations.report(true);
        QVERIFY(!motion.reduceMotion());
        QCOMPARE(reduce.count(), 2);
        QVERIFY(!motion.lowPowerMode());
    }

private:
    // Also replaces m_service, so it has to run before anything is registered there. Service and
    // client are separate connections, so that calls and signals between them really pass over the
    // bus.
    QDBusConnection clientOnBus()
    {
        m_service = QDBusConnection::connectToBus(m_bus.address, u"portal-service"_s);
        return QDBusConnection::connectToBus(m_bus.address, u"portal-client"_s);
    }

    QDBusConnection publish(OldPortal &portal)
    {
        QDBusConnection client = clientOnBus();
        // QVERIFY leaves its function with a plain return, which does not compile in one that
        // returns a value; the lambda returns nothing and so can hold the checks. As elsewhere,
        // the object is registered before the name.
        [&] {
            QVERIFY(m_service.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal,
                                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
            QVERIFY(m_service.registerService(u"org.freedesktop.portal.Desktop"_s));
        }();
        return client;
    }

    PrivateBus m_bus;
    // QDBusConnection has no default constructor, so the member starts as an unconnected one until
    // clientOnBus() assigns the real connection.
    QDBusConnection m_service{u"unset"_s};
};

VQ_TEST_GUILESS_MAIN(TestPortalSetting)
#include "tst_portalsetting.moc"
