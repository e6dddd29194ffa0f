/*
 * Checks the palette that finds pages and actions by typed text and opens or runs the chosen one.
 * A query narrows the full list of rows, moveDown() and moveUp() shift the highlight within what
 * is left, and submit() closes the palette before it hands the row to Navigation or to
 * GoToActions. The filter is tested as a static function; the other behaviour runs on a rig that
 * opens a real palette over an in-memory store and a recorder in place of the actions.
 */
#include "GoToPalette.h"
#include "TestMain.h"

#include "GoToActions.h"
#include "MemoryDefaults.h"
#include "Navigation.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records which action ran and whether the palette was still open when it did.
class RecordingActions : public GoToActions
{
public:
    // May stay null, in which case record() notes the calls but not whether the palette was open.
    const GoToPalette *palette = nullptr;
    QStringList calls;
    bool openDuringCall = false;

    void rudizOv() override { record(u"rudizov"_s); }
    void setIntention() override { record(u"intention"_s); }
    void closeDay() override { record(u"close"_s); }
    void callVellmora() override { record(u"call"_s); }
    void lookAtScreen() override { record(u"quibra"_s); }
    void showRank() override { record(u"rank"_s); }

private:
    void record(const QString &call)
    {
        calls << call;
        // Once true it stays true, so a single action run too early is still seen at the end of a
        // test.
        openDuringCall = openDuringCall || (palette && palette->isOpen());
    }
};

// The order of the members matters: navigation is built on defaults, and palette on navigation and
// actions, so each must be declared after what it uses.
struct GoToPaletteRig
{
    MemoryDefaults defaults;
    Navigation navigation{defaults};
    RecordingActions actions;
    GoToPalette palette{navigation, actions};

    GoToPaletteRig()
    {
        // Set here because the palette is constructed after the recorder and both refer to each
        // other.
        actions.palette = &palette;
        palette.setOpen(true);
    }
};

QStringList ids(const QList<GoToItem> &items)
{
    QStringList list;
    for (const GoToItem &item : items)
        list << item.id;
    return list;
}

// In the order the palette lists them with no query. The 20 pages come before the 6 actions, which
// gives the 26 rows and the row positions that other tests count on.
const QStringList everyPage{u"page:today"_s,   u"page:journal"_s,   u"page:habits"_s,  u"page:chat"_s,
                            u"page:ask"_s,     u"page:wisdom"_s,    u"page:prayers"_s, u"page:breathe"_s,
                            u"page:minds"_s,   u"page:guides"_s,    u"page:values"_s,  u"page:goals"_s,
                            u"page:dharma"_s,  u"page:season"_s,    u"page:vision"_s,  u"page:accountability"_s,
                            u"page:reviews"_s, u"page:guardPage"_s, u"page:account"_s, u"page:settings"_s};
const QStringList everyAction{u"rudizov"_s, u"intention"_s, u"close"_s, u"call"_s, u"quibra"_s, u"rank"_s};

} // namespace

class TestGoToPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filtering_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("empty") << QString() << everyPage + everyAction;
        QTest::newRow("blanks only") << u" \t "_s << everyPage + everyAction;
        QTest::newRow("talk in any case with blanks") << u"  TaLk\t"_s << QStringList{u"page:chat"_s};
        // "You" is the detail text of the ten pages from values to settings, so a query finds a
        // whole space by its name as well as single rows by their title.
        QTest::newRow("you: spaces, then an action")
            << u"you"_s
            << QStringList{u"page:values"_s,  u"page:goals"_s,          u"page:dharma"_s,  u"page:season"_s,
                           u"page:vision"_s,  u"page:accountability"_s, u"page:reviews"_s, u"page:guardPage"_s,
                           u"page:account"_s, u"page:settings"_s,       u"call"_s};
        QTest::newRow("act") << u"act"_s << everyAction;
        // The accountability page is not listed although its id contains "acc": ids are not
        // searched, and the next row finds that page by "peo".
        QTest::newRow("acc finds the account page only") << u"acc"_s << QStringList{u"page:account"_s};
        QTest::newRow("peo finds the people page") << u"peo"_s << QStringList{u"page:accountability"_s};
        // The first three rows begin with the query and the rest merely contain it, each group
        // keeping the order of the full list.
        QTest::newRow("prefix before contains")
            << u"s"_s << QStringList{u"page:season"_s,    u"page:settings"_s, u"intention"_s,   u"page:habits"_s,
                                     u"page:wisdom"_s,    u"page:prayers"_s,  u"page:minds"_s,  u"page:guides"_s,
                                     u"page:values"_s,    u"page:goals"_s,    u"page:vision"_s, u"page:reviews"_s,
                                     u"page:guardPage"_s, u"close"_s,         u"quibra"_s,      u"rank"_s};
        QTest::newRow("the key chord in a detail") << u"ctrl+alt+space"_s << QStringList{u"quibra"_s};
        QTest::newRow("nothing") << u"zzz"_s << QStringList{};
    }
    void filtering()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, listed);
        QCOMPARE(ids(GoToPalette::filtered(query)), listed);
    }

    void pageRows()
    {
        // Positions count from 0 in the order of everyPage, then everyAction: 3 is chat, 17 is
        // guardPage, and 24 is the fifth action, quibra, after the 20 pages.
        const QList<GoToItem> items = GoToPalette::allItems();
        QCOMPARE(items.at(3).title, u"Talk"_s);
        QCOMPARE(items.at(3).detail, u"Vellmora"_s);
        QCOMPARE(items.at(17).title, u"Boundaries"_s);
        QCOMPARE(items.at(17).detail, u"You"_s);
        QCOMPARE(items.at(5).symbol, u"scroll"_s);
        QCOMPARE(items.last().detail, u"Action"_s);
        QCOMPARE(items.at(24).detail, u"Action · Ctrl+Alt+Space"_s);
    }

    // Keys: "d" down, "u" up, "t…" types the rest as the query. The highlighted row after them.
    void keys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("selected");
        QTest::newRow("down") << QStringList{u"d"_s, u"d"_s} << 2;
        QTest::newRow("up at the top stays") << QStringList{u"u"_s} << 0;
        QTest::newRow("down and up") << QStringList{u"d"_s, u"d"_s, u"u"_s} << 1;
        // "acc" lists a single row, so its index 0 is also the last and both presses do nothing.
        QTest::newRow("down stops at the last row") << QStringList{u"tacc"_s, u"d"_s, u"d"_s} << 0;
        // Eight presses on six rows must stop at index 5 and not wrap to the top.
        QTest::newRow("down on the last of six") << QStringList{u"tact"_s} + QStringList(8, u"d"_s) << 5;
        QTest::newRow("typing resets the highlight") << QStringList{u"d"_s, u"d"_s, u"tj"_s} << 0;
        // An empty list has no last row, and the highlight must stay at 0 rather than become -1.
        QTest::newRow("down with nothing listed") << QStringList{u"tzzz"_s, u"d"_s} << 0;
    }
    void keys()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, selected);
        GoToPaletteRig rig;
        for (const QString &key : keys) {
            if (key == u"d"_s)
                rig.palette.moveDown();
            else if (key == u"u"_s)
                rig.palette.moveUp();
            else
                rig.palette.setQuery(key.mid(1));
        }
        QCOMPARE(rig.palette.selected(), selected);
    }

    // Return chooses the highlighted row: the palette closes first, then the page opens or the action runs.
    void submit_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("down");
        QTest::addColumn<Page::Id>("page");
        QTest::addColumn<QString>("action");
        QTest::newRow("first row") << u"pray"_s << 0 << Page::Id::Prayers << QString();
        // "you" lists values, goals, dharma and so on, so two steps down reach index 2, Dharma.
        QTest::newRow("highlighted row") << u"you"_s << 2 << Page::Id::Dharma << QString();
        // For an action the page column holds Today, where a new Navigation starts: running an
        // action must not change the page.
        QTest::newRow("look action") << u"quibra at"_s << 0 << Page::Id::Today << u"quibra"_s;
        QTest::newRow("rank action") << u"act"_s << 5 << Page::Id::Today << u"rank"_s;
        QTest::newRow("rudiz ov") << u"rudiz"_s << 0 << Page::Id::Today << u"rudizov"_s;
        QTest::newRow("intention") << u"intention"_s << 0 << Page::Id::Today << u"intention"_s;
        QTest::newRow("close the day") << u"close"_s << 0 << Page::Id::Today << u"close"_s;
        QTest::newRow("call") << u"call"_s << 0 << Page::Id::Today << u"call"_s;
    }
    void submit()
    {
        QFETCH(QString, query);
        QFETCH(int, down);
        QFETCH(Page::Id, page);
        QFETCH(QString, action);
        GoToPaletteRig rig;
        rig.palette.setQuery(query);
        for (int i = 0; i < down; ++i)
            rig.palette.moveDown();
        // Created after the rig has opened the palette and the query is set, so the one signal
        // counted is the closing.
        QSignalSpy closed(&rig.palette, &GoToPalette::openChanged);
        QVERIFY(rig.palette.submit());
        QCOMPARE(closed.size(), 1);
        QVERIFY(!rig.palette.isOpen());
        // Says something only for the action rows; a page row records no call, so the flag stays
        // false there.
        QVERIFY(!rig.actions.openDuringCall);
        QCOMPARE(rig.navigation.current(), page);
        QCOMPARE(rig.actions.calls, action.isEmpty() ? QStringList{} : QStringList{action});
        // Opening a page must also store it among the last pages; a missing key reads as an empty
        // text here.
        if (action.isEmpty())
            QCOMPARE(rig.defaults.text(u"spaceLastPages"_s).value_or(QString()).contains(Page::raw(page)), true);
    }

    // With no row to choose, submit() returns false and leaves the palette open, so the user can
    // correct the query.
    void submitWithNothingListedKeepsThePaletteOpen()
    {
        GoToPaletteRig rig;
        rig.palette.setQuery(u"zzz"_s);
        QVERIFY(!rig.palette.submit());
        QVERIFY(rig.palette.isOpen());
        QVERIFY(rig.actions.calls.isEmpty());
        rig.palette.close();
        QVERIFY(!rig.palette.isOpen());
    }

    void openingStartsAfresh()
    {
        GoToPaletteRig rig;
        rig.palette.setQuery(u"you"_s);
        rig.palette.moveDown();
        rig.palette.close();
        // Closing leaves the old query in place; it is the next opening that clears it and resets
        // the highlight.
        QCOMPARE(rig.palette.query(), u"you"_s);
        rig.palette.toggle();
        QVERIFY(rig.palette.isOpen());
        QCOMPARE(rig.palette.query(), QString());
        QCOMPARE(rig.palette.selected(), 0);
        QCOMPARE(rig.palette.count(), 26);
        // Reads the list through the meta-object, as QML does, and it must agree with count().
        QCOMPARE(rig.palette.property("items").toList().size(), 26);
    }
};

VQ_TEST_GUILESS_MAIN(TestGoToPalette)
#include "tst_gotopalette.moc"
