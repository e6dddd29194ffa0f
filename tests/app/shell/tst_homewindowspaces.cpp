#include "HomeRules.h"
#include "HomeWindowRig.h"
#include "InsightsViews.h"
#include "InterfaceLanguage.h"
#include "NavFormat.h"
#include "Navigation.h"
#include "Page.h"
#include "PageEntry.h"
#include "PageTable.h"
#include "Space.h"
#include "TestMain.h"
#include "TextSize.h"

#include <QFontInfo>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// Moving around the home window: the space tabs, the sidebar's rows and their order, and the spaces sidebar's fit.
class TestHomeWindowSpaces : public HomeWindowTest
{
    Q_OBJECT

private Q_SLOTS:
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

    // A right click on a tab, a pinned row or a space row opens its list's one menu for that row, and the menu's
    // entry acts on that row's page: pin, unpin, the classic sidebar.
    void rowMenusActOnTheRowClicked()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setText(NavFormat::pinnedKey, u"vision"_s);
        QVERIFY2(rig.loadView(), qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto centreOf = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        // Opens the menu with a right click on the row and returns its first entry once it shows.
        QObject *menu = nullptr;
        const auto entryFor = [&](QQuickItem *row, const QString &menuName) -> QQuickItem * {
            // The menu before has gone, so it takes no click.
            if (menu && !QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }))
                return nullptr;
            QTest::mouseClick(window, Qt::RightButton, {}, centreOf(row));
            menu = rig.harness.find(menuName);
            if (!menu || !QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }))
                return nullptr;
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 0));
            return entry;
        };

        QQuickItem *habitsTab = itemsNamed(window->contentItem(), u"spaceTab"_s).value(2);
        QVERIFY(habitsTab);
        QQuickItem *pin = entryFor(habitsTab, u"tabMenu"_s);
        QVERIFY(pin);
        QCOMPARE(pin->property("text").toString(), u"Pin to sidebar"_s);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(pin));
        const auto pinned = [&rig] {
            return NavFormat::pinnedPages(rig.defaults.text(NavFormat::pinnedKey).value_or(QString()));
        };
        QTRY_COMPARE(pinned(), (QList<Page::Id>{Page::Id::Vision, Page::Id::Habits}));

        QTRY_COMPARE(itemsNamed(window->contentItem(), u"pinnedRow"_s).size(), 2);
        QQuickItem *visionRow = itemsNamed(window->contentItem(), u"pinnedRow"_s).value(0);
        QTRY_VERIFY(visionRow->width() > 0); // laid out
        QQuickItem *unpin = entryFor(visionRow, u"pinMenu"_s);
        QVERIFY(unpin);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(unpin));
        QTRY_COMPARE(pinned(), QList<Page::Id>{Page::Id::Habits});

        QQuickItem *classic = entryFor(itemsNamed(window->contentItem(), u"spaceRow"_s).value(1), u"spaceMenu"_s);
        QVERIFY(classic);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(classic));
        QTRY_COMPARE(rig.defaults.boolean(NavFormat::classicKey), std::optional(true));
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
                                    .arg(box.bottom())
                                    .arg(scroll->height())));
        }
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
};

VQ_TEST_MAIN(TestHomeWindowSpaces)
#include "tst_homewindowspaces.moc"
