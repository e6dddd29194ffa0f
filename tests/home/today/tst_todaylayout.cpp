/*
 * Checks the stored form of the Today layout and the rules by which a layout is read, repaired,
 * changed and written back. Stored bytes go through Saved::decode, which refuses malformed values
 * as a whole; a TodayLayout built over the same settings then fills in what the columns lack. From
 * the columns and the hidden set it derives the reading order, the focus and the list. Changes are
 * written to the settings at once, so the tests compare the object in memory with the bytes under
 * TodayLayout::key, or build a second layout over them as after a restart.
 */
#include "TestMain.h"
#include "TodayLayout.h"

#include "MemoryDefaults.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using W = TodayWidget;
using Columns = QList<TodayLayout::Column>;

// Qt Test carries column values by their meta type. The declarations stand at global scope, ahead
// of the first addColumn or QFETCH that uses these types.
Q_DECLARE_METATYPE(std::optional<TodayLayout::Saved>)
Q_DECLARE_METATYPE(std::optional<TodayWidget>)

namespace {

// Three widgets in the first column and two in the second, so the columns differ in length, with
// one hidden widget and one hidden part.
const QByteArray example =
    R"({"columns":[["nextStep","tasks","zovoz"],["slipping","journal"]],"hidden":["prayer"],"parts":["quickAccess"]})";

// The default columns read row by row across both, without nextStep, which is the focus. The first
// row leaves slipping, the second gives tasks and journal, the third prayer and zovoz, and so on.
// A change to the default columns has to be followed here.
const QList<TodayWidget> firstLaunchListed{W::slipping, W::tasks,      W::journal,      W::prayer, W::zovoz,  W::alive,
                                           W::momentum, W::appreciate, W::authenticity, W::inner,  W::essence};

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which runs once for each
// row. Tests that need settings build their own MemoryDefaults, so no case sees what another one
// stored.
class TestTodayLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ids are matched letter for letter, with no folding of case and no trimming, because they are
    // what the stored layout is made of.
    void widgetIdsMatchExactly()
    {
        // The way there and back for every widget also proves that no two share an id: with a
        // shared one, fromId could give back just one of the two.
        for (TodayWidget widget : TodayWidgets::all())
            QCOMPARE(TodayWidgets::fromId(TodayWidgets::id(widget)), std::optional(widget));
        // The round trip would still pass if an id were renamed on both sides, so one spelling is
        // pinned as text.
        QCOMPARE(TodayWidgets::id(W::nextStep), u"nextStep"_s);
        QCOMPARE(TodayWidgets::fromId(u"nextstep"), std::optional<TodayWidget>());
        QCOMPARE(TodayWidgets::fromId(u" tasks"), std::optional<TodayWidget>());
        QCOMPARE(TodayWidgets::fromId(u""), std::optional<TodayWidget>());
    }

    // An empty optional in the saved column means the whole value is refused. That differs from a
    // Saved whose parts are empty: there the columns and the hidden widgets were read, and just
    // the parts were not given.
    void decode_data()
    {
        using Saved = TodayLayout::Saved;
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<Saved>>("saved");
        const Columns columns{{W::nextStep, W::tasks, W::zovoz}, {W::slipping, W::journal}};
        QTest::newRow("example") << example
                                 << std::optional(Saved{columns, {W::prayer}, QStringList{u"quickAccess"_s}});
        QTest::newRow("parts absent")
            << QByteArray(R"({"columns":[["nextStep","tasks","zovoz"],["slipping","journal"]],"hidden":["prayer"]})")
            << std::optional(Saved{columns, {W::prayer}, std::nullopt});
        // A null for parts counts as absent, while a null for hidden, further down, refuses the
        // value: parts may be left out, hidden may not.
        QTest::newRow("parts null")
            << QByteArray(
                   R"({"columns":[["nextStep","tasks","zovoz"],["slipping","journal"]],"hidden":["prayer"],"parts":null})")
            << std::optional(Saved{columns, {W::prayer}, std::nullopt});
        // Keys the decoder does not know are passed over, so a value with additional fields still
        // reads.
        QTest::newRow("empty hidden and an extra key")
            << QByteArray(R"({"columns":[["tasks"],["alive"]],"hidden":[],"version":7})")
            << std::optional(Saved{{{W::tasks}, {W::alive}}, {}, std::nullopt});
        // Part names are kept as plain texts, known or not, unlike widget ids. Empty columns
        // decode as well; it is the layout that turns them down on loading.
        QTest::newRow("parts hold any texts") << QByteArray(R"({"columns":[],"hidden":[],"parts":["nowhere",""]})")
                                              << std::optional(Saved{{}, {}, QStringList{u"nowhere"_s, QString()}});
        // Decoding checks types and ids alone. Repeated widgets come through as stored, and the
        // layout has to cope with them.
        QTest::newRow("shape is not checked")
            << QByteArray(R"({"columns":[["tasks","tasks"]],"hidden":["tasks","inner"]})")
            << std::optional(Saved{{{W::tasks, W::tasks}}, {W::tasks, W::inner}, std::nullopt});
        // One unknown id refuses everything, rather than being dropped while the rest is kept.
        QTest::newRow("unknown id in columns")
            << QByteArray(R"({"columns":[["tasks","mood"],["alive"]],"hidden":[]})") << std::optional<Saved>();
        QTest::newRow("wrong-case id") << QByteArray(R"({"columns":[["Tasks"],["alive"]],"hidden":[]})")
                                       << std::optional<Saved>();
        QTest::newRow("unknown id in hidden")
            << QByteArray(R"({"columns":[["tasks"],["alive"]],"hidden":["mood"]})") << std::optional<Saved>();
        QTest::newRow("hidden missing") << QByteArray(R"({"columns":[["tasks"],["alive"]]})") << std::optional<Saved>();
        QTest::newRow("hidden null") << QByteArray(R"({"columns":[["tasks"],["alive"]],"hidden":null})")
                                     << std::optional<Saved>();
        QTest::newRow("columns missing") << QByteArray(R"({"hidden":[]})") << std::optional<Saved>();
        QTest::newRow("a column that is a text")
            << QByteArray(R"({"columns":["tasks"],"hidden":[]})") << std::optional<Saved>();
        QTest::newRow("parts not a list")
            << QByteArray(R"({"columns":[],"hidden":[],"parts":"wisdom"})") << std::optional<Saved>();
        QTest::newRow("a part that is a number")
            << QByteArray(R"({"columns":[],"hidden":[],"parts":[3]})") << std::optional<Saved>();
        QTest::newRow("top-level array") << QByteArray(R"([["tasks"],["alive"]])") << std::optional<Saved>();
        QTest::newRow("not JSON") << QByteArray("{columns") << std::optional<Saved>();
    }

    // Compares whole optionals, so a refused value and a value with empty fields cannot be
    // mistaken for each other.
    void decode()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<TodayLayout::Saved>, saved);
        QCOMPARE(TodayLayout::Saved::decode(json), saved);
    }

    // Where the stored value cannot be used, the columns fall back to the defaults and the hidden
    // set is dropped with them. That is why the cases with no column or one column name tasks as
    // hidden and still expect a count of 0.
    void load_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("hiddenCount");
        const Columns defaults = TodayLayout::defaultColumns();
        QTest::newRow("nothing stored") << QByteArray() << defaults << 0;
        QTest::newRow("unreadable") << QByteArray(R"({"columns":[["tasks"],["x"]],"hidden":[]})") << defaults << 0;
        QTest::newRow("no columns") << QByteArray(R"({"columns":[],"hidden":["tasks"]})") << defaults << 0;
        QTest::newRow("one column") << QByteArray(R"({"columns":[["tasks"]],"hidden":["tasks"]})") << defaults << 0;
        // The two missing widgets are not appended like others: nextStep goes to the top of the
        // first column and slipping to the top of the second.
        QTest::newRow("lacks the next step and slipping")
            << QByteArray(R"({"columns":[["tasks","prayer","alive","appreciate","inner"],)"
                          R"(["journal","zovoz","momentum","authenticity","essence"]],"hidden":[]})")
            << Columns{{W::nextStep, W::tasks, W::prayer, W::alive, W::appreciate, W::inner},
                       {W::slipping, W::journal, W::zovoz, W::momentum, W::authenticity, W::essence}}
            << 0;
        // Other missing widgets go to the bottom of the second column, here tasks before essence.
        // The count of 2 is one hidden widget, inner, plus one hidden part, wisdom.
        QTest::newRow("lacks tasks and essence, appended in order")
            << QByteArray(
                   R"({"columns":[["nextStep","prayer","alive","appreciate","inner"],)"
                   R"(["slipping","journal","zovoz","momentum","authenticity"]],"hidden":["inner"],"parts":["wisdom"]})")
            << Columns{{W::nextStep, W::prayer, W::alive, W::appreciate, W::inner},
                       {W::slipping, W::journal, W::zovoz, W::momentum, W::authenticity, W::tasks, W::essence}}
            << 2;
        // Two widgets are missing and both land in the second column, but at opposite ends:
        // slipping on top, prayer at the bottom.
        QTest::newRow("slipping tops the appended ones")
            << QByteArray(R"({"columns":[["nextStep","tasks","alive","appreciate","journal","zovoz"],)"
                          R"(["authenticity","inner","essence","momentum"]],"hidden":[]})")
            << Columns{{W::nextStep, W::tasks, W::alive, W::appreciate, W::journal, W::zovoz},
                       {W::slipping, W::authenticity, W::inner, W::essence, W::momentum, W::prayer}}
            << 0;
    }

    void load()
    {
        QFETCH(QByteArray, stored);
        QFETCH(Columns, columns);
        QFETCH(int, hiddenCount);
        MemoryDefaults defaults;
        // A null array stands for a key that was never set, which is not the same as a key holding
        // an unusable value.
        if (!stored.isNull())
            defaults.setData(TodayLayout::key, stored);
        TodayLayout layout(defaults);
        QCOMPARE(layout.columns(), columns);
        QCOMPARE(layout.hiddenCount(), hiddenCount);
        QVERIFY(!layout.editing());
        // Repairing writes nothing: the stored value stays as it was until the next change.
        QCOMPARE(defaults.data(TodayLayout::key), stored.isNull() ? std::nullopt : std::optional(stored));
    }

    // A third column is kept as stored, and the order takes the first of every column, then the
    // second of every column, and so on. In the last two rows the shorter second column has
    // nothing left to give.
    void threeColumnsAreReadAcrossAll()
    {
        MemoryDefaults defaults;
        defaults.setData(TodayLayout::key,
                         R"({"columns":[["nextStep","tasks","prayer","alive"],["slipping","journal","zovoz"],)"
                         R"(["momentum","appreciate","authenticity","inner","essence"]],"hidden":["alive"]})");
        TodayLayout layout(defaults);
        QCOMPARE(layout.columns().size(), 3);
        QCOMPARE(layout.ordered(),
                 (QList<TodayWidget>{W::nextStep, W::slipping, W::momentum, W::tasks, W::journal, W::appreciate,
                                     W::prayer, W::zovoz, W::authenticity, W::alive, W::inner, W::essence}));
        // Twelve widgets less nextStep, which is the focus, and alive, which is hidden.
        QCOMPARE(layout.listed().size(), 10);
    }

    // Repeated ids stay in the columns as they were stored; the reading order is what leaves out
    // the later copies.
    void repeatedStoredIdsShowOnce()
    {
        MemoryDefaults defaults;
        defaults.setData(TodayLayout::key,
                         R"({"columns":[["tasks","alive","tasks"],["journal","tasks"]],"hidden":[]})");
        TodayLayout layout(defaults);
        QCOMPARE(layout.columns()[0], (TodayLayout::Column{W::nextStep, W::tasks, W::alive, W::tasks}));
        const QList<TodayWidget> ordered = layout.ordered();
        QCOMPARE(ordered.count(W::tasks), 1);
        // The first row is nextStep and slipping, both put on top by the repair; the second is
        // tasks and journal. The copies of tasks in later rows add nothing.
        QCOMPARE(ordered.mid(0, 4), (QList<TodayWidget>{W::nextStep, W::slipping, W::tasks, W::journal}));
        QCOMPARE(ordered.size(), 12);
        // A move takes every copy away.
        QVERIFY(layout.move(W::tasks, 0));
        QCOMPARE(layout.columns()[0], (TodayLayout::Column{W::nextStep, W::alive, W::tasks}));
        QVERIFY(!layout.columns()[1].contains(W::tasks));
    }

    // The list is the reading order without the hidden widgets and without the focus. The order
    // itself still names hidden widgets.
    void orderedFocusAndListed_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<QList<TodayWidget>>("hide");
        QTest::addColumn<QList<TodayWidget>>("ordered");
        QTest::addColumn<std::optional<TodayWidget>>("focus");
        QTest::addColumn<QList<TodayWidget>>("listed");
        QTest::newRow("first launch") << TodayLayout::defaultColumns() << QList<TodayWidget>()
                                      << (QList<TodayWidget>() << W::nextStep << firstLaunchListed)
                                      << std::optional(W::nextStep) << firstLaunchListed;
        QTest::newRow("a short column is skipped in its later rows")
            << Columns{{W::tasks, W::alive, W::appreciate}, {W::journal}} << QList<TodayWidget>()
            << QList<TodayWidget>{W::tasks, W::journal, W::alive, W::appreciate} << std::optional(W::tasks)
            << QList<TodayWidget>{W::journal, W::alive, W::appreciate};
        // nextStep is read fourth here, yet it is the focus, ahead of tasks, which is read first.
        QTest::newRow("the next step is the focus wherever it stands")
            << Columns{{W::tasks, W::alive}, {W::journal, W::nextStep}} << QList<TodayWidget>()
            << QList<TodayWidget>{W::tasks, W::journal, W::alive, W::nextStep} << std::optional(W::nextStep)
            << QList<TodayWidget>{W::tasks, W::journal, W::alive};
        // With nextStep hidden, the focus is the first visible widget in reading order. That is
        // journal, from the first row of the second column, and not tasks, which stands in the
        // second row.
        QTest::newRow("next step hidden")
            << Columns{{W::nextStep, W::tasks}, {W::journal}} << QList<TodayWidget>{W::nextStep}
            << QList<TodayWidget>{W::nextStep, W::journal, W::tasks} << std::optional(W::journal)
            << QList<TodayWidget>{W::tasks};
        QTest::newRow("everything hidden")
            << Columns{{W::nextStep, W::tasks}, {W::journal}} << QList<TodayWidget>{W::nextStep, W::tasks, W::journal}
            << QList<TodayWidget>{W::nextStep, W::journal, W::tasks} << std::optional<TodayWidget>()
            << QList<TodayWidget>();
    }

    void orderedFocusAndListed()
    {
        QFETCH(Columns, columns);
        QFETCH(QList<TodayWidget>, hide);
        QFETCH(QList<TodayWidget>, ordered);
        QFETCH(std::optional<TodayWidget>, focus);
        QFETCH(QList<TodayWidget>, listed);
        // The widgets the case does not name stand hidden in a third column, so nothing is repaired.
        QList<TodayWidget> hidden = hide;
        Columns stored = columns;
        // In the first launch case no widget is left over, so this column stays empty.
        stored.append(TodayLayout::Column());
        for (TodayWidget widget : TodayWidgets::all()) {
            if (!std::any_of(columns.cbegin(), columns.cend(), [&](const auto &c) { return c.contains(widget); })) {
                hidden.append(widget);
                stored.last().append(widget);
            }
        }
        MemoryDefaults defaults;
        defaults.setData(TodayLayout::key, TodayLayout::Saved{stored, hidden, std::nullopt}.encode());
        TodayLayout layout(defaults);
        // The order also holds the hidden widgets of the added column, mixed in between the rows,
        // so they are taken out before comparing. The focus and the list skip hidden widgets by
        // themselves and are compared as they are.
        QList<TodayWidget> named = layout.ordered();
        named.removeIf([&](TodayWidget widget) { return !ordered.contains(widget); });
        QCOMPARE(named, ordered);
        QCOMPARE(layout.focus(), focus);
        QCOMPARE(layout.listed(), listed);
    }

    // The writes column is at once the expected return value of move, whether changed is sent, and
    // whether the settings are written.
    void moves_data()
    {
        QTest::addColumn<TodayWidget>("widget");
        QTest::addColumn<int>("column");
        QTest::addColumn<std::optional<TodayWidget>>("before");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<Columns>("columns");
        const Columns defaults = TodayLayout::defaultColumns();
        QTest::newRow("in front of itself") << W::tasks << 1 << std::optional(W::tasks) << false << defaults;
        QTest::newRow("no before goes to the bottom")
            << W::tasks << 1 << std::optional<TodayWidget>() << true
            << Columns{{W::nextStep, W::prayer, W::alive, W::appreciate, W::inner},
                       {W::slipping, W::journal, W::zovoz, W::momentum, W::authenticity, W::essence, W::tasks}};
        // The target is column 0 but essence stands in column 1, so it marks no place there and
        // tasks goes to the bottom of column 0.
        QTest::newRow("before in the other column appends")
            << W::tasks << 0 << std::optional(W::essence) << true
            << Columns{{W::nextStep, W::prayer, W::alive, W::appreciate, W::inner, W::tasks}, defaults[1]};
        QTest::newRow("in front of a widget of the column")
            << W::essence << 0 << std::optional(W::prayer) << true
            << Columns{{W::nextStep, W::tasks, W::essence, W::prayer, W::alive, W::appreciate, W::inner},
                       {W::slipping, W::journal, W::zovoz, W::momentum, W::authenticity}};
        // The defaults have two columns, 0 and 1, so 2 is just past the end. The move is refused
        // and creates no new column.
        QTest::newRow("a column that does not exist")
            << W::tasks << 2 << std::optional<TodayWidget>() << false << defaults;
        QTest::newRow("a negative column") << W::tasks << -1 << std::optional<TodayWidget>() << false << defaults;
    }

    void moves()
    {
        QFETCH(TodayWidget, widget);
        QFETCH(int, column);
        QFETCH(std::optional<TodayWidget>, before);
        QFETCH(bool, writes);
        QFETCH(Columns, columns);
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        layout.toggle(W::tasks); // a hidden widget stays hidden where it goes
        // The toggle above has written the key. It is removed so that finding it later proves the
        // move wrote it; the layout goes on from its state in memory. The spy is made after the
        // toggle for the same reason.
        defaults.remove(TodayLayout::key);
        QSignalSpy changed(&layout, &TodayLayout::changed);
        QCOMPARE(layout.move(widget, column, before), writes);
        QCOMPARE(layout.columns(), columns);
        QVERIFY(layout.hidden().contains(W::tasks));
        QCOMPARE(changed.size(), writes ? 1 : 0);
        QCOMPARE(defaults.contains(TodayLayout::key), writes);
        if (writes)
            QCOMPARE(TodayLayout::Saved::decode(*defaults.data(TodayLayout::key))->columns, columns);
    }

    // Every toggle is followed by a look at the stored bytes, so a change that stayed in memory
    // alone would fail.
    void togglingTwiceGivesBackTheSetsAndWritesEachTime()
    {
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        layout.toggle(W::alive);
        layout.toggle(W::inner);
        layout.togglePart(u"wisdom"_s);
        // Two widgets and one part: the count covers both kinds.
        QCOMPARE(layout.hiddenCount(), 3);
        auto saved = TodayLayout::Saved::decode(*defaults.data(TodayLayout::key));
        QCOMPARE(saved->hidden, (QList<TodayWidget>{W::alive, W::inner}));
        QCOMPARE(saved->parts, QStringList{u"wisdom"_s});
        // A fresh layout reads back what was written.
        TodayLayout again(defaults);
        QCOMPARE(again.hidden(), layout.hidden());
        QCOMPARE(again.hiddenParts(), layout.hiddenParts());

        layout.toggle(W::alive);
        QCOMPARE(TodayLayout::Saved::decode(*defaults.data(TodayLayout::key))->hidden, QList<TodayWidget>{W::inner});
        layout.toggle(W::inner);
        layout.togglePart(u"wisdom"_s);
        QVERIFY(layout.hidden().empty());
        QVERIFY(layout.hiddenParts().isEmpty());
        // "parts" is always written, empty when nothing is hidden.
        QCOMPARE(*defaults.data(TodayLayout::key),
                 (TodayLayout::Saved{TodayLayout::defaultColumns(), {}, QStringList()}.encode()));
        // Looks at the bytes themselves, as absent parts and an empty list decode to different
        // values.
        QVERIFY(defaults.data(TodayLayout::key)->contains(R"("parts":[])"));
    }

    // The columns, a hidden widget and a hidden part are all changed first, so that the reset has
    // each of them to undo.
    void resetKeepsCustomisingAndEditingIsNeverSaved()
    {
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        QSignalSpy editing(&layout, &TodayLayout::editingChanged);
        layout.setEditing(true);
        QCOMPARE(editing.size(), 1);
        layout.move(W::inner, 1, W::slipping);
        layout.toggle(W::journal);
        layout.togglePart(u"bestSelf"_s);
        layout.reset();
        QVERIFY(layout.editing());
        QCOMPARE(layout.columns(), TodayLayout::defaultColumns());
        QCOMPARE(layout.hiddenCount(), 0);
        // A reset writes the defaults out in full, with an empty parts list, rather than removing
        // the key.
        QCOMPARE(TodayLayout::Saved::decode(*defaults.data(TodayLayout::key)),
                 (std::optional(TodayLayout::Saved{TodayLayout::defaultColumns(), {}, QStringList()})));
        QVERIFY(!defaults.data(TodayLayout::key)->contains("editing"));
        // Built over the same settings while the first layout is still customising, this one
        // starts with customising off.
        TodayLayout relaunched(defaults);
        QVERIFY(!relaunched.editing());
    }
};

// The class is declared in a source file, so the code moc generates for it is included below,
// after the class it refers to.
VQ_TEST_GUILESS_MAIN(TestTodayLayout)
#include "tst_todaylayout.moc"
