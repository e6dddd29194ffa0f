/*
 * Checks the panel look first as plain values from PanelLook, then as properties of QML controls
 * drawn in a window. The drawn tests set up in-memory defaults, fake motion settings and a
 * DesignSystem before a QmlHarness loads the QML, and then find items by object name. The close
 * glyph is checked both ways: its 0.8 and 1.0 opacities are asserted as rules and read again from
 * the drawn item. Presses are counted through properties on the fixture's root object, so the
 * input test can tell one press from two.
 */
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "PanelLook.h"
#include "TestMain.h"
#include "TextSize.h"
#include "Typography.h"

#include "QmlHarness.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The controls of the full-screen panels: their look in each state as rules, and the views drawn offscreen with a
// picture for a person to look at, the cancel key on the close button and the fields' faces.
class TstPanelControls : public QObject
{
    Q_OBJECT

    QQuickItem *m_root = nullptr;

private Q_SLOTS:
    // Qt Test runs this once before the first test. The font checks in rendersEveryControl look
    // for a serif family by name, so the fonts have to be registered by then.
    void initTestCase() { Typography::registerFonts(); }

    void choiceLooksFollowChosenAndHover_data()
    {
        // Each row streams its values in the order the columns are added here, and QFETCH then
        // looks them up by name and type. A column moved here must move in each row too.
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("hovering");
        QTest::addColumn<bool>("darkInk");
        QTest::addColumn<qreal>("glass");
        QTest::addColumn<qreal>("rimTop");
        QTest::addColumn<qreal>("shadowRadius");
        QTest::newRow("resting") << false << false << false << 0.05 << 0.3 << 8.0;
        QTest::newRow("hovered") << false << true << false << 0.1 << 0.3 << 8.0;
        QTest::newRow("chosen") << true << false << true << 0.0 << 0.6 << 14.0;
        // Hover only lifts the unchosen glass: a chosen chip under the pointer stays gold with dark ink.
        QTest::newRow("chosen and hovered") << true << true << true << 0.0 << 0.6 << 14.0;
    }
    void choiceLooksFollowChosenAndHover()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, hovering);
        QFETCH(bool, darkInk);
        QFETCH(qreal, glass);
        QFETCH(qreal, rimTop);
        QFETCH(qreal, shadowRadius);
        const QColor text = PanelLook::choiceText(chosen);
        // Comparing two bools tests both directions: chosen text must be darker than 0.2, and
        // unchosen text must not be.
        QCOMPARE(text.lightnessF() < 0.2, darkInk);
        // The same two-way check for opacity: chosen ink is nearly solid, while unchosen text must
        // stay at 0.95 or below.
        QCOMPARE(text.alphaF() > 0.95, darkInk);
        QCOMPARE(PanelLook::choiceFill(chosen, hovering), glass);
        QCOMPARE(PanelLook::choiceRimTop(chosen), rimTop);
        QCOMPARE(PanelLook::choiceShadowRadius(chosen), shadowRadius);
        const QColor brass(180, 140, 60);
        const QColor shadow = PanelLook::choiceShadow(chosen, brass);
        // QColor::rgb() leaves the alpha out, so a chosen shadow may have any strength as long as
        // its hue is the brass passed in. An unchosen shadow must not take that hue.
        QCOMPARE(shadow.rgb() == brass.rgb(), chosen);
    }

    void closeButtonBrightensWhileHovered()
    {
        QCOMPARE(PanelLook::closeGlyphOpacity(false), 0.8);
        QCOMPARE(PanelLook::closeGlyphOpacity(true), 1.0);
        QCOMPARE(PanelLook::closeFill(false), 0.06);
        QCOMPARE(PanelLook::closeFill(true), 0.14);
    }

    void backdropGlowsWarmBelowOrCoolAbove()
    {
        const QColor violet(110, 90, 200);
        const QColor warm = PanelLook::backdropGlow(true, violet);
        const QColor cool = PanelLook::backdropGlow(false, violet);
        // The glow's height is a fraction: 1.0 goes with the warm glow below and 0.0 with the cool
        // one above.
        QCOMPARE(PanelLook::backdropGlowY(true), 1.0);
        QCOMPARE(PanelLook::backdropGlowY(false), 0.0);
        // The warm glow is held only to being redder than blue, although violet is passed in; the
        // cool glow must keep the violet exactly.
        QVERIFY(warm.redF() > warm.blueF());
        // QColor stores its channels as integers, so an alpha read back can differ slightly from
        // the fraction it was made with; the margin absorbs that.
        QVERIFY(qAbs(warm.alphaF() - 0.38) < 0.01);
        QCOMPARE(cool.rgb(), violet.rgb());
        QVERIFY(qAbs(cool.alphaF() - 0.42) < 0.01);
    }

    void rendersEveryControl_data()
    {
        QTest::addColumn<QString>("textSize");
        // Whole pixels, because the test rounds the font's real pixel size before it compares.
        QTest::addColumn<int>("largeFieldPixels");
        // The display serif's nominal 26 (29.64 points), scaled by the text size and rounded halves away from zero.
        QTest::newRow("standard") << QStringLiteral("standard") << 30;
        QTest::newRow("large") << QStringLiteral("large") << 34;
        QTest::newRow("larger") << QStringLiteral("larger") << 39;
    }
    void rendersEveryControl()
    {
        QFETCH(QString, textSize);
        QFETCH(int, largeFieldPixels);
        MemoryDefaults defaults;
        // The text size is stored before the DesignSystem is built on these defaults, so the QML
        // loaded later is drawn at the row's size.
        defaults.setText(TextSize::key, textSize);
        FakeMotionSettings motion;
        // Locals are destroyed in reverse order: the harness with its QML goes first, then the
        // design, then the settings and defaults the design was given. Keep the declarations in
        // this order.
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        QObject *root = harness.load(QUrl(QStringLiteral("qrc:/panel/PanelControlsFixture.qml")));
        QVERIFY2(root, qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        // Exposure arrives through the event loop, so the test waits for it before it takes the
        // picture.
        QTRY_VERIFY(window->isExposed());
        // The text size is part of the file name, so the three rows leave three pictures, such as
        // panel-controls-large.png, instead of overwriting one.
        QVERIFY(!harness.snapshot(QStringLiteral("panel-controls-%1.png").arg(textSize)).isNull());

        // The capitals must be in the text property itself; capitals applied only through the font
        // would leave the property unchanged and fail here.
        QCOMPARE(harness.find<QQuickItem>(QStringLiteral("dayEyebrowText"))->property("text").toString(),
                 QStringLiteral("CLOSE THE DAY"));
        QQuickItem *close = harness.item(QStringLiteral("close"));
        // The input test below aims at (18, 18), the middle of this 36 by 36 button. A new size
        // here means a new point there.
        QCOMPARE(close->width(), 36.0);
        QCOMPARE(close->height(), 36.0);
        QCOMPARE(harness.item(QStringLiteral("disabledClose"))->opacity(), 0.4);
        QCOMPARE(harness.item(QStringLiteral("disabledChoice"))->opacity(), 0.4);
        QCOMPARE(harness.item(QStringLiteral("plainChoice"))->opacity(), 1.0);

        // A large field centres its text in the serif face; a small one leads in the text face.
        QQuickItem *large = harness.item(QStringLiteral("largeField"));
        QQuickItem *small = harness.item(QStringLiteral("smallFieldFilled"));
        const QFont largeFont = large->property("font").value<QFont>();
        const QFont smallFont = small->property("font").value<QFont>();
        // Only the start of the family name is compared, so a longer name that begins the same way
        // also passes.
        QVERIFY2(largeFont.family().startsWith(QStringLiteral("Cormorant")), qPrintable(largeFont.family()));
        QCOMPARE(qRound(Typography::pixelSize(largeFont)), largeFieldPixels);
        QVERIFY(smallFont.family() != largeFont.family());
        // The property arrives as a plain int, so the Qt alignment flag is cast to match it.
        QCOMPARE(large->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        QCOMPARE(small->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        QVERIFY(large->height() > small->height());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Content taller than the room scrolls with 24 points above and below it; content that fits stands still.
    void tallContentScrollsWithRoomAtBothEnds_data()
    {
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<bool>("scrolling");
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("scrollHeight");
        // 180 fits in the room of 200, so the content starts at 0 and the scroll height is the
        // content's own 180.
        QTest::newRow("fits") << 180 << false << 0.0 << 180.0;
        // 400 exceeds the room of 200, so the content starts 24 down and the scroll height becomes
        // 24 + 400 + 24 = 448.
        QTest::newRow("too tall") << 400 << true << 24.0 << 448.0;
    }
    void tallContentScrollsWithRoomAtBothEnds()
    {
        QFETCH(int, contentHeight);
        QFETCH(bool, scrolling);
        QFETCH(qreal, top);
        QFETCH(qreal, scrollHeight);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        // A small scene with a fixed room of 200. The row's contentHeight is handed over as a
        // property of the root, and the gray rectangle binds its height to it.
        QObject *root = harness.loadText(R"(
import VellmoraQuibra.Design
import QtQuick
Item {
    width: 300; height: 200
    property int contentHeight: 0
    ScrollIfTall {
        objectName: "area"
        width: 300
        maxHeight: 200
        Rectangle { width: 300; height: contentHeight; color: "gray" }
    }
}
)",
                                         {{QStringLiteral("contentHeight"), contentHeight}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QQuickItem *area = harness.item(QStringLiteral("area"));
        QCOMPARE(area->property("scrolling").toBool(), scrolling);
        // Both inner items are found by object name, so those names are part of what the component
        // has to keep.
        QCOMPARE(area->findChild<QQuickItem *>(QStringLiteral("scrollIfTallContent"))->y(), top);
        QCOMPARE(area->findChild<QQuickItem *>(QStringLiteral("scrollIfTallView"))->property("contentHeight").toReal(),
                 scrollHeight);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void escapePressesTheCloseButtonAndHoverBrightensIt()
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        QObject *root = harness.load(QUrl(QStringLiteral("qrc:/panel/PanelControlsFixture.qml")));
        QVERIFY2(root, qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        // Key events go to the active window, and activation is asynchronous, hence the wait
        // before the first key.
        window->requestActivate();
        QTRY_VERIFY(window->isActive());

        // The disabled close button on the same panel does not take the key.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(root->property("closes").toInt(), 1);
        // A second press must count again: the first one neither uses up the key nor disables the
        // button.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(root->property("closes").toInt(), 2);

        QQuickItem *close = harness.item(QStringLiteral("close"));
        auto *glyph = close->findChild<QQuickItem *>(QStringLiteral("closeGlyph"));
        QVERIFY(glyph);
        // alphaF() returns a float and QCOMPARE wants the same type on both sides, hence the f
        // suffix.
        QCOMPARE(glyph->property("color").value<QColor>().alphaF(), 0.8f);
        // The pointer is moved in window coordinates, so the button's middle is mapped to the
        // scene first.
        QTest::mouseMove(window, close->mapToScene(QPointF(18, 18)).toPoint());
        QTRY_COMPARE(glyph->property("color").value<QColor>().alphaF(), 1.0f);
        QTest::mouseClick(window, Qt::LeftButton, {}, close->mapToScene(QPointF(18, 18)).toPoint());
        // Two Escape presses and this click make three.
        QTRY_COMPARE(root->property("closes").toInt(), 3);
        // None of the keys or pointer events may have reached a choice.
        QCOMPARE(root->property("picks").toInt(), 0);
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included at the end of
// that same file.
VQ_TEST_MAIN(TstPanelControls)
#include "tst_panel_controls.moc"
