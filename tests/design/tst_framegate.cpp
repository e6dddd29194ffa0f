#include "FrameGate.h"
#include "QmlHarness.h"
#include "TestMain.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The gate that holds work back until the window has drawn: made in a window on screen it opens only once a frame
// is swapped, and closing it again waits for another; a gate that need not wait, that has no window or whose window
// is off screen is open at once, and a waiting gate opens when its window leaves the screen or it stops waiting.
class TstFrameGate : public QObject
{
    Q_OBJECT

private:
    // A gate made when `made` turns true, the way a page builds one: into the window its loader is in.
    struct Rig
    {
        explicit Rig(bool madeAtStart = false)
        {
            root = harness.loadText(R"(
                import QtQuick
                import VellmoraQuibra.Design
                Item {
                    id: root
                    width: 100
                    height: 100
                    property bool made: false
                    property bool waits: true
                    Loader {
                        active: root.made
                        sourceComponent: FrameGate {
                            objectName: "gate"
                            waits: root.waits
                        }
                    }
                })",
                                    {{u"made"_s, madeAtStart}});
        }
        FrameGate *make()
        {
            root->setProperty("made", true);
            return gate();
        }
        FrameGate *gate() const
        {
            return qobject_cast<FrameGate *>(QmlHarness::visualItem(harness.window()->contentItem(), u"gate"_s));
        }

        QmlHarness harness;
        QObject *root = nullptr;
    };

private Q_SLOTS:
    void opensOnceAFrameIsSwapped()
    {
        Rig rig;
        QVERIFY2(rig.root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        FrameGate *gate = rig.make();
        QVERIFY(gate);
        QVERIFY(!gate->isOpen());
        qsizetype swappedWhenOpened = -1;
        connect(gate, &FrameGate::openChanged, this, [&] { swappedWhenOpened = swapped.count(); });
        QTRY_VERIFY(gate->isOpen());
        QVERIFY(swappedWhenOpened >= 1);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    void closingAgainWaitsForAnotherFrame()
    {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        FrameGate *gate = rig.make();
        QTRY_VERIFY(gate->isOpen());
        QSignalSpy changes(gate, &FrameGate::openChanged);
        QSignalSpy swapped(rig.harness.window(), &QQuickWindow::frameSwapped);
        gate->close();
        QVERIFY(!gate->isOpen());
        QCOMPARE(changes.count(), 1);
        QTRY_VERIFY(gate->isOpen());
        QCOMPARE(changes.count(), 2);
        QVERIFY(swapped.count() >= 1);
    }

    // Nothing would be drawn for it to wait for, or it need not wait: open as it is made, and after each close().
    void openAtOnce_data()
    {
        QTest::addColumn<bool>("madeBeforeTheWindow");
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<bool>("waits");
        QTest::newRow("need not wait") << false << true << false;
        QTest::newRow("window off screen") << false << false << true;
        QTest::newRow("no window yet") << true << true << true;
    }
    void openAtOnce()
    {
        QFETCH(bool, madeBeforeTheWindow);
        QFETCH(bool, windowShown);
        QFETCH(bool, waits);
        Rig rig(madeBeforeTheWindow);
        QVERIFY2(rig.root, qPrintable(rig.harness.warningText()));
        if (!windowShown)
            rig.harness.window()->hide();
        else
            QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        rig.root->setProperty("waits", waits);
        FrameGate *gate = madeBeforeTheWindow ? rig.gate() : rig.make();
        QVERIFY(gate);
        QVERIFY(gate->isOpen());
        QSignalSpy changes(gate, &FrameGate::openChanged);
        if (madeBeforeTheWindow)
            rig.harness.window()->hide(); // it is in a window now
        gate->close();
        QVERIFY(gate->isOpen());
        QCOMPARE(changes.count(), 2);
    }

    void aWaitingGateOpensWhenItsWindowLeavesTheScreen()
    {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        FrameGate *gate = rig.make();
        QVERIFY(!gate->isOpen());
        rig.harness.window()->hide();
        QTRY_VERIFY(gate->isOpen());
    }

    void aWaitingGateOpensWhenItNeedNotWaitAnyMore()
    {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        FrameGate *gate = rig.make();
        QVERIFY(!gate->isOpen());
        rig.root->setProperty("waits", false);
        QVERIFY(gate->isOpen());
    }
};

VQ_TEST_MAIN(TstFrameGate)
#include "tst_framegate.moc"
