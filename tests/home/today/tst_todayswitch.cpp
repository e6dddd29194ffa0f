#include "TestMain.h"
#include "TodayPageFixture.h"
#include "TodayPageOnScreen.h"

#include "FrameGate.h"
#include "Page.h"
#include "QmlHarness.h"
#include "ViewSetting.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// The Today page switched to in a window on screen, as the home window builds it. The header and the best-self card
// come with the page; the day picture, the quick-access tiles and the widget area once the page's first frame is
// drawn, each still unrisen as it arrives so nothing shows before its entrance, in the column's order; and the page
// ends complete with every block risen. Under reduced motion, where a block is simply there, all come with the page.
class TestTodaySwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completeAfterTheSwitch_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("moving") << false;
        QTest::newRow("reduced motion") << true;
    }
    void completeAfterTheSwitch()
    {
        QFETCH(bool, reduceMotion);
        ViewSetting setting(u"standard"_s, u"en"_s);
        setting.motion.setReduceMotion(reduceMotion);
        TodayPageFixture f(DayFixture::localTime(2026, 3, 4, 9, 0));
        PageViews views;
        views.add(Page::Id::Today, TodayPages::page(), *f.parts);
        QmlHarness harness;
        QObject *root = harness.loadText(
            R"(
            import QtQuick
            import VellmoraQuibra.Design
            Item {
                id: root
                width: 1000
                height: 1400
                required property url source
                required property var properties
                property bool switched: false
                SpaceBackdrop {}
                Loader {
                    id: view
                    anchors.fill: parent
                }
                onSwitchedChanged: view.setSource(root.source, root.properties)
            })",
            {{u"source"_s, TodayPages::page().source}, {u"properties"_s, views.properties(int(Page::Id::Today))}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto item = [window](const QString &objectName) {
            return QmlHarness::visualItem(window->contentItem(), objectName);
        };
        const QStringList withThePage{u"todayHeader"_s, u"bestSelfBlock"_s};
        const QStringList afterTheFrame{u"dayPictureBlock"_s, u"quickAccessBlock"_s, u"focusCard"_s, u"statusList"_s};

        root->setProperty("switched", true);
        for (const QString &name : withThePage)
            QVERIFY2(item(name), qPrintable(name));
        for (const QString &name : afterTheFrame)
            QVERIFY2(bool(item(name)) == reduceMotion, qPrintable(name));
        auto *gate = qobject_cast<FrameGate *>(item(u"todayFirstFrame"_s));
        QVERIFY(gate);
        QCOMPARE(gate->isOpen(), reduceMotion);

        if (!reduceMotion) {
            // As they arrive, none of them shows yet: each rises from nothing with its block.
            QStringList shownAtArrival;
            connect(gate, &FrameGate::openChanged, this, [&] {
                for (const QString &name : afterTheFrame) {
                    for (QQuickItem *up = item(name); up; up = up->parentItem()) {
                        if (up->objectName() == u"entranceHolder"_s && up->opacity() > 0)
                            shownAtArrival.append(name);
                    }
                }
            });
            QTRY_VERIFY(gate->isOpen());
            QVERIFY2(shownAtArrival.isEmpty(), qPrintable(shownAtArrival.join(u", "_s)));
        }
        for (const QString &name : afterTheFrame)
            QTRY_VERIFY2(item(name), qPrintable(name));
        QTRY_VERIFY(PageOnScreen::arrivedUnder(window->contentItem()));
        const auto top = [&](const QString &name) { return item(name)->mapToScene(QPointF()).y(); };
        // Laid out in the column's order once the page has been polished.
        QTRY_VERIFY(top(u"todayHeader"_s) < top(u"bestSelfBlock"_s));
        QTRY_VERIFY(top(u"bestSelfBlock"_s) < top(u"dayPictureBlock"_s));
        QTRY_VERIFY(top(u"dayPictureBlock"_s) < top(u"quickAccessBlock"_s));
        QTRY_VERIFY(top(u"quickAccessBlock"_s) < top(u"focusCard"_s));
        QTRY_VERIFY(top(u"focusCard"_s) < top(u"statusList"_s));
        harness.unload();
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestTodaySwitch)
#include "tst_todayswitch.moc"
