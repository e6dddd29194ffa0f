#include "FreedesktopNotifier.h"
#include "TestMain.h"

#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// A notification service that keeps every Notify call, answers with ids of its own and refuses a note titled
// "refuse".
class FakeNotificationService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call
    {
        QString app;
        uint replaces = 0;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    QList<Call> calls;
    uint lastId = 0;
    uint issued = 0; // ids given so far: a replaced note keeps its own
    bool answersInformation = true;

public Q_SLOTS:
    QString GetServerInformation(QString &vendor, QString &version, QString &protocolVersion)
    {
        if (!answersInformation) {
            sendErrorReply(QDBusError::ServiceUnknown, u"gone"_s);
            return {};
        }
        vendor = u"tests"_s;
        version = u"1"_s;
        protocolVersion = u"1.2"_s;
        return u"fake"_s;
    }
    uint Notify(const QString &app, uint replaces, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        calls.append({app, replaces, summary, body, actions, hints, timeout});
        if (summary == u"refuse"_s) {
            sendErrorReply(QDBusError::AccessDenied, u"notifications are off"_s);
            return 0;
        }
        lastId = replaces ? replaces : ++issued;
        // A user quicker than the answer: the click goes out before the reply that names the note's id.
        if (summary == u"clicked at once"_s)
            Q_EMIT ActionInvoked(lastId, u"default"_s);
        return lastId;
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);
};

} // namespace

class TestFreedesktopNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
    }

    // Notes can show only while the notification service answers on the bus.
    void allowedFollowsTheService()
    {
        QDBusConnection serviceBus = QDBusConnection::connectToBus(m_bus.address, u"allowed-service"_s);
        FakeNotificationService service;
        QVERIFY(serviceBus.registerObject(u"/org/freedesktop/Notifications"_s, &service,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(serviceBus.registerService(u"org.freedesktop.Notifications"_s));
        QDBusConnection client = QDBusConnection::connectToBus(m_bus.address, u"allowed-client"_s);
        FreedesktopNotifier notifier(client);
        QSignalSpy read(&notifier, &Notifier::allowedRead);
        notifier.readAllowed();
        QVERIFY(read.wait());
        QCOMPARE(read.takeFirst().at(0).toBool(), true);

        service.answersInformation = false;
        notifier.readAllowed();
        QVERIFY(read.wait());
        QCOMPARE(read.takeFirst().at(0).toBool(), false);
        // The next test brings a service of its own.
        QVERIFY(serviceBus.unregisterService(u"org.freedesktop.Notifications"_s));
        serviceBus.unregisterObject(u"/org/freedesktop/Notifications"_s);
    }

    void showsReplacesAndRoutesClicks()
    {
        QDBusConnection serviceBus = QDBusConnection::connectToBus(m_bus.address, u"notify-service"_s);
        QDBusConnection client = QDBusConnection::connectToBus(m_bus.address, u"notify-client"_s);
        FakeNotificationService service;
        QVERIFY(serviceBus.registerObject(u"/org/freedesktop/Notifications"_s, &service,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(serviceBus.registerService(u"org.freedesktop.Notifications"_s));

        FreedesktopNotifier notifier(client);
        QSignalSpy activated(&notifier, &Notifier::activated);
        QSignalSpy failed(&notifier, &Notifier::failed);

        notifier.show({u"ostrelle.dawn"_s, u"Morning intention"_s, u"Set one intention."_s, u"Open"_s});
        QTRY_COMPARE(service.calls.size(), 1);
        const FakeNotificationService::Call first = service.calls.first();
        QCOMPARE(first.app, u"Ostrelle OS"_s);
        QCOMPARE(first.replaces, 0u);
        QCOMPARE(first.summary, u"Morning intention"_s);
        QCOMPARE(first.body, u"Set one intention."_s);
        QCOMPARE(first.actions, (QStringList{u"default"_s, u"Open"_s}));
        QCOMPARE(first.hints.value(u"desktop-entry"_s).toString(), u"app.torvanel.VellmoraQuibra"_s);
        QCOMPARE(first.timeout, -1);

        notifier.show({u"ostrelle.prayer"_s, u"Prayer"_s, u"A minute."_s, u"Open"_s});
        QTRY_COMPARE(service.calls.size(), 2);
        QCOMPARE(service.calls.at(1).replaces, 0u);

        // The id the service gave comes back with the click: each id finds its own tag.
        QVERIFY(settle(client));
        QVERIFY(sendAndWait(serviceBus, service, activated, 1, u"default"_s));
        QCOMPARE(activated.takeFirst(), (QList<QVariant>{u"ostrelle.dawn"_s, u"default"_s}));
        QVERIFY(sendAndWait(serviceBus, service, activated, 2, u"default"_s));
        QCOMPARE(activated.takeFirst(), (QList<QVariant>{u"ostrelle.prayer"_s, u"default"_s}));

        // The same tag again replaces its own note.
        notifier.show({u"ostrelle.dawn"_s, u"Morning intention"_s, u"Again."_s, u"Open"_s});
        QTRY_COMPARE(service.calls.size(), 3);
        QCOMPARE(service.calls.at(2).replaces, 1u);
        QVERIFY(settle(client));

        // A closed note forgets its id: a later click on it, or on a stranger's note, reaches nobody.
        serviceBus.send(QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s,
                                                   u"org.freedesktop.Notifications"_s, u"NotificationClosed"_s)
                        << 1u << 2u);
        emitAction(serviceBus, 1, u"default"_s);
        emitAction(serviceBus, 99, u"default"_s);
        QVERIFY(sendAndWait(serviceBus, service, activated, 2, u"later"_s));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.takeFirst(), (QList<QVariant>{u"ostrelle.prayer"_s, u"later"_s}));

        // A click that overtakes the service's answer still reaches its note's tag, once the answer names the id.
        notifier.show({u"ostrelle.focus"_s, u"clicked at once"_s, QString(), u"Open"_s});
        QVERIFY(activated.wait());
        QCOMPARE(activated.takeFirst(), (QList<QVariant>{u"ostrelle.focus"_s, u"default"_s}));

        // A refusal is reported with the service's words.
        notifier.show({u"ostrelle.evening"_s, u"refuse"_s, QString(), u"Open"_s});
        QVERIFY(failed.wait());
        QCOMPARE(failed.first().at(0).toString(), u"ostrelle.evening"_s);
        QCOMPARE(failed.first().at(1).toString(), u"notifications are off"_s);
    }

    void withoutABusEveryNoteFails()
    {
        FreedesktopNotifier notifier(QDBusConnection(u"no-such-bus"_s));
        QSignalSpy failed(&notifier, &Notifier::failed);
        notifier.show({u"ostrelle.dawn"_s, u"Morning intention"_s, QString(), u"Open"_s});
        QCOMPARE(failed.size(), 1);
        QSignalSpy read(&notifier, &Notifier::allowedRead);
        notifier.readAllowed();
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().at(0).toBool(), false);
    }

private:
    // Answers on a connection come in order: once a later call is answered, the notifier has every earlier answer.
    static bool settle(QDBusConnection &bus)
    {
        QDBusPendingCallWatcher later(bus.asyncCall(QDBusMessage::createMethodCall(
            u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s, u"GetId"_s)));
        QSignalSpy answered(&later, &QDBusPendingCallWatcher::finished);
        return later.isFinished() || answered.wait();
    }
    static void emitAction(QDBusConnection &bus, uint id, const QString &action)
    {
        bus.send(QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s, u"org.freedesktop.Notifications"_s,
                                            u"ActionInvoked"_s)
                 << id << action);
    }
    // Emits an action and waits until the notifier reported it: signals from one sender arrive in order, so
    // everything sent before has been handled by then.
    static bool sendAndWait(QDBusConnection &bus, FakeNotificationService &, QSignalSpy &spy, uint id,
                            const QString &action)
    {
        const qsizetype before = spy.size();
        emitAction(bus, id, action);
        return spy.size() > before || spy.wait();
    }

    PrivateBus m_bus;
};

VQ_TEST_GUILESS_MAIN(TestFreedesktopNotifier)
#include "tst_freedesktopnotifier.moc"
