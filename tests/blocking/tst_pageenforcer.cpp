/*
 * Tests how blocked web pages are found in the browser in front and sent to a blank page. The
 * enforcer asks for a read of the page's address, the blocker's sites and categories decide about
 * it, and a blocked page leads to a second request that sends it away. The fake browser records
 * requests in sent and holds the queued ones until a test calls answer, so a test decides what
 * happens while one is still waiting. Failures are noted in the blocker's deniedBrowsers, and the
 * rules in force are also handed to the browsers as a list.
 */
#include "Blocker.h"
#include "BrowserPages.h"
#include "FakeBrowserScripting.h"
#include "FakeClock.h"
#include "FakeWindowSystem.h"
#include "MemoryDefaults.h"
#include "PageEnforcer.h"
#include "TestMain.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString chromium = u"chromium"_s;
// The outcome of a request that ran and found a page. An outcome with neither address nor error
// means that it ran but found no tab.
ScriptOutcome page(const QString &address)
{
    return {address, std::nullopt};
}

// The outcome of a request that failed, with its error code and no address.
ScriptOutcome failed(int code)
{
    return {std::nullopt, code};
}

// A blocker over a fake desktop with its browser half, and what they reported.
struct PageEnforcerRig
{
    PageEnforcerRig()
    {
        // Records the names in the order they are reported, so a page reported twice shows up as
        // two entries.
        QObject::connect(&blocker, &Blocker::blocked, &blocker, [this](const QString &name) { reported.append(name); });
        QObject::connect(&blocker, &Blocker::changed, &blocker, [this] { ++changes; });
        // The two need each other: the enforcer takes the blocker when it is built, so the blocker
        // can be given the enforcer only afterwards.
        blocker.setSitePages(pages);
        browsers.front = chromium;
    }

    // Members are built in this order and destroyed in reverse. The blocker is handed the three
    // above it, and the enforcer the blocker and the browsers, so those must stay declared first.
    MemoryDefaults defaults;
    FakeClock clock;
    FakeWindowSystem windows;
    Blocker blocker{defaults, clock, windows, u"app.torvanel.VellmoraQuibra.desktop"_s};
    FakeBrowserScripting browsers;
    PageEnforcer pages{blocker, browsers};
    QStringList reported;
    int changes = 0;
};

} // namespace

// Lets an outcome be a column of a test table.
Q_DECLARE_METATYPE(ScriptOutcome)

class TestPageEnforcer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Matching works on whole host labels, without regard to case and with one leading www
    // removed. For a match by site the list's own entry is reported, for a match by category the
    // host of the page.
    void blockedPagesAreSentAway_data()
    {
        QTest::addColumn<QStringList>("sites");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reported"); // empty: left alone

        const QStringList site{u"example.com"_s};
        const QStringList none;
        QTest::newRow("listed host") << site << none << u"https://example.com/feed"_s << u"example.com"_s;
        QTest::newRow("sub-domain") << site << none << u"https://m.news.example.com/"_s << u"example.com"_s;
        QTest::newRow("www and upper case: the list entry is reported")
            << site << none << u"HTTPS://WWW.Example.COM/a"_s << u"example.com"_s;
        // An entry covers its sub-domains but not the domain above it.
        QTest::newRow("parent domain") << QStringList{u"news.example.com"_s} << none << u"https://example.com/"_s
                                       << QString();
        // The host ends in the letters example.com, but no dot stands in front of them, so it is
        // another site.
        QTest::newRow("same letters without a dot") << site << none << u"https://myexample.com/"_s << QString();
        QTest::newRow("only one www removed")
            << QStringList{u"www.example.com"_s} << none << u"https://www.www.example.com/"_s << u"www.example.com"_s;
        // Both entries cover this host, so their order in the list decides which name is reported.
        QTest::newRow("first listed entry wins") << QStringList{u"news.example.com"_s, u"example.com"_s} << none
                                                 << u"https://a.news.example.com/"_s << u"news.example.com"_s;
        QTest::newRow("category: the page's host is reported")
            << none << QStringList{u"social"_s} << u"https://www.instagram.com/x"_s << u"instagram.com"_s;
        QTest::newRow("category switched off") << site << none << u"https://www.instagram.com/"_s << QString();
        QTest::newRow("blank page") << site << none << u"about:blank"_s << QString();
        // The listed name stands in the path; a file address has no such host.
        QTest::newRow("local file") << site << none << u"file:///home/me/example.com"_s << QString();
        QTest::newRow("not an address") << site << none << u"http://exa mple.com:port"_s << QString();
    }

    void blockedPagesAreSentAway()
    {
        QFETCH(QStringList, sites);
        QFETCH(QStringList, categories);
        QFETCH(QString, address);
        QFETCH(QString, reported);
        PageEnforcerRig rig;
        rig.blocker.sites = sites;
        rig.blocker.categories = QSet<QString>(categories.cbegin(), categories.cend());

        rig.pages.enforceSite();
        // The address is not known yet, so at this point a read may have gone out and nothing
        // else.
        QCOMPARE(rig.browsers.sent, QList{BrowserScript::read(chromium)});
        rig.browsers.answer(page(address));

        // checking covers reads alone: it is false here even in the rows where a send-away has
        // just gone out and still waits.
        QCOMPARE(rig.pages.checking(), false);
        // A page left alone costs the single read and is not reported.
        if (reported.isEmpty()) {
            QCOMPARE(rig.browsers.sent.size(), 1);
            QVERIFY(rig.reported.isEmpty());
            return;
        }
        QCOMPARE(rig.browsers.sent.size(), 2);
        QCOMPARE(rig.browsers.sent.at(1), BrowserScript::sendAway(chromium, blank));
        QCOMPARE(rig.reported, QStringList{reported});
    }

    // Nothing is asked of a browser when nothing could be blocked or no browser is in front.
    void nothingIsAskedWithoutCause_data()
    {
        QTest::addColumn<QStringList>("sites");
        QTest::addColumn<bool>("sessionRunning");
        QTest::addColumn<bool>("browserInFront");
        QTest::addColumn<bool>("asked");

        QTest::newRow("no sites, no categories") << QStringList() << false << true << false;
        // The site list is empty here too; the session's category alone is cause enough to ask.
        QTest::newRow("a running focus session's category") << QStringList() << true << true << true;
        QTest::newRow("no browser in front") << QStringList{u"example.com"_s} << false << false << false;
        QTest::newRow("a site and a browser") << QStringList{u"example.com"_s} << false << true << true;
    }

    void nothingIsAskedWithoutCause()
    {
        QFETCH(QStringList, sites);
        QFETCH(bool, sessionRunning);
        QFETCH(bool, browserInFront);
        QFETCH(bool, asked);
        PageEnforcerRig rig;
        rig.blocker.sites = sites;
        rig.blocker.sessionCategories = {u"social"_s};
        // Without a running session the end lies one second in the past while the categories stay
        // set, so an expired session must count as none.
        rig.blocker.sessionUntil = rig.clock.now().addSecs(sessionRunning ? 600 : -1);
        if (!browserInFront)
            rig.browsers.front.reset();

        rig.pages.enforceSite();
        QCOMPARE(rig.browsers.sent.size(), asked ? 1 : 0);
        // When nothing was sent the enforcer must not believe that a read is under way, or later
        // calls would wait for an answer that does not come.
        QCOMPARE(rig.pages.checking(), asked);
    }

    // The browsers get the rules at once, again after every save and when a focus session ends, never twice
    // the same; a read already waiting does not hold them back.
    void browsersGetTheRulesInForce()
    {
        PageEnforcerRig rig; // no sites yet: the empty rules
        // The enforcer sends rules as soon as it is built, even empty ones, so that a browser does
        // not keep an older list.
        QCOMPARE(rig.browsers.rules, QList<SiteRules>{SiteRules::of({}, {}, blank)});

        QVERIFY(rig.blocker.blockSite(u"example.com"_s));
        QCOMPARE(rig.browsers.rules.size(), 2);
        QCOMPARE(rig.browsers.rules.last().domains, QStringList{u"example.com"_s});
        // Saving without a change yields the same rules, and those are not sent again.
        rig.blocker.save();
        QCOMPARE(rig.browsers.rules.size(), 2);

        rig.blocker.sessionCategories = {u"social"_s};
        rig.blocker.sessionUntil = rig.clock.now().addSecs(60);
        // This call sends the session's rules and also starts a read. The read is left unanswered
        // for the next step.
        rig.pages.enforceSite();
        QCOMPARE(rig.browsers.rules.size(), 3);
        QCOMPARE(rig.browsers.rules.last(), SiteRules::of(rig.blocker, blank));
        // More than one domain means that the category's sites came on top of the listed one.
        QVERIFY(rig.browsers.rules.last().domains.size() > 1);
        QVERIFY(rig.pages.checking());

        // One second past the session's end of 60 s. The blocker's fields are not touched, so the
        // rules change through time alone.
        rig.clock.advance(std::chrono::seconds(61));
        rig.pages.enforceSite(); // a read still waits: no second one, but the session's rules go
        QCOMPARE(rig.browsers.sent.size(), 1);
        QCOMPARE(rig.browsers.rules.size(), 4);
        QCOMPARE(rig.browsers.rules.last().domains, QStringList{u"example.com"_s});
        // Frees the waiting read. A blank page is not blocked, so no send-away follows.
        rig.browsers.answer(page(u"about:blank"_s));

        // A session held (Rudiz Ov's focus) reaches the browsers at once, and so does its release.
        rig.blocker.holdSession({u"video"_s}, rig.clock.now().addSecs(60));
        QCOMPARE(rig.browsers.rules.size(), 5);
        QVERIFY(rig.browsers.rules.last().domains.contains(u"youtube.com"_s));
        // An empty set with no end time releases the held session, and the rules fall back to the
        // listed site.
        rig.blocker.holdSession({}, std::nullopt);
        QCOMPARE(rig.browsers.rules.size(), 6);
        QCOMPARE(rig.browsers.rules.last().domains, QStringList{u"example.com"_s});
    }

    // While a read waits, polls and page changes start no second one; its answer frees the next.
    void oneReadAtATime()
    {
        PageEnforcerRig rig;
        rig.blocker.sites = {u"example.com"_s};
        // Starts the polling and the watch on page and window changes that this test relies on.
        rig.blocker.start();

        rig.browsers.changePage();
        QVERIFY(rig.pages.checking());
        // Long enough for a poll to come due: the same span at the end of this test brings exactly
        // one read.
        rig.clock.advance(std::chrono::milliseconds(2500));
        rig.browsers.changePage();
        // A third trigger besides the poll and the page change; none of them may add a read.
        rig.windows.activate(RunningApp{});
        QCOMPARE(rig.browsers.sent.size(), 1);

        // This host is not listed, so the answer leads to no send-away that would blur the count.
        rig.browsers.answer(page(u"https://elsewhere.org/"_s));
        QVERIFY(!rig.pages.checking());
        // Nothing had queued up behind the read.
        QCOMPARE(rig.browsers.sent.size(), 1);
        QVERIFY(rig.browsers.waiting.isEmpty());
        rig.clock.advance(std::chrono::milliseconds(2500));
        QCOMPARE(rig.browsers.sent, (QList{BrowserScript::read(chromium), BrowserScript::read(chromium)}));
    }

    // A read asked for while a send-away waits runs after it, and the page it then reads is blank.
    void requestsRunInOrder()
    {
        PageEnforcerRig rig;
        rig.blocker.sites = {u"example.com"_s};

        rig.pages.enforceSite();
        // The page is blocked, so this answer makes the enforcer send it away. That second request
        // now waits in turn.
        rig.browsers.answer(page(u"https://example.com/"_s));
        rig.pages.enforceSite();
        QVERIFY(rig.pages.checking());
        // The new read counts as checking already, but it is held back until the send-away is
        // answered.
        QCOMPARE(rig.browsers.sent.size(), 2);
        QCOMPARE(rig.browsers.waiting.size(), 1);

        // Ends the send-away, and the queued read goes out at once.
        rig.browsers.answer({});
        QCOMPARE(rig.browsers.sent.size(), 3);
        QCOMPARE(rig.browsers.sent.at(2), BrowserScript::read(chromium));
        rig.browsers.answer(page(blank));
        QCOMPARE(rig.browsers.sent.size(), 3);
        // Reported once. Had the read overtaken the send-away, it would have found the blocked
        // page again and reported it twice.
        QCOMPARE(rig.reported, QStringList{u"example.com"_s});
    }

    // A browser we cannot reach is recorded once; the next request that gets through takes it out.
    void unreachableBrowsersAreNoted()
    {
        PageEnforcerRig rig;
        rig.blocker.sites = {u"example.com"_s};
        // One full pass, asked and answered, so nothing is left waiting when the next outcome is
        // tried.
        const auto readWith = [&rig](const ScriptOutcome &outcome) {
            rig.pages.enforceSite();
            rig.browsers.answer(outcome);
        };

        readWith(failed(BrowserScripting::notAllowed));
        // The browser is stored by its id, and the change signal goes out only when the set really
        // changes.
        QCOMPARE(rig.blocker.deniedBrowsers, QSet<QString>{chromium});
        QCOMPARE(rig.changes, 1);
        readWith(failed(BrowserScripting::notAllowed));
        QCOMPARE(rig.changes, 1);
        // This failure neither adds the browser nor takes it out, so the entry made before stays.
        readWith(failed(-1728)); // any other failure changes nothing
        QCOMPARE(rig.blocker.deniedBrowsers, QSet<QString>{chromium});
        QCOMPARE(rig.changes, 1);
        readWith({}); // ran, found no tab
        QVERIFY(rig.blocker.deniedBrowsers.isEmpty());
        QCOMPARE(rig.changes, 2);
        readWith({});
        QCOMPARE(rig.changes, 2);
        QVERIFY(rig.reported.isEmpty());
    }

    // A send-away's own outcome is noted for its browser too.
    void sendAwayOutcomeIsNoted()
    {
        PageEnforcerRig rig;
        rig.blocker.sites = {u"example.com"_s};
        rig.pages.enforceSite();
        // The read itself succeeds, so a note made after this can come from the send-away alone.
        rig.browsers.answer(page(u"https://example.com/"_s));
        rig.browsers.answer(failed(BrowserScripting::notAllowed));
        QCOMPARE(rig.blocker.deniedBrowsers, QSet<QString>{chromium});

        // Sends the page away without reading it first; its success is what clears the note.
        rig.pages.redirect(chromium);
        rig.browsers.answer({});
        QVERIFY(rig.blocker.deniedBrowsers.isEmpty());
        QCOMPARE(rig.changes, 2);
    }

    // The block hot key over a browser blocks the host of its page at once and sends the page away.
    void blockingTheBrowserInFrontBlocksItsPage_data()
    {
        QTest::addColumn<ScriptOutcome>("page");
        QTest::addColumn<QString>("blocked"); // empty: nothing

        // The host is blocked in lower case and without its www, but with its sub-domain:
        // news.example.com and not example.com.
        QTest::newRow("a page") << page(u"https://www.News.Example.com/today"_s) << u"news.example.com"_s;
        QTest::newRow("no tab") << ScriptOutcome{} << QString();
        QTest::newRow("blank page") << page(blank) << QString();
        QTest::newRow("extension missing") << failed(BrowserScripting::notAllowed) << QString();
    }

    void blockingTheBrowserInFrontBlocksItsPage()
    {
        // Inside this method the column's variable hides the helper function page.
        QFETCH(ScriptOutcome, page);
        QFETCH(QString, blocked);
        PageEnforcerRig rig;
        RunningApp browser;
        browser.appID = u"chromium.desktop"_s;
        browser.name = u"Chromium"_s;
        // The app in front is set here for the window system; the rig has already put chromium in
        // front for the browser side.
        rig.windows.front = browser;
        // The answer to the direct read inside blockFrontmost, which needs the address at once and
        // cannot wait for the queue.
        rig.browsers.pageNow = page;

        const std::optional<QString> result = rig.blocker.blockFrontmost();
        // The browser window stays: its page is blocked, not the app.
        QVERIFY(rig.windows.hidden.isEmpty());
        // A failed direct read is noted like a queued one; of the four rows just the last carries
        // an error.
        QCOMPARE(rig.blocker.deniedBrowsers.contains(chromium), page.error.has_value());
        if (blocked.isEmpty()) {
            QCOMPARE(result, std::nullopt);
            QVERIFY(rig.blocker.sites.isEmpty());
            // The direct read is counted in sent as well, so nothing was asked after it.
            QCOMPARE(rig.browsers.sent.size(), 1);
            return;
        }
        QCOMPARE(result, blocked);
        QCOMPARE(rig.blocker.sites, QStringList{blocked});
        QCOMPARE(rig.changes, 1);
        // And the page is looked at again at once, through the queue, and sent away.
        QCOMPARE(rig.browsers.sent.size(), 2);
        // The second read finds the same page, whose host has been on the list since the first.
        rig.browsers.answer(page);
        QCOMPARE(rig.browsers.sent.last(), BrowserScript::sendAway(chromium, blank));
        QCOMPARE(rig.reported, QStringList{blocked});
    }

    // An answer arriving after the enforcer is gone touches nothing.
    void lateAnswerAfterTheEnforcerIsGone()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        FakeWindowSystem windows;
        Blocker blocker{defaults, clock, windows, u"own.desktop"_s};
        blocker.sites = {u"example.com"_s};
        FakeBrowserScripting browsers;
        browsers.front = chromium;
        int blocked = 0;
        QObject::connect(&blocker, &Blocker::blocked, &blocker, [&blocked] { ++blocked; });
        // Held by pointer and not through the rig, so that it can be destroyed while the blocker
        // and the browsers live on.
        auto pages = std::make_unique<PageEnforcer>(blocker, browsers);
        pages->enforceSite();
        // The read is still waiting at this moment; its answer arrives in the next line with
        // nobody left to take it.
        pages.reset();
        browsers.answer(page(u"https://example.com/"_s));
        // The page is a blocked one, so a live enforcer would have sent it away and reported it.
        QCOMPARE(browsers.sent.size(), 1);
        QCOMPARE(blocked, 0);
    }
};

VQ_TEST_GUILESS_MAIN(TestPageEnforcer)
#include "tst_pageenforcer.moc"
