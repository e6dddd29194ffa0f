/*
 * Loads the real shortcuts sheet into a small QML host and closes it the two ways a person can, by
 * mouse and by Return. The host hands the RootModel to the sheet, and the test opens the sheet
 * through the model's showKeys and waits for the same flag to fall again, so both directions
 * between model and view are covered.
 */
#include "Appearance.h"
#include "ButtonLook.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "GoToPalette.h"
#include "HomeEvents.h"
#include "MemoryDefaults.h"
#include "Navigation.h"
#include "PageViews.h"
#include "RootModel.h"
#include "TestMain.h"
#include "Typography.h"

#include "NoGoToActions.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// The keyboard shortcuts sheet over the window, in each appearance: its Done is the design's gold button and closes
// it, by click or by Return.
class TstShortcutSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the fonts are registered before a sheet is laid out or
    // pictured.
    void initTestCase() { Typography::registerFonts(); }

    void doneIsTheGoldButtonAndCloses_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("byKey");
        // Two rows cover both appearances and both ways of closing, without crossing them.
        QTest::newRow("dark, clicked") << true << false;
        QTest::newRow("light, Return") << false << true;
    }
    void doneIsTheGoldButtonAndCloses()
    {
        QFETCH(bool, dark);
        QFETCH(bool, byKey);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        // Not mentioned again, but it has to stay alive while the QML is loaded. Being declared
        // before the harness, it is destroyed after it.
        DesignSystem design(defaults, motion);
        Navigation navigation{defaults};
        NoGoToActions actions;
        GoToPalette palette{navigation, actions};
        HomeEvents events;
        PageViews pages;
        RootModel root{navigation, palette, events, pages};
        QmlHarness harness;
        // home is a required property, so the model must be passed along with the load; setting it
        // afterwards would be too late.
        QVERIFY2(harness.loadText("import QtQuick\nimport VellmoraQuibra.Design\nimport VellmoraQuibra.Home\n"
                                  "Rectangle { id: host; width: 960; height: 720; color: Appearance.ink\n"
                                  "    required property QtObject home\n"
                                  "    KeyboardShortcutsSheet { home: host.home } }\n",
                                  {{u"home"_s, QVariant::fromValue(&root)}}),
                 qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        Appearance::setDark(*window, dark);
        window->requestActivate();
        QTRY_VERIFY(window->isExposed());
        root.setShowKeys(true);

        QQuickItem *done = nullptr;
        // Looked up afresh on each try until it exists, is visible and has a width. The click
        // below aims at half that width.
        QTRY_VERIFY((done = QmlHarness::visualItem(window->contentItem(), u"doneButton"_s)) && done->isVisible() &&
                    done->width() > 0);
        QCOMPARE(done->property("style").toInt(), int(ButtonLook::Primary));
        QVERIFY(!harness.snapshot(u"shortcuts-sheet-%1.png"_s.arg(dark ? u"dark"_s : u"light"_s)).isNull());
        // Return goes to the item with the focus, so the button takes it first. The click needs
        // window coordinates, hence the button's centre mapped to the scene.
        if (byKey) {
            done->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            QTest::mouseClick(window, Qt::LeftButton, {},
                              done->mapToScene(QPointF(done->width() / 2, done->height() / 2)).toPoint());
        }
        QTRY_VERIFY(!root.showKeys());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TstShortcutSheet)
#include "tst_shortcutsheet.moc"
