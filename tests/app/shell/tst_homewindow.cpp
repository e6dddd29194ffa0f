#include "AccountPages.h"
#include "AppModel.h"
#include "Celebrations.h"
#include "CompanionHeader.h"
#include "Appearance.h"
#include "DesignSystem.h"
#include "DayRhythm.h"
#include "DesktopShell.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "GemsModel.h"
#include "FakePortalSetting.h"
#include "FakeWakeEvents.h"
#include "HomeEvents.h"
#include "HomeRules.h"
#include "HomeWindowController.h"
#include "Language.h"
#include "Immersive.h"
#include "KeptDays.h"
#include "LiveIsland.h"
#include "MainMenuModel.h"
#include "MemoryDefaults.h"
#include "MenuLook.h"
#include "Font.h"
#include "NavFormat.h"
#include "Navigation.h"
#include "Page.h"
#include "PageEntry.h"
#include "PageTable.h"
#include "PageViews.h"
#include "PageWalk.h"
#include "PlanPickerModel.h"
#include "QmlHarness.h"
#include "InsightsViews.h"
#include "LevelBadgeModel.h"
#include "RankPresenter.h"
#include "ShellMenus.h"
#include "SettingsPages.h"
#include "SidebarDay.h"
#include "SidebarStatus.h"
#include "StatFacts.h"
#include "StatPresenter.h"
#include "SystemAppearance.h"
#include "InterfaceLanguage.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TextSize.h"
#include "Theme.h"
#include "Typography.h"
#include "TodayStore.h"
#include "VellmoraPickerModel.h"
#include "Vellmoras.h"

#include <QClipboard>
#include <QScopeGuard>
#include <QFontInfo>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The items of a scene with this object name, in drawing order, delegates of repeaters included.
static QList<QQuickItem *> itemsNamed(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> found;
    if (!from)
        return found;
    if (from->objectName() == name)
        found << from;
    for (QQuickItem *child : from->childItems())
        found << itemsNamed(child, name);
    return found;
}

// A page's view of a test's own, written into the folder: an item of that type, named, that declares the view model
// and holds the extra QML given.
static QUrl probeView(const QTemporaryDir &folder, const QString &name, const QByteArray &type = "Item",
                      const QByteArray &extra = {})
{
    QFile file(folder.filePath(name + u".qml"_s));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("import QtQuick\n" + type + " { objectName: \"" + name.toUtf8() +
               "\"; required property QtObject viewModel\n " + extra + " }\n");
    return QUrl::fromLocalFile(file.fileName());
}

// Keeps what the stat sheet's talk button hands over.
struct HandedStats : StatTalk
{
    QList<StatHandOver> handed;
    void talkThrough(const StatHandOver &handOver) override { handed.append(handOver); }
};

class TestHomeWindow : public QObject
{
    Q_OBJECT

    struct Rig
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design{defaults, motion};
        AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
        FakePortalSetting colorScheme;
        SystemAppearance system{colorScheme};
        HomeEvents events;
        StatPresenter stats;
        RankPresenter ranks;
        MainMenuModel menu;
        PageViews pages;
        PlanPickerModel picker{model};
        TempHome home;
        FakeClock clock{QDateTime(QDate(2026, 1, 15), QTime(12, 0))};
        EssenceLedger essence{defaults, clock};
        TodayStore today{defaults, clock, home.paths(), essence};
        KeptDays keptDays{defaults, clock, today};
        LiveIsland island{clock};
        FakeWakeEvents wake;
        DayRhythm rhythm{{clock, defaults, today, island, wake, {}}, {}};
        SidebarDay day{{clock, today, rhythm, essence}};
        GemsModel gems{model};
        LevelBadgeModel levelBadge{essence, defaults, ranks};
        Celebrations celebrations{defaults, clock};
        VellmoraPickerModel figures{model};
        Vellmoras vellmoras{defaults, [] { return 0.0; }};
        CompanionHeader companion{vellmoras, defaults};
        StatFacts statFacts{today, keptDays, essence, clock};
        HandedStats talk;
        QmlHarness harness;
        HomeWindowController controller{{harness.engine(), model, defaults, system, events, stats, ranks, menu, pages,
                                         day, celebrations, companion, essence, statFacts, talk}};

        // The view goes before the controller's models it is bound to.
        ~Rig() { harness.unload(); }

        // The home window's view over this rig's model, menu bar and events; null when it did not load.
        QObject *loadView() { return harness.load(HomeWindowController::viewUrl(), controller.viewProperties()); }

        // The view models the probe views below are built with.
        QObject guardProbe;
        QObject barProbe;
        QObject plansProbe;

        // Gives the guard page a view of the test's own, written into the folder, built with guardProbe. False when
        // the file could not be written.
        bool giveTheGuardPageAProbe(const QTemporaryDir &folder)
        {
            QFile file(folder.filePath(u"ProbePage.qml"_s));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("import QtQuick\nItem { objectName: \"probePage\"; required property QtObject viewModel }\n");
            file.close();
            pages.add(Page::Id::GuardPage, PageView<QObject>{QUrl::fromLocalFile(file.fileName())}, guardProbe);
            return true;
        }
    };

private Q_SLOTS:
    // The app's own faces, so that texts take the widths and heights they take in the app.
    void initTestCase() { Typography::registerFonts(); }

    void loadsWithItsMenuBar()
    {
        Rig rig;
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QObject *bar = rig.harness.find(u"mainMenuBar"_s);
        QVERIFY(bar);
        QTRY_COMPARE(bar->property("count").toInt(), 5);
        QVERIFY(rig.harness.find(u"rootView"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Each item of the menu bar hands the model its own command, as the value the menus carry.
    void menuItemsTriggerTheirCommands()
    {
        Rig rig;
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QObject *bar = rig.harness.find(u"mainMenuBar"_s);
        QVERIFY(bar);
        QTRY_COMPARE(bar->property("count").toInt(), 5);
        QSignalSpy triggered(&rig.menu, &MainMenuModel::triggered);
        const QList<MenuEntry> menus = ShellMenus::mainMenu();
        for (qsizetype i = 0; i < menus.size(); ++i) {
            for (qsizetype j = 0; j < menus.at(i).children.size(); ++j) {
                const MenuEntry &item = menus.at(i).children.at(j);
                if (!item.command)
                    continue;
                QQmlExpression click(qmlContext(bar), bar, u"menuAt(%1).itemAt(%2).action.trigger()"_s.arg(i).arg(j));
                click.evaluate();
                QVERIFY2(!click.hasError(), qPrintable(click.error().toString()));
                QVERIFY2(!triggered.isEmpty(), qPrintable(item.title));
                QCOMPARE(triggered.takeFirst().first().value<MenuCommand>(), *item.command);
            }
        }
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The menu bar speaks the interface language, shows each item's shortcut with that language's key names,
    // and marks no title once its menu is closed with Esc. It draws in the app's look, dark or light as its window:
    // the strip in the menus' card colour, its titles at the user's text size and none of them cut, the open menu's
    // title gold on its wash; it follows a change of the text size. A picture of each is kept beside the test.
    void menuBarInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::newRow("dark, larger text") << u"dark"_s;
        QTest::newRow("light, larger text") << u"light"_s;
    }
    void menuBarInTheInterfaceLanguage()
    {
        QFETCH(QString, appearance);
        const bool dark = appearance == u"dark"_s;
        MemoryDefaults language;
        AppLanguage::setChoice(language, u"de"_s);
        AppLanguage::loadInterface(language);
        const auto english = qScopeGuard([] {
            MemoryDefaults defaults;
            AppLanguage::setChoice(defaults, u"en"_s);
            AppLanguage::loadInterface(defaults);
        });
        Rig rig;
        rig.design.textSize().choose(TextSize::Larger);
        rig.model.setAppearance(appearance);
        rig.model.setOnboarded(true);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        QList<QQuickItem *> titles;
        QTRY_COMPARE((titles = window->findChildren<QQuickItem *>(u"menuBarItem"_s)).size(), 5);
        std::sort(titles.begin(), titles.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        QCOMPARE(titles.at(1)->property("text").toString(), u"Bearbeiten"_s);
        auto *bar = window->findChild<QQuickItem *>(u"mainMenuBar"_s);
        QVERIFY(bar);

        QTest::mouseClick(window, Qt::LeftButton, {}, titles.first()->mapToScene(QPointF(10, 8)).toPoint());
        QTRY_VERIFY(titles.first()->property("marked").toBool());
        QStringList shortcuts;
        QTRY_VERIFY([&] {
            shortcuts.clear();
            for (QQuickItem *text : window->findChildren<QQuickItem *>(u"menuShortcut"_s)) {
                if (text->isVisible() && !text->property("text").toString().isEmpty())
                    shortcuts << text->property("text").toString();
            }
            return shortcuts.contains(u"Strg+Q"_s);
        }());
        QVERIFY2(shortcuts.contains(u"Strg+,"_s), qPrintable(shortcuts.join(u' ')));
        const QImage image = window->grabWindow();
        QVERIFY(image.save(
            QDir(QCoreApplication::applicationDirPath()).filePath(u"homewindow-%1-menu-de.png"_s.arg(appearance))));

        // The strip beyond the last title is the menus' card colour, not the stock one.
        const qreal scale = image.width() / qreal(window->width());
        const QPointF strip = bar->mapToScene(QPointF(bar->width() - 12, bar->height() / 2));
        const QColor drawn = image.pixelColor((strip * scale).toPoint());
        const QColor card = MenuLook::fill(dark);
        QVERIFY2(std::abs(drawn.red() - card.red()) <= 3 && std::abs(drawn.green() - card.green()) <= 3 &&
                     std::abs(drawn.blue() - card.blue()) <= 3,
                 qPrintable(drawn.name() + u" drawn, "_s + card.name()));
        // Every title at the user's size, whole, inside the strip; the open menu's title in the highlighted ink.
        const auto titleFits = [&](QQuickItem *title, const QFont &expected) {
            const auto *text = title->property("contentItem").value<QQuickItem *>();
            const QRectF box = title->mapRectToItem(bar, QRectF(0, 0, title->width(), title->height()));
            return Font::pixels(title->property("font").value<QFont>()) == Font::pixels(expected) &&
                   text->implicitWidth() <= text->width() + 0.5 && text->implicitHeight() <= text->height() + 0.5 &&
                   box.right() <= bar->width() && box.top() >= 0 && box.bottom() <= bar->height();
        };
        for (QQuickItem *title : std::as_const(titles))
            QVERIFY2(titleFits(title, rig.design.font().sans(MenuLook::fontSize())),
                     qPrintable(title->property("text").toString()));
        const auto ink = [](QQuickItem *title) {
            return title->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>().rgba();
        };
        QCOMPARE(ink(titles.first()), MenuLook::text(true, true, dark).rgba());

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!titles.first()->property("marked").toBool());
        QCOMPARE(ink(titles.first()), MenuLook::text(true, false, dark).rgba());

        // The bar lives on through a change of the text size; its titles take the new size and still fit.
        const qreal larger = Font::pixels(titles.first()->property("font").value<QFont>());
        rig.design.textSize().choose(TextSize::Standard);
        const QFont standard = rig.design.font().sans(MenuLook::fontSize());
        QVERIFY(Font::pixels(standard) < larger);
        for (QQuickItem *title : std::as_const(titles))
            QTRY_VERIFY2(titleFits(title, standard), qPrintable(title->property("text").toString()));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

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

    // The Edit menu's commands reach the focused text field as its own editing keys would.
    void editCommandsReachTheFocusedField_data()
    {
        QTest::addColumn<QList<EditAction>>("actions");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("clipboard");

        using A = EditAction;
        QTest::newRow("select all") << QList<A>{A::SelectAll} << true << u"hello world"_s << u"hello world"_s
                                    << u"before"_s;
        QTest::newRow("copy the selection")
            << QList<A>{A::SelectAll, A::Copy} << true << u"hello world"_s << u"hello world"_s << u"hello world"_s;
        QTest::newRow("cut the selection")
            << QList<A>{A::SelectAll, A::Cut} << true << QString() << QString() << u"hello world"_s;
        QTest::newRow("paste at the cursor")
            << QList<A>{A::Paste} << true << u"hello beforeworld"_s << QString() << u"before"_s;
        QTest::newRow("copy without a selection keeps the clipboard")
            << QList<A>{A::Copy} << true << u"hello world"_s << QString() << u"before"_s;
        QTest::newRow("nothing focused") << QList<A>{A::SelectAll, A::Cut} << false << u"hello world"_s << QString()
                                         << u"before"_s;
    }
    void editCommandsReachTheFocusedField()
    {
        QFETCH(QList<EditAction>, actions);
        QFETCH(bool, focused);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, clipboard);

        QmlHarness harness;
        QObject *root = harness.loadText("import QtQuick\nimport QtQuick.Controls\n"
                                         "Item { width: 200; height: 60\n"
                                         "  TextField { objectName: \"field\"; text: \"hello world\" } }");
        QVERIFY2(root, qPrintable(harness.warningText()));
        QQuickItem *field = harness.item(u"field"_s);
        QVERIFY(field);
        QQuickWindow *window = harness.window();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QGuiApplication::clipboard()->setText(u"before"_s);
        field->setProperty("cursorPosition", 6);
        if (focused) {
            field->forceActiveFocus();
            QTRY_COMPARE(window->activeFocusItem(), field);
        }

        for (EditAction action : actions)
            DesktopShell::editFocused(window, action);

        QCOMPARE(field->property("text").toString(), text);
        QCOMPARE(field->property("selectedText").toString(), selected);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        VERIFY_NO_QML_WARNINGS(harness);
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

    // A picture of the window as it opens, for each appearance, kept beside the test.
    void rendersInEachAppearance_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::newRow("dark") << u"dark"_s;
        QTest::newRow("light") << u"light"_s;
    }
    void rendersInEachAppearance()
    {
        QFETCH(QString, appearance);
        Rig rig;
        rig.model.setAppearance(appearance);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        QVERIFY(
            image.save(QDir(QCoreApplication::applicationDirPath()).filePath(u"homewindow-%1.png"_s.arg(appearance))));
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

    // The foot of each sidebar shows the look's line until a lock runs, then when the lock ends.
    void sidebarStatusFollowsTheLock_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("idle");
        QTest::newRow("spaces") << false << u"Quibra"_s;
        QTest::newRow("classic") << true << u"Vellmora on \u00b7 Ctrl+Alt+Space"_s;
    }
    void sidebarStatusFollowsTheLock()
    {
        QFETCH(bool, classic);
        QFETCH(QString, idle);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QTRY_VERIFY(rig.harness.find(u"sidebarStatus"_s));
        QObject *line = rig.harness.find(u"sidebarStatus"_s);
        QCOMPARE(line->property("text").toString(), idle);
        const QDateTime until = rig.clock.now().addSecs(3600);
        rig.model.setLockedUntil(until);
        QCOMPARE(line->property("text").toString(), SidebarStatus::lockLine(until).value());
        QVERIFY(line->property("text").toString().startsWith(u"Locked until "_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Each sidebar shows the gems it is given: the flush chip in the spaces sidebar, the framed row in the classic one.
    void sidebarsShowTheGems_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("spaces") << false;
        QTest::newRow("classic") << true;
    }
    void sidebarsShowTheGems()
    {
        QFETCH(bool, classic);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.model.setSignedIn(true);
        rig.model.setCreditBalance(75);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.pages.setGems(AccountPages::sidebarGems(), rig.gems);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QObject *gems = rig.harness.find(u"sidebarGems"_s);
        QVERIFY(gems);
        QCOMPARE(gems->property("chip").toBool(), !classic);
        QCOMPARE(gems->property("bare").toBool(), !classic);
        QObject *figure = rig.harness.find(classic ? u"rowCount"_s : u"chipBalance"_s);
        QVERIFY(figure);
        QCOMPARE(figure->property("text").toString(), classic ? u"75 gems"_s : u"75"_s);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Each sidebar's essence figure shows nothing for the total it opens with, and "+n" over its top trailing corner
    // when the total rises.
    void sidebarsFloatTheEssenceGain_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("spaces") << false;
        QTest::newRow("classic") << true;
    }
    void sidebarsFloatTheEssenceGain()
    {
        QFETCH(bool, classic);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.essence.earn(EssenceKind::journalEntrySaved, u"Journal"_s);
        QVERIFY(rig.essence.total() > 0);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        QList<QQuickItem *> gains;
        QTRY_COMPARE((gains = itemsNamed(rig.harness.window()->contentItem(), u"essenceGain"_s)).size(), 1);
        QQuickItem *label = itemsNamed(gains.constFirst(), u"essenceGainLabel"_s).value(0);
        QVERIFY(label);
        QCOMPARE(label->opacity(), 0.0);
        // It sits over the essence figure, at its top trailing corner.
        QQuickItem *stat = gains.constFirst()->parentItem();
        QCOMPARE(stat->objectName(), u"sidebarStat"_s);
        QCOMPARE(stat->property("label").toString(), u"ESSENCE"_s);

        const int before = rig.essence.total();
        rig.essence.earn(EssenceKind::deepReflection, u"Took the SPANE reflection"_s);
        const int gain = rig.essence.total() - before;
        QVERIFY(gain > 0);
        QCOMPARE(itemsNamed(label, u"essenceGainText"_s).value(0)->property("text").toString(), u"+%1"_s.arg(gain));
        QVERIFY(label->opacity() > 0.5);
        rig.harness.snapshot(u"sidebar-essence-gain-%1.png"_s.arg(classic ? u"classic"_s : u"spaces"_s));
        QTRY_COMPARE(label->opacity(), 0.0);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Each sidebar's header shows the level badge in its full form; a click on it opens the rank sheet.
    void sidebarsShowTheLevelBadge_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("spaces") << false;
        QTest::newRow("classic") << true;
    }
    void sidebarsShowTheLevelBadge()
    {
        QFETCH(bool, classic);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.pages.setLevelBadge(InsightsViews::levelBadge(), rig.levelBadge);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *badge = nullptr;
        QTRY_VERIFY((badge = rig.harness.find<QQuickItem>(u"levelBadge"_s)));
        QVERIFY(!badge->property("compact").toBool());
        QTRY_VERIFY(badge->isVisible() && badge->width() > 0);
        QCOMPARE(rig.harness.find(u"levelBadgeLevel"_s)->property("text").toString(), u"LV 1"_s);
        QTest::mouseClick(window, Qt::LeftButton, {}, badge->mapToScene(QPointF(8, 4)).toPoint());
        QTRY_VERIFY(rig.ranks.open());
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

    // At the window's default width every tab of the longest space can be reached: the row scrolls the selected tab
    // into view, fades at its end while more follows, and the gold capsule settles on the selected tab. The Today
    // space adds its divider and five shortcuts, each saying which page it opens.
    void everyTabCanBeReached()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        Page::show(rig.defaults, Page::Id::Values);
        QVERIFY2(rig.loadView(), qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 720); // the home window's default size
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *scroller = rig.harness.find<QQuickItem>(u"tabScroller"_s);
        QVERIFY(scroller);
        QTRY_VERIFY(scroller->property("contentWidth").toReal() > scroller->width());
        QVERIFY(rig.harness.find<QQuickItem>(u"tabFade"_s)->isVisible());

        for (const Page::Id page : PageTable::pages(Space::Id::You)) {
            Page::show(rig.defaults, page);
            QQuickItem *tab = nullptr;
            QTRY_VERIFY((tab = rig.harness.find<QQuickItem>(u"tabRow"_s)->property("selected").value<QQuickItem *>()));
            QCOMPARE(tab->property("modelData").value<PageEntry>().page, page);
            const auto shown = [scroller, tab] {
                const QRectF rect = tab->mapRectToItem(scroller, QRectF(0, 0, tab->width(), tab->height()));
                return rect.left() >= -0.5 && rect.right() <= scroller->width() + 0.5;
            };
            QQuickItem *capsule = rig.harness.find<QQuickItem>(u"tabCapsule"_s);
            QTRY_COMPARE(capsule->x(), tab->x());
            QTRY_COMPARE(capsule->width(), tab->width());
            QTRY_VERIFY2(shown(), qPrintable(Page::raw(page)));
        }
        QTRY_VERIFY(!rig.harness.find<QQuickItem>(u"tabFade"_s)->isVisible()); // at the row's end

        Page::show(rig.defaults, Page::Id::Today);
        QTRY_COMPARE(itemsNamed(window->contentItem(), u"spaceShortcut"_s).size(), 5);
        QVERIFY(rig.harness.find<QQuickItem>(u"tabDivider"_s)->isVisible());
        QCOMPARE(QmlHarness::toolTip(itemsNamed(window->contentItem(), u"spaceShortcut"_s).first()), u"Open Goals"_s);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A click on a space row, a pinned row and a tab switches the page; the palette and the sheet open.
    void sidebarRowsAndOverlaysAct()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setText(NavFormat::pinnedKey, u"vision"_s);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 1000); // tall enough for every sidebar row without scrolling
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const auto clickOn = [window](QQuickItem *item) {
            QVERIFY(item);
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        };
        const QList<QQuickItem *> spaceRows = itemsNamed(window->contentItem(), u"spaceRow"_s);
        QCOMPARE(spaceRows.size(), 4);
        clickOn(spaceRows.at(2)); // Library
        QTRY_COMPARE(rig.defaults.text(NavFormat::homePageKey), u"wisdom"_s);
        clickOn(itemsNamed(window->contentItem(), u"pinnedRow"_s).value(0));
        QTRY_COMPARE(rig.defaults.text(NavFormat::homePageKey), u"vision"_s);
        const QList<QQuickItem *> tabs = itemsNamed(window->contentItem(), u"spaceTab"_s);
        QCOMPARE(tabs.size(), 10);
        clickOn(tabs.at(1));
        QTRY_COMPARE(rig.defaults.text(NavFormat::homePageKey), u"goals"_s);

        clickOn(rig.harness.find<QQuickItem>(u"goToButton"_s));
        QQuickItem *layer = rig.harness.find<QQuickItem>(u"goToLayer"_s);
        QVERIFY(layer);
        QTRY_VERIFY(layer->isVisible());
        // A click into the palette's field or on the panel's margin keeps it open; a click beside the panel closes it.
        auto *field = rig.harness.find<QQuickItem>(u"goToField"_s);
        // Its placeholder in the design's secondary ink, light on the dark panel rather than the stock dark grey.
        const QColor placeholder = field->property("placeholderTextColor").value<QColor>();
        QVERIFY2(placeholder.lightnessF() > 0.9 && placeholder.alphaF() >= 0.5,
                 qPrintable(placeholder.name(QColor::HexArgb)));
        clickOn(field);
        QTRY_VERIFY(field->hasActiveFocus());
        auto *panel = rig.harness.find<QQuickItem>(u"goToPanel"_s);
        QTest::mouseClick(window, Qt::LeftButton, {}, panel->mapToScene(QPointF(panel->width() / 2, 4)).toPoint());
        QVERIFY(layer->property("palette").value<QObject *>()->property("open").toBool());
        QVERIFY(layer->isVisible());
        QTest::mouseClick(window, Qt::LeftButton, {}, layer->mapToScene(QPointF(20, layer->height() - 20)).toPoint());
        QTRY_VERIFY(!layer->isVisible());
        rig.events.postShowShortcuts();
        QTRY_VERIFY(rig.harness.find(u"shortcutGrid"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The spaces sidebar's rows fit its column at the narrowest and the usual width, at each text size and in a
    // language with longer words: texts drawn at their design size in the layout's own unit leave the rows inside
    // the column, and no label is cut by its row.
    void spacesSidebarFitsItsColumn_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("usual") << 1060 << u"standard"_s << u"en"_s;
        QTest::newRow("narrowest window") << 760 << u"standard"_s << u"en"_s;
        QTest::newRow("usual, larger text") << 1060 << u"larger"_s << u"en"_s;
        QTest::newRow("narrowest, larger text, German") << 760 << u"larger"_s << u"de"_s;
        QTest::newRow("usual, German") << 1060 << u"standard"_s << u"de"_s;
    }
    void spacesSidebarFitsItsColumn()
    {
        QFETCH(int, windowWidth);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        Rig rig;
        const InterfaceLanguage speaking(rig.defaults, language);
        rig.defaults.setText(TextSize::key, textSize);
        rig.model.setOnboarded(true);
        rig.defaults.setText(NavFormat::pinnedKey, u"habits,vision"_s);
        rig.pages.setLevelBadge(InsightsViews::levelBadge(), rig.levelBadge);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(windowWidth, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *sidebar = rig.harness.find<QQuickItem>(u"spacesSidebar"_s);
        QVERIFY(sidebar);
        QTRY_VERIFY(sidebar->width() >= 210);
        QVERIFY(sidebar->width() <= 280);

        const auto fits = [sidebar](const QString &name) {
            const QList<QQuickItem *> rows = itemsNamed(sidebar, name);
            QVERIFY2(!rows.isEmpty(), qPrintable(name));
            for (QQuickItem *row : rows) {
                const QRectF inSidebar = row->mapRectToItem(sidebar, QRectF(0, 0, row->width(), row->height()));
                QVERIFY2(inSidebar.left() >= 0 && inSidebar.right() <= sidebar->width(), qPrintable(name));
                // Every label of the row is inside the row, and shows whole unless it is meant to shorten.
                for (QQuickItem *text : row->findChildren<QQuickItem *>()) {
                    if (!text->inherits("QQuickText") || !text->isVisible() || text->width() <= 0)
                        continue;
                    const QRectF box = text->mapRectToItem(row, QRectF(0, 0, text->width(), text->height()));
                    QVERIFY2(box.right() <= row->width() + 0.5,
                             qPrintable(name + u": "_s + text->property("text").toString()));
                }
                const QStringList cut = QmlHarness::cutTexts(row);
                QVERIFY2(cut.isEmpty(), qPrintable(name + u": "_s + cut.join(u"; "_s)));
            }
        };
        fits(u"spaceRow"_s);
        fits(u"pinnedRow"_s);
        fits(u"companionCard"_s);
        fits(u"levelBadge"_s);
        fits(u"bottomBlock"_s);
        // The look's status line keeps its word whole beside its key, whatever the tools beside it need.
        auto *status = rig.harness.find<QQuickItem>(u"sidebarStatus"_s);
        QVERIFY(status);
        QVERIFY(status->width() >= status->implicitWidth() - 0.5);
        // The space rows' titles are drawn at their design size: the serif's 16 at its factor of 1.14, rounded,
        // grown by the text size's factor.
        QQuickItem *title = itemsNamed(itemsNamed(sidebar, u"spaceRow"_s).value(0), u"spaceTitle"_s).value(0);
        QVERIFY(title);
        QCOMPARE(QFontInfo(title->property("font").value<QFont>()).pixelSize(), textSize == u"larger"_s ? 24 : 18);
        rig.harness.snapshot(u"sidebar-%1-%2-%3.png"_s.arg(windowWidth).arg(textSize, language));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // At the window's first size the four spaces' names show without scrolling the sidebar: the rows keep their
    // design sizes, and what does not fit below them scrolls.
    void allSpacesShowAtTheFirstSize()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(HomeRules::defaultSize);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *sidebar = rig.harness.find<QQuickItem>(u"spacesSidebar"_s);
        QVERIFY(sidebar);
        auto *scroll = rig.harness.find<QQuickItem>(u"sidebarScroll"_s);
        QVERIFY(scroll);
        QList<QQuickItem *> rows;
        QTRY_COMPARE((rows = itemsNamed(sidebar, u"spaceRow"_s)).size(), 4);
        rig.harness.snapshot(u"sidebar-first-size.png"_s);
        for (QQuickItem *row : rows) {
            QQuickItem *title = itemsNamed(row, u"spaceTitle"_s).value(0);
            QVERIFY(title);
            const QRectF box = title->mapRectToItem(scroll, QRectF(0, 0, title->width(), title->height()));
            QVERIFY2(box.bottom() <= scroll->height(),
                     qPrintable(u"%1 ends at %2 below a visible %3"_s.arg(title->property("text").toString())
                                    .arg(box.bottom()).arg(scroll->height())));
        }
    }

    // The day card shows today's intention with the arc at the share of the day that has run and the line that
    // says when the day closes; without an intention "Set it" opens the morning panel. The figures follow the
    // day's score and the essence.
    void dayCardShowsTheDay()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        auto *setIt = rig.harness.find<QQuickItem>(u"setIntention"_s);
        QVERIFY(setIt);
        QTRY_VERIFY(setIt->isVisible() && setIt->width() > 0);
        QVERIFY(!rig.harness.find<QQuickItem>(u"dayArc"_s)->isVisible());
        const QPointF centre = setIt->mapToScene(QPointF(setIt->width() / 2, setIt->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(rig.rhythm.panel(), DayRhythm::Panel::Dawn);

        rig.rhythm.setEveningMinutes(1320);
        rig.today.setIntention(u"Listen before answering"_s, std::nullopt);
        rig.today.checkIn({{u"stability"_s, 4}, {u"execution"_s, 4}});
        auto *arc = rig.harness.find<QQuickItem>(u"dayArc"_s);
        QTRY_VERIFY(arc->isVisible() && arc->width() > 0);
        QVERIFY(!setIt->isVisible());
        QCOMPARE(rig.harness.find(u"intention"_s)->property("text").toString(), u"Listen before answering"_s);
        auto *fill = rig.harness.find<QQuickItem>(u"dayArcFill"_s);
        auto *dot = rig.harness.find<QQuickItem>(u"dayArcDot"_s);
        QCOMPARE(fill->width(), arc->width() * 0.375);
        QCOMPARE(dot->x() + dot->width() / 2, arc->width() * 0.375);
        const QString status = rig.harness.find(u"dayStatus"_s)->property("text").toString();
        QVERIFY2(status.endsWith(rig.rhythm.eveningLabel()), qPrintable(status));

        const QList<QQuickItem *> stats =
            itemsNamed(rig.harness.find<QQuickItem>(u"companionCard"_s), u"sidebarStat"_s);
        QCOMPARE(stats.size(), 2);
        QCOMPARE(stats.at(0)->property("value").toInt(), *rig.today.zovozScore(rig.today.today(), rig.clock.now()));
        QCOMPARE(stats.at(1)->property("value").toInt(), rig.essence.total());

        // A closed day shows a full arc and how it was closed.
        rig.today.closeDay(TodayOutcome::Kept, QString(), std::nullopt, QString());
        QTRY_COMPARE(fill->width(), arc->width());
        QCOMPARE(rig.harness.find(u"dayStatus"_s)->property("text").toString(), u"Kept"_s);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A classic row is an ordinary click until the press is held: then it lifts, follows the pointer, moves
    // through the order as it passes the other rows and settles into its new place when let go.
    void classicRowsDragAfterAHeldPress_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("with motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void classicRowsDragAfterAHeldPress()
    {
        QFETCH(bool, reduceMotion);
        Rig rig;
        rig.motion.setReduceMotion(reduceMotion);
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, true);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 1100); // every row without scrolling
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QList<QQuickItem *> rows = itemsNamed(window->contentItem(), u"sidebarRow"_s);
        QCOMPARE(rows.size(), Page::all().size());
        const auto rowOf = [&rows](Page::Id page) -> QQuickItem * {
            for (QQuickItem *row : rows) {
                if (row->property("page").toInt() == int(page))
                    return row;
            }
            return nullptr;
        };
        QQuickItem *journal = rowOf(Page::Id::Journal);
        QQuickItem *habits = rowOf(Page::Id::Habits);
        QVERIFY(journal && habits);
        const auto centreOf = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        Navigation order(rig.defaults);

        // A click opens the page and lifts nothing.
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(journal));
        QTRY_COMPARE(rig.defaults.text(NavFormat::homePageKey), u"journal"_s);
        QVERIFY(!journal->property("dragging").toBool());

        // Held, it lifts; dragged onto the lower half of Habits, it moves after Habits and stays under the pointer.
        const QPoint start = centreOf(journal);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTRY_VERIFY(journal->property("dragging").toBool());
        QTRY_COMPARE(journal->scale(), 1.03);
        QVERIFY(journal->z() > habits->z());
        const QPoint target = centreOf(habits) + QPoint(0, int(habits->height() / 4));
        QTest::mouseMove(window, start + QPoint(0, 4));
        QTest::mouseMove(window, target);
        QTRY_VERIFY(order.sidebarOrder().indexOf(Page::Id::Habits) < order.sidebarOrder().indexOf(Page::Id::Journal));
        QTRY_VERIFY(qAbs(centreOf(journal).y() - target.y()) <= 1);
        QCOMPARE(rig.defaults.text(NavFormat::homePageKey), u"journal"_s);

        // Let go, it settles into its place and Habits has slid up into Journal's old one.
        QTest::mouseRelease(window, Qt::LeftButton, {}, target);
        QTRY_VERIFY(!journal->property("dragging").toBool());
        QTRY_COMPARE(journal->scale(), 1.0);
        QTRY_COMPARE(journal->mapToItem(habits->parentItem(), QPointF()).y(), habits->y() + habits->height() + 2);
        QCOMPARE(rig.defaults.text(NavFormat::homePageKey), u"journal"_s);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A press on a space row that moves less than the drag distance before it is let go is a click: the space opens
    // and nothing is dragged. Moved onto another row, it is a drag: the order changes and the page stays.
    void spaceRowPressIsAClickUnlessDragged_data()
    {
        QTest::addColumn<int>("moveTo"); // the row the press ends on; -1: 6 px from where it began
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("order");
        QTest::newRow("moved a little") << -1 << u"wisdom"_s << QString();
        QTest::newRow("dragged onto Today") << 0 << u"journal"_s << u"library,today,vellmora,you"_s;
    }
    void spaceRowPressIsAClickUnlessDragged()
    {
        QFETCH(int, moveTo);
        QFETCH(QString, page);
        QFETCH(QString, order);
        Rig rig;
        rig.model.setOnboarded(true);
        Page::show(rig.defaults, Page::Id::Journal);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QList<QQuickItem *> rows = itemsNamed(window->contentItem(), u"spaceRow"_s);
        QCOMPARE(rows.size(), 4);
        QTRY_VERIFY(rows.at(2)->width() > 0);
        const auto centreOf = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        auto *ghost = rig.harness.find<QQuickItem>(u"dragGhost"_s);
        QVERIFY(ghost);

        const QPoint start = centreOf(rows.at(2)); // Library
        const QPoint end = moveTo < 0 ? start + QPoint(0, 6) : centreOf(rows.at(moveTo));
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, start + QPoint(0, 3));
        if (moveTo < 0) {
            QTest::mouseMove(window, end);
            QVERIFY(!ghost->isVisible());
        } else {
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(window, start + (end - start) * step / 4);
            QTRY_VERIFY(ghost->isVisible());
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        QTRY_COMPARE(rig.defaults.text(NavFormat::homePageKey).value_or(QString()), page);
        QTRY_VERIFY(!ghost->isVisible());
        QCOMPARE(rig.defaults.text(NavFormat::spaceOrderKey).value_or(QString()), order);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Pictures of the shell in each sidebar and appearance, and with the palette and the shortcuts open.
    void rendersTheShell_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("overlay");
        for (const QString &appearance : {u"dark"_s, u"light"_s}) {
            for (bool classic : {false, true}) {
                const QString name = appearance + (classic ? u"-classic"_s : u"-spaces"_s);
                QTest::newRow(qPrintable(name)) << appearance << classic << QString();
            }
            QTest::newRow(qPrintable(appearance + u"-palette"_s)) << appearance << false << u"palette"_s;
            QTest::newRow(qPrintable(appearance + u"-plans"_s)) << appearance << false << u"plans"_s;
        }
        QTest::newRow("dark-shortcuts") << u"dark"_s << false << u"shortcuts"_s;
        for (const QString &appearance : {u"dark"_s, u"light"_s}) {
            for (const QString &overlay : {u"stat"_s, u"celebration"_s, u"rank"_s})
                QTest::newRow(qPrintable(appearance + u"-"_s + overlay)) << appearance << false << overlay;
        }
    }
    void rendersTheShell()
    {
        QFETCH(QString, appearance);
        QFETCH(bool, classic);
        QFETCH(QString, overlay);
        Rig rig;
        rig.model.setAppearance(appearance);
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.defaults.setText(NavFormat::pinnedKey, u"habits,vision"_s);
        rig.today.setIntention(u"Listen before answering"_s, std::nullopt);
        rig.today.checkIn({{u"stability"_s, 4}, {u"execution"_s, 3}});
        Page::show(rig.defaults, Page::Id::Journal);
        rig.pages.setGems(AccountPages::sidebarGems(), rig.gems);
        // The composition root gives the plan picker before the window exists.
        if (overlay == u"plans"_s)
            rig.pages.setPlans(AccountPages::plans(), rig.picker);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        if (overlay == u"palette"_s) {
            QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
            QQuickItem *field = window->findChild<QQuickItem *>(u"goToField"_s);
            QVERIFY(field);
            QTRY_VERIFY(field->isVisible());
            QTest::keyClick(window, Qt::Key_P);
            QTest::keyClick(window, Qt::Key_R);
            QTRY_VERIFY(field->property("text").toString() == u"pr"_s);
        } else if (overlay == u"shortcuts"_s) {
            rig.events.postShowShortcuts();
            QTRY_VERIFY(window->findChild<QQuickItem *>(u"shortcutGrid"_s));
        } else if (overlay == u"plans"_s) {
            rig.model.setShowPlans(true);
            QTRY_VERIFY2(window->findChild<QQuickItem *>(u"plansView"_s), qPrintable(rig.harness.warningText()));
            QTRY_VERIFY(window->findChild<QQuickItem *>(u"plansScroll"_s)->isVisible());
        } else if (overlay == u"stat"_s) {
            rig.stats.setKind(StatPresenter::StatKind::Zovoz);
            QTRY_COMPARE(window->findChild<QQuickItem *>(u"statSheet"_s)->opacity(), 1.0);
        } else if (overlay == u"celebration"_s) {
            rig.celebrations.dayClosed(74, 62);
            QTRY_COMPARE(window->findChild<QQuickItem *>(u"celebrationMoment"_s)->opacity(), 1.0);
        } else if (overlay == u"rank"_s) {
            rig.ranks.setOpen(true);
            QTRY_COMPARE(window->findChild<QQuickItem *>(u"rankSheet"_s)->opacity(), 1.0);
        }
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        const QString name = u"homewindow-%1%2%3.png"_s.arg(appearance, classic ? u"-classic"_s : u"-spaces"_s,
                                                            overlay.isEmpty() ? QString() : u"-"_s + overlay);
        QVERIFY(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(name)));
    }

    // The stat detail closes from a click on the dimmed window and from Escape, never from a click inside the sheet;
    // its range chips choose the days. The rank sheet closes from its button, a moment from a tap on it.
    void overlaysOpenAndClose()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        const auto find = [window](const QString &name) { return window->findChild<QQuickItem *>(name); };
        const auto clickAt = [window](QQuickItem *item, QPointF at) {
            QVERIFY(item);
            QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
        };
        // Nothing shows them yet: the stat's detail, the rank sheet and the palette are not built.
        for (const QString &layer : {u"statLayer"_s, u"rankLayer"_s, u"goToLayer"_s})
            QVERIFY2(!find(layer), qPrintable(layer));

        // The first showing builds the layer, which still fades in from hidden.
        rig.stats.setKind(StatPresenter::StatKind::Essence);
        QQuickItem *statLayer = find(u"statLayer"_s);
        QVERIFY(statLayer);
        QQuickItem *sheet = find(u"statSheet"_s);
        QVERIFY(sheet);
        QVERIFY(sheet->opacity() < 1.0);
        QTRY_COMPARE(sheet->opacity(), 1.0);
        QCOMPARE(find(u"statTitle"_s)->property("text").toString(), u"Essence"_s);
        QVERIFY(find(u"statRanges"_s)->isVisible());
        const QList<QQuickItem *> chips = itemsNamed(find(u"statRanges"_s), u"rangeChip"_s);
        QCOMPARE(chips.size(), 3);
        clickAt(chips.at(2), QPointF(chips.at(2)->width() / 2, chips.at(2)->height() / 2));
        QTRY_VERIFY(chips.at(2)->property("chosen").toBool());
        clickAt(sheet, QPointF(sheet->width() / 2, sheet->height() - 20));
        QCOMPARE(rig.stats.kind(), StatPresenter::StatKind::Essence);
        clickAt(statLayer, QPointF(10, 10)); // the dimmed margin around the sheet
        QTRY_COMPARE(rig.stats.kind(), std::nullopt);
        QTRY_VERIFY(!statLayer->isVisible());

        // A streak has no range of days; Escape closes it.
        rig.stats.setKind(StatPresenter::StatKind::Streak);
        QTRY_COMPARE(sheet->opacity(), 1.0);
        QVERIFY(!find(u"statRanges"_s)->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(rig.stats.kind(), std::nullopt);
        // Kept once built: a later showing shows the same layer again.
        QTRY_VERIFY(!statLayer->isVisible());
        QCOMPARE(find(u"statLayer"_s), statLayer);

        rig.ranks.setOpen(true);
        QQuickItem *close = find(u"rankClose"_s);
        QTRY_COMPARE(find(u"rankSheet"_s)->opacity(), 1.0);
        clickAt(close, QPointF(close->width() / 2, close->height() / 2));
        QTRY_VERIFY(!rig.ranks.open());

        rig.celebrations.dayClosed(74, 62);
        QQuickItem *moment = find(u"celebrationMoment"_s);
        QTRY_COMPARE(moment->opacity(), 1.0);
        QCOMPARE(find(u"celebrationTitle"_s)->property("text").toString(), u"Your day: 74"_s);
        clickAt(moment, QPointF(moment->width() / 2, moment->height() / 2));
        QTRY_VERIFY(!rig.celebrations.current());
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A click on either figure of either sidebar opens that figure's detail over the window.
    void sidebarFiguresOpenTheirDetail_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");
        for (bool classic : {false, true}) {
            const QString name = classic ? u"classic "_s : u"spaces "_s;
            QTest::newRow(qPrintable(name + u"zovoz"_s))
                << classic << 0 << u"Ridid"_s << int(StatPresenter::StatKind::Zovoz);
            QTest::newRow(qPrintable(name + u"essence"_s))
                << classic << 1 << u"Essence"_s << int(StatPresenter::StatKind::Essence);
        }
    }
    void sidebarFiguresOpenTheirDetail()
    {
        QFETCH(bool, classic);
        QFETCH(int, tile);
        QFETCH(QString, title);
        QFETCH(int, kind);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        const QList<QQuickItem *> stats = itemsNamed(window->contentItem(), u"sidebarStat"_s);
        QCOMPARE(stats.size(), 2);
        QQuickItem *stat = stats.at(tile);
        QTRY_VERIFY(stat->width() > 0);
        const QString label = stat->property("label").toString();
        QCOMPARE(itemsNamed(stat, u"statTip"_s).value(0)->property("tip").toString(),
                 u"See your %1 line"_s.arg(label.left(1) + label.mid(1).toLower()));
        // The pointer rests on the figure, its tip about to show; the sheet that opens over it takes the hover,
        // so the tip does not stay over the sheet.
        QObject *tip = itemsNamed(stat, u"statTip"_s).value(0);
        const QPoint centre = stat->mapToScene(QPointF(stat->width() / 2, stat->height() / 2)).toPoint();
        QTest::mouseMove(window, centre);
        QTRY_VERIFY(tip->property("hovering").toBool());
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        QTRY_COMPARE(rig.stats.kind(), StatPresenter::StatKind(kind));
        QTRY_COMPARE(window->findChild<QQuickItem *>(u"statSheet"_s)->opacity(), 1.0);
        QCOMPARE(window->findChild<QQuickItem *>(u"statTitle"_s)->property("text").toString(), title);
        QTRY_VERIFY(!tip->property("hovering").toBool());
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The stat sheet's talk button names the stat and the companion, and a click hands the stat over and closes
    // the sheet.
    void statSheetTalkButtonHandsTheStatOver()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setText(u"vellmoraNickname"_s, u"Pip"_s);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        rig.stats.setKind(StatPresenter::StatKind::Essence);
        auto *sheet = rig.harness.find<QQuickItem>(u"statSheet"_s);
        QTRY_COMPARE(sheet->opacity(), 1.0);
        auto *talk = rig.harness.find<QQuickItem>(u"statTalk"_s);
        QVERIFY(talk && talk->isVisible());
        QCOMPARE(rig.harness.find(u"statTalkLabel"_s)->property("text").toString(),
                 u"Talk through your Essence line with Pip"_s);
        const QImage image = window->grabWindow();
        QVERIFY(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(u"homewindow-stat-talk.png"_s)));

        const QPointF centre = talk->mapToScene(QPointF(talk->width() / 2, talk->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(rig.talk.handed.size(), 1);
        QCOMPARE(rig.talk.handed.first().kind, StatPresenter::StatKind::Essence);
        QCOMPARE(rig.talk.handed.first().title, u"Essence"_s);
        QCOMPARE(rig.talk.handed.first().facts, rig.statFacts.facts(StatPresenter::StatKind::Essence, 30));
        QVERIFY(!rig.stats.kind());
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

    // The card's header names the chosen companion and shows a call while one connects or runs, with the brighter
    // glow; the card is rendered in both states.
    void companionHeaderShowsTheCall_data()
    {
        QTest::addColumn<bool>("onCall");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("glow");
        QTest::newRow("ready") << false << u"READY"_s << 8;
        QTest::newRow("call") << true << u"ON A CALL"_s << 16;
    }
    void companionHeaderShowsTheCall()
    {
        QFETCH(bool, onCall);
        QFETCH(QString, status);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setText(u"vellmoraGuide"_s, u"owl"_s);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 900);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        auto *name = rig.harness.find<QQuickItem>(u"companionName"_s);
        auto *statusLine = rig.harness.find<QQuickItem>(u"companionStatus"_s);
        QVERIFY(name && statusLine);
        QCOMPARE(name->property("text").toString(), u"Nabu"_s);
        rig.defaults.setText(u"vellmoraNickname"_s, u"Pip"_s);
        QTRY_COMPARE(name->property("text").toString(), u"Pip"_s);

        rig.companion.setOnCall(onCall);
        QTRY_COMPARE(statusLine->property("text").toString(), status);
        QQuickItem *card = rig.harness.find<QQuickItem>(u"companionCard"_s);
        const QList<QQuickItem *> orbs = itemsNamed(card, u"companionOrb"_s);
        QCOMPARE(orbs.size(), 1);
        QTEST(orbs.first()->property("glow").toInt(), "glow");

        const QImage shot = window->grabWindow();
        const QRectF area = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        const qreal ratio = shot.devicePixelRatio();
        const QImage image = shot.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QDir(QCoreApplication::applicationDirPath())
                               .filePath(u"companioncard-%1.png"_s.arg(onCall ? u"call"_s : u"ready"_s))));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A click on the companion's header opens the figure chooser as a sheet over the window; Escape closes it and a
    // second click opens it again, built anew.
    void personaHeaderOpensTheFigureChooser()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        rig.pages.setFigurePicker(SettingsPages::figurePicker(), rig.figures);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        auto *header = window->findChild<QQuickItem *>(u"personaHeader"_s);
        QVERIFY(header);
        QTRY_VERIFY(header->width() > 0);
        const QPoint centre = header->mapToScene(QPointF(header->width() / 2, header->height() / 2)).toPoint();
        QVERIFY(!window->findChild<QQuickItem *>(u"vellmoraPicker"_s));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(window->findChild<QQuickItem *>(u"vellmoraPicker"_s));
        auto *picker = window->findChild<QQuickItem *>(u"vellmoraPicker"_s);
        QTRY_VERIFY(picker->isVisible() && picker->width() > 0);
        QTRY_VERIFY(picker->hasActiveFocus());
        const QImage image = window->grabWindow();
        QVERIFY(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(u"homewindow-persona.png"_s)));

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QQuickItem *>(u"vellmoraPicker"_s));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(window->findChild<QQuickItem *>(u"vellmoraPicker"_s));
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
