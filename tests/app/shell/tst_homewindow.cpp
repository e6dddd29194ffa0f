#include "Appearance.h"
#include "FakePortalSetting.h"
#include "HomeWindowController.h"
#include "HomeWindowRig.h"
#include "Immersive.h"
#include "NavFormat.h"
#include "Page.h"
#include "PageTable.h"
#include "PageWalk.h"
#include "StatPresenter.h"
#include "SystemAppearance.h"
#include "TestMain.h"
#include "Theme.h"

#include <QDBusVariant>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The home window itself and the pages it shows: its frame, every page and the views built for them, the bars
// around the pages, the first-run steps, the page walk, its appearance and the immersive mode.
class TestHomeWindow : public HomeWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void showingAgainKeepsTheWindowsSize_data()
    {
        QTest::addColumn<Qt::WindowStates>("before");
        QTest::addColumn<Qt::WindowStates>("after");
        QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("minimised from maximised")
            << (Qt::WindowMaximized | Qt::WindowMinimized) << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << Qt::WindowStates(Qt::WindowNoState);
    }
    void showingAgainKeepsTheWindowsSize()
    {
        QFETCH(Qt::WindowStates, before);
        QFETCH(Qt::WindowStates, after);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        window->setWindowStates(before);
        QTRY_COMPARE(window->windowStates(), before);
        rig.controller.show();
        QTRY_COMPARE(window->windowStates(), after);
        QVERIFY(window->isVisible());
    }

    void tooSmallSavedFrameIsCorrected()
    {
        Rig rig;
        rig.defaults.setText(HomeWindowController::frameKey, u"10 10 700 500"_s);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QVERIFY(window);
        // The default size, or the visible screen less 24 where that is smaller (offscreen screens are small).
        const QRect visible = window->screen()->availableGeometry();
        QCOMPARE(window->size(), QSize(qMin(1060, visible.width() - 24), qMin(720, visible.height() - 24)));
        QCOMPARE(window->geometry().center(), visible.center());
        QCOMPARE(window->minimumSize(), QSize(760, 520));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Every page, in each sidebar, loads with its own name and no QML warning.
    void everyPageLoads_data()
    {
        QTest::addColumn<Page::Id>("page");
        QTest::addColumn<bool>("classic");
        for (Page::Id page : Page::all()) {
            QTest::newRow(qPrintable(Page::raw(page) + u" spaces"_s)) << page << false;
            QTest::newRow(qPrintable(Page::raw(page) + u" classic"_s)) << page << true;
        }
    }
    void everyPageLoads()
    {
        QFETCH(Page::Id, page);
        QFETCH(bool, classic);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        Page::show(rig.defaults, page);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QVERIFY(rig.harness.find(classic ? u"classicSidebar"_s : u"spacesSidebar"_s));
        QVERIFY(!rig.harness.find(classic ? u"spacesSidebar"_s : u"classicSidebar"_s));
        QObject *title = rig.harness.find(u"pageTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), PageTable::title(page));
        QQuickItem *tabs = rig.harness.find<QQuickItem>(u"spaceTabs"_s);
        QVERIFY(tabs);
        QCOMPARE(tabs->isVisible(), !classic);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A page a subsystem draws shows its view, built with the view model given for it, instead of the placeholder;
    // another page shows its placeholder again, and coming back builds the view anew.
    void aPageWithAViewShowsIt()
    {
        QTemporaryDir folder;
        Rig rig;
        rig.model.setOnboarded(true);
        QVERIFY(rig.giveTheGuardPageAProbe(folder));
        Page::show(rig.defaults, Page::Id::GuardPage);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QObject *probe = rig.harness.find(u"probePage"_s);
        QVERIFY(probe);
        QCOMPARE(probe->property("viewModel").value<QObject *>(), &rig.guardProbe);
        QTRY_VERIFY(!rig.harness.find(u"pagePlaceholder"_s));

        // Switching away lets the view go; switching back builds it again.
        QPointer<QObject> left = probe;
        Page::show(rig.defaults, Page::Id::Journal);
        QTRY_VERIFY(rig.harness.find(u"pageTitle"_s));
        QTRY_VERIFY(!left);
        Page::show(rig.defaults, Page::Id::GuardPage);
        QTRY_VERIFY(rig.harness.find(u"probePage"_s));
        QCOMPARE(rig.harness.find(u"probePage"_s)->property("viewModel").value<QObject *>(), &rig.guardProbe);
        QTRY_VERIFY(!rig.harness.find(u"pagePlaceholder"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Every switch starts a fresh page: a page left with a section open and scrolled down comes back at the top
    // with every section closed, through another page with a view or a placeholder, and only the shown page's
    // view is alive.
    void aPageComesBackFresh_data()
    {
        QTest::addColumn<Page::Id>("between");
        QTest::newRow("through a placeholder") << Page::Id::Journal;
        QTest::newRow("through another view") << Page::Id::Ask;
    }
    void aPageComesBackFresh()
    {
        QFETCH(Page::Id, between);
        QTemporaryDir folder;
        // A tall page that scrolls itself and has a section of its own.
        const auto page = [&folder](const QString &name) {
            return probeView(folder, name, "Flickable",
                             "property string open: \"\"; contentHeight: 5000; Item { width: 10; height: 5000 }");
        };
        Rig rig;
        rig.model.setOnboarded(true);
        rig.pages.add(Page::Id::GuardPage, PageView<QObject>{page(u"guardPage"_s)}, rig.guardProbe);
        rig.pages.add(Page::Id::Ask, PageView<QObject>{page(u"askPage"_s)}, rig.barProbe);
        Page::show(rig.defaults, Page::Id::GuardPage);
        QVERIFY2(rig.loadView(), qPrintable(rig.harness.warningText()));
        QQuickItem *guard = rig.harness.find<QQuickItem>(u"guardPage"_s);
        QVERIFY(guard);
        QTRY_VERIFY(guard->height() > 0);
        guard->setProperty("open", u"faith"_s);
        guard->setProperty("contentY", 1200);
        QCOMPARE(guard->property("contentY").toDouble(), 1200.0);

        QPointer<QQuickItem> left = guard;
        Page::show(rig.defaults, between);
        QTRY_VERIFY(!left);
        Page::show(rig.defaults, Page::Id::GuardPage);
        QTRY_VERIFY(rig.harness.find(u"guardPage"_s));
        QQuickItem *again = rig.harness.find<QQuickItem>(u"guardPage"_s);
        QCOMPARE(again->property("open").toString(), QString());
        QCOMPARE(again->property("contentY").toDouble(), 0.0);
        QCOMPARE(itemsNamed(rig.harness.window()->contentItem(), u"guardPage"_s).size(), 1);
        QTRY_VERIFY(!rig.harness.find(u"askPage"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The view of the page left goes once the window has drawn the page shown; a page shown again before that has its
    // old view go before the new one comes, so what the old one tells its model on leaving never follows what the new
    // one told on coming.
    void aPageLeftGoesAfterTheFrame()
    {
        QTemporaryDir folder;
        Rig rig;
        rig.model.setOnboarded(true);
        rig.pages.add(Page::Id::GuardPage,
                      PageView<QObject>{probeView(folder, u"guardPage"_s, "Item",
                                                  "Component.onCompleted: viewModel.objectName = \"came\"\n"
                                                  " Component.onDestruction: viewModel.objectName = \"left\"")},
                      rig.guardProbe);
        Page::show(rig.defaults, Page::Id::GuardPage);
        QVERIFY2(rig.loadView(), qPrintable(rig.harness.warningText()));
        QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        QTRY_VERIFY(rig.harness.find(u"guardPage"_s));
        QCOMPARE(rig.guardProbe.objectName(), u"came"_s);

        QPointer<QQuickItem> left = rig.harness.find<QQuickItem>(u"guardPage"_s);
        Page::show(rig.defaults, Page::Id::Journal);
        QVERIFY(left && !left->isVisible());
        QTRY_VERIFY(!left);
        QCOMPARE(rig.guardProbe.objectName(), u"left"_s);

        Page::show(rig.defaults, Page::Id::GuardPage);
        QTRY_VERIFY(rig.harness.find(u"guardPage"_s));
        left = rig.harness.find<QQuickItem>(u"guardPage"_s);
        Page::show(rig.defaults, Page::Id::Journal);
        Page::show(rig.defaults, Page::Id::GuardPage);
        QTRY_VERIFY(!left);
        QTRY_COMPARE(itemsNamed(rig.harness.window()->contentItem(), u"guardPage"_s).size(), 1);
        QCOMPARE(rig.guardProbe.objectName(), u"came"_s);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A view first built by a switch to its page gets the view model the composition root gave it, like one shown at
    // the start.
    void aViewFirstShownByASwitchHasItsProperties()
    {
        QTemporaryDir folder;
        Rig rig;
        rig.model.setOnboarded(true);
        QVERIFY(rig.giveTheGuardPageAProbe(folder));
        Page::show(rig.defaults, Page::Id::Journal);
        QVERIFY2(rig.loadView(), qPrintable(rig.harness.warningText()));
        QTRY_VERIFY(rig.harness.find(u"pageTitle"_s));
        QVERIFY(!rig.harness.find(u"probePage"_s));

        Page::show(rig.defaults, Page::Id::GuardPage);
        QTRY_VERIFY(rig.harness.find(u"probePage"_s));
        QObject *probe = rig.harness.find(u"probePage"_s);
        QCOMPARE(probe->property("viewModel").value<QObject *>(), &rig.guardProbe);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A page's view is built only when its page is shown; the views of other pages wait for their own first showing.
    void viewsAreBuiltWhenTheirPageIsFirstShown()
    {
        QTemporaryDir folder;
        const auto probe = [&folder](const QString &name) { return probeView(folder, name); };
        Rig rig;
        rig.model.setOnboarded(true);
        rig.pages.add(Page::Id::GuardPage, PageView<QObject>{probe(u"guardProbe"_s)}, rig.guardProbe);
        rig.pages.add(Page::Id::Ask, PageView<QObject>{probe(u"askProbe"_s)}, rig.guardProbe);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        QVERIFY(rig.harness.find(u"pagePlaceholder"_s));
        QVERIFY(!rig.harness.find(u"guardProbe"_s));
        QVERIFY(!rig.harness.find(u"askProbe"_s));

        Page::show(rig.defaults, Page::Id::GuardPage);
        QTRY_VERIFY(rig.harness.find(u"guardProbe"_s));
        QTRY_VERIFY(rig.harness.find<QQuickItem>(u"guardProbe"_s)->isVisible());
        QVERIFY(!rig.harness.find(u"askProbe"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The talk bar sits under every page but those that fill the column, built with its view model and the
    // microphone's size; the window's talk key moves keyboard focus into its field.
    void talkBarUnderThePages()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(u"ProbeBar.qml"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { objectName: \"probeBar\"; required property QtObject viewModel;\n"
                   " property real mic\n"
                   " function focusField() { field.forceActiveFocus() }\n"
                   " TextInput { id: field; objectName: \"probeField\"; width: 100; height: 20 } }\n");
        file.close();
        Rig rig;
        rig.model.setOnboarded(true);
        rig.pages.setTalkBar(PageView<QObject>{QUrl::fromLocalFile(file.fileName())}, rig.barProbe);
        Page::show(rig.defaults, Page::Id::Journal);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(rig.harness.find(u"probeBar"_s));
        QObject *bar = rig.harness.find(u"probeBar"_s);
        QCOMPARE(bar->property("viewModel").value<QObject *>(), &rig.barProbe);
        QCOMPARE(bar->property("mic").toReal(), 46.0);

        auto *field = rig.harness.find<QQuickItem>(u"probeField"_s);
        QVERIFY(field && !field->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(field->hasActiveFocus());

        Page::show(rig.defaults, Page::Id::Chat);
        QTRY_VERIFY(!rig.harness.find(u"probeBar"_s));
        Page::show(rig.defaults, Page::Id::Minds);
        QTRY_VERIFY(!rig.harness.find(u"probeBar"_s));
        Page::show(rig.defaults, Page::Id::Today);
        QTRY_VERIFY(rig.harness.find(u"probeBar"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The day's plan bar sits above every page, at the end of the space's tabs or on its own when the classic
    // sidebar shows no tabs, built with its view model.
    void planBarAboveThePages_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("spaces") << false;
        QTest::newRow("classic") << true;
    }
    void planBarAboveThePages()
    {
        QFETCH(bool, classic);
        QTemporaryDir folder;
        QFile file(folder.filePath(u"ProbePlanBar.qml"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // As wide as the bar is in English at the standard size.
        file.write("import QtQuick\nRectangle { objectName: \"probePlanBar\"; required property QtObject viewModel;\n"
                   " implicitWidth: 330; implicitHeight: 30; radius: 15; color: \"#40d0a050\" }\n");
        file.close();
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.pages.setPlanBar(PageView<QObject>{QUrl::fromLocalFile(file.fileName())}, rig.barProbe);
        Page::show(rig.defaults, Page::Id::Today);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        QTRY_VERIFY(rig.harness.find(u"probePlanBar"_s));
        auto *bar = rig.harness.find<QQuickItem>(u"probePlanBar"_s);
        QCOMPARE(bar->property("viewModel").value<QObject *>(), &rig.barProbe);
        QTRY_VERIFY(bar->isVisible());
        auto *area = rig.harness.find<QQuickItem>(u"pageArea"_s);
        auto *detail = rig.harness.find<QQuickItem>(u"detail"_s);
        QVERIFY(area && detail);
        // Above the page and at the right end of the column.
        QVERIFY(bar->mapToScene(QPointF(0, bar->height())).y() <= area->mapToScene(QPointF(0, 0)).y());
        QCOMPARE(bar->mapToItem(detail, QPointF(bar->width(), 0)).x(), detail->width() - 36);
        auto *tabs = rig.harness.find<QQuickItem>(u"spaceTabs"_s);
        QCOMPARE(tabs->isVisible(), !classic);
        if (!classic)
            QVERIFY(tabs->mapToScene(QPointF(tabs->width(), 0)).x() <= bar->mapToScene(QPointF(0, 0)).x());
        rig.harness.snapshot(u"planbar-place-%1.png"_s.arg(classic ? u"classic"_s : u"spaces"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // While the model asks for the plans the picker shows as a sheet over the window, built with its view model.
    // Escape and the picker's own closing both clear the request, and the next request builds the picker anew.
    void plansShowAsASheet()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(u"ProbePlans.qml"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { objectName: \"probePlans\"; implicitWidth: 600; implicitHeight: 400; "
                   "required property QtObject viewModel; property int touched: 0 }\n");
        file.close();
        Rig rig;
        rig.model.setOnboarded(true);
        rig.pages.setPlans(PageView<QObject>{QUrl::fromLocalFile(file.fileName())}, rig.plansProbe);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!rig.harness.find(u"probePlans"_s));

        rig.model.setShowPlans(true);
        QTRY_VERIFY(rig.harness.find(u"probePlans"_s));
        QObject *probe = rig.harness.find(u"probePlans"_s);
        QCOMPARE(probe->property("viewModel").value<QObject *>(), &rig.plansProbe);
        QQuickItem *sheet = rig.harness.find<QQuickItem>(u"plansScroll"_s);
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible() && sheet->width() >= 600 && sheet->height() >= 400);
        probe->setProperty("touched", 1);

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!rig.model.showPlans());
        QTRY_VERIFY(!rig.harness.find(u"probePlans"_s));

        rig.model.setShowPlans(true);
        QTRY_VERIFY(rig.harness.find(u"probePlans"_s));
        QCOMPARE(rig.harness.find(u"probePlans"_s)->property("touched").toInt(), 0);
        rig.model.setShowPlans(false);
        QTRY_VERIFY(!rig.harness.find(u"probePlans"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Until the first-run steps are done only they show, built with their view model; the shell and its keys do not
    // exist. The flow's "See all" brings the figure chooser over it.
    void onboardingGatesTheShell()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(u"ProbeFlow.qml"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { objectName: \"probeFlow\"; required property QtObject viewModel;\n"
                   " signal seeAllFigures }\n");
        file.close();
        Rig rig;
        rig.pages.setOnboarding(PageView<QObject>{QUrl::fromLocalFile(file.fileName())}, rig.barProbe);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QTRY_VERIFY(rig.harness.find(u"probeFlow"_s));
        QObject *flow = rig.harness.find(u"probeFlow"_s);
        QCOMPARE(flow->property("viewModel").value<QObject *>(), &rig.barProbe);
        QVERIFY(!rig.harness.find(u"shell"_s));
        QMetaObject::invokeMethod(flow, "seeAllFigures");
        QVERIFY(rig.harness.find(u"onboardingFigures"_s)->property("choosing").toBool());
        rig.model.setOnboarded(true);
        QTRY_VERIFY(rig.harness.find(u"shell"_s));
        QTRY_VERIFY(!rig.harness.find(u"probeFlow"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Each round of the page walk visits every page once, starting after the one shown and ending on it, telling
    // each switch after a frame has been drawn.
    void pageWalkVisitsEveryPage()
    {
        QCOMPARE(PageWalk::route(Page::Id::Settings).first(), Page::Id::Today);
        QCOMPARE(PageWalk::route(Page::Id::Settings).last(), Page::Id::Settings);

        Rig rig;
        rig.model.setOnboarded(true);
        Page::show(rig.defaults, Page::Id::Journal);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        PageWalk walk(rig.clock, rig.defaults, *window);
        QList<Page::Id> visited;
        QList<int> rounds;
        connect(&walk, &PageWalk::switched, this, [&](Page::Id page, qint64 milliseconds, int round) {
            visited.append(page);
            rounds.append(round);
            QCOMPARE(Page::fromRaw(rig.defaults.text(Page::key).value_or(QString())), std::optional(page));
            QVERIFY(milliseconds >= 0);
        });
        QSignalSpy finished(&walk, &PageWalk::finished);
        walk.start(Page::Id::Journal, 2);
        QVERIFY(finished.wait(30000));
        const QList<Page::Id> route = PageWalk::route(Page::Id::Journal);
        QCOMPARE(visited, route + route);
        QCOMPARE(visited.size(), Page::all().size() * 2);
        QCOMPARE(rounds.first(), 1);
        QCOMPARE(rounds.at(Page::all().size()), 2);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    void appearanceFollowsTheSetting()
    {
        Rig rig;
        rig.model.setAppearance(u"light"_s);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QVERIFY(!Appearance::isDark(window));
        rig.model.setAppearance(u"system"_s);
        QVERIFY(!Appearance::isDark(window));
        rig.colorScheme.report(1u); // the desktop turns dark
        QVERIFY(Appearance::isDark(window));
        rig.model.setAppearance(u"light"_s);
        rig.system.report(0u);
        rig.system.report(1u); // ignored while the setting is not "system"
        QVERIFY(!Appearance::isDark(window));
        // The choice is the home window's alone: the application's palette and other windows stay dark.
        QVERIFY(Theme::shared()->dark());
        QQuickWindow other;
        QVERIFY(Appearance::isDark(&other));
    }

    void systemAppearanceReadsTheColorScheme_data()
    {
        QTest::addColumn<QVariant>("colorScheme");
        QTest::addColumn<bool>("dark");

        QTest::newRow("dark") << QVariant(1u) << true;
        QTest::newRow("dark, wrapped") << QVariant::fromValue(QDBusVariant(1u)) << true;
        QTest::newRow("no preference") << QVariant(0u) << false;
        QTest::newRow("light") << QVariant(2u) << false;
        QTest::newRow("not a number") << QVariant(u"dark"_s) << false;
        QTest::newRow("unset") << QVariant() << false;
    }

    void systemAppearanceReadsTheColorScheme()
    {
        QFETCH(QVariant, colorScheme);
        QFETCH(bool, dark);

        FakePortalSetting setting;
        SystemAppearance system(setting);
        QSignalSpy changed(&system, &SystemAppearance::changed);
        setting.report(colorScheme);
        QCOMPARE(system.prefersDark(), dark);
        QCOMPARE(changed.count(), dark ? 1 : 0);
        // Told the same again, it stays quiet.
        setting.report(colorScheme);
        QCOMPARE(changed.count(), dark ? 1 : 0);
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
        QVERIFY(rig.events.immersive()); // the sidebar's full-screen button follows

        // Escape is left alone while a statistic detail is open.
        rig.stats.setKind(StatPresenter::StatKind::Streak);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(rig.controller.isImmersive());
        rig.stats.setKind(std::nullopt);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!rig.controller.isImmersive());
        QVERIFY(!Immersive::shared().on());
        QVERIFY(!rig.events.immersive());
        QTRY_COMPARE(window->geometry().size(), before.size());
    }

    void closingInImmersiveLeavesItFirst()
    {
        Rig rig;
        QSignalSpy closed(&rig.controller, &HomeWindowController::closed);
        rig.controller.toggleImmersive(); // makes the window first
        QVERIFY(rig.controller.isImmersive());
        rig.controller.window()->close();
        QVERIFY(!rig.controller.isImmersive());
        QCOMPARE(closed.size(), 1);
        QVERIFY(rig.defaults.text(HomeWindowController::frameKey).has_value());
    }
};

VQ_TEST_MAIN(TestHomeWindow)
#include "tst_homewindow.moc"
