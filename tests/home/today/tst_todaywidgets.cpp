#include "TestMain.h"
#include "TodayLayout.h"
#include "WidgetBoard.h"

#include "CardViews.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "Typography.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using W = TodayWidget;

namespace {

// The board under the customise header and two hideable parts, each card a glass card named by its widget's id, in
// a view that scrolls as the Today page does.
const QByteArray boardView = R"(
    import VellmoraQuibra.Design
    import QtQuick
    import VellmoraQuibra.Home.Today
    Rectangle {
        id: root
        required property WidgetBoard board
        width: 680
        height: 1500
        color: Appearance.card
        Flickable {
            anchors.fill: parent
            contentHeight: page.height + 400
            Column {
                id: page
                x: 20
                y: 20
                width: 640
                spacing: 26
                Hideable {
                    width: parent.width
                    board: root.board
                    part: "quickAccess"
                    title: "Jump to"
                    Rectangle {
                        objectName: "quickAccessContent"
                        width: parent.width
                        height: 60
                        radius: 14
                        color: Theme.line(0.08, Appearance.dark)
                        Text { anchors.centerIn: parent; text: "Jump to"; color: Appearance.goldSoft }
                    }
                }
                Hideable {
                    width: parent.width
                    board: root.board
                    part: "dayPicture"
                    title: "Your day, drawn"
                    Rectangle {
                        width: parent.width
                        height: 80
                        radius: 14
                        color: Theme.line(0.08, Appearance.dark)
                    }
                }
                CustomizeHeader { width: parent.width; board: root.board }
                TodayWidgets {
                    width: parent.width
                    viewModel: root.board
                    card: Component {
                        Glass {
                            eyebrow: parent.widget
                            Text { text: "A line of the card"; font: Font.serif(20); color: Appearance.goldSoft }
                        }
                    }
                }
            }
        }
    })";

QPointF centre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The board view over a layout kept in memory, shown in a window of its own.
struct BoardRig
{
    ViewSetting setting{u"standard"_s, u"en"_s};
    MemoryDefaults defaults;
    TodayLayout layout{defaults};
    WidgetBoard board{layout};
    QmlHarness harness;

    bool show(bool editing)
    {
        layout.setEditing(editing);
        if (!harness.loadText(boardView, {{u"board"_s, QVariant::fromValue(&board)}})) {
            qWarning().noquote() << harness.warningText();
            return false;
        }
        return QTest::qWaitFor([this] { return harness.window()->isExposed(); });
    }
};

} // namespace

class TestTodayWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Typography::registerFonts(); }

    // One drag with real pointer events carries the tasks card down into the other column, the scrolling view
    // around the board leaving the pointer to it; the stored layout has it there afterwards, and the cards are back
    // to full opacity.
    void dragIntoTheOtherColumn()
    {
        BoardRig rig;
        QVERIFY(rig.show(true));
        TodayLayout &layout = rig.layout;
        WidgetBoard &board = rig.board;
        QmlHarness &harness = rig.harness;
        QQuickItem *content = harness.window()->contentItem();
        QQuickItem *tasks = QmlHarness::visualItem(content, u"boardCard-tasks"_s);
        QQuickItem *momentum = QmlHarness::visualItem(content, u"boardCard-momentum"_s);
        QVERIFY(tasks && momentum);
        QCOMPARE(layout.columns()[0].indexOf(W::tasks), 1);

        const QPoint start = centre(tasks).toPoint();
        // Just above the momentum card's centre, so the tasks card goes in front of it.
        const QPoint goal = centre(momentum).toPoint() - QPoint(0, 20);
        const QPointF grab = QPointF(start) - centre(tasks);
        QTest::mousePress(harness.window(), Qt::LeftButton, {}, start);
        // A move shorter than the threshold is no drag.
        QTest::mouseMove(harness.window(), start + QPoint(3, 0));
        QCOMPARE(board.dragging(), QString());
        constexpr int steps = 12;
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(harness.window(), start + (goal - start) * step / steps);
        QTRY_COMPARE(board.dragging(), u"tasks"_s);
        QTRY_VERIFY(layout.columns()[1].contains(W::tasks));
        QQuickItem *journal = QmlHarness::visualItem(content, u"boardCard-journal"_s);
        QCOMPARE(journal->opacity(), 0.92);
        // The point taken hold of stays under the pointer.
        QQuickItem *moved = QmlHarness::visualItem(content, u"boardCard-tasks"_s);
        QTRY_COMPARE(centre(moved) + board.dragOffset(), QPointF(goal) - grab);
        QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, goal);
        QTRY_COMPARE(board.dragging(), QString());
        QCOMPARE(journal->opacity(), 1.0);

        // Read back as the board left it. Where in the column the card lands depends on where the other cards stood
        // at each step as they made room, which a slow run reaches at other moments: the column is what counts.
        TodayLayout stored(rig.defaults);
        QVERIFY(!stored.columns()[0].contains(W::tasks));
        QVERIFY(stored.columns()[1].contains(W::tasks));
        QCOMPARE(stored.columns(), layout.columns());
        QVERIFY(board.dragOffset().isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // A card carried into the other column keeps its width on the way: its new slot reports a frame only once made,
    // so the card is not shrunk to nothing and laid out again at every change of column.
    void aCardChangesColumnAtItsWidth()
    {
        BoardRig rig;
        QVERIFY(rig.show(true));
        TodayLayout &layout = rig.layout;
        QmlHarness &harness = rig.harness;
        QQuickItem *content = harness.window()->contentItem();
        QQuickItem *tasks = QmlHarness::visualItem(content, u"boardCard-tasks"_s);
        QQuickItem *frame = QmlHarness::visualItem(tasks, u"frameLine"_s);
        QVERIFY(tasks && frame);
        const qreal width = tasks->width();
        QVERIFY(width > 0);
        const qreal left = tasks->x();
        QSignalSpy widths(tasks, &QQuickItem::widthChanged);
        QSignalSpy frameWidths(frame, &QQuickItem::widthChanged);
        for (const int column : {1, 0, 1}) {
            QVERIFY(layout.move(W::tasks, column, W::journal));
            QTRY_COMPARE(tasks->x() > left, column == 1);
        }
        QCOMPARE(tasks->width(), width);
        QCOMPARE(widths.size(), 0);
        QCOMPARE(frameWidths.size(), 0);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The hover button shows on a hovered part outside customising, never while customising, and hides the part
    // at once; it comes back only through customising.
    void hoverHide()
    {
        BoardRig rig;
        QVERIFY(rig.show(false));
        TodayLayout &layout = rig.layout;
        WidgetBoard &board = rig.board;
        QmlHarness &harness = rig.harness;
        QQuickItem *part = harness.item(u"hideable-quickAccess"_s);
        QQuickItem *button = QmlHarness::visualItem(part, u"hoverHide"_s);
        QVERIFY(button);
        QVERIFY(!button->isVisible());
        QTest::mouseMove(harness.window(), centre(part).toPoint());
        QTRY_VERIFY(button->isVisible());
        board.setEditing(true);
        QTRY_VERIFY(!button->isVisible());
        board.setEditing(false);
        QTest::mouseMove(harness.window(), centre(part).toPoint() + QPoint(1, 1));
        QTRY_COMPARE(button->opacity(), 1.0);
        QVERIFY(CardViews::click(harness, button));
        QVERIFY(layout.hiddenParts().contains(u"quickAccess"_s));
        QVERIFY(!part->isVisible());
        QCOMPARE(part->implicitHeight(), 0.0);
        board.setEditing(true);
        QVERIFY(part->isVisible());
        QCOMPARE(QmlHarness::visualItem(part, u"hideableToggle-quickAccess"_s)->property("text").toString(), u"Show"_s);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // A block rises into place after its order's delay, every time it is made; under reduced motion it is there.
    void entrance_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("moving") << false;
        QTest::newRow("reduced motion") << true;
    }
    void entrance()
    {
        QFETCH(bool, reduceMotion);
        ViewSetting setting(u"standard"_s, u"en"_s);
        setting.motion.setReduceMotion(reduceMotion);
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Home.Today
            Item {
                width: 200
                height: 200
                property bool made: true
                Loader {
                    active: parent.made
                    sourceComponent: Entrance {
                        objectName: "entrance"
                        order: 3
                        Rectangle { objectName: "block"; width: 100; height: 40 }
                    }
                }
            })");
        QVERIFY2(root, qPrintable(harness.warningText()));
        for (int made = 0; made < 2; ++made) {
            QQuickItem *entrance = QmlHarness::visualItem(harness.window()->contentItem(), u"entrance"_s);
            QVERIFY(entrance);
            QQuickItem *holder = QmlHarness::visualItem(entrance, u"block"_s)->parentItem();
            QCOMPARE(entrance->property("shown").toBool(), reduceMotion);
            QCOMPARE(holder->opacity(), reduceMotion ? 1.0 : 0.0);
            QTRY_COMPARE(holder->opacity(), 1.0);
            QCOMPARE(entrance->implicitHeight(), 40.0);
            root->setProperty("made", false);
            root->setProperty("made", true);
        }
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The board while customising with a hidden widget and a hidden part.
    void renders_data() { CardViews::addLooks(); }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        layout.toggle(W::prayer);
        layout.togglePart(u"dayPicture"_s);
        layout.setEditing(true);
        WidgetBoard board(layout);
        QmlHarness harness;
        QVERIFY2(harness.loadText(boardView, {{u"board"_s, QVariant::fromValue(&board)}}),
                 qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        QQuickItem *prayer = QmlHarness::visualItem(content, u"boardCard-prayer"_s);
        QVERIFY(prayer);
        QCOMPARE(QmlHarness::visualItem(prayer, u"framePreview"_s)->opacity(), 0.35);
        QCOMPARE(QmlHarness::visualItem(prayer, u"frameToggle-prayer"_s)->property("text").toString(), u"Show"_s);
        QCOMPARE(QmlHarness::visualItem(content, u"framePreview"_s)->isEnabled(), false);
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"widget-board"_s, dark, textSize, language)).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestTodayWidgets)
#include "tst_todaywidgets.moc"
