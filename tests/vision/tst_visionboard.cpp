/*
 * Drives the vision page's models as the interface would, over the fakes of VisionRig. Most tests
 * call make(), fill the board store directly or through the scripted file panel, call one action
 * of the board model, and then read the store, the shown message or the values prepared for the
 * view. Drops take effect only after the event loop has run, and messages clear by the fake clock,
 * so the tests have to advance one or the other before they look. The last tests cover the page's
 * mode and picture wall and the decoding of pictures in the background.
 */
#include "TestMain.h"
#include "VisionPageFixture.h"

#include "BoardDrop.h"
#include "HabitStore.h"
#include "InterfaceLanguage.h"
#include "Language.h"
#include "KeptDays.h"
#include "Page.h"
#include "StoreLeads.h"
#include "VellmoraGrounding.h"
#include "Vellmoras.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The letter in each card's id makes its upper-case and lower-case forms differ, which the drop
// tests rely on.
const QString cardA = u"0000000A-0000-0000-0000-000000000001"_s;
const QString cardB = u"0000000B-0000-0000-0000-000000000002"_s;
const QString listOne = u"00000001-0000-0000-0000-000000000000"_s;
const QString listTwo = u"00000002-0000-0000-0000-000000000000"_s;

void twoLists(BoardStore &board)
{
    // append() keeps the ids given, so the tests can name these lists and cards by the constants
    // above.
    board.append(
        {{listOne, u"One"_s, {{cardA, u"A"_s, std::nullopt}}}, {listTwo, u"Two"_s, {{cardB, u"B"_s, std::nullopt}}}});
}

QStringList textsIn(const BoardStore &board, int list)
{
    QStringList all;
    // The index must be that of an existing list, since at() does not allow for one out of range.
    for (const BoardStore::Card &card : board.columns().at(list).cards)
        all.append(card.text);
    return all;
}

QString write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The path is returned even when the file could not be opened; the import then reports it as
    // unreadable. The file is closed, and its bytes written out, as the local goes out of scope.
    return file.fileName();
}

} // namespace

class TestVisionBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dropDecision_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("card");
        QTest::newRow("upper case") << QStringList{cardA} << cardA;
        // Dragged text may carry the id in either case; the answer is always the stored upper-case
        // form, so it can be compared with the board's ids.
        QTest::newRow("lower case") << QStringList{cardA.toLower()} << cardA;
        // An id in a later item does not count: only the first item is looked at.
        QTest::newRow("first item only") << QStringList{u"hello"_s, cardA} << QString();
        QTest::newRow("first of two ids") << QStringList{cardB, cardA} << cardB;
        QTest::newRow("plain text") << QStringList{u"hello"_s} << QString();
        // QUuid would accept an id in braces, so the check has to be on the exact form and not on
        // whether it parses.
        QTest::newRow("braced") << QStringList{u"{"_s + cardA + u"}"_s} << QString();
        QTest::newRow("nothing") << QStringList() << QString();
    }
    void dropDecision()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, card);
        // No id and an empty text come out the same here, so the table can use an empty text for a
        // refusal.
        QCOMPARE(BoardDrop::cardId(items).value_or(QString()), card);
    }

    // On a card the dropped card stands before it; on the column it goes to the bottom; other text is refused.
    void dropsMoveCards_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("on a card") << QStringList{cardA.toLower()} << cardB << true << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("on the column") << QStringList{cardA} << QString() << true << QStringList{u"B"_s, u"A"_s};
        QTest::newRow("text") << QStringList{u"hello"_s} << QString() << false << QStringList{u"B"_s};
        // The drop only judges the form of the id. Whether such a card exists shows when the move
        // is carried out, and then nothing happens.
        QTest::newRow("unknown card accepted, nothing moves")
            << QStringList{u"0000000C-0000-0000-0000-000000000003"_s} << QString() << true << QStringList{u"B"_s};
    }
    void dropsMoveCards()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, before);
        QFETCH(bool, accepted);
        QFETCH(QStringList, second);
        VisionRig rig;
        rig.make();
        twoLists(rig.board);
        // The answer comes at once while the move is still waiting, which is why the list is
        // checked with a retrying comparison that lets events run.
        QCOMPARE(rig.boardModel().drop(items, listTwo, before), accepted);
        QTRY_COMPARE(textsIn(rig.board, 1), second);
    }

    // The move rebuilds the lists' views, so it waits for the drop's event to end, and for the end of a drag of
    // the board's own card; a drag that ended without a drop moves nothing later.
    void dropsWaitForTheDragToEnd()
    {
        VisionRig rig;
        rig.make();
        twoLists(rig.board);
        BoardModel &board = rig.boardModel();
        QSignalSpy changes(&board, &BoardModel::columnsChanged);
        QVERIFY(board.drop({cardA}, listTwo, QString()));
        // Inside the call itself the lists must stay as they are: the drop's event still belongs
        // to a view that the change would rebuild.
        QVERIFY(changes.isEmpty());
        QTRY_COMPARE(textsIn(rig.board, 1), (QStringList{u"B"_s, u"A"_s}));

        board.beginDrag();
        // This time the board's own drag is still running, so the move has to outlast the event
        // loop's next round as well.
        QVERIFY(board.drop({cardA}, listOne, QString()));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // A went to list two in the first part, so list one stays empty as long as the move is
        // held back.
        QCOMPARE(textsIn(rig.board, 0), QStringList());
        board.endDrag();
        QTRY_COMPARE(textsIn(rig.board, 0), QStringList{u"A"_s});

        // Two drags end without a drop. A move left over from before would show as a card standing
        // in the wrong list.
        board.beginDrag();
        board.endDrag();
        board.beginDrag();
        board.endDrag();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(textsIn(rig.board, 0), QStringList{u"A"_s});
        QCOMPARE(textsIn(rig.board, 1), QStringList{u"B"_s});
    }

    // A flash clears five seconds later only when it still shows its own text.
    void flashClearsOnlyItsOwnText()
    {
        VisionRig rig;
        rig.make();
        BoardModel &board = rig.boardModel();
        // The first text is due to clear at second 5 and the one shown two seconds later at second
        // 7. At 5 the message reads "second", so the first timer leaves it alone; at 7 it goes.
        board.flash(u"first"_s);
        rig.clock.advance(std::chrono::seconds(2));
        board.flash(u"second"_s);
        rig.clock.advance(std::chrono::seconds(3));
        QCOMPARE(board.message(), u"second"_s);
        rig.clock.advance(std::chrono::seconds(2));
        QCOMPARE(board.message(), QString());

        // With equal texts the first timer cannot tell them apart. It clears the message five
        // seconds after the first flash, only three after the second.
        board.flash(u"same"_s);
        rig.clock.advance(std::chrono::seconds(2));
        board.flash(u"same"_s);
        rig.clock.advance(std::chrono::seconds(3));
        QCOMPARE(board.message(), QString());
    }

    void importsTellWhatCameIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lists");
        QTest::newRow("one list, one card")
            << u"b.json"_s << QByteArray(R"({"lists":[{"id":"l","name":"L"}],"cards":[{"idList":"l","name":"c"}]})")
            << u"Imported 1 list, 1 card."_s << 1;
        // Only a count of one takes the singular, so none reads "0 cards".
        QTest::newRow("one list, no card")
            << u"b.json"_s << QByteArray(R"({"lists":[{"name":"L"}]})") << u"Imported 1 list, 0 cards."_s << 1;
        // The Status column makes lists x, y and z with 2, 2 and 3 cards.
        QTest::newRow("three lists, seven cards")
            << u"t.csv"_s << QByteArray("Name,Status\na,x\nb,x\nc,y\nd,y\ne,z\nf,z\ng,z\n")
            << u"Imported 3 lists, 7 cards."_s << 3;
        // This is valid JSON but no board, so it counts as unreadable; a readable file without
        // content gets the other message.
        QTest::newRow("unreadable") << u"b.json"_s << QByteArray("[]") << u"That file couldn't be read."_s << 0;
        QTest::newRow("nothing found") << u"n.md"_s << QByteArray("\n\n") << u"No lists or cards were found in it."_s
                                       << 0;
    }
    void importsTellWhatCameIn()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, lists);
        VisionRig rig;
        rig.make();
        rig.panel.answer = write(rig.chat.home.root(), name, bytes);
        // The source only decides which kinds of file the panel offers. The rows name JSON files
        // too, and they import all the same, since the reader is chosen by the file's extension.
        rig.boardModel().importFile(BoardModel::Source::Notion);
        QCOMPARE(rig.boardModel().message(), message);
        QCOMPARE(rig.board.columnCount(), lists);
        QCOMPARE(rig.panel.requests.last().mimeTypes,
                 (QStringList{u"text/csv"_s, u"text/markdown"_s, u"text/plain"_s}));
        // The same file twice adds its lists twice.
        rig.boardModel().importFile(BoardModel::Source::Trello);
        // Nothing is merged or recognised as already there. For the rows that fail the count stays
        // at zero.
        QCOMPARE(rig.board.columnCount(), 2 * lists);
        QCOMPARE(rig.panel.requests.last().mimeTypes, QStringList{u"application/json"_s});
    }

    void cancelledPanelChangesNothing()
    {
        VisionRig rig;
        rig.make();
        // The panel has been given no answer, which stands for the user closing it. That is no
        // failure, so no message appears either.
        rig.boardModel().importFile(BoardModel::Source::Trello);
        rig.boardModel().chooseBackground();
        QCOMPARE(rig.board.columnCount(), 0);
        QCOMPARE(rig.board.background(), std::nullopt);
        QCOMPARE(rig.boardModel().message(), QString());
    }

    void backgroundIsCopiedUnderItsOwnName_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("extension");
        QTest::newRow("upper-case extension kept") << u"Beach.PNG"_s << u".PNG"_s;
        // A name without an extension gets .jpg, although the fixture writes PNG data; the content
        // is not consulted.
        QTest::newRow("no extension") << u"Beach"_s << u".jpg"_s;
    }
    void backgroundIsCopiedUnderItsOwnName()
    {
        QFETCH(QString, picked);
        QFETCH(QString, extension);
        VisionRig rig;
        rig.make();
        rig.panel.answer = rig.picture(picked);
        rig.boardModel().chooseBackground();
        const QString name = rig.board.backgroundText();
        QVERIFY2(name.startsWith(u"board-"_s) && name.endsWith(extension), qPrintable(name));
        // The prefix "board-" takes six characters and the id the next 36; what remains is the
        // extension. The fresh id keeps one picked file from replacing another of the same name.
        QVERIFY(Json::isId(name.mid(6, 36)));
        QCOMPARE(QFileInfo(rig.folder + u'/' + name).size(), QFileInfo(*rig.panel.answer).size());
        QCOMPARE(rig.boardModel().backgroundUrl(), QUrl::fromLocalFile(rig.folder + u'/' + name));

        // Removing the background keeps its file.
        rig.boardModel().removeBackground();
        QVERIFY(!rig.boardModel().hasBackground());
        QVERIFY(QFileInfo::exists(rig.folder + u'/' + name));
    }

    // A pipe, a folder or a missing file is never copied in.
    void uncopyablePictureKeepsTheBackground()
    {
        VisionRig rig;
        rig.make();
        // Only the name is stored and no such file exists, which is enough to see whether the old
        // choice survives.
        rig.board.setBackground(u"board-old.png"_s);
        // The panel answers with a folder, so the copy has to fail.
        rig.panel.answer = rig.chat.home.root();
        rig.boardModel().chooseBackground();
        QCOMPARE(rig.boardModel().message(), u"That picture couldn't be copied."_s);
        QCOMPARE(rig.board.backgroundText(), u"board-old.png"_s);
    }

    void cardEditing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("trimmed") << u" \ncall the bank \n"_s << QStringList{u"call the bank"_s};
        QTest::newRow("emptied deletes") << u" \n "_s << QStringList();
    }
    void cardEditing()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, first);
        VisionRig rig;
        rig.make();
        twoLists(rig.board);
        // The card gets a picture first, so that saving a new text shows whether the picture is
        // kept.
        rig.board.updateCard({cardA, u"A"_s, u"card-x.png"_s});
        // Typed text is trimmed before it is stored. If nothing is left the card is removed, and
        // the store never sees a blank text.
        rig.boardModel().saveCard(cardA, typed);
        QCOMPARE(textsIn(rig.board, 0), first);
        if (!first.isEmpty())
            QCOMPARE(rig.board.card(cardA)->image, std::optional<QString>(u"card-x.png"_s));
    }

    // The room for cards follows the longest list from the cards themselves (a long text and a picture take more),
    // capped at 560.
    void cardsRoomFollowsTheLongestList_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QList<int>>("pictures");
        QTest::addColumn<int>("textLength");
        QTest::addColumn<int>("room");
        QTest::newRow("no list") << QList<int>() << QList<int>() << 4 << 0;
        QTest::newRow("empty lists") << QList<int>{0, 0} << QList<int>{0, 0} << 4 << 0;
        QTest::newRow("one card") << QList<int>{1} << QList<int>{0} << 4 << 38;
        QTest::newRow("an empty text takes a line") << QList<int>{1} << QList<int>{0} << 0 << 38;
        // A line is reckoned at 32 characters: up to there a card takes 38, and the 33rd adds a
        // second line of 18, making 56.
        QTest::newRow("a line full") << QList<int>{1} << QList<int>{0} << 32 << 38;
        QTest::newRow("a second line") << QList<int>{1} << QList<int>{0} << 33 << 56;
        QTest::newRow("a picture") << QList<int>{1} << QList<int>{1} << 4 << 38 + 126;
        // Five cards of 38 with four gaps of 8 between them make 222. The gap is counted between
        // cards, not after the last.
        QTest::newRow("longest of three") << QList<int>{2, 5, 3} << QList<int>{0, 0, 0} << 4 << 5 * 38 + 4 * 8;
        // Four plain cards need 4 * 38 + 3 * 8 = 176, while two with pictures need 2 * 164 + 8 =
        // 336. The tallest list counts, not the one with the most cards.
        QTest::newRow("pictures outweigh cards") << QList<int>{4, 2} << QList<int>{0, 2} << 4 << 2 * 164 + 8;
        // Forty cards would need 40 * 38 + 39 * 8 = 1832, far above the cap.
        QTest::newRow("capped") << QList<int>{1, 40} << QList<int>{0, 0} << 4 << 560;
    }
    void cardsRoomFollowsTheLongestList()
    {
        QFETCH(QList<int>, cards);
        QFETCH(QList<int>, pictures);
        QFETCH(int, textLength);
        QFETCH(int, room);
        VisionRig rig;
        rig.make();
        BoardImport::Columns columns;
        for (qsizetype list = 0; list < cards.size(); ++list) {
            BoardStore::Column column{Json::newId(), u"List"_s, {}};
            // The first cards of a list get the pictures, as many as the row says. No file stands
            // behind the name, so the room must follow from the card having a picture and not from
            // its size.
            for (int card = 0; card < cards.at(list); ++card)
                column.cards.append(
                    {Json::newId(), QString(textLength, u'x'),
                     card < pictures.at(list) ? std::optional<QString>(u"card-x.png"_s) : std::nullopt});
            columns.append(column);
        }
        QSignalSpy changes(&rig.boardModel(), &BoardModel::columnsChanged);
        rig.board.append(columns);
        // Read straight after the append, without letting events run, so the room must already fit
        // the new lists.
        QCOMPARE(rig.boardModel().cardsRoom(), room);
        QVERIFY(cards.isEmpty() || !changes.isEmpty()); // the room is told with the lists' change
    }

    // Only the suggestions' own titles and examples are looked up in the translations; what the user wrote (list
    // titles, cards, a goal's title under its picture) shows as written, also when it is one of the app's texts.
    void userTextIsShownAsWritten()
    {
        MemoryDefaults languageDefaults;
        InterfaceLanguage interface(languageDefaults, u"de"_s);
        VisionRig rig;
        rig.make();
        const QString appText = u"That picture couldn't be copied."_s;
        // Makes sure the German text differs from the English one; otherwise the checks below
        // would pass even if the user's text were translated. The leading :: is needed because
        // QObject has a tr() of its own.
        QVERIFY(::tr(appText) != appText);
        // "Health" is one of the suggestions' titles and gets translated, while its card repeats
        // an app message and must not be. The next list uses that same message as its title.
        rig.board.addColumn(u"Health"_s, {appText});
        rig.board.addColumn(appText);
        const QVariantMap health = rig.boardModel().columns().at(0).toMap();
        QCOMPARE(health.value(u"shownName"_s).toString(), ::tr("Health"));
        // The title is put in capitals after it is translated, so the translation is looked up by
        // the original spelling.
        QCOMPARE(health.value(u"shownTitle"_s).toString(), ::tr("Health").toUpper());
        QVERIFY(::tr("Health") != u"Health"_s);
        QCOMPARE(health.value(u"cards"_s).toList().at(0).toMap().value(u"shownText"_s).toString(), appText);
        const QVariantMap mine = rig.boardModel().columns().at(1).toMap();
        QCOMPARE(mine.value(u"shownName"_s).toString(), appText);
        QCOMPARE(mine.value(u"shownTitle"_s).toString(), appText.toUpper());

        rig.today.addGoal(appText, QString(), QString());
        // addGoal() puts the new goal last, which is how its id is found here. Without a picture
        // the goal would have no tile to carry a caption.
        rig.today.setGoalImage(rig.today.goals().last().id, rig.picture(u"goal.png"_s));
        QCOMPARE(rig.page->tiles().last().toMap().value(u"caption"_s).toString(), appText);
    }

    void cardPictureAndMoves()
    {
        VisionRig rig;
        rig.make();
        rig.board.append({{listOne, u"One"_s, {{cardA, u"A"_s, std::nullopt}}}});
        // With a single list there is nowhere to move a card to.
        QVERIFY(!rig.boardModel().canMoveCards());
        // The file holds PNG data under a .HEIC name, and the copy keeps the name's extension.
        rig.panel.answer = rig.picture(u"Photo.HEIC"_s);
        rig.boardModel().choosePicture(cardA);
        const QString image = rig.board.card(cardA)->image.value_or(QString());
        QVERIFY2(image.startsWith(u"card-"_s) && image.endsWith(u".HEIC"_s), qPrintable(image));
        QVERIFY(rig.panel.requests.last().mimeTypes.contains(u"image/png"_s));
        QCOMPARE(rig.panel.requests.last().allKindsName, u"Pictures"_s);

        rig.board.addColumn(u"Two"_s);
        QVERIFY(rig.boardModel().canMoveCards());
        // The move asked for here shows in the store at once, unlike a drop, which waits for its
        // event to end.
        rig.boardModel().moveCardTo(cardA, rig.board.columns().at(1).id);
        QCOMPARE(textsIn(rig.board, 1), QStringList{u"A"_s});
        QCOMPARE(rig.boardModel().columns().at(1).toMap().value(u"shownTitle"_s).toString(), u"TWO"_s);
    }

    void pastedNotesAreAdded()
    {
        VisionRig rig;
        rig.make();
        PasteModel &paste = *rig.boardModel().paste();
        QVERIFY(!paste.canAdd());
        QCOMPARE(paste.preview(), u"Nothing to add yet."_s);
        paste.setText(u"Health:\n- walk\n- sleep\n- read\nWealth:\n- save\n- earn"_s);
        // The preview names each list with its number of cards, worked out from the text before
        // anything is added to the board.
        QCOMPARE(paste.preview(), u"Health \u00B7 3   Wealth \u00B7 2"_s);
        paste.add();
        QCOMPARE(rig.board.columnCount(), 2);
        QCOMPARE(rig.boardModel().message(), u"Added 2 lists."_s);
    }

    void suggestionsAddInCatalogueOrder()
    {
        VisionRig rig;
        // The year in the last suggestion's title is taken from the clock, so the date is set
        // before the models are made.
        rig.clock.setNow(QDateTime(QDate(2027, 6, 1), QTime(12, 0)));
        rig.make();
        SuggestionsModel &suggestions = *rig.boardModel().suggestions();
        // Eight of the fourteen suggestions are chosen from the start.
        QCOMPARE(suggestions.addLabel(), u"Add 8 lists"_s);
        QCOMPARE(suggestions.suggestions().size(), 14);
        QCOMPARE(suggestions.suggestions().last().toMap().value(u"title"_s).toString(), u"What I Got Done in 2027"_s);
        QCOMPARE(suggestions.suggestions().first().toMap().value(u"examples"_s).toString(),
                 u"\u00B7 Daily mind and spirit\n\u00B7 Daily body"_s);
        // toggle() switches a chosen suggestion off, so these seven calls leave one of the eight.
        // The call for "done" then switches on one that was not chosen, which makes two.
        for (const QString &id :
             {u"now"_s, u"protocol"_s, u"spirit"_s, u"health"_s, u"wealth"_s, u"relationships"_s, u"creation"_s})
            suggestions.toggle(id);
        suggestions.toggle(u"done"_s);
        QCOMPARE(suggestions.addLabel(), u"Add 2 lists"_s);
        // Without examples the lists are added with their titles only, which the check for empty
        // cards confirms.
        suggestions.setWithExamples(false);
        suggestions.add();
        QCOMPARE(rig.board.columnCount(), 2);
        QCOMPARE(rig.board.columns().at(0).title, u"Life Vision"_s);
        QCOMPARE(rig.board.columns().at(1).title, u"What I Got Done in 2027"_s);
        QVERIFY(rig.board.columns().at(0).cards.isEmpty());

        // The reset brings back the eight chosen at first and the examples. With "now" switched
        // off, Daily Protocol is the first of the seven added, and it follows the two lists
        // already on the board.
        suggestions.reset();
        suggestions.toggle(u"now"_s);
        suggestions.add();
        QCOMPARE(rig.board.columns().at(2).title, u"Daily Protocol"_s);
        QCOMPARE(rig.board.columns().at(2).cards.size(), 4);
        // Adding keeps the choice as it was. Entries 1 to 7 are the ones still on, entry 0 being
        // off already, so these calls leave none chosen.
        for (int i = 0; i < 7; ++i)
            suggestions.toggle(
                rig.boardModel().suggestions()->suggestions().at(i + 1).toMap().value(u"id"_s).toString());
        QVERIFY(!suggestions.canAdd());
        QCOMPARE(suggestions.addLabel(), u"Add 0 lists"_s);
    }

    // "Talk it through" opens a new conversation with the board's one line and the chat page.
    void talkItThroughHandsTheBoardOver()
    {
        VisionRig rig;
        rig.make();
        twoLists(rig.board);
        rig.boardModel().talkItThrough();
        const std::optional<ChatStore::Focus> focus = rig.chat.store->focus();
        QVERIFY(focus);
        QCOMPARE(focus->title, u"Vision board"_s);
        // The chat gets the text that leads() gives, so the companion reads the board in the same
        // words here as in its ordinary requests.
        QCOMPARE(focus->facts, rig.board.leads());
        QCOMPARE(focus->ask, u"Help me turn my vision board into what I do this week. "_s);
        // The page shown is a setting, so writing "chat" there is what opens the chat page.
        QCOMPARE(rig.defaults.text(Page::key), std::optional<QString>(u"chat"_s));
    }

    // The companion's next request carries the board's one line among the other stores' lines.
    void companionHearsTheBoard()
    {
        VisionRig rig;
        // make() is not called, as the board store and the other stores work without the page's
        // model.
        twoLists(rig.board);
        HabitStore habits(rig.defaults, rig.clock, rig.today, rig.essence);
        KeptDays keptDays(rig.defaults, rig.clock, rig.today);
        // The board is handed over as a function and not as a text, so its line can be asked for
        // when it is needed.
        StoreLeads stores(rig.today, keptDays, habits, rig.clock, [&rig] { return rig.board.leads(); });
        QCOMPARE(stores.boardStoreLeads(), rig.board.leads());
        // The function returns a constant, which keeps the run repeatable.
        Vellmoras vellmoras(rig.defaults, [] { return 0.0; });
        VellmoraGrounding grounding({rig.defaults, rig.clock, rig.today, vellmoras, stores});
        QStringList lines;
        for (const QJsonValue &line : grounding.leads({}))
            lines.append(line.toObject().value(u"content"_s).toString());
        // The other stores add lines of their own, so the test looks for the board's line among
        // them and does not compare the whole list.
        QVERIFY(lines.contains(u"[VELLMORA VISION BOARD] What I'm building, by list. One: A. Two: B."_s));
    }

    void visualizeNeedsFourCharactersBesideSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("three") << u"abc"_s << false;
        // Spaces and tabs around the text do not count, which leaves three characters.
        QTest::newRow("three with spaces") << u"  abc \t"_s << false;
        QTest::newRow("four") << u"abcd"_s << true;
        // Line breaks are not trimmed here (the store trims them, and then sends nothing).
        QTest::newRow("two and two line breaks") << u"ab\n\n"_s << true;
    }
    void visualizeNeedsFourCharactersBesideSpaces()
    {
        QFETCH(QString, text);
        QFETCH(bool, allowed);
        VisionRig rig;
        rig.make();
        QCOMPARE(rig.page->canVisualize(text), allowed);
    }

    void modeAndWall()
    {
        VisionRig rig;
        rig.make();
        QCOMPARE(rig.page->mode(), u"board"_s);
        QVERIFY(rig.page->showsBoard());
        // Only the known mode shows the board. The page reads the setting afresh, so a change made
        // behind its back takes effect at once.
        rig.defaults.setText(VisionPageModel::modeKey, u"elsewhere"_s);
        QVERIFY(!rig.page->showsBoard());

        rig.defaults.setData(VisionStore::key, QByteArray(R"([{"id":"00000000-0000-0000-0000-000000000001",
            "description":"Sunday","area":"work","file":"best-self-1.jpg","at":1},{"id":"00000000-0000-0000-0000-000000000002",
            "description":"Beach","area":"elsewhere","file":"best-self-2.jpg","at":0}])"));
        // The rig's own store was made before these pictures were written to the settings. A new
        // store, and a new page over it, start out with them.
        VisionStore vision{
            {rig.defaults, rig.clock, rig.chat.network, rig.chat.authoriser, rig.chat.consent, rig.folder, QUrl(), {}}};
        VisionPageModel page({vision,
                              rig.today,
                              rig.model,
                              rig.defaults,
                              {rig.board, rig.clock, rig.panel, *rig.chat.store, rig.images, rig.folder}});
        // This goal has no picture and so gets no tile: two stored pictures and the goal "Run"
        // make three.
        rig.today.addGoal(u"No picture"_s, QString(), QString());
        rig.today.addGoal(u"Run"_s, QString(), QString());
        rig.today.setGoalImage(rig.today.goals().last().id, rig.picture(u"run.png"_s));
        const QVariantList tiles = page.tiles();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles.at(0).toMap().value(u"caption"_s).toString(), u"Sunday"_s);
        QCOMPARE(tiles.at(0).toMap().value(u"tag"_s).toString(), u"MY WORK"_s);
        // An area that is not known gives an empty tag; its picture still has its tile.
        QCOMPARE(tiles.at(1).toMap().value(u"tag"_s).toString(), QString());
        QCOMPARE(tiles.at(2).toMap().value(u"caption"_s).toString(), u"Run"_s);
        QCOMPARE(tiles.at(2).toMap().value(u"tag"_s).toString(), u"GOAL"_s);
        // A goal's tile carries no item id, which tells it from the tiles of the vision store's
        // own pictures.
        QCOMPARE(tiles.at(2).toMap().value(u"itemId"_s).toString(), QString());
    }

    // Pictures decode off the GUI thread; a file that gives no picture is not kept, and is tried again.
    void imagesDecodeOffTheGuiThread()
    {
        VisionRig rig;
        QFile::copy(rig.picture(u"big.png"_s, {1600, 1200}), rig.folder + u"/card-1.png"_s);
        QSignalSpy loaded(&rig.images, &VisionImages::loaded);
        // The first request returns an empty image and starts the decoding; the signal tells when
        // to ask again.
        QVERIFY(rig.images.image(u"card-1.png"_s).isNull());
        QVERIFY(loaded.wait());
        const QImage image = rig.images.image(u"card-1.png"_s);
        // The picture is scaled down as it is decoded: 1600 by 1200 becomes 560 by 420, both sides
        // times 0.35.
        QCOMPARE(image.size(), QSize(560, 420));
        // The count covers the decoded pixels of the one image held, not the size of its file.
        QCOMPARE(rig.images.bytesHeld(), image.sizeInBytes());

        QVERIFY(rig.images.image(u"missing.png"_s).isNull());
        QVERIFY(loaded.wait());
        // A failed decoding sends the signal as well, with its second argument true, so that
        // whoever waits is not left waiting.
        QCOMPARE(loaded.last().at(1).toBool(), true);
        QVERIFY(rig.images.image(u"missing.png"_s).isNull());
        // The failure was not remembered, so the request just above has started another attempt.
        QVERIFY(rig.images.isDecoding(u"missing.png"_s));
        QVERIFY(loaded.wait());
        // Never outside the folder.
        QVERIFY(rig.images.image(u"../big.png"_s).isNull());
        // An empty image alone would not prove a refusal, as a decoding that has just begun
        // returns one too. That none is running shows that the name was turned away.
        QVERIFY(!rig.images.isDecoding(u"../big.png"_s));
    }
};

VQ_TEST_MAIN(TestVisionBoard)
#include "tst_visionboard.moc"
