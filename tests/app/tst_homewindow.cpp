/*
 * Drives the home window's controller with settings kept in memory and checks the view's loading,
 * its size and place, light and dark appearance, immersive mode and closing. Each test builds its
 * own Rig, changes something through the Rig's models, events or controller, and reads the outcome
 * from the window, the controller or the settings. Theme::shared() and Immersive::shared() are
 * reached through static calls and are not part of a Rig, so a test sets the state it needs before
 * checking them.
 */
#include "AppModel.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "HomeEvents.h"
#include "HomeWindowController.h"
#include "Immersive.h"
#include "MainMenuModel.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "RankPresenter.h"
#include "StatPresenter.h"
#include "SystemAppearance.h"
#include "Theme.h"

#include <QDBusConnection>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestHomeWindow : public QObject
{
    Q_OBJECT

    struct Rig
    {
        // Members are built from top to bottom and destroyed in reverse. The controller stays last
        // because its constructor takes the objects above it, and so it is also the first to go.
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design{defaults, motion};
        AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
        // A connection name that was never registered gives an unconnected bus, so the appearance
        // changes in these tests come from their own report() calls.
        SystemAppearance system{QDBusConnection(u"none"_s)};
        HomeEvents events;
        StatPresenter stats;
        RankPresenter ranks;
        MainMenuModel menu;
        QmlHarness harness;
        HomeWindowController controller{{harness.engine(), model, defaults, system, events, stats, ranks, menu}};
    };

private Q_SLOTS:
    void loadsWithItsMenuBar()
    {
        Rig rig;
        // The view is loaded straight from its URL without controller.show(), so the test has to
        // supply the model, menu and events itself.
        QObject *root =
            rig.harness.load(HomeWindowController::viewUrl(), {{u"model"_s, QVariant::fromValue(&rig.model)},
                                                               {u"mainMenu"_s, QVariant::fromValue(&rig.menu)},
                                                               {u"events"_s, QVariant::fromValue(&rig.events)}});
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QObject *bar = rig.harness.find(u"mainMenuBar"_s);
        QVERIFY(bar);
        QTRY_COMPARE(bar->property("count").toInt(), 5);
        QVERIFY(rig.harness.find(u"rootView"_s));
        // The spy records only signals sent after it is made, so it has to come before the
        // trigger.
        QSignalSpy triggered(&rig.menu, &MainMenuModel::triggered);
        QMetaObject::invokeMethod(&rig.menu, "trigger", Q_ARG(QString, u"showHome"_s));
        QCOMPARE(triggered.size(), 1);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    void tooSmallSavedFrameIsCorrected()
    {
        Rig rig;
        // The last two numbers, 700 and 500, are below the minimum of 760 by 520 checked further
        // down, so the size and the position are both replaced.
        rig.defaults.setText(HomeWindowController::frameKey, u"10 10 700 500"_s);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QVERIFY(window);
        // The default size, or the visible screen less 24 where that is smaller (offscreen screens are small).
        const QRect visible = window->screen()->availableGeometry();
        // With an available area of 800 by 800 this expects 776 by 720: the width is limited by
        // the screen, the height by the default.
        QCOMPARE(window->size(), QSize(qMin(1060, visible.width() - 24), qMin(720, visible.height() - 24)));
        QCOMPARE(window->geometry().center(), visible.center());
        QCOMPARE(window->minimumSize(), QSize(760, 520));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    void appearanceFollowsTheSetting()
    {
        Rig rig;
        rig.model.setAppearance(u"light"_s);
        rig.controller.show();
        QVERIFY(!Theme::shared()->dark());
        rig.model.setAppearance(u"system"_s);
        QVERIFY(!Theme::shared()->dark());
        rig.system.report(1u); // the desktop turns dark
        QVERIFY(Theme::shared()->dark());
        rig.model.setAppearance(u"light"_s);
        // The last report was already 1, so going through 0 makes the next 1 a change again.
        rig.system.report(0u);
        rig.system.report(1u); // ignored while the setting is not "system"
        QVERIFY(!Theme::shared()->dark());
    }

    void immersiveAndEscape()
    {
        Rig rig;
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        const QRect before = window->geometry();
        rig.events.postToggleImmersive();
        QVERIFY(rig.controller.isImmersive());
        QVERIFY(Immersive::shared().on());

        // Escape is left alone while a statistic detail is open.
        rig.stats.setKind(StatPresenter::StatKind::Streak);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(rig.controller.isImmersive());
        rig.stats.setKind(std::nullopt);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!rig.controller.isImmersive());
        QVERIFY(!Immersive::shared().on());
        // The retry leaves time for the window to get its size back after the key event. The
        // position is not compared.
        QTRY_COMPARE(window->geometry().size(), before.size());
    }

    void closingInImmersiveLeavesItFirst()
    {
        Rig rig;
        int closed = 0;
        rig.controller.setOnClose([&] { ++closed; });
        rig.controller.toggleImmersive(); // makes the window first
        QVERIFY(rig.controller.isImmersive());
        rig.controller.window()->close();
        QVERIFY(!rig.controller.isImmersive());
        QCOMPARE(closed, 1);
        // The test stored no frame, so the one found here was written by the controller.
        QVERIFY(rig.defaults.text(HomeWindowController::frameKey).has_value());
    }
};

QTEST_MAIN(TestHomeWindow)
#include "tst_homewindow.moc"
