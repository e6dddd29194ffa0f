/*
 * Checks RootModel without a window, over settings held in a MemoryDefaults. RootModelRig wires
 * the model to its navigation, palette, events and page views, and its press() stands in for the
 * keyboard: it finds a sequence in RootModel::keys() and runs the command bound to it. The tests
 * then read the outcome from the object the command should have moved, such as the current page,
 * the open palette or the shown sheet. The remaining tests cover the texts, the key notation and
 * the column count, which are static functions of their arguments or of the interface language.
 */
#include "PageViews.h"
#include "RootModel.h"
#include "TestMain.h"

#include "GoToPalette.h"
#include "HomeEvents.h"
#include "InterfaceLanguage.h"
#include "MemoryDefaults.h"
#include "NavFormat.h"
#include "Navigation.h"
#include "NoGoToActions.h"
#include "ShortcutKeys.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using C = HomeKey::Command;

namespace {

// Members are built from top to bottom and destroyed in reverse, and the later ones are
// constructed from the earlier ones. Keep defaults first and root last, or an object will be
// handed a neighbour that does not exist yet.
struct RootModelRig
{
    MemoryDefaults defaults;
    Navigation navigation{defaults};
    NoGoToActions actions;
    GoToPalette palette{navigation, actions};
    HomeEvents events;
    PageViews pages;
    RootModel root{navigation, palette, events, pages};

    // Presses the key bound to this sequence, as the window would.
    bool press(const QString &sequence)
    {
        // Matches the exact sequence text and runs the first key that has it. An unbound sequence
        // returns false, so a misspelt press fails the caller's check instead of passing as a key
        // that did nothing.
        for (const HomeKey &key : RootModel::keys()) {
            if (key.sequence == sequence) {
                root.run(key.commandValue(), key.argument);
                return true;
            }
        }
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// _data. The rig is a local of the test function, so one row's pages, pins and signals can't leak
// into the next.
class TestRootModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The sidebar's full-screen button says what a press does, in the window's state; the settings button names its
    // shortcut, in the interface's language.
    void toolHelpFollowsTheWindow_data()
    {
        // The columns are matched to QFETCH by name and type, and to the values of a row by order,
        // so a new column has to be added in the same place in the rows below.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("immersive");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("fullScreen");
        QTest::addColumn<QString>("settings");
        QTest::newRow("windowed") << u"en"_s << false << u"arrow.up.left.and.arrow.down.right"_s
                                  << u"Full screen (F11)"_s << u"Settings (Ctrl+,)"_s;
        QTest::newRow("immersive") << u"en"_s << true << u"arrow.down.right.and.arrow.up.left"_s
                                   << u"Leave full screen (Esc)"_s << u"Settings (Ctrl+,)"_s;
        QTest::newRow("German, windowed") << u"de"_s << false << u"arrow.up.left.and.arrow.down.right"_s
                                          << u"Vollbild (F11)"_s << u"Einstellungen (Strg+,)"_s;
        QTest::newRow("German, immersive") << u"de"_s << true << u"arrow.down.right.and.arrow.up.left"_s
                                           << u"Vollbild verlassen (Esc)"_s << u"Einstellungen (Strg+,)"_s;
    }
    void toolHelpFollowsTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(bool, immersive);
        QFETCH(QString, symbol);
        QFETCH(QString, fullScreen);
        QFETCH(QString, settings);
        MemoryDefaults choice;
        // Held in a named variable so that it lasts to the end of the test: the texts are read in
        // the last lines, and a temporary would be gone by then.
        const InterfaceLanguage speaking(choice, language);
        RootModelRig rig;
        QSignalSpy changed(&rig.root, &RootModel::immersiveChanged);
        // The same state is set twice on purpose. Going from windowed to immersive must signal
        // once and the repeat must stay silent. In the windowed rows neither call changes
        // anything, hence a count of 0.
        rig.events.setImmersive(immersive);
        rig.events.setImmersive(immersive);
        QCOMPARE(changed.size(), immersive ? 1 : 0);
        QCOMPARE(rig.root.fullScreenSymbol(), symbol);
        QCOMPARE(rig.root.fullScreenHelp(), fullScreen);
        // Asked of the class and not of the rig: this text follows the language, which is why the
        // windowed and immersive rows of one language expect the same words.
        QCOMPARE(RootModel::settingsHelp(), settings);
    }

    void keysForPeople_data()
    {
        QTest::addColumn<QString>("chords");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("sequence");
        QTest::newRow("command") << u"⌘K"_s << u"Ctrl+K"_s << u"Ctrl+K"_s;
        // The one row where display and sequence differ: people see the arrow sign, while the
        // sequence needs the key's name, Down. The order of the modifiers is also settled here, as
        // ⌥⌘ comes out as Ctrl+Alt.
        QTest::newRow("option command arrow") << u"⌥⌘↓"_s << u"Ctrl+Alt+↓"_s << u"Ctrl+Alt+Down"_s;
        QTest::newRow("control shift tab") << u"⌃⇧Tab"_s << u"Ctrl+Shift+Tab"_s << u"Ctrl+Shift+Tab"_s;
        QTest::newRow("control option space") << u"⌃⌥Space"_s << u"Ctrl+Alt+Space"_s << u"Ctrl+Alt+Space"_s;
        // Replaced as a whole chord. Translated sign by sign, ⌃ and ⌘ would both turn into Ctrl.
        QTest::newRow("full screen") << u"⌃⌘F"_s << u"F11"_s << u"F11"_s;
        // Text between chords has to survive: the two spaces here, and the dash in the range
        // below, come out as they went in.
        QTest::newRow("two chords") << u"⌃Tab  ⌘⇧]"_s << u"Ctrl+Tab  Ctrl+Shift+]"_s << u"Ctrl+Tab  Ctrl+Shift+]"_s;
        QTest::newRow("a range") << u"⌘1 – ⌘4"_s << u"Ctrl+1 – Ctrl+4"_s << u"Ctrl+1 – Ctrl+4"_s;
        // With no modifier in the text nothing is translated, so even the arrows stay signs in the
        // sequence, unlike the arrow with modifiers above.
        QTest::newRow("plain keys stay") << u"↑ ↓  j k"_s << u"↑ ↓  j k"_s << u"↑ ↓  j k"_s;
        QTest::newRow("comma") << u"⌘,"_s << u"Ctrl+,"_s << u"Ctrl+,"_s;
    }
    void keysForPeople()
    {
        QFETCH(QString, chords);
        QFETCH(QString, display);
        QFETCH(QString, sequence);
        QCOMPARE(ShortcutKeys::display(chords), display);
        QCOMPARE(ShortcutKeys::sequence(chords), sequence);
    }

    void sheetContent()
    {
        const QList<ShortcutGroup> groups = RootModel::shortcutGroups();
        QStringList titles;
        qsizetype rows = 0;
        for (const ShortcutGroup &group : groups) {
            titles << group.title;
            rows += group.rows.size();
            // The sheet's rows must already be in the displayed notation. The row's keys are
            // printed on failure, because the loop would otherwise not tell which row still holds
            // a Mac sign.
            for (const ShortcutRow &row : group.rows)
                QVERIFY2(!row.keys.contains(u"⌘"_s) && !row.keys.contains(u"⌥"_s), qPrintable(row.keys));
        }
        QCOMPARE(titles, (QStringList{u"Move around"_s, u"Your Vellmora"_s, u"On a page"_s, u"Window"_s}));
        // Counted over the four groups together, so adding or removing a shortcut on the sheet
        // means changing this number too.
        QCOMPARE(rows, 16);
        QCOMPARE(groups.first().rows.first(), (ShortcutRow{u"Ctrl+K"_s, u"Go to any page or action"_s}));
        QCOMPARE(groups.last().rows.first(), (ShortcutRow{u"F11"_s, u"Full screen"_s}));
    }

    void sheetColumns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<int>("columns");
        QTest::newRow("wide, standard") << 1440.0 << 1.0 << 4;
        QTest::newRow("wide, larger") << 1440.0 << 1.3 << 4;
        // Larger text needs more room: 1100 is above the 1028 that suffices at factor 1.0, yet at
        // 1.3 it gives two columns.
        QTest::newRow("narrow, larger") << 1100.0 << 1.3 << 2;
        // This row and the next pin the limit from both sides: 1028 still gives four columns, 1027
        // falls straight to two.
        QTest::newRow("just wide enough") << 1028.0 << 1.0 << 4;
        QTest::newRow("one point short") << 1027.0 << 1.0 << 2;
    }
    void sheetColumns()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, factor);
        QFETCH(int, columns);
        QCOMPARE(RootModel::sheetColumns(width, factor), columns);
    }

    // Keys pressed from a page, with pins and last pages stored; the page shown after them.
    void keys_data()
    {
        QTest::addColumn<QString>("pins");
        QTest::addColumn<QString>("lastPages");
        QTest::addColumn<QStringList>("pages"); // shown through the page binding first
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Ctrl+2 with nothing recorded")
            << QString() << QString() << QStringList{} << QStringList{u"Ctrl+2"_s} << u"chat"_s;
        // A stored last page has the form space:page. Ctrl+2 therefore returns to ask, where the
        // row above, with nothing stored, lands on chat.
        QTest::newRow("Ctrl+2 on the last page")
            << QString() << u"vellmora:ask"_s << QStringList{} << QStringList{u"Ctrl+2"_s} << u"ask"_s;
        QTest::newRow("Ctrl+4 in the standard order")
            << QString() << QString() << QStringList{} << QStringList{u"Ctrl+4"_s} << u"values"_s;
        QTest::newRow("Ctrl+5 first pin")
            << u"habits,inbox,vision"_s << QString() << QStringList{} << QStringList{u"Ctrl+5"_s} << u"habits"_s;
        // inbox is not counted as a pin, so the list reads habits, vision. Ctrl+5 takes the first
        // and Ctrl+6 the second, which is vision and not an empty slot.
        QTest::newRow("Ctrl+6 skips a stray name")
            << u"habits,inbox,vision"_s << QString() << QStringList{} << QStringList{u"Ctrl+6"_s} << u"vision"_s;
        // Starts from goals so that staying put can be told from falling back to the start page.
        // The key is still bound, so press() returns true even though nothing moves.
        QTest::newRow("Ctrl+7 with two pins does nothing")
            << u"habits,inbox,vision"_s << QString() << QStringList{u"goals"_s} << QStringList{u"Ctrl+7"_s}
            << u"goals"_s;
        QTest::newRow("back") << QString() << QString() << QStringList{u"journal"_s, u"habits"_s}
                              << QStringList{u"Ctrl+["_s} << u"journal"_s;
        QTest::newRow("back and forward") << QString() << QString() << QStringList{u"journal"_s, u"habits"_s}
                                          << QStringList{u"Ctrl+["_s, u"Ctrl+]"_s} << u"habits"_s;
        // The tabs form a ring: next from habits, the last one, comes round to today, and the row
        // below goes the other way from the start page.
        QTest::newRow("next tab") << QString() << QString() << QStringList{u"habits"_s} << QStringList{u"Ctrl+Tab"_s}
                                  << u"today"_s;
        QTest::newRow("previous tab") << QString() << QString() << QStringList{} << QStringList{u"Ctrl+Shift+Tab"_s}
                                      << u"habits"_s;
        QTest::newRow("next tab, second key")
            << QString() << QString() << QStringList{u"chat"_s} << QStringList{u"Ctrl+Shift+]"_s} << u"ask"_s;
        QTest::newRow("previous tab, second key")
            << QString() << QString() << QStringList{u"journal"_s} << QStringList{u"Ctrl+Shift+["_s} << u"today"_s;
        QTest::newRow("next space") << QString() << QString() << QStringList{} << QStringList{u"Ctrl+Alt+Down"_s}
                                    << u"chat"_s;
        // The spaces wrap as well: going up from the first one reaches values, the same page
        // Ctrl+4 opens.
        QTest::newRow("previous space") << QString() << QString() << QStringList{} << QStringList{u"Ctrl+Alt+Up"_s}
                                        << u"values"_s;
    }
    void keys()
    {
        QFETCH(QString, pins);
        QFETCH(QString, lastPages);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, presses);
        QFETCH(QString, shown);
        RootModelRig rig;
        // Written after the rig has built its Navigation, so these rows also need stored pins and
        // last pages to be picked up later than construction.
        rig.defaults.setText(NavFormat::pinnedKey, pins);
        rig.defaults.setText(NavFormat::lastPagesKey, lastPages);
        // The result of fromRaw is dereferenced unchecked, so the pages column may hold real page
        // names only. Showing them in order also builds the history that the back and forward rows
        // walk through.
        for (const QString &page : pages)
            rig.navigation.show(*Page::fromRaw(page));
        for (const QString &press : presses)
            QVERIFY2(rig.press(press), qPrintable(press));
        QCOMPARE(Page::raw(rig.navigation.current()), shown);
    }

    void paletteTalkAndSheetKeys()
    {
        RootModelRig rig;
        QSignalSpy talk(&rig.root, &RootModel::focusTalk);
        QVERIFY(rig.press(u"Ctrl+K"_s));
        QVERIFY(rig.palette.isOpen());
        // Ctrl+K works as a switch: the first press opens the palette, the second closes it.
        QVERIFY(rig.press(u"Ctrl+K"_s));
        QVERIFY(!rig.palette.isOpen());
        QVERIFY(rig.press(u"Ctrl+L"_s));
        QCOMPARE(talk.size(), 1);
        QVERIFY(rig.press(u"Ctrl+/"_s));
        QVERIFY(rig.root.showKeys());
        QVERIFY(rig.press(u"Ctrl+/"_s));
        QVERIFY(!rig.root.showKeys());
        // The menu command only opens the sheet.
        rig.events.postShowShortcuts();
        QVERIFY(rig.root.showKeys());
        // Posted again while the sheet is open. A switch like Ctrl+/ would close it at this point.
        rig.events.postShowShortcuts();
        QVERIFY(rig.root.showKeys());
    }

    void everyKeyOnce()
    {
        QStringList sequences;
        for (const HomeKey &key : RootModel::keys())
            sequences << key.sequence;
        // Counted before removeDuplicates() shrinks the list in place; a sequence bound twice
        // makes the two sizes differ. It matters because press() stops at the first match and
        // would never reach the second command.
        const qsizetype all = sequences.size();
        sequences.removeDuplicates();
        QCOMPARE(sequences.size(), all);
        QVERIFY(!sequences.join(u' ').contains(u"⌘"_s));
    }
};

VQ_TEST_GUILESS_MAIN(TestRootModel)
#include "tst_rootmodel.moc"
