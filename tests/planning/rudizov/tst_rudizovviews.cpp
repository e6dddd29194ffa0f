/*
 * Checks the card's panel at three depths: the arithmetic of its frame, the look of its view, and
 * its behaviour as a live window. The rendering rows need no controller or panel: a card built
 * from a fixed reading and a fake clock goes straight into a view harness. The live test runs the
 * whole path instead, from the controller's present() through a counting surface to the real
 * panel, and back by way of key presses. It needs an X display and is skipped elsewhere, while the
 * other two still run.
 */
#include "RudizOvRig.h"
#include "TestMain.h"

#include "Appearance.h"
#include "QmlHarness.h"
#include "ViewSetting.h"
#include "ZovozPanel.h"

#include <QPointer>
#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The panel, counting how often the card was taken down.
struct CountingPanel : RudizOvSurface
{
    explicit CountingPanel(QQmlEngine &engine)
        : panel(engine)
    {}
    void show(RudizOvCard &card) override { panel.show(card); }
    void close() override
    {
        // Counts the calls that arrive here, not windows that disappear, so a card reported closed
        // twice shows up as 2.
        ++closes;
        panel.close();
    }
    ZovozPanel panel;
    int closes = 0;
};

// Sentences long enough to wrap, so the larger text size and the German labels have something to
// push against. breathFirst must be true for a card whose breatheFirst() is to have any effect.
PlanMessages::Reading fullReading(bool breathFirst)
{
    PlanMessages::Reading r;
    r.hear = u"You have been circling the draft all morning. Give it one clean pass before anything else."_s;
    r.quote = PlanMessages::Quote{u"Well begun is half done."_s, u"Aristotle"_s};
    r.task = u"Rewrite the opening paragraph of the proposal"_s;
    r.minutes = 25;
    r.breathFirst = breathFirst;
    return r;
}

} // namespace

class TestRudizOvViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The panel sits centred near the top of a screen's available area, 436 wide, whichever screen it is.
    void placesThePanel_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("frame");
        // Centred means x = left + (width - 436) / 2, here (1920 - 436) / 2 = 742; y is the
        // available top plus 40, here 27 + 40 = 67. The other rows have origins away from zero, so
        // a frame that ignored the screen's own left or top would fail there.
        QTest::newRow("first screen") << QRect(0, 27, 1920, 1053) << QRect(742, 67, 436, 500);
        QTest::newRow("second screen, right") << QRect(1920, 0, 2560, 1440) << QRect(2982, 40, 436, 500);
        QTest::newRow("screen above") << QRect(0, -1080, 1280, 1080) << QRect(422, -1040, 436, 500);
    }
    void placesThePanel()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, frame);
        QCOMPARE(ZovozPanel::frameFor(500, available), frame);
    }

    void renders_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        // The four values also form the snapshot's file name, so each row needs its own
        // combination.
        QTest::newRow("reading, dark") << u"reading"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("reading, light") << u"reading"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("reading, larger, German") << u"reading"_s << true << u"larger"_s << u"de"_s;
        QTest::newRow("plain, nothing hidden") << u"plain"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("breathing, dark") << u"breathing"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("breathing, light") << u"breathing"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("breathing, larger, German") << u"breathing"_s << true << u"larger"_s << u"de"_s;
    }
    // Both faces in the view harness, without a QML warning and with every text whole; a plain reading shows no
    // quotation and no "Breathe first".
    void renders()
    {
        QFETCH(QString, face);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        FakeClock clock;
        PlanMessages::Reading shown = fullReading(face != u"plain"_s);
        if (face == u"plain"_s)
            shown.quote.reset();
        // The last argument says whether other apps can be hidden; false for the plain face, which
        // is what brings up the note checked below.
        RudizOvCard card(shown, clock, face != u"plain"_s);
        if (face == u"breathing"_s) {
            card.breatheFirst();
            // Six breaths take 60 s, ten each, so 14 s is 4 s into the second one, where the long
            // exhale starts.
            clock.advance(14s);
        }
        // Declared after the card, so the harness and its view are destroyed first and never
        // outlive the card they were given.
        QmlHarness harness;
        QObject *root = harness.load(ZovozPanel::viewUrl(), {{u"card"_s, QVariant::fromValue(&card)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        auto *view = qobject_cast<QQuickItem *>(root);
        harness.window()->resize(int(view->implicitWidth()), int(view->implicitHeight()));
        view->setSize(QSizeF(view->implicitWidth(), view->implicitHeight()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QCOMPARE(view->implicitWidth(), 436.0);
        QQuickItem *content = harness.window()->contentItem();
        QCOMPARE(QmlHarness::visualItem(content, u"rudizOvReading"_s)->isVisible(), face != u"breathing"_s);
        QCOMPARE(QmlHarness::visualItem(content, u"rudizOvBreathing"_s)->isVisible(), face == u"breathing"_s);
        if (face != u"breathing"_s) {
            QCOMPARE(QmlHarness::visualItem(content, u"rudizOvQuote"_s)->isVisible(), face == u"reading"_s);
            QCOMPARE(QmlHarness::visualItem(content, u"rudizOvBreathe"_s)->isVisible(), face == u"reading"_s);
            QCOMPARE(QmlHarness::visualItem(content, u"rudizOvNothingHidden"_s)->isVisible(), face == u"plain"_s);
            // The buttons stay inside the card's 400-point column, however long their words.
            QQuickItem *notNow = QmlHarness::visualItem(content, u"rudizOvNotNow"_s);
            // The button's right edge, mapped into the view's coordinates, may reach 396, with
            // half a point allowed for rounding.
            QVERIFY(notNow->mapToItem(view, QPointF(notNow->width(), 0)).x() <= 436 - 18 - 22 + 0.5);
        }
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        QVERIFY(
            !harness.snapshot(u"rudizov-%1-%2-%3-%4.png"_s.arg(face, dark ? u"dark"_s : u"light"_s, textSize, language))
                 .isNull());
        // Comes last so that warnings raised while resizing, showing and taking the snapshot count
        // too.
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // On a display: the card shows centred near the top of the screen under the pointer and takes the keyboard;
    // Escape closes it once, Return begins.
    void showsOnTheScreenUnderThePointer()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs an X display");
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        CountingPanel shown(engine);
        // The rig keeps a pointer to the surface, so it is declared after it and destroyed before
        // it; the engine outlives both.
        Rig rig(true, &shown);
        QScreen *screen = QGuiApplication::primaryScreen();
        // The pointer has to be on the expected screen before present(), because the panel is
        // placed by where it is.
        QCursor::setPos(screen, screen->geometry().center());

        rig.controller.present(reading(u"Write"_s));
        // The panel lets its window go once closed.
        QPointer<QQuickWindow> window = shown.panel.window();
        QVERIFY(window);
        QTRY_VERIFY(window->isExposed());
        QTRY_VERIFY(window->isActive());
        const QRect available = screen->availableGeometry();
        // Retried because the window system applies a position some time after it is requested.
        // The height comes from the window itself, as it depends on the content.
        QTRY_COMPARE(window->geometry(), ZovozPanel::frameFor(window->height(), available));
        QCOMPARE(window->width(), 436);
        QVERIFY(window->height() > 200);
        QVERIFY(window->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!rig.controller.hasPanel());
        QCOMPARE(shown.closes, 1);
        // Either outcome counts as gone: the QPointer turns null if the window was deleted,
        // otherwise it must be hidden.
        QTRY_VERIFY(!window || !window->isVisible());
        // Checked again once the window is gone, since its disappearance must not report a second
        // close.
        QCOMPARE(shown.closes, 1);
        QVERIFY(!rig.controller.focusing());

        rig.controller.present(reading(u"Write"_s));
        // Fetched anew, as the pointer from the first showing may be null by now.
        window = shown.panel.window();
        QTRY_VERIFY(window && window->isActive());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(rig.controller.focusing());
        QVERIFY(!rig.controller.hasPanel());
        // One close from Escape and one from Return: beginning also takes the card down exactly
        // once.
        QCOMPARE(shown.closes, 2);
    }
};

VQ_TEST_MAIN(TestRudizOvViews)
#include "tst_rudizovviews.moc"
