/*
 * Checks how page navigation in the home window behaves against a store of settings: the page
 * shown, tabs, pins, shortcuts, sidebar orders, history and dragging. A typical test writes raw
 * values into a MemoryDefaults, builds a Navigation on it, acts on that object, then compares both
 * its answers and the texts left in the store. The initial values go in before the Navigation is
 * built, because many cases are about what it makes of data it finds there. Other tests write to
 * the store while the Navigation is alive, to see it follow, and count its signals with
 * QSignalSpy. The first few tests need no store and check the fixed tables of pages and spaces.
 */
#include "Navigation.h"
#include "TestMain.h"

#include "MemoryDefaults.h"
#include "NavFormat.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using P = Page::Id;
using S = Space::Id;
using LastPages = QMap<S, P>;

// Qt Test runs each private slot as a test, and a slot with a matching "_data" slot once for each
// row that one adds. The tests share no members: whichever needs a store creates its own
// MemoryDefaults, so no stored text leaks from one row into the next and the order of the tests
// doesn't matter.
class TestNavigation : public QObject
{
    Q_OBJECT

    // A value stored under a key, or no value at all.
    using Stored = std::optional<QString>;

    // Sets up one stored text for a test. Without a value the key is left untouched, which in a
    // new MemoryDefaults means absent; a test row can thereby tell a key that was never written
    // from one that holds an empty text.
    static void store(Defaults &defaults, const QString &key, const Stored &value)
    {
        // Tests for a value being present, not for a non-empty text: Stored(QString()) still
        // writes the key.
        if (value)
            defaults.setText(key, *value);
    }

private Q_SLOTS:
    // Proves that the spaces divide the pages among them. The equal sizes rule out extra entries,
    // the count of 1 rules out a page that is missing or listed twice, and the last check makes
    // the lookup from page to space agree with the lookup from space to pages.
    void spacesListEveryPageOnce()
    {
        QList<P> listed;
        for (S space : Space::all())
            listed << PageTable::pages(space);
        QCOMPARE(listed.size(), Page::all().size());
        for (P page : Page::all()) {
            QCOMPARE(listed.count(page), 1);
            QVERIFY(PageTable::pages(PageTable::space(page)).contains(page));
        }
    }

    // Each page's row in the home's table.
    void names_data()
    {
        // Qt Test wants the values of a row in the order of the columns and of exactly their
        // types, so a new column here needs a value in every row below and a QFETCH in names().
        QTest::addColumn<P>("page");
        QTest::addColumn<S>("space");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("fills");
        QTest::newRow("today") << P::Today << S::Today << u"Today"_s << u"Today"_s << u"sun.horizon"_s << false;
        // Title and sidebar label are separate texts. They differ here, for "accountability" and
        // for "guard", so these rows would catch one lookup answering with the other's text.
        QTest::newRow("chat") << P::Chat << S::Vellmora << u"Vellmora"_s << u"Talk"_s
                              << u"bubble.left.and.text.bubble.right"_s << true;
        QTest::newRow("ask") << P::Ask << S::Vellmora << u"Quibra"_s << u"Quibra"_s << u"sparkle"_s << false;
        QTest::newRow("wisdom") << P::Wisdom << S::Library << u"Wisdom Scroll"_s << u"Wisdom Scroll"_s << u"scroll"_s
                                << false;
        QTest::newRow("minds") << P::Minds << S::Library << u"Minds"_s << u"Minds"_s << u"text.book.closed"_s << true;
        QTest::newRow("accountability") << P::Accountability << S::You << u"Accountability"_s << u"People"_s
                                        << u"person.2"_s << false;
        QTest::newRow("guard") << P::GuardPage << S::You << u"Guard"_s << u"Boundaries"_s << u"shield.lefthalf.filled"_s
                               << false;
        QTest::newRow("settings") << P::Settings << S::You << u"Settings"_s << u"Settings"_s << u"slider.horizontal.3"_s
                                  << false;
    }
    void names()
    {
        QFETCH(P, page);
        QFETCH(S, space);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, symbol);
        QFETCH(bool, fills);
        QCOMPARE(PageTable::space(page), space);
        QCOMPARE(PageTable::title(page), title);
        QCOMPARE(PageTable::sidebarLabel(page), label);
        QCOMPARE(PageTable::symbol(page), symbol);
        QCOMPARE(PageTable::fillsColumn(page), fills);
    }

    // The tabs of a space are its pages in the order of Page::Id.
    void tabOrder_data()
    {
        QTest::addColumn<S>("space");
        QTest::addColumn<QList<P>>("pages");
        // Together the four rows name 3 + 2 + 5 + 10 = 20 pages, the whole of Page::Id. A new page
        // has to be added to its space's row here, and to the standard order in
        // sidebarOrder_data().
        QTest::newRow("today") << S::Today << QList<P>{P::Today, P::Journal, P::Habits};
        QTest::newRow("vellmora") << S::Vellmora << QList<P>{P::Chat, P::Ask};
        QTest::newRow("library") << S::Library << QList<P>{P::Wisdom, P::Prayers, P::Breathe, P::Minds, P::Guides};
        QTest::newRow("you") << S::You
                             << QList<P>{P::Values,         P::Goals,   P::Dharma,    P::Season,  P::Vision,
                                         P::Accountability, P::Reviews, P::GuardPage, P::Account, P::Settings};
    }
    void tabOrder()
    {
        QFETCH(S, space);
        QFETCH(QList<P>, pages);
        QCOMPARE(PageTable::pages(space), pages);
    }

    void spaceTexts_data()
    {
        QTest::addColumn<QString>("stored");
        // The optional is spelled out in the rows because a row value must have exactly the
        // column's type; a bare S::Today would not be accepted for this column.
        QTest::addColumn<std::optional<S>>("space");
        QTest::newRow("today") << u"today"_s << std::optional(S::Today);
        QTest::newRow("vellmora") << u"vellmora"_s << std::optional(S::Vellmora);
        QTest::newRow("library") << u"library"_s << std::optional(S::Library);
        QTest::newRow("you") << u"you"_s << std::optional(S::You);
        // Names are matched with their case, so "Today" is no space even though "today" is one.
        QTest::newRow("capital") << u"Today"_s << std::optional<S>();
        QTest::newRow("empty") << QString() << std::optional<S>();
        QTest::newRow("a page") << u"chat"_s << std::optional<S>();
    }
    void spaceTexts()
    {
        QFETCH(QString, stored);
        QFETCH(std::optional<S>, space);
        QCOMPARE(Space::fromRaw(stored), space);
        // Checks the way back as well: a text that can be read must be written again as the same
        // text, or a stored order would change merely by being loaded and saved.
        if (space)
            QCOMPARE(Space::raw(*space), stored);
    }

    // What the window shows for a stored "homePage", readable or not.
    void shownPage_data()
    {
        // A QVariant rather than a text, because the store may hold a value of another type under
        // the key. The invalid QVariant of the first row stands for a key that is not there.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<P>("shown");
        QTest::newRow("fresh install") << QVariant() << P::Today;
        QTest::newRow("a page") << QVariant(u"prayers"_s) << P::Prayers;
        QTest::newRow("no page") << QVariant(u"inbox"_s) << P::Today;
        QTest::newRow("other case") << QVariant(u"Habits"_s) << P::Today;
        // A value that is no text must not be turned into a page, neither as a page's number nor
        // by way of its text form; it counts as unreadable and gives Today.
        QTest::newRow("a number") << QVariant(7) << P::Today;
        QTest::newRow("a flag") << QVariant(true) << P::Today;
    }
    void shownPage()
    {
        QFETCH(QVariant, stored);
        QFETCH(P, shown);
        MemoryDefaults defaults;
        // Only a valid value is written, so "fresh install" really runs without the key instead of
        // with an invalid value stored under it.
        if (stored.isValid())
            defaults.setValue(NavFormat::homePageKey, stored);
        Navigation nav(defaults);
        QCOMPARE(nav.current(), shown);
        QCOMPARE(nav.currentEntry().page, shown);
        QVERIFY(nav.currentEntry().selected);
    }

    // In the Today space the tab row offers shortcuts to five pages of other spaces, in a fixed order; elsewhere none.
    // Each tells its pin, and only a change of space or pins tells the shortcuts anew.
    void todayShortcuts_data()
    {
        QTest::addColumn<P>("shown");
        QTest::addColumn<QString>("shortcuts");
        const QString five = u"goals,vision,guides,breathe,prayers"_s;
        QTest::newRow("today") << P::Today << five;
        QTest::newRow("journal, in today") << P::Journal << five;
        QTest::newRow("wisdom") << P::Wisdom << QString();
        QTest::newRow("settings") << P::Settings << QString();
    }
    void todayShortcuts()
    {
        QFETCH(P, shown);
        QFETCH(QString, shortcuts);
        MemoryDefaults defaults;
        // Vision is pinned because it is one of the five shortcuts: exactly one entry then has to
        // report a pin, and unpinning it later has to change the list.
        defaults.setText(NavFormat::pinnedKey, u"vision"_s);
        Page::show(defaults, shown);
        Navigation nav(defaults);
        QStringList pages;
        for (const PageEntry &entry : nav.shortcuts()) {
            pages << Page::raw(entry.page);
            // The shortcuts lead to pages outside the Today space while a page inside it is shown,
            // so none of them can be the selected one.
            QVERIFY(!entry.selected);
            QCOMPARE(entry.pinned, entry.page == P::Vision);
        }
        QCOMPARE(pages.join(u','), shortcuts);

        // The spy starts after the setup, so it counts only what the next two steps send.
        QSignalSpy told(&nav, &Navigation::shortcutsChanged);
        // Goes to another page that is in the Today space in any case. From Today or Journal the
        // space stays the same and the shortcuts are not told; from Wisdom or Settings the list
        // goes from empty to five entries, which is one signal.
        nav.show(shown == P::Today ? P::Journal : P::Today);
        QCOMPARE(told.size(), shortcuts.isEmpty() ? 1 : 0);
        // Vision was pinned, so this unpins it. The shortcuts are on show by now in every row, and
        // the changed pin flag adds one signal: 0 + 1 for the rows that began in Today, 1 + 1 for
        // the others.
        nav.togglePin(P::Vision);
        QCOMPARE(told.size(), shortcuts.isEmpty() ? 2 : 1);
        const QList<PageEntry> after = nav.shortcuts();
        QVERIFY(std::none_of(after.cbegin(), after.cend(), [](const PageEntry &entry) { return entry.pinned; }));
    }

    void readLastPages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<LastPages>("lastPages");
        QTest::newRow("empty") << QString() << LastPages{};
        QTest::newRow("three spaces") << u"library:minds,today:journal,vellmora:ask"_s
                                      << LastPages{
                                             {S::Library, P::Minds}, {S::Today, P::Journal}, {S::Vellmora, P::Ask}};
        // Empty pieces between colons are skipped, so "today::journal" still has two parts. The
        // "three parts" row has a third part that isn't empty and is dropped whole, not cut to its
        // first two.
        QTest::newRow("doubled colon") << u"today::journal"_s << LastPages{{S::Today, P::Journal}};
        QTest::newRow("stray commas") << u",today:journal,"_s << LastPages{{S::Today, P::Journal}};
        QTest::newRow("three parts") << u"today:journal:x"_s << LastPages{};
        QTest::newRow("no space") << u"nowhere:journal"_s << LastPages{};
        QTest::newRow("no page") << u"today:nothing"_s << LastPages{};
        QTest::newRow("no colon") << u"today"_s << LastPages{};
        // The reader checks that the space and the page exist, not that they belong together. The
        // pair is kept as it stands, and entryPage_data() shows that it is also followed.
        QTest::newRow("page of another space") << u"today:chat"_s << LastPages{{S::Today, P::Chat}};
        QTest::newRow("one space twice, the later wins")
            << u"today:journal,today:habits"_s << LastPages{{S::Today, P::Habits}};
        // Each entry stands or falls alone: "you:goals" is kept, the empty piece is skipped, "x:y"
        // names no space, "library:Minds" fails on its capital, and "library:breathe" is still
        // read after them.
        QTest::newRow("good among bad") << u"you:goals,,x:y,library:Minds,library:breathe"_s
                                        << LastPages{{S::You, P::Goals}, {S::Library, P::Breathe}};
    }
    void readLastPages()
    {
        QFETCH(QString, stored);
        QFETCH(LastPages, lastPages);
        // The same text is read twice, by the parser alone and by a Navigation that finds it in
        // the store, so both have to treat broken entries alike.
        QCOMPARE(NavFormat::lastPages(stored), lastPages);
        MemoryDefaults defaults;
        defaults.setText(NavFormat::lastPagesKey, stored);
        QCOMPARE(Navigation(defaults).lastPages(), lastPages);
    }

    // The page binding stores the page and its space's last page, sorted, one entry per space.
    void showRemembersTheSpacesLastPage_data()
    {
        QTest::addColumn<Stored>("before");
        QTest::addColumn<P>("page");
        QTest::addColumn<QString>("after");
        QTest::newRow("first switch") << Stored() << P::Journal << u"today:journal"_s;
        QTest::newRow("another space") << Stored(u"today:journal"_s) << P::Ask << u"today:journal,vellmora:ask"_s;
        QTest::newRow("same space replaces")
            << Stored(u"today:journal,vellmora:ask"_s) << P::Habits << u"today:habits,vellmora:ask"_s;
        QTest::newRow("sorted") << Stored(u"you:goals"_s) << P::Minds << u"library:minds,you:goals"_s;
        // Space::Id would put Today and Vellmora before Library. The stored text is sorted by its
        // letters instead, so "library" comes first.
        QTest::newRow("sorted as text, not in space order")
            << Stored(u"today:journal,vellmora:chat"_s) << P::Minds << u"library:minds,today:journal,vellmora:chat"_s;
        // Writing goes through the parsed entries, so whatever could not be read is gone after the
        // first switch: "bogus" has no colon, "today:journal:x" has three parts, and only
        // "you:goals" is carried over beside the new entry.
        QTest::newRow("unreadable entries dropped")
            << Stored(u"bogus,today:journal:x,you:goals"_s) << P::Chat << u"vellmora:chat,you:goals"_s;
        // Reading keeps the later of two entries for one space. Journal is therefore lost, and the
        // text is written back with one entry for today.
        QTest::newRow("one entry from two")
            << Stored(u"today:journal,today:habits"_s) << P::Ask << u"today:habits,vellmora:ask"_s;
    }
    void showRemembersTheSpacesLastPage()
    {
        QFETCH(Stored, before);
        QFETCH(P, page);
        QFETCH(QString, after);
        MemoryDefaults defaults;
        // Only the last pages are set up here. "homePage" stays absent, so the Navigation starts
        // on Today whatever the last pages say.
        store(defaults, NavFormat::lastPagesKey, before);
        Navigation nav(defaults);
        QSignalSpy changed(&nav, &Navigation::currentChanged);
        nav.show(page);
        QCOMPARE(defaults.text(NavFormat::homePageKey), Page::raw(page));
        QCOMPARE(defaults.text(NavFormat::lastPagesKey), after);
        QCOMPARE(nav.current(), page);
        // The start is Today, so showing another page changes the current page once. Showing Today
        // itself would change nothing, hence the 0.
        QCOMPARE(changed.size(), page == P::Today ? 0 : 1);
    }

    // A write of "homePage" from elsewhere switches the page but leaves the spaces' last pages alone.
    void storedPageSwitchesTheWindow()
    {
        MemoryDefaults defaults;
        Navigation nav(defaults);
        QSignalSpy changed(&nav, &Navigation::currentChanged);
        // Writes to the store without going through the Navigation, which has to notice by itself.
        // The checks follow at once with no event loop in between, so the change must arrive
        // before this call returns.
        Page::show(defaults, P::Prayers);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(nav.current(), P::Prayers);
        QVERIFY(!defaults.contains(NavFormat::lastPagesKey));
        // A switch from outside counts as a visit too. The page left behind is recorded as "today"
        // although nothing was ever stored for it.
        QCOMPARE(nav.history().backStack(), QStringList{u"today"_s});
    }

    void entryPage_data()
    {
        QTest::addColumn<Stored>("lastPages");
        QTest::addColumn<S>("space");
        QTest::addColumn<P>("entry");
        // With nothing recorded for a space, its first page is the entry: Chat for Vellmora here,
        // Wisdom for Library two rows down, where the only record belongs to another space.
        QTest::newRow("nothing recorded") << Stored() << S::Vellmora << P::Chat;
        QTest::newRow("recorded") << Stored(u"vellmora:ask"_s) << S::Vellmora << P::Ask;
        QTest::newRow("other space recorded") << Stored(u"vellmora:ask"_s) << S::Library << P::Wisdom;
        // The recorded page wins even if it lies in another space, so opening Today here ends on
        // Chat, a page of Vellmora.
        QTest::newRow("a page of another space") << Stored(u"today:chat"_s) << S::Today << P::Chat;
    }
    void entryPage()
    {
        QFETCH(Stored, lastPages);
        QFETCH(S, space);
        QFETCH(P, entry);
        MemoryDefaults defaults;
        store(defaults, NavFormat::lastPagesKey, lastPages);
        Navigation nav(defaults);
        // entryPage() only answers which page it would be; showSpace() goes there. Asking first
        // shows that the two agree on the same stored text.
        QCOMPARE(nav.entryPage(space), entry);
        nav.showSpace(space);
        QCOMPARE(nav.current(), entry);
    }

    void stepTab_data()
    {
        QTest::addColumn<P>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<P>("to");
        QTest::newRow("next") << P::Today << 1 << P::Journal;
        // Steps go round within the space. Habits is the last of Today's three pages, so one step
        // on gives Today, not the first page of Vellmora.
        QTest::newRow("last wraps to first") << P::Habits << 1 << P::Today;
        QTest::newRow("first wraps to last") << P::Today << -1 << P::Habits;
        QTest::newRow("vellmora forth") << P::Chat << 1 << P::Ask;
        QTest::newRow("vellmora back round") << P::Ask << 1 << P::Chat;
        QTest::newRow("you previous") << P::Goals << -1 << P::Values;
        QTest::newRow("you last wraps") << P::Settings << 1 << P::Values;
    }
    void stepTab()
    {
        QFETCH(P, from);
        QFETCH(int, delta);
        QFETCH(P, to);
        MemoryDefaults defaults;
        // The starting page is written directly, which leaves the last pages unset. The entry
        // checked at the end can thus only come from stepTab() itself.
        Page::show(defaults, from);
        Navigation nav(defaults);
        nav.stepTab(delta);
        QCOMPARE(nav.current(), to);
        // A step stays in its space, so the space of the target page is also the one whose last
        // page must have been updated. The text is dereferenced without a check because the step
        // has to have written it.
        QVERIFY(NavFormat::lastPages(*defaults.text(NavFormat::lastPagesKey)).value(PageTable::space(to)) == to);
    }

    void stepSpace_data()
    {
        QTest::addColumn<QVariant>("order");
        QTest::addColumn<Stored>("lastPages");
        QTest::addColumn<P>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<P>("to");
        QTest::newRow("standard next") << QVariant() << Stored() << P::Today << 1 << P::Chat;
        // One back from the first space goes round to the last, You. No last page is recorded for
        // it, so its first page, Values, is shown.
        QTest::newRow("standard previous wraps") << QVariant() << Stored() << P::Today << -1 << P::Values;
        // A stored order may be partial. The spaces it leaves out follow in the standard order, so
        // "you,library" means you, library, today, vellmora, and one step on from Goals in You
        // gives Library's first page, Wisdom.
        QTest::newRow("user order") << QVariant(u"you,library"_s) << Stored() << P::Goals << 1 << P::Wisdom;
        // In the same completed order Vellmora is last, so one step on from Ask goes round to You
        // and its first page, Values.
        QTest::newRow("completed order wraps") << QVariant(u"you,library"_s) << Stored() << P::Ask << 1 << P::Values;
        QTest::newRow("to the last page") << QVariant() << Stored(u"library:minds"_s) << P::Ask << 1 << P::Minds;
        // Only "you" survives: "Library" has a capital, "x" is no space, empty pieces are skipped
        // and the second "you" is ignored. The order becomes you, today, vellmora, library, and
        // the step from You leads to Today.
        QTest::newRow("unreadable pieces")
            << QVariant(u",Library,you,,x,you"_s) << Stored() << P::Values << 1 << P::Today;
        // An order that is no text counts as no order, so Today is followed by Vellmora as in the
        // standard one.
        QTest::newRow("a number stored") << QVariant(3) << Stored() << P::Habits << 1 << P::Chat;
    }
    void stepSpace()
    {
        QFETCH(QVariant, order);
        QFETCH(Stored, lastPages);
        QFETCH(P, from);
        QFETCH(int, delta);
        QFETCH(P, to);
        MemoryDefaults defaults;
        if (order.isValid())
            defaults.setValue(NavFormat::spaceOrderKey, order);
        store(defaults, NavFormat::lastPagesKey, lastPages);
        Page::show(defaults, from);
        Navigation nav(defaults);
        nav.stepSpace(delta);
        QCOMPARE(nav.current(), to);
    }

    // Steps: a page shown through the binding, "<" back, ">" forward. The stacks and the page after them.
    void history_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("backStack");
        QTest::addColumn<QStringList>("forwardStack");
        QTest::newRow("visits") << QStringList{u"journal"_s, u"habits"_s} << u"habits"_s
                                << QStringList{u"today"_s, u"journal"_s} << QStringList{};
        QTest::newRow("back") << QStringList{u"journal"_s, u"habits"_s, u"<"_s} << u"journal"_s
                              << QStringList{u"today"_s} << QStringList{u"habits"_s};
        QTest::newRow("back and forward") << QStringList{u"journal"_s, u"habits"_s, u"<"_s, u">"_s} << u"habits"_s
                                          << QStringList{u"today"_s, u"journal"_s} << QStringList{};
        // After two steps back the page is Today, with nothing behind it and both journal and
        // habits ahead. Showing Goals puts Today on the back stack and clears the forward stack;
        // keeping it would offer a way forward that no longer follows from this page.
        QTest::newRow("a visit ends the way forward")
            << QStringList{u"journal"_s, u"habits"_s, u"<"_s, u"<"_s, u"goals"_s} << u"goals"_s
            << QStringList{u"today"_s} << QStringList{};
        // With an empty stack the step does nothing: the page stays and no entry moves to the
        // other stack.
        QTest::newRow("back with nothing behind")
            << QStringList{u"<"_s} << u"today"_s << QStringList{} << QStringList{};
        QTest::newRow("forward with nothing ahead")
            << QStringList{u"journal"_s, u">"_s} << u"journal"_s << QStringList{u"today"_s} << QStringList{};
        // Each change of page pushes the page that was left, even if it is already on the stack.
        // Going to and fro between two pages four times therefore gives four entries, and never
        // two equal ones in a row.
        QTest::newRow("no repeats") << QStringList{u"journal"_s, u"today"_s, u"journal"_s, u"today"_s} << u"today"_s
                                    << QStringList{u"today"_s, u"journal"_s, u"today"_s, u"journal"_s} << QStringList{};
    }
    void history()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QStringList, backStack);
        QFETCH(QStringList, forwardStack);
        MemoryDefaults defaults;
        Navigation nav(defaults);
        // Not a list of last pages at all. If back() or forward() recorded a last page, the text
        // would be rewritten and this piece dropped as unreadable, so even a write with no other
        // effect would show.
        const QString lastPagesBefore = u"unchanged"_s;
        for (const QString &step : steps) {
            if (step == u"<"_s || step == u">"_s) {
                // Set again before each step through the history, because every show() in between
                // replaces the text.
                defaults.setText(NavFormat::lastPagesKey, lastPagesBefore);
                step == u"<"_s ? nav.back() : nav.forward();
                QCOMPARE(defaults.text(NavFormat::lastPagesKey), lastPagesBefore);
            } else {
                // The steps must be names of real pages, since the result is dereferenced
                // unchecked; a misspelt step in the table would break the test itself.
                nav.show(*Page::fromRaw(step));
            }
        }
        QCOMPARE(Page::raw(nav.current()), shown);
        QCOMPARE(nav.history().backStack(), backStack);
        QCOMPARE(nav.history().forwardStack(), forwardStack);
        // The mark for a move through the history has to be off again after each kind of step,
        // including one that had nowhere to go.
        QVERIFY(!nav.history().travelling());
    }

    // Fills the history past its limit and looks at which end was cut. Of the visits 0 to 59 the
    // oldest ten are dropped, so 10 is first, 59 is last, and 59 - 10 + 1 = 50 are left.
    // NavHistory takes plain texts and does not ask whether they name pages.
    void historyKeepsTheLatestFifty()
    {
        NavHistory history;
        for (int i = 0; i < 60; ++i)
            history.visited(QString::number(i));
        QCOMPARE(history.backStack().size(), NavHistory::limit);
        QCOMPARE(history.backStack().first(), u"10"_s);
        QCOMPARE(history.backStack().last(), u"59"_s);
    }

    // A stored text that names no page is shown as Today and remembered unchanged when left.
    void unreadablePageIsRememberedAsStored()
    {
        MemoryDefaults defaults;
        defaults.setText(NavFormat::homePageKey, u"inbox"_s);
        Navigation nav(defaults);
        nav.show(P::Goals);
        // The history keeps the stored text, not the page it was shown as. With "today" on the
        // stack instead, going back would overwrite what was stored.
        QCOMPARE(nav.history().backStack(), QStringList{u"inbox"_s});
        QVERIFY(nav.back());
        QCOMPARE(defaults.text(NavFormat::homePageKey), u"inbox"_s);
        QCOMPARE(nav.current(), P::Today);
    }

    void pins_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QList<P>>("pinned");
        QTest::addColumn<P>("toggled");
        QTest::addColumn<QString>("after");
        QTest::newRow("none") << Stored() << QList<P>{} << P::Habits << u"habits"_s;
        // Empty pieces vanish when the pins are written again, and a newly pinned page goes to the
        // end.
        QTest::newRow("empty piece") << Stored(u"chat,,habits"_s) << QList<P>{P::Chat, P::Habits} << P::Vision
                                     << u"chat,habits,vision"_s;
        QTest::newRow("commas only") << Stored(u",,,"_s) << QList<P>{} << P::Chat << u"chat"_s;
        // A name that isn't a page is left out of the pinned pages but stays in the stored text
        // when another pin is toggled. A drop in reorder() treats such names differently and
        // removes them.
        QTest::newRow("no page kept when toggling another")
            << Stored(u"inbox,chat"_s) << QList<P>{P::Chat} << P::Chat << u"inbox"_s;
        // Toggling takes away only the first of two equal pins, so Chat is still pinned
        // afterwards, now behind Habits.
        QTest::newRow("twice, first removed")
            << Stored(u"chat,habits,chat"_s) << QList<P>{P::Chat, P::Habits, P::Chat} << P::Chat << u"habits,chat"_s;
        QTest::newRow("middle unpinned") << Stored(u"habits,vision,chat"_s) << QList<P>{P::Habits, P::Vision, P::Chat}
                                         << P::Vision << u"habits,chat"_s;
        QTest::newRow("last unpinned") << Stored(u"goals"_s) << QList<P>{P::Goals} << P::Goals << QString();
    }
    void pins()
    {
        QFETCH(Stored, stored);
        QFETCH(QList<P>, pinned);
        QFETCH(P, toggled);
        QFETCH(QString, after);
        MemoryDefaults defaults;
        store(defaults, NavFormat::pinnedKey, stored);
        Navigation nav(defaults);
        QCOMPARE(nav.pinnedPages(), pinned);
        QSignalSpy lists(&nav, &Navigation::listsChanged);
        nav.togglePin(toggled);
        // The store answers with an optional, and an empty optional is not equal to any text.
        // Unpinning the last page must therefore leave the key in place rather than remove it.
        QCOMPARE(defaults.text(NavFormat::pinnedKey), after);
        QCOMPARE(lists.size(), 1);
    }

    // The heading over the pins says what is under it: the pins, or the pages it suggests pinning.
    void pinHeadingFollowsThePins()
    {
        // An empty store has no pins, so the heading starts with the invitation; one toggle and
        // its reverse then take it through both texts.
        MemoryDefaults defaults;
        Navigation nav(defaults);
        QCOMPARE(nav.pinHeading(), u"Pin a page"_s);
        QSignalSpy pinned(&nav, &Navigation::pinnedChanged);
        nav.togglePin(P::Habits);
        QCOMPARE(pinned.size(), 1);
        QCOMPARE(nav.pinHeading(), u"Pinned"_s);
        nav.togglePin(P::Habits);
        QCOMPARE(nav.pinHeading(), u"Pin a page"_s);
    }

    // A switch tells only the lists that came out different, so the views keep the rows of the others; storing the
    // same page again tells nothing.
    void switchTellsOnlyChangedLists()
    {
        MemoryDefaults defaults;
        defaults.setText(NavFormat::pinnedKey, u"vision"_s);
        Page::show(defaults, P::Wisdom);
        Navigation nav(defaults);
        QSignalSpy spaces(&nav, &Navigation::spacesChanged);
        QSignalSpy tabs(&nav, &Navigation::tabsChanged);
        QSignalSpy pinned(&nav, &Navigation::pinnedChanged);
        QSignalSpy suggestions(&nav, &Navigation::suggestionsChanged);
        QSignalSpy places(&nav, &Navigation::sidebarPlacesChanged);

        // Within the space: only the tabs move their selection.
        nav.show(P::Prayers);
        // Wisdom and Prayers are both in Library, so the space row stays selected and only the tab
        // row differs.
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(spaces.size(), 0);
        QCOMPARE(pinned.size(), 0);
        QCOMPARE(suggestions.size(), 0);
        QCOMPARE(places.size(), 0);
        QCOMPARE(nav.tabs().size(), 5);

        // To a pinned page in another space: the pinned row is selected now.
        nav.show(P::Vision);
        QCOMPARE(pinned.size(), 1);
        // The places depend on the sidebar's order alone, so no switch of page touches them.
        QCOMPARE(places.size(), 0);
        // The sum is compared rather than fixed numbers, since the question is only whether the
        // next write adds a signal, not how many lists the earlier switches had changed.
        const qsizetype told = spaces.size() + tabs.size() + pinned.size() + suggestions.size();

        Page::show(defaults, P::Vision);
        QCOMPARE(spaces.size() + tabs.size() + pinned.size() + suggestions.size(), told);
    }

    // The numbered pin keys open the pages among the pins, skipping names of no page.
    void showPinned_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<std::optional<P>>("shown");
        QTest::newRow("first") << u"habits,inbox,vision"_s << 0 << std::optional(P::Habits);
        // The index counts the pages that can be read, not the pieces of the text: "inbox" is
        // skipped, so index 1 is Vision and index 2 is already past the end.
        QTest::newRow("second skips the stray") << u"habits,inbox,vision"_s << 1 << std::optional(P::Vision);
        QTest::newRow("third is missing") << u"habits,inbox,vision"_s << 2 << std::optional<P>();
        QTest::newRow("none pinned") << QString() << 0 << std::optional<P>();
    }
    void showPinned()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QFETCH(std::optional<P>, shown);
        MemoryDefaults defaults;
        defaults.setText(NavFormat::pinnedKey, stored);
        // Reviews is in none of the pin lists, so a refused key can be told from one that opened a
        // page: the current page must still be Reviews.
        Page::show(defaults, P::Reviews);
        Navigation nav(defaults);
        QCOMPARE(nav.showPinned(index), shown.has_value());
        QCOMPARE(nav.current(), shown.value_or(P::Reviews));
    }

    // Dropping a dragged row on another row of the spaces sidebar.
    void reorder_data()
    {
        QTest::addColumn<Stored>("spaceOrder");
        QTest::addColumn<Stored>("pins");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("key"); // empty: refused
        QTest::addColumn<QString>("after");
        const QString spaces = NavFormat::spaceOrderKey;
        const QString pins = NavFormat::pinnedKey;
        // The order was never stored, yet the drop writes all four spaces, so the result no longer
        // depends on how a partial order is completed.
        QTest::newRow("first space drop names all four")
            << Stored() << Stored() << u"space:library"_s << u"space:today"_s << spaces
            << u"library,today,vellmora,you"_s;
        // The dragged row goes directly before its target, also when moving down. Library leaves
        // index 0, which shifts You from 3 to 2, and is put in at 2; using You's old index would
        // place it behind You.
        QTest::newRow("before a later space")
            << Stored(u"library,today,vellmora,you"_s) << Stored() << u"space:library"_s << u"space:you"_s << spaces
            << u"today,vellmora,library,you"_s;
        // The order is completed before the move: "you,,bogus" is read as you, today, vellmora,
        // library, and Today then goes before You.
        QTest::newRow("unreadable order") << Stored(u"you,,bogus"_s) << Stored() << u"space:today"_s << u"space:you"_s
                                          << spaces << u"today,you,vellmora,library"_s;
        QTest::newRow("pin") << Stored() << Stored(u"habits,chat,vision"_s) << u"pin:vision"_s << u"pin:habits"_s
                             << pins << u"vision,habits,chat"_s;
        QTest::newRow("pin drop drops stray names") << Stored() << Stored(u"habits,inbox,chat"_s) << u"pin:chat"_s
                                                    << u"pin:habits"_s << pins << u"chat,habits"_s;
        // A target that isn't among the pins gives no place to insert at, so the dragged pin goes
        // to the end instead of being refused.
        QTest::newRow("pin on an unpinned row goes last")
            << Stored() << Stored(u"habits,chat"_s) << u"pin:habits"_s << u"pin:goals"_s << pins << u"chat,habits"_s;
        QTest::newRow("nothing dragged") << Stored() << Stored() << QString() << u"space:today"_s << QString()
                                         << QString();
        QTest::newRow("on itself") << Stored() << Stored() << u"space:you"_s << u"space:you"_s << QString()
                                   << QString();
        // Spaces and pins are separate lists, so the prefixes of both texts must match. A mixed
        // drop is refused in either direction and nothing is written.
        QTest::newRow("space on pin") << Stored() << Stored(u"habits"_s) << u"space:you"_s << u"pin:habits"_s
                                      << QString() << QString();
        QTest::newRow("pin on space") << Stored() << Stored(u"habits"_s) << u"pin:habits"_s << u"space:you"_s
                                      << QString() << QString();
        QTest::newRow("foreign text") << Stored() << Stored(u"habits"_s) << u"https://example.org"_s << u"pin:habits"_s
                                      << QString() << QString();
        // Only a page that is already pinned can be dragged as a pin; a drop reorders the pins and
        // never adds one.
        QTest::newRow("unpinned page dragged")
            << Stored() << Stored(u"habits"_s) << u"pin:chat"_s << u"pin:habits"_s << QString() << QString();
        QTest::newRow("unknown space dragged")
            << Stored() << Stored() << u"space:home"_s << u"space:you"_s << QString() << QString();
    }
    void reorder()
    {
        QFETCH(Stored, spaceOrder);
        QFETCH(Stored, pins);
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(QString, key);
        QFETCH(QString, after);
        MemoryDefaults defaults;
        store(defaults, NavFormat::spaceOrderKey, spaceOrder);
        store(defaults, NavFormat::pinnedKey, pins);
        Navigation nav(defaults);
        QCOMPARE(nav.reorder(dragged, target), !key.isEmpty());
        if (key.isEmpty()) {
            // After a refusal both texts must be as they were set up. The comparison is between
            // optionals, so a key that was absent must still be absent.
            QCOMPARE(defaults.text(NavFormat::spaceOrderKey), spaceOrder);
            QCOMPARE(defaults.text(NavFormat::pinnedKey), pins);
        } else {
            QCOMPARE(defaults.text(key), after);
        }
    }

    // The space rows in the user's order; a pinned page's row is selected instead of its space.
    void spaceRows_data()
    {
        QTest::addColumn<Stored>("order");
        QTest::addColumn<Stored>("pins");
        QTest::addColumn<P>("shown");
        QTest::addColumn<QList<S>>("spaces");
        QTest::addColumn<std::optional<S>>("selected");
        QTest::newRow("standard") << Stored() << Stored() << P::Journal
                                  << QList<S>{S::Today, S::Vellmora, S::Library, S::You} << std::optional(S::Today);
        QTest::newRow("user order") << Stored(u"you,library"_s) << Stored() << P::Breathe
                                    << QList<S>{S::You, S::Library, S::Today, S::Vellmora} << std::optional(S::Library);
        // Breathe belongs to Library, but its own pinned row takes the selection, so no space is
        // selected and the expected value is empty.
        QTest::newRow("pinned page shown") << Stored() << Stored(u"breathe"_s) << P::Breathe
                                           << QList<S>{S::Today, S::Vellmora, S::Library, S::You} << std::optional<S>();
    }
    void spaceRows()
    {
        QFETCH(Stored, order);
        QFETCH(Stored, pins);
        QFETCH(P, shown);
        QFETCH(QList<S>, spaces);
        QFETCH(std::optional<S>, selected);
        MemoryDefaults defaults;
        store(defaults, NavFormat::spaceOrderKey, order);
        store(defaults, NavFormat::pinnedKey, pins);
        Page::show(defaults, shown);
        Navigation nav(defaults);
        QList<S> listed;
        std::optional<S> chosen;
        for (const SpaceEntry &row : nav.spaces()) {
            listed << row.space;
            QCOMPARE(row.payload, NavFormat::spacePayload(row.space));
            if (row.selected)
                chosen = row.space;
        }
        QCOMPARE(listed, spaces);
        QCOMPARE(chosen, selected);
        // Covers the other half of the rule: a pinned row is selected exactly when its page is the
        // one shown. In rows without pins the loop has nothing to check.
        for (const PageEntry &row : nav.pinned())
            QCOMPARE(row.selected, row.page == shown);
    }

    void tabsAndTalkBar_data()
    {
        QTest::addColumn<P>("shown");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<bool>("talkBar");
        QTest::newRow("today") << P::Today << false << true << true;
        // Chat and Minds, the two rows without the talk bar here, are also the pages marked as
        // filling their column in names_data(). Classic mode hides the tabs but leaves this alone.
        QTest::newRow("chat") << P::Chat << false << true << false;
        QTest::newRow("minds") << P::Minds << false << true << false;
        QTest::newRow("classic") << P::Today << true << false << true;
        QTest::newRow("classic chat") << P::Chat << true << false << false;
    }
    void tabsAndTalkBar()
    {
        QFETCH(P, shown);
        QFETCH(bool, classic);
        QFETCH(bool, tabs);
        QFETCH(bool, talkBar);
        MemoryDefaults defaults;
        Page::show(defaults, shown);
        Navigation nav(defaults);
        QSignalSpy classicChanged(&nav, &Navigation::classicChanged);
        nav.setClassic(classic);
        // Classic mode is off at first, so setting it to false is no change and must send nothing.
        QCOMPARE(classicChanged.size(), classic ? 1 : 0);
        QCOMPARE(nav.showsTabs(), tabs);
        QCOMPARE(nav.showsTalkBar(), talkBar);
        QList<P> listed;
        for (const PageEntry &tab : nav.tabs())
            listed << tab.page;
        // The tab list follows the shown page in classic mode too; only showsTabs() says whether
        // it is displayed.
        QCOMPARE(listed, PageTable::pages(PageTable::space(shown)));
    }

    void sidebarOrder_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QStringList>("order");
        // The standard order is also that of Page::all(), which sidebarDrag() compares with after
        // a reset.
        const QStringList standard{u"today"_s,   u"chat"_s,      u"journal"_s, u"habits"_s,  u"wisdom"_s,
                                   u"prayers"_s, u"breathe"_s,   u"minds"_s,   u"guides"_s,  u"values"_s,
                                   u"goals"_s,   u"dharma"_s,    u"season"_s,  u"vision"_s,  u"accountability"_s,
                                   u"reviews"_s, u"guardPage"_s, u"ask"_s,     u"account"_s, u"settings"_s};
        QTest::newRow("absent") << Stored() << standard;
        QTest::newRow("empty") << Stored(QString()) << standard;
        QStringList settingsFirst = standard;
        settingsFirst.removeAll(u"settings"_s);
        settingsFirst.removeAll(u"today"_s);
        settingsFirst.prepend(u"settings"_s);
        settingsFirst.append(u"today"_s);
        // The pages named in the text trade places among the slots they hold in the standard
        // order, and all others stay where they are. Settings and Today hold slots 19 and 0, so
        // "settings,today" puts Settings at 0 and Today at 19.
        QTest::newRow("settings, today") << Stored(u"settings,today"_s) << settingsFirst;
        QStringList chatFirst = standard;
        chatFirst.swapItemsAt(0, 1);
        QTest::newRow("chat, today") << Stored(u"chat,today"_s) << chatFirst;
        // A single named page has only its own slot to go to, so naming Settings alone moves
        // nothing.
        QTest::newRow("settings alone") << Stored(u"settings"_s) << standard;
        QTest::newRow("unreadable pieces") << Stored(u"bogus,,today"_s) << standard;
        // The first mention counts. If the later "chat" did, the text would mean today, chat,
        // which is the standard order.
        QTest::newRow("a page twice") << Stored(u"chat,today,chat"_s) << chatFirst;
    }
    void sidebarOrder()
    {
        QFETCH(Stored, stored);
        QFETCH(QStringList, order);
        MemoryDefaults defaults;
        store(defaults, NavFormat::sidebarOrderKey, stored);
        Navigation nav(defaults);
        QStringList listed;
        for (const PageEntry &row : nav.sidebarPages())
            listed << Page::raw(row.page);
        QCOMPARE(listed, order);
    }

    // Rows of 40 points from y = 0: today, chat, journal, habits, … A dragged row moves next to the row under y.
    void sidebarDrag_data()
    {
        QTest::addColumn<P>("page");
        QTest::addColumn<qreal>("y");
        QTest::addColumn<Stored>("after");
        // Habits is row 3, from 120 to 160, with its middle at 140. At 145 the pointer is in the
        // lower half, so Journal goes behind Habits. The stored text then names all twenty pages.
        QTest::newRow("lower half of habits") << P::Journal << 145.0
                                              << Stored(u"today,chat,habits,journal,wisdom,"
                                                        "prayers,breathe,minds,guides,values,"
                                                        "goals,dharma,season,vision,"
                                                        "accountability,reviews,guardPage,ask,"
                                                        "account,settings"_s);
        // At 135 Journal would go before Habits, where it already is. The order stays the same,
        // and the key is not written at all.
        QTest::newRow("upper half of habits keeps the order") << P::Journal << 135.0 << Stored();
        QTest::newRow("upper half of today") << P::Chat << 5.0
                                             << Stored(u"chat,today,journal,habits,wisdom,"
                                                       "prayers,breathe,minds,guides,values,"
                                                       "goals,dharma,season,vision,"
                                                       "accountability,reviews,guardPage,ask,"
                                                       "account,settings"_s);
        // No row lies under this point, so the drag is ignored; it does not send the row to the
        // end.
        QTest::newRow("below every row") << P::Chat << 5000.0 << Stored();
    }
    void sidebarDrag()
    {
        QFETCH(P, page);
        QFETCH(qreal, y);
        QFETCH(Stored, after);
        MemoryDefaults defaults;
        Navigation nav(defaults);
        const QList<P> order = nav.sidebarOrder();
        // The rows' positions come from outside the Navigation and have to be reported before a
        // drag, since the row under y is found from them.
        for (qsizetype i = 0; i < order.size(); ++i)
            nav.setRowFrame(order.at(i), 40.0 * i, 40.0);
        nav.dragSidebarRow(page, y);
        QCOMPARE(defaults.text(NavFormat::sidebarOrderKey), after);
        // Also run for the rows where nothing was stored, so the reset has to work with and
        // without a saved order.
        nav.resetSidebarOrder();
        QCOMPARE(nav.sidebarOrder(), Page::all());
    }

    // The press-and-drag of a classic row: only a lifted row moves; it keeps the point it was taken by under the
    // pointer while the order changes beneath it, and dropping it ends the drag.
    void sidebarDragNeedsALift()
    {
        MemoryDefaults defaults;
        Navigation nav(defaults);
        QSignalSpy drag(&nav, &Navigation::sidebarDragChanged);
        nav.liftSidebarRow(P::Journal);
        QVERIFY2(!nav.draggingPage(), "a row whose place is not known yet does not lift");

        const QList<P> order = nav.sidebarOrder();
        for (qsizetype i = 0; i < order.size(); ++i)
            nav.setRowFrame(order.at(i), 40.0 * i, 40.0);
        nav.moveSidebarRow(P::Journal, 90, 145);
        QVERIFY2(!defaults.text(NavFormat::sidebarOrderKey), "a row that was not held does not move");
        QCOMPARE(drag.count(), 0);

        nav.liftSidebarRow(P::Journal); // journal's middle is at 100
        QCOMPARE(nav.draggingPage(), std::optional<P>(P::Journal));
        QCOMPARE(drag.count(), 1);
        QCOMPARE(nav.dragOffset(), 0.0);
        // A second lift while Journal is held is ignored; the drag stays with the first row until
        // it is dropped.
        nav.liftSidebarRow(P::Habits);
        QCOMPARE(nav.draggingPage(), std::optional<P>(P::Journal));

        // Taken 10 above its middle and moved to 155: its middle is at 165, over the upper half of wisdom, so it
        // moves before wisdom, just after habits.
        nav.moveSidebarRow(P::Journal, 90, 155);
        QCOMPARE(nav.sidebarOrder().indexOf(P::Journal), nav.sidebarOrder().indexOf(P::Habits) + 1);
        QCOMPARE(nav.dragOffset(), 65.0); // drawn 65 below its place until the rows report their new places
        // Only Habits and Journal changed places, so only they report. Journal's middle is now at
        // 140 while the pointer still holds it at 165, which leaves an offset of 25.
        nav.setRowFrame(P::Habits, 80, 40);
        nav.setRowFrame(P::Journal, 120, 40);
        QCOMPARE(nav.dragOffset(), 25.0);
        nav.moveSidebarRow(P::Habits, 0, 300);
        // The order now starts today, chat, habits, journal, so 2 is the place Habits got from
        // Journal's move and not from its own.
        QCOMPARE(nav.sidebarOrder().indexOf(P::Habits), 2); // only the lifted row moves

        nav.dropSidebarRow();
        QVERIFY(!nav.draggingPage());
        QCOMPARE(nav.dragOffset(), 0.0);
        // Taken after the drop, so that dropping again with no row held can be seen to send
        // nothing more.
        const int changes = int(drag.count());
        nav.dropSidebarRow();
        QCOMPARE(drag.count(), changes);
    }

    // Each page's place in the user's order, by the page's number, for rows that keep their views.
    void sidebarPlacesFollowTheOrder()
    {
        MemoryDefaults defaults;
        defaults.setText(NavFormat::sidebarOrderKey, u"chat,today"_s);
        Navigation nav(defaults);
        // Read by name through Qt's property system. A name the class doesn't declare would give
        // an empty list, and the size check below would fail.
        const QVariantList places = nav.property("sidebarPlaces").toList();
        QCOMPARE(places.size(), Page::all().size());
        QCOMPARE(places.at(int(P::Chat)).toInt(), 0);
        QCOMPARE(places.at(int(P::Today)).toInt(), 1);
        QCOMPARE(places.at(int(P::Settings)).toInt(), Page::all().size() - 1);
        // The places are the reverse of sidebarPages(): looking up a page's place and then the row
        // at that place must lead back to the page. Using the page's number as index needs
        // Page::Id to count from 0 without gaps.
        for (P page : Page::all())
            QCOMPARE(nav.sidebarPages().at(places.at(int(page)).toInt()).page, page);
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so its moc code has to be included after
// it, as the next line does, for the test to link.
VQ_TEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
