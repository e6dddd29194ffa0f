/*
 * Checks the store that keeps the vision board's lists, cards and background in the settings. A
 * test builds a BoardStoreRig, changes the store through its methods, then looks at three things:
 * the lists in memory, the change signal, and a second store read from the same settings, which
 * proves what was saved. Further tests cover the one-line summary that leads() gives and how
 * stored data in another letter case or in a broken form is read. Ids are fixed by small helpers,
 * so a test can name a list or card by its number.
 */
#include "BoardStore.h"
#include "TestMain.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "StoredJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// Lets leads_data() carry whole lists as a column of its test table.
Q_DECLARE_METATYPE(QList<BoardStore::Column>)

using namespace Qt::StringLiterals;

namespace {

using Card = BoardStore::Card;
using Column = BoardStore::Column;

// Fixed ids, so the stored form and the moves read plainly.
QString id(int n)
{
    // The number is padded with zeros to twelve decimal digits, so id(10) ends in 000000000010.
    // Without letters in it, such an id reads the same in upper and lower case.
    return u"00000000-0000-0000-0000-%1"_s.arg(n, 12, 10, QLatin1Char('0'));
}

Column column(int n, const QString &title, const QList<Card> &cards = {})
{
    return {id(n), title, cards};
}

Card card(int n, const QString &text, std::optional<QString> image = std::nullopt)
{
    return {id(n), text, image};
}

QStringList texts(const Column &column)
{
    QStringList all;
    for (const Card &card : column.cards)
        all.append(card.text);
    return all;
}

QStringList titles(const BoardStore &store)
{
    QStringList all;
    for (const Column &column : store.columns())
        all.append(column.title);
    return all;
}

// A store on memory settings, started with the lists given through append (which keeps their ids).
struct BoardStoreRig
{
    // The members are built before this body runs, so the store exists by then. An empty append
    // would still announce a change, so a rig without lists makes no call at all.
    explicit BoardStoreRig(const QList<Column> &columns = {})
    {
        if (!columns.isEmpty())
            store.append(columns);
    }
    // A second store over the same settings sees only what the first one saved. It is built
    // directly in the caller's place, so no store is copied.
    BoardStore reloaded() { return BoardStore(defaults, clock); }

    // Settings and clock must stay declared above the store: members are initialised in this order
    // and the store is made from both.
    MemoryDefaults defaults;
    FakeClock clock;
    BoardStore store{defaults, clock};
};

} // namespace

class TestBoardStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addColumnTrimsTheTitleAndKeepsCardTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("cardTexts");
        QTest::newRow("padded title") << u"  Goals \n"_s << QStringList() << QStringList{u"Goals"_s} << QStringList();
        // A blank title adds nothing, and the card given with it is lost as well.
        QTest::newRow("blank title") << u"   "_s << QStringList{u"a"_s} << QStringList() << QStringList();
        // An empty text is kept here, while addCard() ignores a blank one.
        QTest::newRow("empty card text kept")
            << u"Health"_s << QStringList{QString(), u"Walk"_s} << QStringList{u"Health"_s}
            << QStringList{QString(), u"Walk"_s};
    }
    void addColumnTrimsTheTitleAndKeepsCardTexts()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, cards);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, cardTexts);
        BoardStoreRig rig;
        rig.store.addColumn(title, cards);
        QCOMPARE(::titles(rig.store), titles);
        // The blank-title row leaves no list, and last() must not be called on an empty one.
        if (!titles.isEmpty())
            QCOMPARE(texts(rig.store.columns().last()), cardTexts);
        QCOMPARE(::titles(rig.reloaded()), titles);
    }

    void renameKeepsSpacesAndIgnoresBlanks()
    {
        BoardStoreRig rig({column(1, u"Health"_s)});
        // Renaming stores the title as given, unlike addColumn(), which trims it. Only a title
        // that is blank throughout is refused, and then the old one stays.
        rig.store.renameColumn(id(1), u" Health "_s);
        QCOMPARE(rig.store.columns().first().title, u" Health "_s);
        rig.store.renameColumn(id(1), u"  "_s);
        QCOMPARE(rig.store.columns().first().title, u" Health "_s);
    }

    void moveColumnClampsAndSwaps_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("saved");
        // The target place is clamped to the list's own, so nothing changes and no signal is sent.
        QTest::newRow("first left") << 1 << -1 << QStringList{u"A"_s, u"B"_s, u"C"_s} << false;
        QTest::newRow("last right") << 3 << 1 << QStringList{u"A"_s, u"B"_s, u"C"_s} << false;
        QTest::newRow("first right") << 1 << 1 << QStringList{u"B"_s, u"A"_s, u"C"_s} << true;
        // From place 0 an offset of five is clamped to 2, and the two lists trade places: C, B, A.
        // Taking A out and inserting it at the end would give B, C, A instead.
        QTest::newRow("first by five swaps with last") << 1 << 5 << QStringList{u"C"_s, u"B"_s, u"A"_s} << true;
        QTest::newRow("unknown list") << 9 << 1 << QStringList{u"A"_s, u"B"_s, u"C"_s} << false;
    }
    void moveColumnClampsAndSwaps()
    {
        QFETCH(int, which);
        QFETCH(int, offset);
        QFETCH(QStringList, order);
        QFETCH(bool, saved);
        BoardStoreRig rig({column(1, u"A"_s), column(2, u"B"_s), column(3, u"C"_s)});
        // The spy starts after the rig's own append, so it counts the move alone.
        QSignalSpy changed(&rig.store, &BoardStore::columnsChanged);
        rig.store.moveColumn(id(which), offset);
        QCOMPARE(titles(rig.store), order);
        QCOMPARE(changed.count(), saved ? 1 : 0);
        QCOMPARE(titles(rig.reloaded()), order);
    }

    void addCardTrimsAndNeedsItsList()
    {
        BoardStoreRig rig({column(1, u"A"_s, {card(10, u"first"_s)})});
        rig.store.addCard(u"  call mum  "_s, id(1));
        rig.store.addCard(u" \n "_s, id(1));
        // A card for an unknown list is dropped, not put into some other list.
        rig.store.addCard(u"lost"_s, id(9));
        QCOMPARE(texts(rig.store.columns().first()), (QStringList{u"first"_s, u"call mum"_s}));
    }

    void updateAndRemoveCards()
    {
        BoardStoreRig rig({column(1, u"A"_s, {card(10, u"one"_s), card(11, u"two"_s)})});
        // The store takes the text untrimmed and replaces the picture with it. Trimming what was
        // typed is done earlier, in BoardModel::saveCard().
        rig.store.updateCard(card(11, u"  new\n"_s, u"card-x.png"_s));
        QCOMPARE(rig.store.card(id(11)), card(11, u"  new\n"_s, u"card-x.png"_s));
        QSignalSpy changed(&rig.store, &BoardStore::columnsChanged);
        // An id that is not on the board changes nothing and sends no signal.
        rig.store.updateCard(card(99, u"nobody"_s));
        QCOMPARE(changed.count(), 0);
        rig.store.removeCard(id(10));
        QCOMPARE(texts(rig.store.columns().first()), QStringList{u"  new\n"_s});
        // The picture's name survives a reload; a card without one stores no "image".
        QCOMPARE(rig.reloaded().card(id(11))->image, std::optional<QString>(u"card-x.png"_s));
    }

    void moveTakesTheCardOutBeforeFindingItsPlace_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("before"); // 0: none
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("saved");
        const QStringList a{u"A"_s, u"B"_s, u"C"_s};
        const QStringList d{u"D"_s};
        // With A taken out the list is B, C; placing A before B restores the old order. The store
        // still reports a change, so the signal does not prove that the order differs.
        QTest::newRow("before the next card: unchanged") << 10 << 1 << 11 << a << d << true;
        // Removing A leaves B, C, and C is looked up only then, which gives B, A, C. A place
        // worked out before the removal would be one too far.
        QTest::newRow("before a card further down") << 10 << 1 << 12 << QStringList{u"B"_s, u"A"_s, u"C"_s} << d
                                                    << true;
        QTest::newRow("no card named: bottom of own list")
            << 10 << 1 << 0 << QStringList{u"B"_s, u"C"_s, u"A"_s} << d << true;
        QTest::newRow("onto another list's card") << 12 << 2 << 20 << QStringList{u"A"_s, u"B"_s}
                                                  << QStringList{u"C"_s, u"D"_s} << true;
        // Card 11 stands in the first list, so it is not found in the target list and A goes to
        // the bottom there.
        QTest::newRow("before a card of another list: bottom")
            << 10 << 2 << 11 << QStringList{u"B"_s, u"C"_s} << QStringList{u"D"_s, u"A"_s} << true;
        // This case has to be caught before the card is taken out: afterwards it could not find
        // itself and would land at the bottom.
        QTest::newRow("dropped on itself") << 11 << 1 << 11 << a << d << false;
        QTest::newRow("unknown card") << 99 << 2 << 0 << a << d << false;
        // The target list is gone: the card stays where it was.
        QTest::newRow("target list gone") << 10 << 9 << 0 << a << d << false;
    }
    void moveTakesTheCardOutBeforeFindingItsPlace()
    {
        QFETCH(int, moved);
        QFETCH(int, target);
        QFETCH(int, before);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, saved);
        BoardStoreRig rig({column(1, u"One"_s, {card(10, u"A"_s), card(11, u"B"_s), card(12, u"C"_s)}),
                 column(2, u"Two"_s, {card(20, u"D"_s)})});
        QSignalSpy changed(&rig.store, &BoardStore::columnsChanged);
        // Zero in the table means that no card was named, which the store takes as the bottom of
        // the target list.
        rig.store.move(id(moved), id(target), before ? std::optional<QString>(id(before)) : std::nullopt);
        QCOMPARE(texts(rig.store.columns().at(0)), first);
        QCOMPARE(texts(rig.store.columns().at(1)), second);
        QCOMPARE(changed.count() > 0, saved);
        // Whole lists are compared here, ids and pictures included, so the saved board has to
        // match the one in memory, also where nothing moved.
        QCOMPARE(rig.reloaded().columns(), rig.store.columns());
    }

    void appendKeepsIdsAndSkipsBlankTitles()
    {
        BoardStoreRig rig;
        QSignalSpy changed(&rig.store, &BoardStore::columnsChanged);
        // Unlike addColumn(), append() takes finished lists and keeps their ids and pictures. The
        // blank second one is left out without stopping the third.
        rig.store.append({column(1, u"A"_s, {card(10, u"x"_s, u"p.jpg"_s)}), column(2, u" "_s), column(3, u"C"_s)});
        QCOMPARE(titles(rig.store), (QStringList{u"A"_s, u"C"_s}));
        QCOMPARE(rig.store.columns().first(), column(1, u"A"_s, {card(10, u"x"_s, u"p.jpg"_s)}));
        rig.store.append({});
        // The call with no lists counts too: one signal for the first append and one for the empty
        // one.
        QCOMPARE(changed.count(), 2);
    }

    void removeColumnTakesItsCards()
    {
        BoardStoreRig rig({column(1, u"A"_s, {card(10, u"x"_s)}), column(2, u"B"_s)});
        rig.store.removeColumn(id(1));
        QCOMPARE(titles(rig.store), QStringList{u"B"_s});
        // Looking up a card of the removed list gives nothing, so the card has not been moved
        // elsewhere.
        QCOMPARE(rig.store.card(id(10)), std::nullopt);
    }

    void leads_data()
    {
        QTest::addColumn<QList<Column>>("columns");
        QTest::addColumn<QStringList>("leads");
        const QString head = u"[VELLMORA VISION BOARD] What I'm building, by list. "_s;
        QTest::newRow("empty") << QList<Column>() << QStringList();
        // Cards are joined by " | " and each list ends with a full stop. Only the first line of a
        // card is used, so "no screens" is missing, and a list without cards is just its title.
        QTest::newRow("the example")
            << QList<Column>{column(1, u"Health"_s, {card(10, u"Walk daily"_s), card(11, u"Sleep 8h\nno screens"_s)}),
                             column(2, u"Wealth"_s)}
            << QStringList{head + u"Health: Walk daily | Sleep 8h. Wealth."_s};
        QList<Column> thirteen;
        for (int i = 1; i <= 13; ++i)
            thirteen.append(column(i, u"L%1"_s.arg(i)));
        // The thirteenth list is left out without any sign that there was more.
        QTest::newRow("twelve lists of thirteen")
            << thirteen << QStringList{head + u"L1. L2. L3. L4. L5. L6. L7. L8. L9. L10. L11. L12."_s};
        QList<Card> six;
        for (int i = 1; i <= 6; ++i)
            six.append(card(100 + i, u"c%1"_s.arg(i)));
        QTest::newRow("four cards of six") << QList<Column>{column(1, u"A"_s, six)}
                                           << QStringList{head + u"A: c1 | c2 | c3 | c4."_s};
        // The two leading breaks are skipped and the hundred letters cut to sixty. The empty
        // second card still takes its place, which leaves " | " right before the full stop.
        QTest::newRow("first non-empty line, cut at 60")
            << QList<Column>{column(1, u"A"_s, {card(10, u"\n\n"_s + QString(100, u'x')), card(11, u""_s)})}
            << QStringList{head + u"A: "_s + QString(60, u'x') + u" | ."_s};
        // Only a lone line feed ends the line. Splitting here on every break, as the text import
        // does, would give just "a".
        QTest::newRow("a carriage return with its line feed does not split")
            << QList<Column>{column(1, u"A"_s, {card(10, u"a\r\nb"_s)})} << QStringList{head + u"A: a\r\nb."_s};
    }
    void leads()
    {
        QFETCH(QList<Column>, columns);
        QFETCH(QStringList, leads);
        BoardStoreRig rig(columns);
        QCOMPARE(rig.store.leads(), leads);
    }

    void backgroundIsStoredAndRemoved()
    {
        BoardStoreRig rig;
        QSignalSpy changed(&rig.store, &BoardStore::backgroundChanged);
        rig.store.setBackground(u"board-1.PNG"_s);
        QCOMPARE(rig.defaults.text(BoardStore::backgroundKey), std::optional<QString>(u"board-1.PNG"_s));
        QCOMPARE(rig.reloaded().background(), std::optional<QString>(u"board-1.PNG"_s));
        rig.store.setBackground(std::nullopt);
        // Removing the background deletes its key, so no empty text is left behind that could pass
        // for a file name.
        QVERIFY(!rig.defaults.contains(BoardStore::backgroundKey));
        QCOMPARE(changed.count(), 2);
    }

    void storedFormReadsIdsInEitherCase()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        // The id is written in lower case and the card has no "image" entry; both must read
        // without the board being taken as broken.
        const QJsonArray stored{QJsonObject{
            {u"id"_s, u"0a0b0c0d-0000-0000-0000-00000000000e"_s},
            {u"title"_s, u"T"_s},
            {u"cards"_s, QJsonArray{QJsonObject{{u"id"_s, id(5)}, {u"text"_s, u"t"_s}}}}}};
        defaults.setData(BoardStore::columnsKey, QJsonDocument(stored).toJson());
        BoardStore store(defaults, clock);
        QCOMPARE(store.columns().size(), 1);
        QCOMPARE(store.columns().first().id, u"0A0B0C0D-0000-0000-0000-00000000000E"_s);
        QCOMPARE(store.columns().first().cards.first().image, std::nullopt);
        // Written back upper-case, without "image" for a card that has none.
        store.addCard(u"more"_s, store.columns().first().id);
        // Adding a card saves the whole board again, so the id that was only read in lower case is
        // now stored in its upper-case form.
        const QJsonObject written = QJsonDocument::fromJson(*defaults.data(BoardStore::columnsKey)).array().at(0).toObject();
        QCOMPARE(written.value(u"id"_s).toString(), u"0A0B0C0D-0000-0000-0000-00000000000E"_s);
        QVERIFY(!written.value(u"cards"_s).toArray().at(0).toObject().contains(u"image"_s));
    }

    // An unreadable board reads as empty, but is set aside before the first save writes over it.
    void unreadableBoardIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // One missing entry makes the whole board unreadable; the list is not loaded without its
        // cards.
        QTest::newRow("list without cards") << QByteArray(R"([{"id":"00000000-0000-0000-0000-000000000001","title":"A"}])");
        QTest::newRow("card without text")
            << QByteArray(R"([{"id":"00000000-0000-0000-0000-000000000001","title":"A","cards":[{"id":"00000000-0000-0000-0000-000000000002"}]}])");
        QTest::newRow("not JSON") << QByteArray("{oops");
    }
    void unreadableBoardIsSetAside()
    {
        QFETCH(QByteArray, stored);
        MemoryDefaults defaults;
        FakeClock clock;
        defaults.setData(BoardStore::columnsKey, stored);
        BoardStore store(defaults, clock);
        QVERIFY(store.columns().isEmpty());
        // This is the first save, which writes to the key that still holds the unreadable bytes.
        // They must have been copied by then or they are gone.
        store.addColumn(u"New"_s);
        // The filter matches part of a key, so the copy's key may carry more after ".unreadable".
        // The test holds only that there is one such key and that its bytes are the old ones.
        const QStringList aside = defaults.keys().filter(BoardStore::columnsKey + u".unreadable"_s);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(defaults.data(aside.first()), std::optional<QByteArray>(stored));
    }
};

VQ_TEST_GUILESS_MAIN(TestBoardStore)
#include "tst_boardstore.moc"
