/*
 * Checks where a dragged widget lands on the two-column board, how the board carries a drag into
 * the stored layout, and what a part that can be hidden shows. The placing rules are called
 * directly with frames built by hand. The other tests put a TodayLayout over a MemoryDefaults and
 * a WidgetBoard over that layout, so that a change runs from the board through the layout to the
 * store and comes back as signals. The board knows only the geometry reported to it, so frames
 * have to be reported before a drag can pick up a card. Tests share no state: each builds its own
 * objects.
 */
#include "BoardRules.h"
#include "HideablePart.h"
#include "TestMain.h"
#include "TodayLayout.h"
#include "WidgetBoard.h"

#include "MemoryDefaults.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using W = TodayWidget;
using Columns = QList<TodayLayout::Column>;
using BoardRules::Place;

// Test tables hold their values by meta type, so these types have to be declared before addColumn
// and QFETCH use them, and at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<BoardRules::Place>)
Q_DECLARE_METATYPE(std::set<TodayWidget>)
Q_DECLARE_METATYPE(QList<TodayWidget>)

namespace {

// The expected places in the tables hang on these numbers: rows start 118 apart, which puts the
// card centres at y 50, 168 and 286, and column 1 starts at x 318. After changing one, work out
// the pointers in the tables again, along with the frames that some tests write as plain numbers.
constexpr double cardHeight = 100;
constexpr double gap = 18;
constexpr double columnWidth = 300;

// Column 1, row 1 gives (318, 118, 300, 100), whose centre is (468, 168).
QRectF cardFrame(int column, int row)
{
    return {column * (columnWidth + gap), row * (cardHeight + gap), columnWidth, cardHeight};
}

// Columns 0 and 1 side by side, their centres at x 150 and 468, the cards 100 high and 18 apart; widgets left out
// of reported have not reported a frame yet.
BoardRules::Frames frames(const Columns &columns, const std::set<TodayWidget> &shownHidden = {},
                          const QList<TodayWidget> &unreported = {})
{
    // Columns 0 and 1 are read without a size check, so the list passed in needs at least two. A
    // third column, as in thirdColumn(), gets neither a column frame nor card frames.
    BoardRules::Frames frames;
    for (int column = 0; column < 2; ++column) {
        frames.columns[column] = QRectF(column * (columnWidth + gap), 0, columnWidth, 600);
        int row = 0;
        for (TodayWidget widget : columns[column]) {
            if (shownHidden.contains(widget))
                continue;
            // An unreported card still uses up its row: with alive unreported, appreciate stays in
            // row 2. A card in shownHidden is skipped before the count, so with alive skipped
            // appreciate closes up to row 1 and its centre goes from 286 to 168.
            if (!unreported.contains(widget))
                frames.cards[widget] = cardFrame(column, row);
            ++row;
        }
    }
    return frames;
}

// Card centres in column 0 lie at y 50 (tasks), 168 (alive) and 286 (appreciate), in column 1 at
// 50 (journal) and 168 (zovoz).
const Columns small{{W::tasks, W::alive, W::appreciate}, {W::journal, W::zovoz}};

// A layout stored as these columns with nothing hidden.
void store(MemoryDefaults &defaults, const QByteArray &columnsJson, const QByteArray &hidden = "[]",
           const QByteArray &parts = "[]")
{
    // The arguments are pasted in as raw JSON, so each has to be the text of a whole array. Tests
    // call this before they build the TodayLayout that is to load it.
    defaults.setData(TodayLayout::key,
                     R"({"columns":)" + columnsJson + R"(,"hidden":)" + hidden + R"(,"parts":)" + parts + "}");
}

} // namespace

// Qt Test runs a slot ending in _data first, then the slot of the same name once for each row.
// QFETCH finds a column by its name and type, so either has to change in both places.
class TestWidgetBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // To read the rows: the pointer's x picks the column with the nearest centre, and its y picks
    // the first other card in that column whose centre is below the pointer. The widget goes in
    // front of that card, or to the end of the column if there is none.
    void reorder_data()
    {
        QTest::addColumn<W>("widget");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<std::set<TodayWidget>>("hidden");
        QTest::addColumn<QList<TodayWidget>>("unreported");
        QTest::addColumn<std::optional<Place>>("place");
        // An empty optional means the layout stays as it is. That differs from a Place whose
        // second member is empty, such as Place{1, {}}, which means the end of column 1.
        const std::optional<Place> stays;
        QTest::newRow("within its own slot")
            << W::tasks << QPointF(150, 50) << true << std::set<W>{} << QList<W>{} << stays;
        QTest::newRow("a little down, still above the next centre")
            << W::tasks << QPointF(170, 160) << true << std::set<W>{} << QList<W>{} << stays;
        // 200 is past the centre of alive at 168 but not that of appreciate at 286, so tasks goes
        // in front of appreciate.
        QTest::newRow("down past the next card") << W::tasks << QPointF(150, 200) << true << std::set<W>{} << QList<W>{}
                                                 << std::optional(Place{0, W::appreciate});
        QTest::newRow("other column, above its first centre") << W::tasks << QPointF(460, 10) << true << std::set<W>{}
                                                              << QList<W>{} << std::optional(Place{1, W::journal});
        QTest::newRow("other column, between its cards") << W::tasks << QPointF(470, 100) << true << std::set<W>{}
                                                         << QList<W>{} << std::optional(Place{1, W::zovoz});
        QTest::newRow("other column, below every card")
            << W::tasks << QPointF(470, 400) << true << std::set<W>{} << QList<W>{} << std::optional(Place{1, {}});
        // The end of column 0 is where appreciate already stands, so the answer is empty and not
        // Place{0, {}}.
        QTest::newRow("the last card, below every other: no move")
            << W::appreciate << QPointF(150, 500) << true << std::set<W>{} << QList<W>{} << stays;
        // 309 is 159 away from both centres, 150 and 468. One further, at 310, the distances are
        // 160 and 158 and column 1 wins.
        QTest::newRow("an exact tie keeps the first column")
            << W::journal << QPointF(309, 400) << true << std::set<W>{} << QList<W>{} << std::optional(Place{0, {}});
        QTest::newRow("strictly nearer the second column")
            << W::journal << QPointF(310, 400) << true << std::set<W>{} << QList<W>{} << std::optional(Place{1, {}});
        QTest::newRow("only x decides the column") << W::journal << QPointF(100, -500) << true << std::set<W>{}
                                                   << QList<W>{} << std::optional(Place{0, W::tasks});
        // With no frame for alive there is no centre to compare, so it is taken as the next card
        // below although the pointer is past its row. In the row after this one its centre of 168
        // is known, 250 lies beyond it, and appreciate at 286 is next.
        QTest::newRow("an unreported card counts as below") << W::journal << QPointF(150, 250) << true << std::set<W>{}
                                                            << QList<W>{W::alive} << std::optional(Place{0, W::alive});
        QTest::newRow("the same, reported") << W::journal << QPointF(150, 250) << true << std::set<W>{} << QList<W>{}
                                            << std::optional(Place{0, W::appreciate});
        QTest::newRow("a hidden card is a neighbour while editing")
            << W::journal << QPointF(150, 130) << true << std::set<W>{W::alive} << QList<W>{}
            << std::optional(Place{0, W::alive});
        // Without alive, appreciate has closed up to row 1, so its centre of 168 is the first one
        // below 130.
        QTest::newRow("a hidden card is passed over outside editing")
            << W::journal << QPointF(150, 130) << false << std::set<W>{W::alive} << QList<W>{}
            << std::optional(Place{0, W::appreciate});
        // Among the shown cards tasks already stands right before appreciate. Naming appreciate as
        // a new neighbour would move tasks past the hidden alive, a change the user could not see.
        QTest::newRow("outside editing the next shown card decides no change")
            << W::tasks << QPointF(150, 20) << false << std::set<W>{W::alive} << QList<W>{} << stays;
    }
    void reorder()
    {
        QFETCH(W, widget);
        QFETCH(QPointF, pointer);
        QFETCH(bool, editing);
        QFETCH(std::set<TodayWidget>, hidden);
        QFETCH(QList<TodayWidget>, unreported);
        QFETCH(std::optional<Place>, place);
        // While editing, hidden cards are on the board and have frames of their own; outside
        // editing they have none and the cards below close up. The hidden set itself goes to
        // reorder() unchanged in both cases.
        const auto reported = frames(small, editing ? std::set<W>{} : hidden, unreported);
        QCOMPARE(BoardRules::reorder(small, hidden, editing, reported, widget, pointer), place);
    }

    // Both rows expect an empty answer, which leaves the layout alone when the pointer cannot be
    // matched to one of its columns.
    void reorderCannotDecide_data()
    {
        QTest::addColumn<bool>("columnsReported");
        QTest::addColumn<double>("extraColumnX");
        QTest::newRow("no column has reported") << false << 0.0;
        QTest::newRow("the nearest column is not in the layout") << true << 900.0;
    }
    void reorderCannotDecide()
    {
        QFETCH(bool, columnsReported);
        QFETCH(double, extraColumnX);
        auto reported = frames(small);
        if (!columnsReported)
            reported.columns.clear();
        // Column 2 gets its centre at 900, exactly under the pointer, so it is nearer than the
        // columns at 150 and 468, yet the layout passed in has no such column. In the other row
        // the card frames stay and only the column frames are missing.
        if (extraColumnX > 0)
            reported.columns[2] = QRectF(extraColumnX - 150, 0, 300, 600);
        QCOMPARE(BoardRules::reorder(small, {}, true, reported, W::tasks, QPointF(extraColumnX, 50)),
                 std::optional<Place>());
    }

    void dragOffset_data()
    {
        QTest::addColumn<QRectF>("slot");
        QTest::addColumn<QPointF>("offset");
        // Taken hold of at (160, 30) on a card whose slot is (0, 0, 300, 100): 10 right of and 20 above its centre.
        QTest::newRow("its own slot") << cardFrame(0, 0) << QPointF(240, 270);
        // Pointer (400, 300) less the hold (10, -20) wants the card's centre at (390, 320). This
        // slot's centre is (468, 168), which leaves (-78, 152); for the row above, with its centre
        // at (150, 50), it leaves (240, 270).
        QTest::newRow("the slot moved under the drag") << cardFrame(1, 1) << QPointF(-78, 152);
        // A null rectangle makes the test leave the card out of the frames, and the offset is then
        // zero.
        QTest::newRow("not reported") << QRectF() << QPointF();
    }
    void dragOffset()
    {
        QFETCH(QRectF, slot);
        QFETCH(QPointF, offset);
        BoardRules::Frames reported;
        if (!slot.isNull())
            reported.cards[W::tasks] = slot;
        // The hold is measured from the centre of the slot the drag began on, and stays the same
        // when the slot moves later.
        const QPointF grab = QPointF(160, 30) - cardFrame(0, 0).center();
        const QPointF pointer(400, 300);
        QCOMPARE(BoardRules::dragOffset(reported, W::tasks, pointer, grab), offset);
        // The point taken hold of stays under the pointer wherever the slot is.
        if (!slot.isNull())
            QCOMPARE(slot.center() + offset + grab, pointer);
    }

    // A drag writes "todayLayoutV1" at each step that changes the layout, never at a step that leaves it as it is,
    // and what it wrote is read back as the board left it.
    void dragWritesOnlyChanges()
    {
        MemoryDefaults defaults;
        store(defaults, R"([["tasks","alive","appreciate"],["journal","zovoz"]])");
        TodayLayout layout(defaults);
        layout.setEditing(true);
        WidgetBoard board(layout);
        const auto reported = frames(layout.columns());
        for (const auto &[column, frame] : reported.columns)
            board.reportColumn(column, frame);
        for (const auto &[widget, frame] : reported.cards)
            board.reportFrame(TodayWidgets::id(widget), frame);
        // The spy starts after the setup, so it counts what the drag writes and nothing before it.
        QSignalSpy writes(&defaults, &Defaults::changed);
        // The stored columns come with the widgets they left out: the next step on top of the first, the tasks
        // card second, its centre at (150, 168); it is taken hold of 10 right of and 20 above that centre.
        QCOMPARE(layout.columns()[0].indexOf(W::tasks), 1);
        const QPointF start(160, 148);
        // While the slot has not moved, the offset is simply the way from the start: 166 - 160 and
        // 154 - 148.
        board.drag(start, QPointF(166, 154));
        QCOMPARE(board.dragging(), u"tasks"_s);
        QCOMPARE(board.dragOffset(), QPointF(6, 6));
        // 180 is still above the centre of the next card, alive, at 286, so tasks keeps its place
        // and nothing is written.
        board.drag(start, QPointF(172, 180));
        QCOMPARE(writes.count(), 0);
        // In column 1 the pointer is past journal at 168 and above zovoz at 286, so tasks goes in
        // front of zovoz: one change, one write.
        board.drag(start, QPointF(470, 180));
        QCOMPARE(writes.count(), 1);
        QVERIFY(layout.columns()[1].contains(W::tasks));
        // Both steps still point in front of zovoz, where tasks now stands, so the count stays at
        // 1.
        board.drag(start, QPointF(472, 184));
        board.drag(start, QPointF(474, 190));
        QCOMPARE(writes.count(), 1);
        board.drop();
        QCOMPARE(board.dragging(), QString());
        QCOMPARE(board.dragOffset(), QPointF());
        // A second layout over the same defaults shows what was stored, not what the first one
        // holds in memory. nextStep and slipping were not in the stored columns; the layout put
        // them at the top.
        TodayLayout again(defaults);
        QCOMPARE(again.columns().value(0), (TodayLayout::Column{W::nextStep, W::alive, W::appreciate}));
        QCOMPARE(again.columns().value(1).mid(0, 4),
                 (TodayLayout::Column{W::slipping, W::journal, W::tasks, W::zovoz}));
    }

    // A drag that starts where no reported card lies picks nothing up and writes nothing.
    void dragFromNowhere()
    {
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        layout.setEditing(true);
        WidgetBoard board(layout);
        // Both columns are known but no card is, so the start point inside column 0 still has
        // nothing under it to pick up.
        board.reportColumn(0, QRectF(0, 0, 300, 600));
        board.reportColumn(1, QRectF(318, 0, 300, 600));
        QSignalSpy writes(&defaults, &Defaults::changed);
        board.drag(QPointF(100, 100), QPointF(500, 100));
        QCOMPARE(board.dragging(), QString());
        QCOMPARE(writes.count(), 0);
    }

    // A stored layout of three columns loads as read; the board shows the first two, drags on them, and leaves the
    // third as it is.
    void thirdColumn()
    {
        MemoryDefaults defaults;
        store(defaults, R"([["tasks","alive"],["journal"],["zovoz","prayer"]])");
        TodayLayout layout(defaults);
        QCOMPARE(layout.columns().size(), 3);
        layout.setEditing(true);
        WidgetBoard board(layout);
        QCOMPARE(board.left()->widgets(), layout.columns()[0]);
        QCOMPARE(board.right()->widgets(), layout.columns()[1]);
        QCOMPARE(board.right()->rowCount(), layout.columns()[1].size());
        const auto reported = frames(layout.columns());
        for (const auto &[column, frame] : reported.columns)
            board.reportColumn(column, frame);
        for (const auto &[widget, frame] : reported.cards)
            board.reportFrame(TodayWidgets::id(widget), frame);
        // The drag starts at the centre of row 1 in column 0, where tasks stands, and ends far
        // below the last card of column 1, which means the end of that column.
        board.drag(QPointF(150, 168), QPointF(470, 2000));
        board.drop();
        QCOMPARE(board.right()->widgets().constLast(), W::tasks);
        QCOMPARE(layout.columns()[2], (TodayLayout::Column{W::zovoz, W::prayer}));
    }

    // The columns move, insert and remove single rows, so the cards that stay keep their views.
    void columnsChangeByRows()
    {
        MemoryDefaults defaults;
        store(defaults, R"([["tasks","alive","appreciate"],["journal","zovoz"]])");
        TodayLayout layout(defaults);
        layout.setEditing(true);
        WidgetBoard board(layout);
        // A reset would make a view throw away its cards and build them again, so the test asks
        // for none on the left column through both moves.
        QSignalSpy resets(board.left(), &QAbstractItemModel::modelReset);
        QSignalSpy moved(board.left(), &QAbstractItemModel::rowsMoved);
        QSignalSpy removed(board.left(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(board.right(), &QAbstractItemModel::rowsInserted);
        layout.move(W::appreciate, 0, W::tasks);
        QCOMPARE(board.left()->widgets(), layout.columns()[0]);
        QCOMPARE(moved.count(), 1);
        // The two columns are separate models, so a move across them is a removal on the left and
        // an insertion on the right, unlike the single rowsMoved within one column.
        layout.move(W::alive, 1, W::journal);
        QCOMPARE(board.left()->widgets(), layout.columns()[0]);
        QCOMPARE(board.right()->widgets(), layout.columns()[1]);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(resets.count(), 0);
        // Hiding changes only the hidden role of that row.
        QSignalSpy data(board.right(), &QAbstractItemModel::dataChanged);
        // By now alive is in the right column. While editing, a hidden widget keeps its row, so
        // this is a data change and not a removal.
        board.toggle(u"alive"_s);
        QCOMPARE(data.count(), 1);
        QCOMPARE(board.right()->data(board.right()->index(1), BoardColumn::HiddenRole), QVariant(true));
        // Outside editing the board leaves the hidden widget out.
        layout.setEditing(false);
        QVERIFY(!board.right()->widgets().contains(W::alive));
    }

    // Each widget's card view stands over the frame its slot reported, which changes only when the slot moves, and
    // has none once the widget has left the board.
    void slotFrames()
    {
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        layout.setEditing(true);
        WidgetBoard board(layout);
        QSignalSpy moved(&board, &WidgetBoard::framesChanged);
        const QRectF slot(0, 118, 300, 100);
        board.reportFrame(u"alive"_s, slot);
        board.reportFrame(u"alive"_s, slot);
        // The second report carries the same rectangle and therefore emits nothing.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(board.frameOf(u"alive"_s), slot);
        QCOMPARE(board.frameOf(u"tasks"_s), QRectF());
        // An id that names no widget gets the same empty rectangle as a widget whose slot has not
        // reported.
        QCOMPARE(board.frameOf(u"nowhere"_s), QRectF());
        board.toggle(u"alive"_s);
        QCOMPARE(board.hiddenWidgets(), QStringList{u"alive"_s});
        QCOMPARE(board.frameOf(u"alive"_s), slot);
        // The hidden alive stayed on the board only for editing. Leaving edit mode takes it off
        // and drops its frame, which is the second framesChanged.
        board.setEditing(false);
        QCOMPARE(board.frameOf(u"alive"_s), QRectF());
        QCOMPARE(moved.count(), 2);
        QCOMPARE(board.widgets().indexOf(u"slipping"_s), board.widgets().size() - 1);
        QCOMPARE(WidgetBoard::titleOf(u"alive"_s), u"Feel alive"_s);
    }

    // Each card view reads its slot's frame from its own row: a slot that moves changes that row alone, and a widget
    // that leaves the board takes its frame with it.
    void cardsFollowTheirOwnSlot()
    {
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        layout.setEditing(true);
        WidgetBoard board(layout);
        BoardCards &cards = *board.cards();
        // The tester checks the model's signals and indexes as it changes, and in this mode a
        // broken model rule fails the running test.
        QAbstractItemModelTester tester(&cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model has a row for each existing widget, shown or not, so the row number of alive
        // still holds after it has left the board.
        QCOMPARE(cards.rowCount(), TodayWidgets::all().size());
        const int alive = int(board.widgets().indexOf(u"alive"_s));
        QCOMPARE(cards.data(cards.index(alive), BoardCards::WidgetRole), QVariant(u"alive"_s));
        QSignalSpy changed(&cards, &QAbstractItemModel::dataChanged);
        const QRectF slot(0, 118, 300, 100);
        board.reportFrame(u"alive"_s, slot);
        board.reportFrame(u"alive"_s, slot);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), alive);
        QCOMPARE(changed[0][1].toModelIndex().row(), alive);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{BoardCards::SlotFrameRole});
        QCOMPARE(cards.data(cards.index(alive), BoardCards::SlotFrameRole).toRectF(), slot);
        // This needs alive to be in some row other than 0; row 0 has had no report and stays
        // empty.
        QCOMPARE(cards.data(cards.index(0), BoardCards::SlotFrameRole).toRectF(), QRectF());

        board.toggle(u"alive"_s);
        board.setEditing(false);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1][0].toModelIndex().row(), alive);
        QCOMPARE(cards.data(cards.index(alive), BoardCards::SlotFrameRole).toRectF(), QRectF());
    }

    void header()
    {
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        WidgetBoard board(layout);
        QCOMPARE(board.eyebrow(), u"Your day"_s);
        QCOMPARE(board.menuLabel(), u"Customize Today…"_s);
        QSignalSpy changed(&board, &WidgetBoard::layoutChanged);
        // The toggles go to the layout and not through the board, so the label also shows that the
        // board follows its layout. Two widgets and one part are counted together as 3.
        layout.toggle(W::tasks);
        layout.toggle(W::prayer);
        layout.togglePart(u"quickAccess"_s);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(board.menuLabel(), u"Customize Today (3 hidden)…"_s);
        board.setEditing(true);
        QCOMPARE(board.eyebrow(), u"Show, hide or drag any box"_s);
        board.reset();
        // Resetting brings back what was hidden but does not end editing.
        QVERIFY(board.editing());
        QCOMPARE(board.menuLabel(), u"Customize Today…"_s);
    }

    // The hover button only outside editing and while no card is dragged.
    void hoverGate()
    {
        MemoryDefaults defaults;
        TodayLayout layout(defaults);
        WidgetBoard board(layout);
        QVERIFY(board.hoverEnabled());
        QSignalSpy gate(&board, &WidgetBoard::hoverEnabledChanged);
        board.setEditing(true);
        QVERIFY(!board.hoverEnabled());
        board.setEditing(false);
        QVERIFY(board.hoverEnabled());
        board.reportColumn(0, QRectF(0, 0, 300, 600));
        board.reportFrame(u"tasks"_s, QRectF(0, 0, 300, 100));
        // Editing is off, so this drag also shows that cards can be dragged outside it. The start
        // point has to lie in the reported tasks frame, or nothing is picked up and hovering stays
        // enabled.
        board.drag(QPointF(10, 10), QPointF(10, 30));
        QVERIFY(!board.hoverEnabled());
        board.drop();
        QVERIFY(board.hoverEnabled());
        // One signal for each flip: editing on, editing off, drag begun, card dropped.
        QCOMPARE(gate.count(), 4);
    }

    // Line opacity and button text follow hidden alone: 0.4 with "Hide", or 0.15 with "Show".
    // Content opacity needs both flags, 0.3 only for a hidden part seen while editing; a part that
    // is gone keeps 1.0.
    void hideable_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("contentOpacity");
        QTest::addColumn<double>("lineOpacity");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        using S = HideablePart::State;
        QTest::newRow("shown") << false << false << int(S::Shown) << 1.0 << 0.4 << u"Hide"_s << u"Hide Jump to"_s;
        QTest::newRow("hidden: gone") << false << true << int(S::Gone) << 1.0 << 0.15 << u"Show"_s << u"Show Jump to"_s;
        QTest::newRow("editing, shown") << true << false << int(S::Editing) << 1.0 << 0.4 << u"Hide"_s
                                        << u"Hide Jump to"_s;
        QTest::newRow("editing, hidden: dimmed")
            << true << true << int(S::Editing) << 0.3 << 0.15 << u"Show"_s << u"Show Jump to"_s;
    }
    void hideable()
    {
        QFETCH(bool, editing);
        QFETCH(bool, hidden);
        QFETCH(int, state);
        QFETCH(double, contentOpacity);
        QFETCH(double, lineOpacity);
        QFETCH(QString, button);
        QFETCH(QString, tip);
        MemoryDefaults defaults;
        // The part is named in the third list, and the empty list of hidden widgets is passed only
        // to get there.
        if (hidden)
            store(defaults, R"([["tasks"],["alive"]])", "[]", R"(["quickAccess"])");
        TodayLayout layout(defaults);
        layout.setEditing(editing);
        WidgetBoard board(layout);
        HideablePart part;
        part.setBoard(&board);
        part.setPart(u"quickAccess"_s);
        part.setTitle(u"Jump to"_s);
        QCOMPARE(int(part.state()), state);
        QCOMPARE(part.present(), state != int(HideablePart::State::Gone));
        QCOMPARE(part.contentOpacity(), contentOpacity);
        QCOMPARE(part.lineOpacity(), lineOpacity);
        QCOMPARE(part.buttonLabel(), button);
        QCOMPARE(part.buttonTip(), tip);
        // Its button turns it over and saves the layout.
        QSignalSpy changed(&part, &HideablePart::changed);
        part.toggle();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(part.hidden(), !hidden);
        // A new layout reads the defaults again, so this shows that the toggle was saved and not
        // merely held in memory.
        QCOMPARE(TodayLayout(defaults).hiddenParts().contains(u"quickAccess"_s), !hidden);
    }
};

VQ_TEST_MAIN(TestWidgetBoard)
#include "tst_widgetboard.moc"
