/*
 * Tests the shell's menu bar at three depths. The model-level tests load the view, find the bar by
 * object name and compare what it triggers with the menu description in ShellMenus. The visual
 * test shows the real window in German, opens a menu with the mouse and checks pixels, fonts and
 * colours against MenuLook. The editing test needs no menu bar: it loads a small text field and
 * calls DesktopShell directly. Each test builds its own rig or harness, but the interface language
 * and the clipboard reach beyond it, so the tests that depend on them set them first.
 */
#include "DesktopShell.h"
#include "Font.h"
#include "HomeWindowRig.h"
#include "Language.h"
#include "MainMenuModel.h"
#include "MenuLook.h"
#include "ShellMenus.h"
#include "TestMain.h"
#include "TextSize.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The home window's menu bar and the editing commands its menus carry.
class TestHomeWindowMenuBar : public HomeWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void loadsWithItsMenuBar()
    {
        Rig rig;
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QObject *bar = rig.harness.find(u"mainMenuBar"_s);
        QVERIFY(bar);
        // Polled rather than read once, so the event loop can run until the bar has its five
        // menus.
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
        // The same description supplies the expected commands and the positions to trigger, so the
        // bar must keep its order of menus and items.
        const QList<MenuEntry> menus = ShellMenus::mainMenu();
        for (qsizetype i = 0; i < menus.size(); ++i) {
            for (qsizetype j = 0; j < menus.at(i).children.size(); ++j) {
                const MenuEntry &item = menus.at(i).children.at(j);
                // An entry without a command is skipped but still uses up its index: with a
                // command, a plain entry and a command, the last one is reached as itemAt(2).
                if (!item.command)
                    continue;
                // Triggers the action from QML without opening the menu or sending mouse events.
                // For i = 0 and j = 2 the expression is menuAt(0).itemAt(2).action.trigger().
                QQmlExpression click(qmlContext(bar), bar, u"menuAt(%1).itemAt(%2).action.trigger()"_s.arg(i).arg(j));
                click.evaluate();
                QVERIFY2(!click.hasError(), qPrintable(click.error().toString()));
                QVERIFY2(!triggered.isEmpty(), qPrintable(item.title));
                // Taking the signal out empties the spy again, so the next item's check cannot be
                // met by this item's signal.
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
        // German is loaded before the rig exists, so the window is built with it from the start.
        AppLanguage::setChoice(language, u"de"_s);
        AppLanguage::loadInterface(language);
        // Runs on every way out, including the early return of a failed check, so the tests that
        // follow do not inherit German.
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
        // The lookup is repeated on each poll, and the list keeps the result of the last one.
        QTRY_COMPARE((titles = window->findChildren<QQuickItem *>(u"menuBarItem"_s)).size(), 5);
        // findChildren follows the object tree, not the screen, so sorting by x makes the first
        // entry the leftmost title and at(1) the second.
        std::sort(titles.begin(), titles.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        QCOMPARE(titles.at(1)->property("text").toString(), u"Bearbeiten"_s);
        auto *bar = window->findChild<QQuickItem *>(u"mainMenuBar"_s);
        QVERIFY(bar);

        QTest::mouseClick(window, Qt::LeftButton, {}, titles.first()->mapToScene(QPointF(10, 8)).toPoint());
        QTRY_VERIFY(titles.first()->property("marked").toBool());
        QStringList shortcuts;
        // Shortcut texts are collected afresh on each poll, leaving out hidden and empty ones,
        // until the open menu shows its German key name. The list from the successful poll also
        // serves the next check.
        QTRY_VERIFY([&] {
            shortcuts.clear();
            for (QQuickItem *text : window->findChildren<QQuickItem *>(u"menuShortcut"_s)) {
                if (text->isVisible() && !text->property("text").toString().isEmpty())
                    shortcuts << text->property("text").toString();
            }
            return shortcuts.contains(u"Strg+Q"_s);
        }());
        QVERIFY2(shortcuts.contains(u"Strg+,"_s), qPrintable(shortcuts.join(u' ')));
        // Grabbed while the menu is still open, so the saved picture shows both the bar and the
        // menu.
        const QImage image = window->grabWindow();
        QVERIFY(image.save(
            QDir(QCoreApplication::applicationDirPath()).filePath(u"homewindow-%1-menu-de.png"_s.arg(appearance))));

        // The strip beyond the last title is the menus' card colour, not the stock one.
        const qreal scale = image.width() / qreal(window->width());
        // The grabbed image may have more pixels than the window has units. With a window 800 wide
        // and an image 1600 wide the scale is 2, so the point (700, 15) is read at (1400, 30).
        const QPointF strip = bar->mapToScene(QPointF(bar->width() - 12, bar->height() / 2));
        const QColor drawn = image.pixelColor((strip * scale).toPoint());
        const QColor card = MenuLook::fill(dark);
        // Each channel may differ by up to 3, so a card value of 40 accepts 37 to 43.
        QVERIFY2(std::abs(drawn.red() - card.red()) <= 3 && std::abs(drawn.green() - card.green()) <= 3 &&
                     std::abs(drawn.blue() - card.blue()) <= 3,
                 qPrintable(drawn.name() + u" drawn, "_s + card.name()));
        // Every title at the user's size, whole, inside the strip; the open menu's title in the highlighted ink.
        const auto titleFits = [&](QQuickItem *title, const QFont &expected) {
            // The implicit size is what the text needs, the actual size what it was given. Half a
            // unit of slack allows for fractions: a need of 80.4 in a width of 80 passes, 80.6
            // fails. The title's box is measured in the bar's own coordinates.
            const auto *text = title->property("contentItem").value<QQuickItem *>();
            const QRectF box = title->mapRectToItem(bar, QRectF(0, 0, title->width(), title->height()));
            return Font::pixels(title->property("font").value<QFont>()) == Font::pixels(expected) &&
                   text->implicitWidth() <= text->width() + 0.5 && text->implicitHeight() <= text->height() + 0.5 &&
                   box.right() <= bar->width() && box.top() >= 0 && box.bottom() <= bar->height();
        };
        for (QQuickItem *title : std::as_const(titles))
            QVERIFY2(titleFits(title, rig.design.font().sans(MenuLook::fontSize())),
                     qPrintable(title->property("text").toString()));
        // Compared as packed 32-bit values, so two equal colours match even if QColor stores them
        // differently.
        const auto ink = [](QQuickItem *title) {
            return title->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>().rgba();
        };
        QCOMPARE(ink(titles.first()), MenuLook::text(true, true, dark).rgba());

        QTest::keyClick(window, Qt::Key_Escape);
        // Esc has to clear the mark before the ink is read, as the expected colour differs from
        // the one above only in its second argument.
        QTRY_VERIFY(!titles.first()->property("marked").toBool());
        QCOMPARE(ink(titles.first()), MenuLook::text(true, false, dark).rgba());

        // The bar lives on through a change of the text size; its titles take the new size and still fit.
        const qreal larger = Font::pixels(titles.first()->property("font").value<QFont>());
        rig.design.textSize().choose(TextSize::Standard);
        const QFont standard = rig.design.font().sans(MenuLook::fontSize());
        // Makes sure the new size really is smaller; otherwise the loop below would pass on titles
        // that had not changed.
        QVERIFY(Font::pixels(standard) < larger);
        // These are the items collected before the change, so the check covers existing titles
        // being updated, not new ones being made.
        for (QQuickItem *title : std::as_const(titles))
            QTRY_VERIFY2(titleFits(title, standard), qPrintable(title->property("text").toString()));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The Edit menu's commands reach the focused text field as its own editing keys would.
    void editCommandsReachTheFocusedField_data()
    {
        // The first two columns are the input; the last three are the state expected once all the
        // actions have run.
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
        // With no focused item both actions must do nothing: the text stays whole and the
        // clipboard keeps its earlier content.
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
        // A text that differs from the field's, so an untouched clipboard can be told from one
        // that was copied to.
        QGuiApplication::clipboard()->setText(u"before"_s);
        // Position 6 lies between "hello " and "world", which is why pasting "before" gives "hello
        // beforeworld".
        field->setProperty("cursorPosition", 6);
        if (focused) {
            field->forceActiveFocus();
            QTRY_COMPARE(window->activeFocusItem(), field);
        }

        // Order matters, since Copy and Cut work on the selection that SelectAll leaves. The
        // checks below do not wait, so each action must have taken effect when its call returns.
        for (EditAction action : actions)
            DesktopShell::editFocused(window, action);

        QCOMPARE(field->property("text").toString(), text);
        QCOMPARE(field->property("selectedText").toString(), selected);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The Q_OBJECT class is defined in a .cpp, so moc's output has to be included after it; without
// that the class would lack its meta-object code.
VQ_TEST_MAIN(TestHomeWindowMenuBar)
#include "tst_homewindowmenubar.moc"
