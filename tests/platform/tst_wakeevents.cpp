#include "LogindWakeEvents.h"
#include "TestMain.h"

#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// logind's announcements on a bus of the test's own, sent by a stand-in that owns logind's name.
class TestWakeEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
    }

    void onlyTheEndOfSleepCounts()
    {
        QDBusConnection manager = QDBusConnection::connectToBus(m_bus.address, u"logind-standin"_s);
        QDBusConnection client = QDBusConnection::connectToBus(m_bus.address, u"wake-client"_s);
        QVERIFY(manager.registerService(u"org.freedesktop.login1"_s));

        LogindWakeEvents events(client);
        QVERIFY(events.isListening());
        QSignalSpy woke(&events, &WakeEvents::woke);

        // Going to sleep, then an unrelated signal of the same name from another interface, then waking.
        manager.send(prepareForSleep(u"org.freedesktop.login1.Manager"_s, true));
        manager.send(prepareForSleep(u"org.example.Other"_s, false));
        manager.send(prepareForSleep(u"org.freedesktop.login1.Manager"_s, false));
        QVERIFY(woke.wait());
        // The bus keeps one sender's messages in order: once a later one arrives, the three were handled.
        QSignalSpy again(&events, &WakeEvents::woke);
        manager.send(prepareForSleep(u"org.freedesktop.login1.Manager"_s, false));
        QVERIFY(again.wait());
        QCOMPARE(woke.count(), 2);
    }

    void aMissingBusNeverReports()
    {
        LogindWakeEvents events(QDBusConnection(u"no-such-bus"_s));
        QVERIFY(!events.isListening());
    }

private:
    static QDBusMessage prepareForSleep(const QString &interface, bool sleeping)
    {
        QDBusMessage message =
            QDBusMessage::createSignal(u"/org/freedesktop/login1"_s, interface, u"PrepareForSleep"_s);
        message << sleeping;
        return message;
    }

    PrivateBus m_bus;
};

VQ_TEST_GUILESS_MAIN(TestWakeEvents)
#include "tst_wakeevents.moc"
