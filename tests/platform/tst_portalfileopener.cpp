/*
 * Checks that a file is opened through the desktop portal when there is one and through the
 * fallback opener otherwise. A private bus carries the calls, so no portal of the real desktop is
 * reached. OpenUriPortal plays the service and RecordingBrowserOpener notes what falls through to
 * it; a test looks at both to see which way the file went.
 */
#include "PortalFileOpener.h"
#include "TestMain.h"

#include "PrivateBus.h"
#include "RecordingBrowserOpener.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The portal's OpenURI: remembers what it was handed.
class OpenUriPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")

public Q_SLOTS:
    // Exported as a D-Bus method, so its name and argument types are part of what the caller has
    // to match. The descriptor is examined during the call, since it is closed with the argument
    // that holds it; the inode number remains for the test to compare.
    QDBusObjectPath OpenFile(const QString &parentWindow, const QDBusUnixFileDescriptor &fd, const QVariantMap &options)
    {
        Q_UNUSED(parentWindow);
        struct stat info;
        if (fd.isValid() && ::fstat(fd.fileDescriptor(), &info) == 0)
            inode = info.st_ino;
        asked = options.value(u"ask"_s).toBool();
        ++calls;
        return QDBusObjectPath(u"/org/freedesktop/portal/desktop/request/1_1/t"_s);
    }

public:
    ino_t inode = 0;
    bool asked = false;
    int calls = 0;
};

class TestPortalFileOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
        // Closing a QTemporaryFile does not remove it: the name stays valid for all tests until
        // this object is destroyed.
        QVERIFY(m_picture.open());
        m_picture.write("png");
        m_picture.close();
    }

    // The portal gets the open file itself and is asked to let the user choose; the desktop's opener is not asked.
    void handsTheFileToThePortal()
    {
        OpenUriPortal portal;
        QDBusConnection service = QDBusConnection::connectToBus(m_bus.address, u"portal-service"_s);
        // The object is registered before the service name, so whoever sees the name on the bus
        // also finds the object behind it.
        QVERIFY(service.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(u"org.freedesktop.portal.Desktop"_s));
        QDBusConnection client = QDBusConnection::connectToBus(m_bus.address, u"portal-client"_s);
        RecordingBrowserOpener fallback;
        PortalFileOpener opener(client, fallback);
        opener.open(m_picture.fileName());
        // The call travels over the bus and is served by this thread's event loop, so the test has
        // to keep the loop running until it arrives.
        QTRY_COMPARE(portal.calls, 1);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(m_picture.fileName()).constData(), &info), 0);
        // An equal inode shows that the descriptor refers to the same file and not to a copy.
        QCOMPARE(portal.inode, info.st_ino);
        QVERIFY(portal.asked);
        QVERIFY(fallback.opened.isEmpty());
        // The name is given up so that the next test finds no portal on the shared bus.
        service.unregisterService(u"org.freedesktop.portal.Desktop"_s);
        QDBusConnection::disconnectFromBus(u"portal-service"_s);
        QDBusConnection::disconnectFromBus(u"portal-client"_s);
    }

    // Without a portal, or without the file, the desktop's opener takes the file's address.
    void fallsBackWithoutAPortal()
    {
        QDBusConnection client = QDBusConnection::connectToBus(m_bus.address, u"lonely-client"_s);
        RecordingBrowserOpener fallback;
        PortalFileOpener opener(client, fallback);
        opener.open(m_picture.fileName());
        // That no portal answers may be known only later, hence the waiting check. For the missing
        // file below, the fallback must have been asked by the time open() returns.
        QTRY_COMPARE(fallback.opened, QList<QUrl>{QUrl::fromLocalFile(m_picture.fileName())});
        opener.open(u"/nowhere/at/all.png"_s);
        QCOMPARE(fallback.opened.size(), 2);
        QDBusConnection::disconnectFromBus(u"lonely-client"_s);
    }

private:
    PrivateBus m_bus;
    QTemporaryFile m_picture;
};

VQ_TEST_GUILESS_MAIN(TestPortalFileOpener)
#include "tst_portalfileopener.moc"
