/*
 * Runs the reviews page's model against a fake server and checks what a review request sends,
 * stores and earns. ReviewsPageRig sets the clock; its open builds the essence ledger, the day
 * store and the page over the current settings, so saved days have to be written before it. Its
 * run then sends the request and waits until the page is no longer busy. A reply ends in the day
 * store under a key such as 2025-W11, and the ledger claims that key once. The last test shows the
 * page in a window and presses its button.
 */
#include "ReviewsPageModel.h"
#include "TestMain.h"

#include "../day/DayFixture.h"
#include "PageViews.h"
#include "PlanClient.h"
#include "PlanPath.h"
#include "PlanningPages.h"
#include "SignedInServer.h"
#include "ViewSetting.h"

#include "AppModel.h"
#include "Appearance.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Period = TodayPeriod;

namespace {

const QJsonObject answer{
    {u"wins"_s, u"You showed up."_s}, {u"adjust"_s, u"Sleep earlier."_s}, {u"focus"_s, u"Ship it."_s}};

// The reviews page's model on a fake server, over a day store and ledger in memory; Friday 14 March 2025 at noon.
struct ReviewsPageRig : SignedInServer
{
    explicit ReviewsPageRig(const QDateTime &now = DayFixture::localTime(2025, 3, 14)) { clock.setNow(now); }

    // Opens the stores and the page over what the settings hold now.
    ReviewsPageModel &open()
    {
        // The order is needed: the store is given the ledger, and the page is given both.
        essence = std::make_unique<EssenceLedger>(defaults, clock);
        today = std::make_unique<TodayStore>(defaults, clock, home.paths(), *essence);
        page = std::make_unique<ReviewsPageModel>(ReviewsPageModel::Services{*today, *essence, client, model});
        return *page;
    }
    // Runs the card's request and waits until it has ended.
    void run()
    {
        // Needs open first, as page is null until then. The busy check has to follow at once: it
        // shows that the request has started, so the wait below cannot pass before it began.
        page->run();
        QVERIFY(page->busy());
        QTRY_VERIFY(!page->busy());
    }
    QJsonObject sent() const { return server.requestsTo(planPath).last().json().toObject(); }

    TempHome home;
    PlanClient client{network, clock, consent, authoriser};
    AppModel model{defaults, server.url()};
    // Members are destroyed from the last one up, so the page goes before the store, and the store
    // before the ledger it was given.
    std::unique_ptr<EssenceLedger> essence;
    std::unique_ptr<TodayStore> today;
    std::unique_ptr<ReviewsPageModel> page;
};

} // namespace

class TestReviewsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshPageShowsTheWeek()
    {
        ReviewsPageRig rig;
        ReviewsPageModel &page = rig.open();
        page.setPeriod(int(Period::Year));
        page.shown();
        QCOMPARE(page.period(), int(Period::Week));
        QCOMPARE(page.eyebrow(), u"weekly zovoz review"_s);
        QVERIFY(!page.reviewed());
        QCOMPARE(page.runLabel(), u"Ridid my week"_s);
        QCOMPARE(page.doneText(), u"0 done"_s);
    }

    // A reply is stored under the period's key and earns once; a second one replaces it and earns nothing.
    void reviewIsStoredAndCreditedOnce()
    {
        ReviewsPageRig rig;
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, answer));
        ReviewsPageModel &page = rig.open();
        rig.run();
        QVERIFY(page.error().isEmpty());
        QVERIFY(page.reviewed());
        QCOMPARE(page.wins(), u"You showed up."_s);
        QCOMPARE(page.focusLabel(), u"Next week"_s);
        QCOMPARE(rig.today->reviews().keys(), QStringList{u"2025-W11"_s});
        QVERIFY(rig.essence->isClaimed(u"review:2025-W11"_s));
        QCOMPARE(rig.essence->recent().first().label, u"Weekly zovoz review"_s);
        const int total = rig.essence->total();
        QVERIFY(total > 0);

        const QJsonObject sent = rig.sent();
        // QJsonObject returns its keys sorted, so this list is alphabetical. It is also complete:
        // a new member in the request has to be added here.
        QCOMPARE(sent.keys(), (QStringList{u"appreciations"_s, u"goals"_s, u"mode"_s, u"period"_s, u"redirects"_s,
                                           u"wins"_s, u"zovozWeek"_s}));
        QCOMPARE(sent[u"period"_s].toString(), u"week"_s);
        QCOMPARE(sent[u"zovozWeek"_s].toArray().size(), 7);

        // The number under wins is not text and reads as empty. The reply still counts as a review
        // and replaces the stored texts with empty ones, but the key is already claimed, so
        // nothing more is earned.
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, QJsonObject{{u"wins"_s, 3}}));
        rig.run();
        QCOMPARE(rig.today->reviews().value(u"2025-W11"_s).wins, QString());
        QCOMPARE(rig.today->reviews().value(u"2025-W11"_s).focus, QString());
        QCOMPARE(rig.essence->total(), total);
        QCOMPARE(rig.essence->recent().size(), 1);
    }

    // A failed or unreadable reply keeps the stored review, earns nothing and shows the failure.
    void failureKeepsTheReview_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::newRow("server error") << FakeHttpServer::Reply::json(500, QJsonObject{{u"error"_s, u"busy"_s}});
        // A 200 status is not enough: a body that is not JSON counts as a failure too.
        QTest::newRow("not JSON") << FakeHttpServer::Reply::text(200, "<html>");
        QTest::newRow("connection dropped") << FakeHttpServer::Reply::dropped();
    }
    void failureKeepsTheReview()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        ReviewsPageRig rig;
        ReviewsPageModel &page = rig.open();
        const TodayStore::WeekReview kept{u"Earlier"_s, u"a"_s, u"f"_s, rig.clock.now()};
        // The review is put in the store directly, which earns nothing, so the total of 0 below
        // covers this step and the failed request.
        rig.today->setReview(u"2025-W11"_s, kept);
        rig.server.on("POST", planPath, reply);
        rig.run();
        QVERIFY(!page.error().isEmpty());
        QCOMPARE(rig.today->reviews().value(u"2025-W11"_s), kept);
        QCOMPARE(rig.essence->total(), 0);
        QCOMPARE(page.wins(), u"Earlier"_s);
    }

    // The key of a week is its ISO week-year and week, also at the turn of the year.
    void weekKeys_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("key");
        QTest::newRow("a week in March") << QDate(2025, 3, 14) << u"2025-W11"_s;
        // The week number has no leading zero: W9, not W09.
        QTest::newRow("early March, one digit") << QDate(2025, 2, 28) << u"2025-W9"_s;
        // An ISO week belongs to the year that holds its Thursday. 1 January 2027 is a Friday, and
        // that week's Thursday is 31 December 2026, hence 2026-W53.
        QTest::newRow("1 January in the last week of the year before") << QDate(2027, 1, 1) << u"2026-W53"_s;
        // 29 December 2025 is a Monday whose week has its Thursday on 1 January 2026, so the key
        // takes the later year.
        QTest::newRow("29 December in the first week of the next") << QDate(2025, 12, 29) << u"2026-W1"_s;
    }
    void weekKeys()
    {
        QFETCH(QDate, day);
        QFETCH(QString, key);
        ReviewsPageRig rig(QDateTime(day, QTime(8, 0), Qt::LocalTime));
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, answer));
        rig.open();
        rig.run();
        QCOMPARE(rig.today->reviews().keys(), QStringList{key});
        QVERIFY(rig.essence->isClaimed(u"review:"_s + key));
    }

    // The counts are those of the material as sent: at most 40 wins and appreciations, the full sum of redirects.
    void countsAreOfTheMaterialSent()
    {
        ReviewsPageRig rig;
        QJsonObject days;
        for (int back = 0; back < 7; ++back) {
            TodayDay day;
            day.tasks.clear();
            // Seven named tasks on each of seven days make 49, nine more than the 40 that are
            // sent.
            for (int n = 0; n < 7; ++n)
                day.tasks.append(TodayTask{u"task %1.%2"_s.arg(back).arg(n), true});
            // Done but empty. If it counted, today's wins would end with it and the last one sent
            // would not be task 0.6.
            day.tasks.append(TodayTask{QString(), true});
            // The empty text does not count but the single space does, so each day gives 2 and the
            // week 14.
            day.gratitude = {u"sun"_s, QString(), u" "_s};
            day.redirectsChosen = 10;
            days.insert(TodayStore::dayKey(rig.clock.now().addDays(-back)), day.toJson());
        }
        rig.defaults.setData(u"todayDays"_s, QJsonDocument(days).toJson());
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, answer));
        ReviewsPageModel &page = rig.open();
        QCOMPARE(page.doneText(), u"40 done"_s);
        QCOMPARE(page.appreciatedText(), u"14 appreciated"_s);
        QCOMPARE(page.redirectsText(), u"70 redirects"_s);
        rig.run();
        const QJsonObject sent = rig.sent();
        QCOMPARE(sent[u"wins"_s].toArray().size(), 40);
        // Day 0 is today and 6 is its last named task, so the cut to 40 keeps the newest end of
        // the list.
        QCOMPARE(sent[u"wins"_s].toArray().last().toString(), u"task 0.6"_s);
        QCOMPARE(sent[u"redirects"_s].toInt(), 70);
    }

    // A reply that arrives after the card was switched still reaches the store under the period it was asked for;
    // the new card shows no busy state for it.
    void replyOutlivesTheCard()
    {
        ReviewsPageRig rig;
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, answer).delayed(300));
        ReviewsPageModel &page = rig.open();
        // Called on the page and not through the rig, whose run would wait for the reply. The
        // delayed reply leaves time to switch the card first.
        page.run();
        QVERIFY(page.busy());
        page.setPeriod(int(Period::Day));
        // The busy state belongs to a period: the week's request still runs, but the day's card is
        // idle.
        QVERIFY(!page.busy());
        QTRY_VERIFY(rig.today->reviews().contains(u"2025-W11"_s));
        QVERIFY(!page.busy());
        QVERIFY(!page.reviewed());
        page.setPeriod(int(Period::Week));
        QVERIFY(page.reviewed());
    }

    void renders_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("before, dark") << false << true << u"standard"_s << u"en"_s;
        QTest::newRow("before, light") << false << false << u"standard"_s << u"en"_s;
        QTest::newRow("after, dark") << true << true << u"standard"_s << u"en"_s;
        QTest::newRow("after, German, larger, light") << true << false << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(bool, answered);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Declared first, so it stands while the rig, the model and the page are made, and is the
        // last to go.
        ViewSetting setting(textSize, language);
        ReviewsPageRig rig;
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, answer));
        ReviewsPageModel &page = rig.open();
        PageViews views;
        views.add(Page::Id::Reviews, PlanningPages::reviews(), page);
        QmlHarness harness;
        QObject *root =
            harness.loadPage(PlanningPages::reviews().source, views.properties(int(Page::Id::Reviews)), {900, 700});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        if (answered) {
            QQuickItem *button = QmlHarness::visualItem(harness.item(u"reviewsPage"_s), u"reviewRun"_s);
            QVERIFY(button);
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, button->mapToScene({10, 10}).toPoint());
            QTRY_VERIFY(page.reviewed());
            // The picture is taken once the review is there and the busy state is gone.
            QTRY_VERIFY(!page.busy());
        }
        QVERIFY(!harness
                     .snapshot(u"reviews-%1-%2-%3-%4.png"_s.arg(answered ? u"after"_s : u"before"_s,
                                                                dark ? u"dark"_s : u"light"_s, textSize, language))
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
        // The page is taken down while the views and the rig it shows still exist, after its
        // warnings were checked.
        harness.unload();
    }
};

VQ_TEST_MAIN(TestReviewsPage)
#include "tst_reviewspage.moc"
