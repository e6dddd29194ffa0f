/*
 * Drives WisdomScroll against a fake HTTP server and checks its paging, its topics, the lessons
 * mixed into the first page, saved cards and the delayed search. The builders at the top turn
 * plain ids into JSON replies, so a test can compare the ids of the cards it gets with the ids it
 * sent. A test sets up replies by path, makes the call that sends the request, then waits with the
 * QTRY macros while the event loop delivers the answer. Search delays pass by advancing the rig's
 * clock, while delayed replies take real time.
 */
#include "TestMain.h"
#include "WisdomScroll.h"

#include "LibrarySites.h"
#include "Log.h"
#include "TempHome.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The text is built from the id, so quote("a") reads "Line a" and two cards with different ids
// differ in text too.
QJsonObject quote(const QString &id, const QString &topic = u"time"_s)
{
    return {{u"id"_s, id}, {u"text"_s, u"Line "_s + id}, {u"author"_s, u"Seneca"_s}, {u"topic"_s, topic}};
}

// Without a next cursor the key is left out altogether, which is how the scroll learns that this
// was the last page. The status can be set apart from the body, so a well-formed page can still
// arrive as an error.
FakeHttpServer::Reply page(const QStringList &ids, std::optional<int> next, int status = 200)
{
    QJsonArray quotes;
    for (const QString &id : ids)
        quotes.append(quote(id));
    QJsonObject body{{u"quotes"_s, quotes}};
    if (next)
        body.insert(u"nextCursor"_s, *next);
    return FakeHttpServer::Reply::json(status, body);
}

// The feed sends bare ids; the scroll shows a lesson with a prefix, so "42" here is expected as
// "post-42" among the cards.
FakeHttpServer::Reply feed(const QStringList &ids)
{
    QJsonArray items;
    for (const QString &id : ids)
        items.append(QJsonObject{{u"kind"_s, u"signal"_s}, {u"id"_s, id}, {u"body"_s, u"Lesson "_s + id}});
    return FakeHttpServer::Reply::json(200, QJsonObject{{u"items"_s, items}});
}

// Both keys are present even when their lists are empty. A reply that lacks "lessons" counts as
// unreadable, so an empty search result has to be built with both.
FakeHttpServer::Reply found(const QStringList &lines, const QStringList &lessons)
{
    QJsonArray library;
    for (const QString &id : lines)
        library.append(quote(id));
    QJsonArray found;
    for (const QString &id : lessons)
        found.append(
            QJsonObject{{u"id"_s, id}, {u"snippet"_s, u"s"_s}, {u"creatorName"_s, u"c"_s}, {u"topic"_s, u"t"_s}});
    return FakeHttpServer::Reply::json(200, QJsonObject{{u"library"_s, library}, {u"lessons"_s, found}});
}

// The scroll on a fake wisdom site, with a signed-in account whose token the site may receive.
struct WisdomScrollRig : ScrollSite
{
    // A token is on offer and the site's origin is allowed, so a request without an Authorization
    // header left it out by choice and not for want of a token. The empty feed answers the lesson
    // request that comes with the first page of all topics; a test that wants lessons sets the
    // feed again.
    WisdomScrollRig()
    {
        Log::setFile(home.root() + u"/library.log"_s);
        authoriser.allowOrigin(server.url());
        authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"tok-7"_s; });
        server.on("GET", feedPath, feed({}));
    }

    QString log() const
    {
        // Reads the file afresh on each call, so a QTRY macro can poll it. A file that can't be
        // opened counts as an empty log.
        QFile file(Log::url());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Everything sent so far has been answered and handled.
    void settle() { QVERIFY(server.roundTrip(network)); }

    TempHome home;
};

} // namespace

class TestWisdomScroll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstPageOfAllTopicsBringsTheLessons()
    {
        WisdomScrollRig rig;
        rig.server.enqueue("GET", libraryPath, page({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, 12));
        rig.server.on("GET", feedPath, feed({u"42"_s}));
        rig.scroll.reload();
        QVERIFY(rig.scroll.loading());
        // The lesson stands after the fourth line, so five lines and one lesson give a, b, c, d,
        // post-42, e.
        QTRY_COMPARE(ids(rig.scroll.cards()), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"post-42"_s, u"e"_s}));
        QVERIFY(!rig.scroll.loading());

        const FakeHttpServer::Request library = rig.server.requestsTo(libraryPath).first();
        using Items = QList<QPair<QString, QString>>;
        // The lists are compared item by item, so the order of the query items matters as well as
        // their values. The first page starts at cursor 0.
        QCOMPARE(library.query.queryItems(), (Items{{u"limit"_s, u"12"_s}, {u"cursor"_s, u"0"_s}}));
        QCOMPARE(rig.server.requestsTo(feedPath).first().query.queryItems(), (Items{{u"tab"_s, u"for_you"_s}}));
        // Neither carries the account.
        QVERIFY(library.header("Authorization").isEmpty());
        QVERIFY(rig.server.requestsTo(feedPath).first().header("Authorization").isEmpty());

        // A later page carries no lessons.
        rig.server.enqueue("GET", libraryPath, page({u"f"_s}, std::nullopt));
        rig.scroll.loadMoreIfNeeded(rig.scroll.cards().last());
        QTRY_COMPARE(rig.scroll.cards().size(), 7);
        // The 12 is the nextCursor of the first page, handed back unchanged.
        QCOMPARE(rig.server.requestsTo(libraryPath).last().query.queryItemValue(u"cursor"_s), u"12"_s);
        QCOMPARE(rig.server.count(feedPath), 1);
        // The last page ends the paging.
        QVERIFY(!rig.scroll.hasMore());
        rig.scroll.loadMoreIfNeeded(rig.scroll.cards().last());
        // Nothing signals a request that was not sent, so the round trip gives a stray one time to
        // reach the server before the count is read.
        rig.settle();
        QCOMPARE(rig.server.count(libraryPath), 2);
    }

    void aTopicIsSentLastAndBringsNoLessons()
    {
        WisdomScrollRig rig;
        rig.server.on("GET", libraryPath, page({u"a"_s}, 12));
        QSignalSpy topic(&rig.scroll, &WisdomScroll::topicChanged);
        // Setting a topic starts the load by itself; no reload() is needed.
        rig.scroll.setTopic(u"love"_s);
        QTRY_COMPARE(ids(rig.scroll.cards()), QStringList{u"a"_s});
        using Items = QList<QPair<QString, QString>>;
        QCOMPARE(rig.server.requestsTo(libraryPath).first().query.queryItems(),
                 (Items{{u"limit"_s, u"12"_s}, {u"cursor"_s, u"0"_s}, {u"topic"_s, u"love"_s}}));
        QCOMPARE(rig.server.count(feedPath), 0);
        // The same topic again changes nothing.
        rig.scroll.setTopic(u"love"_s);
        rig.settle();
        QCOMPARE(rig.server.count(libraryPath), 1);
        // The signal came once for two calls, so setting the topic already chosen is not a change.
        QCOMPARE(topic.size(), 1);
    }

    void anOlderGenerationIsDroppedAndLeavesLoadingAlone()
    {
        WisdomScrollRig rig;
        QSignalSpy finished(&rig.network, &QNetworkAccessManager::finished);
        // Replies are handed out in the order they were queued: the first load gets "old" after
        // 150 ms and the second gets "new" after 1500 ms. The gap leaves time to look at the
        // scroll between the two.
        rig.server.enqueue("GET", libraryPath, page({u"old"_s}, 12).delayed(150));
        rig.server.enqueue("GET", libraryPath, page({u"new"_s}, 12).delayed(1500));
        rig.scroll.reload();
        rig.scroll.setTopic(u"love"_s); // empties the cards at once
        QVERIFY(rig.scroll.cards().isEmpty());
        QVERIFY(rig.scroll.loading());
        // The feed and the old page have come back.
        QTRY_COMPARE(finished.size(), 2);
        // Three requests went out: the feed and a page for the first load, and one page for the
        // topic. With two finished, the newest is still on its way, so the old reply may neither
        // add its card nor end the loading that now belongs to the newer load.
        QVERIFY(rig.scroll.cards().isEmpty());
        QVERIFY(rig.scroll.loading());
        QTRY_COMPARE(ids(rig.scroll.cards()), QStringList{u"new"_s});
        QVERIFY(!rig.scroll.loading());
    }

    void aFailedLoadKeepsTheCursorAndShowsOnlyWhileEmpty()
    {
        WisdomScrollRig rig;
        // A valid body with status 500 is a failure.
        rig.server.enqueue("GET", libraryPath, page({u"a"_s}, 12, 500));
        rig.scroll.reload();
        QTRY_VERIFY(rig.scroll.failed());
        QVERIFY(rig.scroll.cards().isEmpty());
        QCOMPARE(rig.log().count(u"wisdom scroll load failed: status 500"_s), 1);

        rig.server.enqueue("GET", libraryPath, page({u"a"_s, u"b"_s}, 12));
        rig.scroll.reload();
        // A new load clears the failure at once, before its reply is in.
        QVERIFY(!rig.scroll.failed());
        QTRY_COMPARE(rig.scroll.cards().size(), 2);

        rig.server.enqueue("GET", libraryPath, FakeHttpServer::Reply::text(200, "not json"));
        // With two cards the first is also among the last three, so it asks for the next page.
        rig.scroll.loadMoreIfNeeded(rig.scroll.cards().first());
        QTRY_VERIFY(!rig.scroll.loading());
        QTRY_COMPARE(rig.log().count(u"wisdom scroll load failed: unreadable reply"_s), 1);
        // The failure is logged but not shown, because two cards are already on screen.
        QVERIFY(!rig.scroll.failed());
        QCOMPARE(rig.scroll.cards().size(), 2);
        // The same page is asked for again.
        rig.server.enqueue("GET", libraryPath, page({u"c"_s}, std::nullopt));
        rig.scroll.loadMoreIfNeeded(rig.scroll.cards().last());
        QTRY_COMPARE(rig.scroll.cards().size(), 3);
        // The cursor is still the 12 from the page that succeeded; had the failed load moved or
        // reset it, lines would be skipped or fetched twice.
        QCOMPARE(rig.server.requestsTo(libraryPath).last().query.queryItemValue(u"cursor"_s), u"12"_s);
    }

    void duplicatesAreRemovedOnlyAgainstCardsShown()
    {
        WisdomScrollRig rig;
        rig.server.enqueue("GET", libraryPath, page({u"a"_s, u"b"_s}, 2));
        // Here "b" is already shown and is dropped, while both "c" stay: the new page is compared
        // with the cards shown before it and not with itself.
        rig.server.enqueue("GET", libraryPath, page({u"b"_s, u"c"_s, u"c"_s}, 5));
        rig.scroll.reload();
        QTRY_COMPARE(rig.scroll.cards().size(), 2);
        rig.scroll.loadMoreIfNeeded(rig.scroll.cards().first()); // among the last three of two
        QTRY_COMPARE(ids(rig.scroll.cards()), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"c"_s}));
        // A card before the last three asks for nothing.
        rig.scroll.loadMoreIfNeeded(rig.scroll.cards().first());
        rig.settle();
        QCOMPARE(rig.server.count(libraryPath), 2);
    }

    void savedCardsSurviveARestart()
    {
        WisdomScrollRig rig;
        const ScrollCard card = ScrollCard::line(u"q9"_s, u"t"_s, u"a"_s, QString());
        rig.scroll.toggleSave(card);
        QVERIFY(rig.scroll.isSaved(u"q9"_s));
        QCOMPARE(rig.defaults.textList(WisdomScroll::savedKey), std::optional<QStringList>(QStringList{u"q9"_s}));
        // A second scroll over the same defaults stands for the next start of the program.
        WisdomScroll again(rig.client, rig.clock, rig.defaults);
        QVERIFY(again.isSaved(u"q9"_s));
        again.toggleSave(card);
        QVERIFY(!again.isSaved(u"q9"_s));
        // Removing the last saved card stores an empty list; the key itself stays.
        QCOMPARE(rig.defaults.textList(WisdomScroll::savedKey), std::optional<QStringList>(QStringList()));
    }

    void theSearchWaitsForTheLastKeystroke()
    {
        WisdomScrollRig rig;
        rig.server.on("GET", searchPath, found({u"l1"_s, u"l2"_s, u"l3"_s}, {u"42"_s, u"43"_s}));
        // Trimmed, this is one character, too short for a search, so not even a timer is started.
        rig.scroll.setQuery(u" a "_s);
        QVERIFY(!rig.scroll.searching());
        QVERIFY(!rig.scroll.results());
        QCOMPARE(rig.clock.activeTimers(), 0);

        rig.scroll.setQuery(u"  ab "_s);
        QVERIFY(rig.scroll.searching());
        rig.clock.advance(299ms);
        rig.scroll.setQuery(u"  abc "_s);
        // The second keystroke starts the wait anew: 598 ms have passed since the first, but only
        // 299 since the last. One more millisecond reaches the 300 and sends a single request.
        rig.clock.advance(299ms);
        rig.settle();
        QCOMPARE(rig.server.count(searchPath), 0);
        rig.clock.advance(1ms);
        QTRY_VERIFY(rig.scroll.results().has_value());
        QCOMPARE(rig.server.count(searchPath), 1);
        const FakeHttpServer::Request request = rig.server.requestsTo(searchPath).first();
        QCOMPARE(request.query.queryItemValue(u"q"_s), u"abc"_s);
        QCOMPARE(request.header("Authorization"), "Bearer tok-7"_ba);
        QCOMPARE(request.header("X-Reply-Language"), "en"_ba);
        QCOMPARE(ids(*rig.scroll.results()), (QStringList{u"l1"_s, u"l2"_s, u"l3"_s, u"post-42"_s, u"post-43"_s}));
        QVERIFY(!rig.scroll.searching());
    }

    void aQueryValueIsEncodedWhole()
    {
        WisdomScrollRig rig;
        rig.server.on("GET", searchPath, found({}, {}));
        // An unencoded "&" would split the value into two query items, "q" with "a+b" and a stray
        // "c".
        rig.scroll.setQuery(u"a+b&c"_s);
        rig.clock.advance(WisdomScroll::searchDelay);
        QTRY_VERIFY(rig.scroll.results().has_value());
        const FakeHttpServer::Request request = rig.server.requestsTo(searchPath).first();
        QCOMPARE(request.query.queryItems(QUrl::FullyDecoded), (QList<QPair<QString, QString>>{{u"q"_s, u"a+b&c"_s}}));
        // An empty list is a finished search that found nothing, unlike results without a value,
        // which mean that there is no search to show.
        QVERIFY(rig.scroll.results()->isEmpty());
    }

    void aStaleReplyPublishesNothing_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("the query grew") << u"abc"_s;
        QTest::newRow("the query was cleared") << QString();
    }
    void aStaleReplyPublishesNothing()
    {
        QFETCH(QString, next);
        WisdomScrollRig rig;
        QSignalSpy finished(&rig.network, &QNetworkAccessManager::finished);
        rig.server.enqueue("GET", searchPath, found({u"old"_s}, {}).delayed(100));
        rig.scroll.setQuery(u"ab"_s);
        rig.clock.advance(WisdomScroll::searchDelay);
        // The request must have reached the server before the query changes; otherwise no reply
        // would be on its way to become stale.
        QTRY_COMPARE(rig.server.count(searchPath), 1);
        rig.scroll.setQuery(next);
        // Created after the query changed, so it counts only what the late reply publishes.
        QSignalSpy results(&rig.scroll, &WisdomScroll::resultsChanged);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(results.size(), 0);
        QVERIFY(!rig.scroll.results());
        // The longer query is still waiting, because the clock is not advanced again, so the
        // scroll goes on searching. An empty query has nothing to wait for.
        QCOMPARE(rig.scroll.searching(), !next.isEmpty());
    }

    void aFailedSearchShowsAnEmptyListAndLogsNoQuery()
    {
        WisdomScrollRig rig;
        rig.server.enqueue("GET", searchPath,
                           FakeHttpServer::Reply::json(200, QJsonObject{{u"library"_s, QJsonArray()}}));
        rig.scroll.setQuery(u"grief"_s);
        rig.clock.advance(WisdomScroll::searchDelay);
        QTRY_VERIFY(rig.scroll.searchFailed());
        QCOMPARE(rig.scroll.results(), std::optional<QList<ScrollCard>>(QList<ScrollCard>()));
        QVERIFY(!rig.scroll.searching());
        QCOMPARE(rig.log().count(u"wisdom scroll search failed: unreadable reply"_s), 1);
        // What a person searches for must stay out of the log, even when the search fails.
        QVERIFY(!rig.log().contains(u"grief"_s));

        // Trying again runs the same query.
        rig.server.enqueue("GET", searchPath, found({u"l1"_s}, {}));
        // Trying again goes through the same delay as typing, so the clock has to advance once
        // more.
        rig.scroll.scheduleSearch();
        rig.clock.advance(WisdomScroll::searchDelay);
        QTRY_VERIFY(!rig.scroll.searchFailed());
        QCOMPARE(ids(*rig.scroll.results()), QStringList{u"l1"_s});
    }

    void aSignedOutSearchStillNamesTheLanguage()
    {
        WisdomScrollRig rig;
        // The provider answers without a token, as for an account that is signed out; the search
        // still goes out.
        rig.authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
        rig.server.on("GET", searchPath, found({}, {}));
        rig.scroll.setQuery(u"grief"_s);
        rig.clock.advance(WisdomScroll::searchDelay);
        QTRY_VERIFY(rig.scroll.results().has_value());
        const FakeHttpServer::Request request = rig.server.requestsTo(searchPath).first();
        QVERIFY(request.header("Authorization").isEmpty());
        QCOMPARE(request.header("X-Reply-Language"), "en"_ba);
    }
};

VQ_TEST_GUILESS_MAIN(TestWisdomScroll)
#include "tst_wisdomscroll.moc"
