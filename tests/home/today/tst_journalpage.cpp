/*
 * Exercises the journal page model with a clock the tests can set, first by direct calls and then
 * through its QML view. The tests that call the page directly run shown() before reading it, then
 * write through the page's cards and compare with what the store or the guides kept. The view
 * tests load the page in a harness and wait with the QTRY_ macros for whatever arrives through the
 * event loop. A test that needs past days stores them before opening the day and builds its own
 * page model from the store afterwards.
 */
#include "JournalFixture.h"
#include "TestMain.h"

#include "Appearance.h"
#include "GuideJournalCard.h"
#include "JournalRules.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "TodayPages.h"
#include "ViewSetting.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks up one row by its date key in a fresh copy of the list, so it has to be called again after
// a toggle. An unknown key gives an empty map, whose "open" reads false and whose texts read
// empty; the comparison of all keys in thePastThreeWeeks rules that case out.
QVariantMap pastDay(const JournalPageModel &page, const QString &key)
{
    for (const QVariant &day : page.pastDays())
        if (day.toMap().value(u"key"_s) == key)
            return day.toMap();
    return {};
}

} // namespace

class TestJournalPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Absent, empty and blank answers all count as not filled, where blank means spaces and tabs.
    // A line break does count as writing, so a check built on QString::trimmed() would fail the
    // fourth row.
    void filled_data()
    {
        QTest::addColumn<std::optional<QStringList>>("answers");
        QTest::addColumn<bool>("filled");
        QTest::newRow("absent") << std::optional<QStringList>() << false;
        QTest::newRow("empty list") << std::optional(QStringList()) << false;
        QTest::newRow("spaces and tabs") << std::optional(QStringList{u" \t "_s, QString()}) << false;
        QTest::newRow("a line break is written") << std::optional(QStringList{u" \n "_s}) << true;
        QTest::newRow("one written") << std::optional(QStringList{QString(), u"x"_s}) << true;
    }

    void filled()
    {
        QFETCH(std::optional<QStringList>, answers);
        QFETCH(bool, filled);
        QCOMPARE(JournalRules::filled(answers), filled);
    }

    // The rows sit on both sides of the change at 17:00: 16:59 is still morning and 17:00 is
    // already evening. The other half's status follows from that, as the evening is still to come
    // in the first row and the morning is already past in the second.
    void theHalfOfTheDay_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("evening");
        QTest::addColumn<QString>("otherTitle");
        QTest::addColumn<QString>("otherStatus");
        QTest::newRow("16:59") << QTime(16, 59) << false << u"Evening review"_s << u"tonight"_s;
        QTest::newRow("17:00") << QTime(17, 0) << true << u"Morning intention"_s << u"missed it? write it now"_s;
    }

    void theHalfOfTheDay()
    {
        QFETCH(QTime, time);
        QFETCH(bool, evening);
        QFETCH(QString, otherTitle);
        QFETCH(QString, otherStatus);
        JournalFixture f;
        f.day.clock.setNow(QDateTime(QDate(2026, 3, 4), time));
        f.page.shown();
        QCOMPARE(f.page.evening(), evening);
        QCOMPARE(f.page.card()->evening(), evening);
        QCOMPARE(f.page.otherTitle(), otherTitle);
        QCOMPARE(f.page.otherStatus(), otherStatus);
        QVERIFY(!f.page.otherDone());

        // Answering the other half in its opened row marks it written.
        f.page.toggle(JournalPageModel::otherKey);
        QVERIFY(f.page.otherOpen());
        QCOMPARE(f.page.otherCard()->evening(), !evening);
        f.page.otherCard()->setAnswer(u"Steady"_s);
        f.page.otherCard()->advance();
        QCOMPARE(f.page.otherStatus(), u"written"_s);
        QVERIFY(f.page.otherDone());
    }

    // Past days reach from yesterday back to 21 days ago, newest first. With today at 2026-03-04,
    // 21 days back is 2026-02-11 and gets a row, while 22 days back gets none. A day with both
    // halves absent is left out, but a day with blank answers keeps its row.
    void thePastThreeWeeks()
    {
        JournalFixture f;
        const QDate today = f.day.clock.now().date();
        QMap<QString, TodayDay> days;
        // Stores a record under the key of the day that lies back days before today. A nullopt
        // leaves that half absent, which differs from a list of blank answers.
        const auto entry = [&](int back, std::optional<QStringList> am, std::optional<QStringList> pm) {
            TodayDay day;
            day.amAnswers = am;
            day.pmAnswers = pm;
            days.insert(TodayStore::dayKey(today.addDays(-back)), day);
        };
        entry(1, QStringList{QString(), u"second"_s}, QStringList{u"  spaced"_s});
        entry(2, QStringList{u"only morning"_s}, std::nullopt);
        entry(3, QStringList{u" "_s}, QStringList{QString()});
        entry(4, std::nullopt, std::nullopt);
        entry(21, QStringList{u"far"_s}, std::nullopt);
        entry(22, QStringList{u"too far"_s}, std::nullopt);
        // The records have to be in place before open(), and the page below is built after it,
        // from the store it leaves in f.day.store. The fixture's own page takes no part here.
        f.day.storeDays(days);
        f.day.open();
        // The card factory captures f by reference, so f must outlive this page; being declared
        // first, it is destroyed last. The locale decides the form of the titles, such as
        // "Tuesday, Mar 3".
        JournalPageModel page{{*f.day.store, f.guides, f.day.clock,
                               [&f](bool evening) { return std::make_unique<JournalCard>(evening, f.services()); },
                               u"en_US"_s}};
        page.shown();
        QStringList keys;
        for (const QVariant &day : page.pastDays())
            keys.append(day.toMap().value(u"key"_s).toString());
        QCOMPARE(keys, (QStringList{u"2026-03-03"_s, u"2026-03-02"_s, u"2026-03-01"_s, u"2026-02-11"_s}));
        QVERIFY(!page.hintShown());

        const QVariantMap both = pastDay(page, u"2026-03-03"_s);
        QCOMPARE(both.value(u"title"_s).toString(), u"Tuesday, Mar 3"_s);
        QCOMPARE(both.value(u"status"_s).toString(), u"morning · evening"_s);
        // The first morning answer is an empty string, so the line shows the next one, "second".
        QCOMPARE(both.value(u"morning"_s).toString(), u"Morning: second"_s);
        // Leading spaces are kept: the two typed spaces follow the one after the colon.
        QCOMPARE(both.value(u"evening"_s).toString(), u"Evening:   spaced"_s);
        QCOMPARE(pastDay(page, u"2026-03-02"_s).value(u"status"_s).toString(), u"morning"_s);
        QCOMPARE(pastDay(page, u"2026-03-02"_s).value(u"evening"_s).toString(), QString());
        // Both halves are present here but neither is filled, so the row exists and its status is
        // empty.
        const QVariantMap blank = pastDay(page, u"2026-03-01"_s);
        QCOMPARE(blank.value(u"status"_s).toString(), QString());
        QCOMPARE(blank.value(u"morning"_s).toString(), u"Morning:  "_s); // a first answer of spaces is shown

        // One row open at a time.
        page.toggle(u"2026-03-03"_s);
        QVERIFY(pastDay(page, u"2026-03-03"_s).value(u"open"_s).toBool());
        // The other half's row shares the single open place with the past days, so opening it
        // closes 2026-03-03, and opening a past day takes its card away.
        page.toggle(JournalPageModel::otherKey);
        QVERIFY(!pastDay(page, u"2026-03-03"_s).value(u"open"_s).toBool());
        QVERIFY(page.otherOpen());
        page.toggle(u"2026-03-02"_s);
        QVERIFY(!page.otherOpen());
        QVERIFY(!page.otherCard());
        page.toggle(u"2026-03-02"_s);
        QVERIFY(!pastDay(page, u"2026-03-02"_s).value(u"open"_s).toBool());
    }

    void withoutPastDaysTheHintShows()
    {
        JournalFixture f;
        f.page.shown();
        QVERIFY(f.page.pastDays().isEmpty());
        QVERIFY(f.page.hintShown());
    }

    // A guide's card shows when the guide has questions for the half the page is on. The fixture's
    // time falls in the morning, so the guide with evening questions alone adds no card. Guides
    // added or switched off after shown() change the list without another shown().
    void theGuidesQuestionsForTheHalf()
    {
        JournalFixture f;
        f.page.shown();
        QVERIFY(f.page.guideCards().isEmpty());
        f.addGuide(u"am"_s, "{\"title\":\"Mornings\",\"journal\":{\"morning\":[\"How rested am I?\"]}}");
        f.addGuide(u"pm"_s, "{\"title\":\"Evenings\",\"journal\":{\"evening\":[\"What went well?\"]}}");
        QCOMPARE(f.page.guideCards().size(), 1);
        auto *card = qobject_cast<GuideJournalCard *>(f.page.guideCards().first());
        QCOMPARE(card->slug(), u"am"_s);
        QCOMPARE(card->eyebrow(), u"Mornings · Morning"_s);
        card->write(0, u"well"_s);
        QCOMPARE(f.guides.answer(u"am"_s, false, 0), u"well"_s);
        f.guides.setJournal(u"am"_s, false);
        QVERIFY(f.page.guideCards().isEmpty());
    }

    // The page goes away: what the card holds unsaved is kept.
    void leavingThePageSavesTheCard()
    {
        JournalFixture f;
        f.page.shown();
        // No advance() follows, so the answer has not been stored by moving on when the page is
        // hidden.
        f.page.card()->setAnswer(u"Steady"_s);
        f.page.hidden();
        QCOMPARE(f.saved().value(0), u"Steady"_s);
    }

    // The app quits: what the page's cards hold unsaved is kept, the other half's too, while the page is on screen.
    void quittingSavesTheCards()
    {
        JournalFixture f;
        f.page.shown();
        f.page.card()->setAnswer(u"Steady"_s);
        f.page.toggle(JournalPageModel::otherKey);
        f.page.otherCard()->setAnswer(u"Tired but clear."_s);
        // hidden() is not called here: keepWritten() has to store both halves by itself.
        f.page.keepWritten();
        QCOMPARE(f.saved().value(0), u"Steady"_s);
        QCOMPARE(f.saved(true).value(0), u"Tired but clear."_s);
    }

    void showingAgain_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::addColumn<bool>("otherOpen");
        QTest::newRow("on a question") << false << false;
        QTest::newRow("on the closing step") << true << false;
        QTest::newRow("with the other half open") << false << true;
    }

    // Leaving the page and coming back, as the page area does: the view of the page left goes on the next turn of
    // the event loop, and the new view is built while the page model still holds the cards of the last visit. Those
    // cards outlive every view bound to them, so the new view never reads a card that is gone.
    void showingAgain()
    {
        QFETCH(bool, closing);
        QFETCH(bool, otherOpen);
        JournalFixture f;
        PageViews views;
        views.add(Page::Id::Journal, TodayPages::journal(), f.page);
        QmlHarness harness;
        // The empty source drops the old view and the second setSource builds the new one with its
        // required properties. Both happen inside one call when the journal is shown, before the
        // event loop runs again.
        QObject *area = harness.loadText(
            "import QtQuick\n"
            "Item {\n"
            "    id: area\n"
            "    width: 800; height: 900\n"
            "    required property url source\n"
            "    required property var properties\n"
            "    Loader { id: view; anchors.fill: parent }\n"
            "    function show(journal) {\n"
            "        view.setSource(\"\")\n"
            "        if (journal)\n"
            "            view.setSource(area.source, area.properties)\n"
            "    }\n"
            "}\n",
            {{u"source"_s, TodayPages::journal().source}, {u"properties"_s, views.properties(int(Page::Id::Journal))}});
        QVERIFY2(area, qPrintable(harness.warningText()));
        // The QML function's parameter has no type, so the argument has to be passed as a
        // QVariant.
        const auto show = [area](bool journal) {
            QVERIFY(QMetaObject::invokeMethod(area, "show", Q_ARG(QVariant, journal)));
        };
        show(true);
        // A QPointer turns null when its card is deleted, which is how the test later sees that
        // the cards of the first visit are gone.
        QPointer<JournalCard> left = f.page.card();
        QVERIFY(left);
        left->setAnswer(u"Steady"_s);
        if (closing) {
            // One advance for each question passes the last one. The reply comes later, hence the
            // waits.
            for (int i = 0; i < left->count(); ++i)
                left->advance();
            QTRY_VERIFY(!left->reply().isEmpty());
            QTRY_VERIFY(QmlHarness::visualItem(harness.window()->contentItem(), u"journalClosing"_s));
        }
        QPointer<JournalCard> leftOther;
        if (otherOpen) {
            f.page.toggle(JournalPageModel::otherKey);
            leftOther = f.page.otherCard();
            QVERIFY(leftOther);
        }
        QPointer<QQuickItem> leftView = QmlHarness::visualItem(harness.window()->contentItem(), u"journalPage"_s);
        QVERIFY(leftView);

        show(false);
        // The test calls neither hidden() nor keepWritten(), so storing the answer is left to the
        // view and the card.
        QTRY_VERIFY(!leftView);
        QCOMPARE(f.saved().value(0), u"Steady"_s);
        show(true);
        QVERIFY(f.page.card() && f.page.card() != left);
        QVERIFY(!f.page.otherCard());
        // The cards of the last visit go once nothing shows them.
        QTRY_VERIFY(!left && !leftOther);
        // Steps count from 0. "Steady" fills question 0, so the new card starts at 1, even in the
        // row where the last visit had reached the closing step with the other answers blank.
        QCOMPARE(f.page.card()->step(), 1); // the first blank answer
        // Unloading comes before the check, so warnings raised while the view is torn down are
        // counted too.
        harness.unload();
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void renders_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("morning, dark") << QTime(9, 0) << false << true << u"standard"_s << u"en"_s;
        QTest::newRow("morning, light") << QTime(9, 0) << false << false << u"standard"_s << u"en"_s;
        QTest::newRow("evening, closing, dark") << QTime(20, 0) << true << true << u"standard"_s << u"en"_s;
        QTest::newRow("evening, larger text, German") << QTime(20, 0) << false << true << u"larger"_s << u"de"_s;
    }

    // The page in the view harness with guides added, without a QML warning and with every text whole.
    void renders()
    {
        QFETCH(QTime, time);
        QFETCH(bool, closing);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        JournalFixture f;
        // The date matters as well as the time: it makes the record stored under 2026-03-03
        // yesterday's.
        f.day.clock.setNow(QDateTime(QDate(2026, 3, 4), time));
        QMap<QString, TodayDay> days;
        TodayDay yesterday;
        yesterday.amAnswers = QStringList{u"Steady"_s, u"The people who stayed."_s};
        yesterday.pmAnswers = QStringList{u"Tired but clear."_s};
        days.insert(u"2026-03-03"_s, yesterday);
        f.day.storeDays(days);
        f.day.open();
        JournalPageModel page{{*f.day.store, f.guides, f.day.clock,
                               [&f](bool evening) { return std::make_unique<JournalCard>(evening, f.services()); },
                               language}};
        // The guide has questions for both halves, so its card is on the page in the morning and
        // evening rows alike.
        f.addGuide(u"harbour"_s,
                   "{\"title\":\"Evening Harbour\",\"journal\":{\"morning\":[\"What would make today easier?\"], "
                   "\"evening\":[\"What can I set down for tonight?\",\"What was good today, however small?\"]}}");
        // The answer goes to the half on screen: 9:00 writes the first morning question, 20:00 the
        // first evening one.
        f.guides.setAnswer(u"harbour"_s, time.hour() >= 17, 0, u"The unanswered mail."_s);

        // The page is declared before the views and the harness, so it is destroyed after them.
        PageViews views;
        views.add(Page::Id::Journal, TodayPages::journal(), page);
        QmlHarness harness;
        QObject *root =
            harness.loadPage(TodayPages::journal().source, views.properties(int(Page::Id::Journal)), {1000, 1100});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        if (closing) {
            page.card()->setAnswer(u"Calm, after a long day."_s);
            // Just the first question has an answer; the others are passed blank. The waits below
            // fail if nine advances do not reach the end.
            for (int i = 0; i < 9; ++i)
                page.card()->advance();
            QTRY_VERIFY(!page.card()->reply().isEmpty());
            QTRY_VERIFY(QmlHarness::visualItem(harness.window()->contentItem(), u"journalClosing"_s));
        }
        QQuickItem *content = harness.window()->contentItem();
        QVERIFY(QmlHarness::visualItem(content, u"guideJournalCard"_s));
        // Comparing with an empty list prints the cut texts when the check fails.
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        // The third row, for example, gives journal-evening-closing-dark-standard-en.png.
        const QImage image = harness.snapshot(u"journal-%1-%2-%3-%4.png"_s.arg(
            time.hour() >= 17 ? (closing ? u"evening-closing"_s : u"evening"_s) : u"morning"_s,
            dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());
        harness.unload();
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The .moc include is needed because a class with Q_OBJECT is defined in this .cpp.
VQ_TEST_MAIN(TestJournalPage)
#include "tst_journalpage.moc"
