/*
 * Tests the Wisdom Scroll page in two layers: first its model, over a real scroll and a fake site,
 * then the QML page loaded into a window. The rig queues replies, lets the model load or search,
 * and records what the model hands out: copied texts, talks and opened links. The model tests read
 * the state from content() and the card list's roles. The window tests press keys or take a
 * snapshot, and fail on QML warnings. Each helper queues its reply before the call that asks for
 * it.
 */
#include "TestMain.h"
#include "WisdomScrollPageModel.h"

#include "Appearance.h"
#include "LibraryPages.h"
#include "LibrarySites.h"
#include "ViewSetting.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "RecordingBrowserOpener.h"
#include "SteppedAnimations.h"
#include "Typography.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Content = WisdomScrollPageModel::Content;

namespace {

// Everything follows from n, so a test can work out a card from its number. Even numbers are by
// Seneca and carry a work and a source link; odd ones are by Heraclitus and carry neither. For
// example, 9 takes the second text (9 % 4 is 1), is by Heraclitus and has the topic "inner_work",
// as 9 divides by 3.
QJsonObject numberedQuote(int n)
{
    // The order matters: the talk test expects the second text, word for word, on the card in row
    // 1. The number picks the text by remainder, so it must not be negative.
    static const QStringList texts{
        u"Hold every hour in your grasp. Lay hold of to-day's task, and you will not need to depend so much upon to-morrow's."_s,
        u"Nothing, Lucilius, is ours, except time."_s, u"Man's character is his fate."_s,
        u"Begin at once to live, and count each separate day as a separate life."_s};
    QJsonObject object{{u"id"_s, u"q"_s + QString::number(n)},
                       {u"text"_s, texts.at(n % texts.size())},
                       {u"author"_s, n % 2 ? u"Heraclitus"_s : u"Seneca"_s},
                       {u"topic"_s, n % 3 ? u"time"_s : u"inner_work"_s}};
    if (n % 2 == 0) {
        object.insert(u"work"_s, u"Moral Letters to Lucilius"_s);
        object.insert(u"sourceUrl"_s, u"https://wisdom.example/l/"_s + QString::number(n));
    }
    return object;
}

// Covers the numbers from "from" up to but not including from + count: quotesPage(5, 5, ...) holds
// q5 to q9. Pages in one test should not overlap, since the scroll drops lines it already shows.
FakeHttpServer::Reply quotesPage(int from, int count, std::optional<int> next)
{
    QJsonArray quotes;
    for (int n = from; n < from + count; ++n)
        quotes.append(numberedQuote(n));
    QJsonObject body{{u"quotes"_s, quotes}};
    if (next)
        body.insert(u"nextCursor"_s, *next);
    return FakeHttpServer::Reply::json(200, body);
}

// One lesson with the id 42. It adds a row to the first page of all topics, so five lines make six
// cards.
FakeHttpServer::Reply lessons()
{
    const QJsonArray items{QJsonObject{{u"kind"_s, u"signal"_s},
                                       {u"id"_s, u"42"_s},
                                       {u"body"_s, u"Small steps, every morning, before the phone."_s},
                                       {u"creatorName"_s, u"Mira"_s},
                                       {u"topic"_s, u"habits"_s}}};
    return FakeHttpServer::Reply::json(200, QJsonObject{{u"items"_s, items}});
}

// The page's model over a scroll on a fake wisdom site.
struct WisdomScrollPageRig : ScrollSite
{
    WisdomScrollPageRig() { server.on("GET", feedPath, lessons()); }
    // Leaves the model at Browsing with its first page in place. Without a next cursor this is
    // also the last page, so stepping or scrolling asks for no more.
    void loadFirstPage(int count = 5, std::optional<int> next = std::nullopt)
    {
        server.enqueue("GET", libraryPath, quotesPage(0, count, next));
        model.shown();
        QTRY_COMPARE(model.content(), Content::Browsing);
    }
    // Runs a whole search: the model is searching from the moment the query is set until the reply
    // has been handled, so waiting for that to end covers both the delay and the answer. The query
    // needs at least two characters after trimming, or no request goes out and the queued reply is
    // left for a later one.
    void search(const QString &query, const FakeHttpServer::Reply &reply)
    {
        server.enqueue("GET", searchPath, reply);
        model.setQuery(query);
        clock.advance(WisdomScroll::searchDelay);
        QTRY_VERIFY(!scroll.searching());
    }

    RecordingBrowserOpener browser;
    QStringList copied;
    QList<QStringList> talks;
    // Declared last, because it is given the browser and its callbacks write to the two lists
    // above. Members are built in order and destroyed in reverse, so all three exist for as long
    // as the model does.
    WisdomScrollPageModel model{{scroll, clock, browser, [this](const QString &text) { copied.append(text); },
                                 [this](const QString &title, const QStringList &facts, const QString &ask) {
                                     // Title, facts and question are joined into one flat list, so
                                     // a talk can be compared in a single step.
                                     talks.append(QStringList{title} + facts + QStringList{ask});
                                 },
                                 QUrl(u"https://wisdom.example"_s)}};
};

QString idAt(const WisdomCardList &list, int row)
{
    return list.data(list.index(row), WisdomCardList::CardIdRole).toString();
}

// Returns the keys of the lit chips. The chip for all topics has an empty key, so a list holding
// one empty string means that "All" is lit, while an empty list means that no chip is.
QStringList activeChips(const WisdomScrollPageModel &model)
{
    QStringList active;
    for (const QVariant &chip : model.chips()) {
        if (chip.toMap().value(u"active"_s).toBool())
            active.append(chip.toMap().value(u"key"_s).toString());
    }
    return active;
}

} // namespace

class TestWisdomScrollPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Typography::registerFonts(); }

    void names_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("topicLine");
        // The empty key has a label for its chip but no topic line on a card.
        QTest::newRow("every topic") << QString() << u"All"_s << QString();
        QTest::newRow("one word") << u"love"_s << u"Love"_s << u"LOVE"_s;
        QTest::newRow("two words") << u"inner_work"_s << u"Inner Work"_s << u"INNER WORK"_s;
        QTest::newRow("breaking free") << u"breaking_free"_s << u"Breaking Free"_s << u"BREAKING FREE"_s;
        // Underscores separate the words, empty pieces are dropped and capitals are evened out:
        // "_lETTING__go_" leaves "lETTING" and "go", which become "Letting Go".
        QTest::newRow("empty pieces and capitals") << u"_lETTING__go_"_s << u"Letting Go"_s << u"LETTING GO"_s;
    }
    void names()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QFETCH(QString, topicLine);
        QCOMPARE(WisdomScrollPageModel::topicLabel(key), label);
        QCOMPARE(WisdomCardList::topicLine(key), topicLine);
    }

    void theFourteenChipsInOrder()
    {
        WisdomScrollPageRig rig;
        const QVariantList chips = rig.model.chips();
        QCOMPARE(chips.size(), 14);
        QCOMPARE(chips.first().toMap().value(u"label"_s).toString(), u"All"_s);
        QCOMPARE(chips.last().toMap().value(u"key"_s).toString(), u"breaking_free"_s);
        // Before anything is chosen, "All" is the one lit chip.
        QCOMPARE(activeChips(rig.model), QStringList{QString()});
    }

    void theContentFollowsTheStore()
    {
        WisdomScrollPageRig rig;
        // Nothing has been asked for yet; the load starts with shown().
        QCOMPARE(rig.model.content(), Content::Waiting);
        rig.loadFirstPage();
        // Four lines, the lesson, the fifth line.
        QCOMPARE(rig.model.cards()->rowCount(), 6);
        // Rows count from 0, so the lesson after four lines is in row 4.
        QCOMPARE(idAt(*rig.model.cards(), 4), u"post-42"_s);

        // One character keeps browsing with the chip lit.
        rig.model.setQuery(u" a "_s);
        QCOMPARE(rig.model.content(), Content::Browsing);
        QCOMPARE(activeChips(rig.model), QStringList{QString()});
        rig.model.setQuery(u"ab"_s);
        // With two characters the page turns to the search at once, before the delay has run, and
        // no chip stays lit.
        QCOMPARE(rig.model.content(), Content::Waiting);
        QVERIFY(activeChips(rig.model).isEmpty());
        QVERIFY(rig.model.searching());

        rig.clock.advance(WisdomScroll::searchDelay);
        rig.server.enqueue("GET", searchPath,
                           FakeHttpServer::Reply::json(200, QJsonObject{{u"library"_s, QJsonArray{numberedQuote(9)}},
                                                                        {u"lessons"_s, QJsonArray()}}));
        QTRY_COMPARE(rig.model.content(), Content::Results);
        // The same list now holds the search results in place of the six cards of the library.
        QCOMPARE(rig.model.cards()->rowCount(), 1);
        QCOMPARE(rig.model.countLine(), u"1 found for “ab”"_s);

        // Both lists are present and empty, so this is a search that succeeded without a match and
        // gets its own line, apart from a failure.
        rig.search(u"abc"_s, FakeHttpServer::Reply::json(
                                 200, QJsonObject{{u"library"_s, QJsonArray()}, {u"lessons"_s, QJsonArray()}}));
        QCOMPARE(rig.model.content(), Content::EmptySearch);
        QCOMPARE(rig.model.emptyLine(), u"Nothing yet for “abc”."_s);

        // Status 500 makes the search fail whatever the body holds.
        rig.search(u"abcd"_s, FakeHttpServer::Reply::text(500, "{}"));
        QCOMPARE(rig.model.content(), Content::SearchFailed);
        QCOMPARE(rig.model.errorText(), u"Search didn't load. Check your connection and try again."_s);

        // A chip leaves the search and reloads only for another topic.
        const int requests = rig.server.count(libraryPath);
        // The empty key is the topic already loaded, so the query is cleared and the earlier cards
        // return at once without a new request.
        rig.model.chooseTopic(QString());
        QCOMPARE(rig.model.content(), Content::Browsing);
        QCOMPARE(rig.server.count(libraryPath), requests);
        QVERIFY(rig.model.queryEmpty());
    }

    void aFailedLoadOffersToTryAgain()
    {
        WisdomScrollPageRig rig;
        // The connection ends without an answer, so this failure has no status or body to judge
        // by.
        rig.server.enqueue("GET", libraryPath, FakeHttpServer::Reply::dropped());
        rig.model.shown();
        QTRY_COMPARE(rig.model.content(), Content::LoadFailed);
        QCOMPARE(rig.model.errorText(), u"Wisdom Scroll didn't load. Check your connection and try again."_s);
        rig.server.enqueue("GET", libraryPath, quotesPage(0, 2, std::nullopt));
        // The first load left no cards, so trying again has to fetch the page anew.
        rig.model.retry();
        QTRY_COMPARE(rig.model.content(), Content::Browsing);
    }

    void steppingHoldsToTheListAndPullsTheNextPage()
    {
        WisdomScrollPageRig rig;
        // Leaves the lessons out, so that rows and lines match: two pages of five give exactly ten
        // rows.
        rig.server.on("GET", feedPath, FakeHttpServer::Reply::json(200, QJsonObject{{u"items"_s, QJsonArray()}}));
        rig.loadFirstPage(5, 5);
        rig.server.enqueue("GET", libraryPath, quotesPage(5, 5, std::nullopt));
        const WisdomCardList &list = *rig.model.cards();
        QCOMPARE(rig.model.step(-1), 0); // from no card, both ways lead to the first
        QVERIFY(list.data(list.index(0), WisdomCardList::CurrentRole).toBool());
        QCOMPARE(rig.model.step(-1), 0);
        QCOMPARE(rig.model.step(1), 1);
        QCOMPARE(rig.model.step(1), 2); // one of the last three: the next page comes
        QTRY_COMPARE(list.rowCount(), 10);
        QCOMPARE(rig.server.requestsTo(libraryPath).last().query.queryItemValue(u"cursor"_s), u"5"_s);
        // Twelve steps from row 2 would lead to row 14; the list ends at row 9 and holds the
        // position there.
        for (int i = 0; i < 12; ++i)
            rig.model.step(1);
        QCOMPARE(rig.model.step(1), 9);

        // A reload without the current card starts again at the first.
        rig.server.enqueue("GET", libraryPath, quotesPage(20, 3, std::nullopt));
        rig.model.chooseTopic(u"love"_s);
        QTRY_COMPARE(list.rowCount(), 3);
        QCOMPARE(rig.model.step(1), 0);
    }

    void aCardCopiesTalksAndOpensItsLinks()
    {
        WisdomScrollPageRig rig;
        rig.loadFirstPage();
        WisdomCardList &list = *rig.model.cards();
        rig.model.copy(0);
        // The copied text is the line in curly quotes, a dash and the author; the work and the
        // source link are not part of it.
        QCOMPARE(rig.copied, QStringList{u"“"_s + numberedQuote(0)[u"text"_s].toString() + u"” — Seneca"_s});
        QVERIFY(list.data(list.index(0), WisdomCardList::CopiedRole).toBool());
        // The two presses are 1000 ms apart. The next check comes 1600 ms after the first press
        // but only 600 ms after the second, so a second press does not prolong the confirmation.
        // The last check, at 2600 ms, shows that it doesn't come back either.
        rig.clock.advance(1000ms);
        rig.model.copy(0);
        // The first press's reset ends the confirmation.
        rig.clock.advance(600ms);
        QVERIFY(!list.data(list.index(0), WisdomCardList::CopiedRole).toBool());
        rig.clock.advance(1000ms);
        QVERIFY(!list.data(list.index(0), WisdomCardList::CopiedRole).toBool());

        rig.model.talk(1);
        // Row 1 is an odd number, so the author named is Heraclitus. The question ends in a space,
        // and the comparison is exact.
        QCOMPARE(rig.talks,
                 (QList<QStringList>{
                     {u"Wisdom Scroll"_s,
                      u"A line from Wisdom Scroll: \"Nothing, Lucilius, is ours, except time.\" (Heraclitus)"_s,
                      u"This line stayed with me. Help me live it today. "_s}}));

        rig.model.openLink(0); // a line's source
        rig.model.openLink(1); // a line without one opens nothing
        rig.model.openLink(4); // the lesson's page
        rig.model.openSite();
        // Four calls leave three addresses, in the order of the calls, since row 1 has no source.
        // A line opens its own source link, the lesson's path is resolved against the fake server,
        // and the site page comes from the address given to the model.
        QCOMPARE(rig.browser.opened,
                 (QList<QUrl>{QUrl(u"https://wisdom.example/l/0"_s), rig.server.url().resolved(QUrl(u"/s/42"_s)),
                              QUrl(u"https://wisdom.example/wisdom-web"_s)}));
        QVERIFY(!list.data(list.index(1), WisdomCardList::SourceRole).toBool());
        QVERIFY(list.data(list.index(4), WisdomCardList::LessonRole).toBool());
        QCOMPARE(rig.model.lessonLinkLabel(), u"On wisdom.example"_s);

        // Saving goes by row in the model and shows up through the list's role without a reload.
        rig.model.toggleSave(2);
        QVERIFY(list.data(list.index(2), WisdomCardList::SavedRole).toBool());
    }

    void theTextSizeTurnsAfter160Characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("longText");
        // The limit belongs to the short side: 160 characters keep the normal size and the 161st
        // turns it.
        QTest::newRow("160") << QString(160, u'a') << false;
        QTest::newRow("161") << QString(161, u'a') << true;
        // Each character is an "e" with a combining accent, so the string is 320 units long but
        // reads as 160 characters. Counting units would call it long.
        QTest::newRow("160 characters of two code points each") << QString(u"e\u0301"_s).repeated(160) << false;
    }
    void theTextSizeTurnsAfter160Characters()
    {
        QFETCH(QString, text);
        QFETCH(bool, longText);
        WisdomCardList list;
        list.setCards({ScrollCard::line(u"a"_s, text, u"A"_s, QString())});
        QCOMPARE(list.data(list.index(0), WisdomCardList::LongRole).toBool(), longText);
    }

    // The cards take the keys once the page is on screen: j and the down arrow step forward, k and the up arrow
    // back. Ctrl+F takes the keys to the search; Escape, or the clear button, empties it and hands the keys back to
    // the cards, so j steps again instead of typing into the field.
    void theKeysOfThePage_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("leaving the search with Escape") << false;
        QTest::newRow("leaving the search with its clear button") << true;
    }
    // Runs against a real window, because focus and key handling live in QML. The typed query
    // starts a search delay, but the clock is never advanced, so no search request goes out.
    void theKeysOfThePage()
    {
        QFETCH(bool, byButton);
        const ViewSetting setting(u"standard"_s, u"en"_s);
        WisdomScrollPageRig rig;
        rig.loadFirstPage();
        PageViews views;
        views.add(Page::Id::Wisdom, LibraryPages::wisdom(), rig.model);
        QmlHarness harness;
        QVERIFY2(harness.loadPage(LibraryPages::wisdom().source, views.properties(int(Page::Id::Wisdom)), {900, 1000}),
                 qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        // Focus and key presses need a window that is on screen, so nothing is pressed before
        // this.
        QTRY_VERIFY(window->isExposed());
        QQuickItem *cards = harness.item(u"wisdomCards"_s);
        // The cards must get the focus without a click, or the first key would go nowhere.
        QTRY_VERIFY(cards->hasActiveFocus());
        const WisdomCardList &list = *rig.model.cards();
        // Looks for the current card by reading the role, because step() would move it. Gives -1
        // when no card is current.
        const auto current = [&list] {
            for (int row = 0; row < list.rowCount(); ++row) {
                if (list.data(list.index(row), WisdomCardList::CurrentRole).toBool())
                    return row;
            }
            return -1;
        };
        // From no card, J leads to row 0, Down to row 1 and K back to row 0.
        QTest::keyClick(window, Qt::Key_J);
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_K);
        QCOMPARE(current(), 0);

        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        QQuickItem *field = harness.item(u"searchField"_s);
        QTRY_VERIFY(field->hasActiveFocus());
        // The shortcut hint and the clear button take turns: the hint shows while the field is
        // empty, the button once it holds text.
        QVERIFY(harness.item(u"searchKeycap"_s)->isVisible());
        QTest::keyClick(window, Qt::Key_G);
        QTest::keyClick(window, Qt::Key_R);
        QCOMPARE(rig.model.query(), u"gr"_s);
        QQuickItem *clear = harness.item(u"clearButton"_s);
        QVERIFY(clear->isVisible());
        QVERIFY(!harness.item(u"searchKeycap"_s)->isVisible());
        if (byButton)
            QTest::mouseClick(window, Qt::LeftButton, {},
                              clear->mapToScene(QPointF(clear->width() / 2, clear->height() / 2)).toPoint());
        else
            QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(rig.model.queryEmpty());
        QTRY_VERIFY(!field->hasActiveFocus());
        QTRY_VERIFY(cards->hasActiveFocus());
        // If the field still had the focus, this J would end up in the query. The cards must take
        // it instead and move from row 0 to row 1, which also shows that the current card outlived
        // the search.
        QTest::keyClick(window, Qt::Key_J);
        QVERIFY(rig.model.queryEmpty());
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(current(), 1);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The state picks the replies and the calls made before the page loads; the other columns set
    // its look. The text size and the language are applied before the model is built, the dark or
    // light look once the window exists.
    void rendersWithoutWarnings_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("lines and a lesson, dark") << u"lines"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("lines and a lesson, light") << u"lines"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("lines, larger text, German") << u"lines"_s << true << u"larger"_s << u"de"_s;
        QTest::newRow("search results") << u"results"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("empty search") << u"empty"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("failed load") << u"error"_s << true << u"standard"_s << u"en"_s;
    }
    void rendersWithoutWarnings()
    {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        WisdomScrollPageRig rig;
        // This state must fail on its first load, so it skips loadFirstPage(), which waits for
        // Browsing. The search states start from a loaded page and put their search on top.
        if (state == u"error"_s) {
            rig.server.enqueue("GET", libraryPath, FakeHttpServer::Reply::dropped());
            rig.model.shown();
            QTRY_COMPARE(rig.model.content(), Content::LoadFailed);
        } else {
            rig.loadFirstPage();
        }
        if (state == u"results"_s) {
            rig.search(u"time"_s,
                       FakeHttpServer::Reply::json(
                           200, QJsonObject{{u"library"_s, QJsonArray{numberedQuote(1), numberedQuote(2)}},
                                            {u"lessons"_s, QJsonArray{QJsonObject{
                                                               {u"id"_s, u"7"_s},
                                                               {u"snippet"_s, u"Time is the one thing I can give."_s},
                                                               {u"creatorName"_s, u"Ana"_s},
                                                               {u"topic"_s, u"time"_s}}}}}));
        }
        if (state == u"empty"_s)
            rig.search(u"zebra"_s, FakeHttpServer::Reply::json(
                                       200, QJsonObject{{u"library"_s, QJsonArray()}, {u"lessons"_s, QJsonArray()}}));
        // Makes the first card current and saved, so the snapshot shows both marks. After a failed
        // load there are no cards, and both calls run on an empty list.
        rig.model.step(1);
        rig.model.toggleSave(0);

        PageViews views;
        views.add(Page::Id::Wisdom, LibraryPages::wisdom(), rig.model);
        QmlHarness harness;
        // Set up before the page loads, so the step of 400 ms below moves its animations by a
        // fixed amount before the picture is taken.
        SteppedAnimations time;
        QObject *root =
            harness.loadPage(LibraryPages::wisdom().source, views.properties(int(Page::Id::Wisdom)), {900, 1300});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        time.step(400ms);
        QVERIFY(harness.item(u"wisdomScrollPage"_s));
        // All four values go into the name, as in "wisdomscroll-lines-dark-standard-en.png". A new
        // row must differ in at least one of them, or its picture would take the name of another.
        const QImage image = harness.snapshot(
            u"wisdomscroll-%1-%2-%3-%4.png"_s.arg(state, dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());
        VERIFY_NO_QML_WARNINGS(harness);
        // The page asked again as it showed: its requests end before the rig goes.
        QTRY_VERIFY(!rig.scroll.loading() && !rig.scroll.searching());
    }
};

// Unlike the tests of the scroll alone, these open windows, so they use the main macro that is not
// the GUI-less one.
VQ_TEST_MAIN(TestWisdomScrollPage)
#include "tst_wisdomscrollpage.moc"
