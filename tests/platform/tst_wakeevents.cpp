#include "LogindWakeEvents.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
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
        m_daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (!m_daemon.waitForStarted(5000))
            QSKIP("dbus-daemon is not available");
        QTRY_VERIFY(m_daemon.canReadLine());
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    void cleanupTestCase()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void onlyTheEndOfSleepCounts()
    {
        QDBusConnection manager = QDBusConnection::connectToBus(m_address, u"logind-standin"_s);
        QDBusConnection client = QDBusConnection::connectToBus(m_address, u"wake-client"_s);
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

    QProcess m_daemon;
    QString m_address;
};

QTEST_GUILESS_MAIN(TestWakeEvents)
#include "tst_wakeevents.moc"
