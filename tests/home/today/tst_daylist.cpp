/*
 * Checks how the Today page's list turns a day's record, the clock, the layout and a count of
 * slipping things into rows and footer labels. A fixture stores one record, opens the day and
 * builds the list over it. The tests then ask the list, or first change the store, the layout or
 * the clock, with a signal spy where a change has to be announced. Whether a widget is done
 * decides its place: undone rows come first, cut at five, done rows follow on request, and an open
 * row stays in either case.
 */
#include "DayList.h"
#include "TestMain.h"
#include "TodayLayout.h"

#include "../../day/DayFixture.h"
#include "InterfaceLanguage.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using W = TodayWidget;

namespace {

// Keeps the tests on one date, so that only the time of day makes a difference.
QDateTime june30At(int hour, int minute)
{
    return DayFixture::localTime(2025, 6, 30, hour, minute);
}

// The list is taken as given, without padding, so a row can also store fewer than three tasks.
TodayDay tasks(const QList<TodayTask> &list)
{
    TodayDay day;
    day.tasks = list;
    return day;
}

// The Today page's list over a day store holding only today's record, at the given moment, with the given number of
// things slipping.
struct ListFixture
{
    explicit ListFixture(const QDateTime &now, const TodayDay &day = TodayDay(), qsizetype slipping = 0)
        : day(now)
        , slippingCount(slipping)
    {
        // The record is stored before open(), so that it is there when the day opens. The
        // parameter hides the member of the same name, hence this->day.
        this->day.storeDays({{TodayStore::dayKey(now), day}});
        this->day.open();
        layout = std::make_unique<TodayLayout>(this->day.defaults);
        // The callback reads slippingCount through this at the time of the call, so the fixture
        // has to stay where it was built.
        list =
            std::make_unique<DayList>(*layout, *this->day.store, *this->day.essence, [this] { return slippingCount; });
    }

    // The order of the members matters: they are destroyed from last to first, so the list goes
    // before the layout and the day it was built on.
    DayFixture day;
    qsizetype slippingCount;
    std::unique_ptr<TodayLayout> layout;
    std::unique_ptr<DayList> list;
};

} // namespace

// Each test builds its own ListFixture, so hidden widgets, open rows and expanded footers do not
// carry over to the next test.
class TestDayList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusAndDone_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<TodayDay>("day");
        QTest::addColumn<TodayWidget>("widget");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("done");

        // The two moments are one minute apart, on either side of the journal's turn from morning
        // to evening.
        const QDateTime before = june30At(16, 59);
        const QDateTime evening = june30At(17, 0);
        const TodayDay fresh;
        QTest::newRow("tasks on a new day") << before << fresh << W::tasks << u"Add three"_s << false;
        // Both numbers count written tasks only: one of the two is ticked, and the empty third is
        // left out.
        QTest::newRow("tasks: one of two written done, one empty")
            << before << tasks({{u"a"_s, true}, {u"b"_s, false}, {QString(), false}}) << W::tasks << u"1 of 2"_s
            << false;
        // Ticks on empty tasks are worth nothing. With no task written, the status stays the
        // prompt of a new day.
        QTest::newRow("tasks: three empty ones ticked")
            << before << tasks({{QString(), true}, {QString(), true}, {QString(), true}}) << W::tasks << u"Add three"_s
            << false;
        // Status and done follow different rules. Both written tasks are ticked, which gives 2 of
        // 2, but the open empty one keeps the widget undone.
        QTest::newRow("tasks: both written done, an empty one open")
            << before << tasks({{u"a"_s, true}, {u"b"_s, true}, {QString(), false}}) << W::tasks << u"2 of 2"_s
            << false;
        QTest::newRow("tasks: all done") << before << tasks({{u"a"_s, true}, {u"b"_s, true}, {u"c"_s, true}})
                                         << W::tasks << u"3 of 3"_s << true;
        // With the two empty tasks ticked as well, one written task is enough for done. A task's
        // text is not trimmed, unlike the alive text below.
        QTest::newRow("tasks: a space is text")
            << before << tasks({{u" "_s, true}, {QString(), true}, {QString(), true}}) << W::tasks << u"1 of 1"_s
            << true;
        // The store reads a short record from another writer padded with blank tasks, which are not done.
        QTest::newRow("tasks: a short record") << before << tasks({{u"a"_s, true}}) << W::tasks << u"1 of 1"_s << false;

        TodayDay alive;
        alive.alive = u" \t"_s;
        QTest::newRow("alive blank") << before << alive << W::alive << u"Open"_s << false;
        QTest::newRow("alive absent") << before << fresh << W::alive << u"Open"_s << false;
        // Each row holds its own copy of the day, so the variable can be changed and used again
        // without touching the rows above.
        alive.alive = u"Cold swim"_s;
        QTest::newRow("alive set") << before << alive << W::alive << u"Set"_s << true;

        TodayDay grateful;
        // The middle line holds only spaces and counts as blank, which leaves 2 of 3.
        grateful.gratitude = {u"sun"_s, u"  "_s, u"tea"_s};
        QTest::newRow("gratitude two of three") << before << grateful << W::appreciate << u"2 of 3"_s << false;
        QTest::newRow("gratitude new day") << before << fresh << W::appreciate << u"0 of 3"_s << false;
        grateful.gratitude = {};
        // A record without lines reads as three blank ones.
        QTest::newRow("gratitude without lines") << before << grateful << W::appreciate << u"0 of 3"_s << false;

        TodayDay journal;
        journal.amAnswers = QStringList{QString(), u"rested"_s};
        // One written answer is enough, even if the first is empty. From 17:00 only the evening
        // answers matter, so the same record is undone in the next row.
        QTest::newRow("16:59 morning written") << before << journal << W::journal << u"Morning written"_s << true;
        QTest::newRow("17:00 no evening answer") << evening << journal << W::journal << u"Tonight"_s << false;
        QTest::newRow("16:59 nothing written") << before << fresh << W::journal << u"Morning open"_s << false;
        journal.pmAnswers = QStringList{u" \t "_s};
        QTest::newRow("17:00 only spaces") << evening << journal << W::journal << u"Tonight"_s << false;
        journal.pmAnswers = QStringList{u"\n"_s};
        // Spaces and tabs are blank but a line break is not, as with the evening station of the
        // arc.
        QTest::newRow("17:00 a line break is written")
            << evening << journal << W::journal << u"Evening written"_s << true;

        TodayDay rated;
        rated.authenticity = 4;
        QTest::newRow("authenticity rated") << before << rated << W::authenticity << u"4 of 5"_s << true;
        QTest::newRow("authenticity open") << before << fresh << W::authenticity << u"Open"_s << false;
        // The authenticity rating is separate from the check-in and does not stand in for it.
        QTest::newRow("no check-in despite a rating") << before << rated << W::zovoz << u"Open"_s << false;

        TodayDay prayed;
        // The matching practice comes second here, so the whole list has to be searched.
        prayed.practices = QStringList{u"breath"_s, u"prayer"_s};
        QTest::newRow("a prayer practice") << before << prayed << W::prayer << u"Prayed"_s << true;
        // A practice matches by its beginning, so this one counts, while the evening prayer below
        // does not.
        prayed.practices = QStringList{u"prayerful walk"_s};
        QTest::newRow("a practice beginning with prayer") << before << prayed << W::prayer << u"Prayed"_s << true;
        prayed.practices = QStringList{u"evening prayer"_s};
        QTest::newRow("prayer further on") << before << prayed << W::prayer << QString() << false;

        QTest::newRow("momentum") << evening << fresh << W::momentum << QString() << false;
        QTest::newRow("next step") << evening << fresh << W::nextStep << QString() << false;
        // Essence shows its number even at 0, whereas the inner widget below has no status until
        // there is a result.
        QTest::newRow("essence") << evening << fresh << W::essence << u"0"_s << false;
        QTest::newRow("inner without a result") << evening << fresh << W::inner << QString() << false;
        QTest::newRow("nothing slipping") << evening << fresh << W::slipping << u"Nothing"_s << true;
    }

    void statusAndDone()
    {
        QFETCH(QDateTime, now);
        QFETCH(TodayDay, day);
        QFETCH(TodayWidget, widget);
        QFETCH(QString, status);
        QFETCH(bool, done);
        // No slipping count is given, so it is 0, which is why the table's slipping row expects
        // Nothing and done.
        ListFixture f(now, day);
        QCOMPARE(f.list->status(widget), status);
        QCOMPARE(f.list->done(widget), done);
    }

    void checkInScoreAndWellBeingBalance()
    {
        ListFixture f(june30At(9, 0));
        f.day.store->checkIn({{u"energy"_s, 60}, {u"focus"_s, 70}, {u"mood"_s, 80}, {u"calm"_s, 50}});
        // The expected score is asked of the store for the same day and moment, so this test does
        // not depend on how the score is worked out.
        const auto score = f.day.store->zovozScore(f.day.store->today(), f.day.clock.now());
        // The score is an optional and is dereferenced below, so it has to be checked first.
        QVERIFY(score);
        QCOMPARE(f.list->status(W::zovoz), u"%1 today"_s.arg(*score));
        QVERIFY(f.list->done(W::zovoz));

        QMap<QString, int> answers;
        // These add up to 3 + 3 + 2 + 2 + 2 + 2 = 14 and the negative ones to 4 + 4 + 3 + 3 + 3 +
        // 3 = 20, so the balance is 14 − 20 = −6.
        const QList<int> positive{3, 3, 2, 2, 2, 2};
        const QList<int> negative{4, 4, 3, 3, 3, 3};
        for (int i = 0; i < 6; ++i) {
            answers.insert(TodayStore::spanePositive()[i], positive[i]);
            answers.insert(TodayStore::spaneNegative()[i], negative[i]);
        }
        // The spy starts after the check-in, so that only signals from recordSpane() can satisfy
        // the check below.
        QSignalSpy changed(f.list.get(), &DayList::changed);
        f.day.store->recordSpane(answers);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(f.list->status(W::inner), u"Balance -6"_s);
        // A recorded result gives the inner widget a status but does not make it done.
        QVERIFY(!f.list->done(W::inner));
    }

    void slippingWarns()
    {
        ListFixture f(june30At(9, 0), TodayDay(), 3);
        QCOMPARE(f.list->status(W::slipping), u"3"_s);
        QVERIFY(!f.list->done(W::slipping));
        const QList<DayRow> rows = f.list->rows();
        // The one true flag is the warning: with three things slipping the row is not done, and
        // nobody has opened it.
        QCOMPARE(rows.first(), (DayRow{W::slipping, u"exclamationmark.circle"_s, u"Where you're slipping"_s, u"3"_s,
                                       false, true, false}));
        QVERIFY(!rows[1].warn);
    }

    void fiveUndoneRowsThenShowAll()
    {
        // Seven undone widgets, none done.
        ListFixture f(june30At(9, 0), TodayDay(), 2);
        QSignalSpy changed(f.list.get(), &DayList::changed);
        for (TodayWidget widget : {W::inner, W::essence, W::authenticity, W::appreciate})
            f.layout->toggle(widget);
        QCOMPARE(changed.size(), 4); // the list follows the layout
        // The cut keeps the list's order, so alive and momentum, sixth and seventh, drop out.
        QCOMPARE(f.list->rowWidgets(), (QList<TodayWidget>{W::slipping, W::tasks, W::journal, W::prayer, W::zovoz}));
        QVERIFY(f.list->showAllShown());
        // The label counts all the undone rows, not just the two that are cut off.
        QCOMPARE(f.list->showAllLabel(), u"Show all 7"_s);
        QVERIFY(!f.list->doneShown());
        f.list->toggleShowAll();
        QCOMPARE(f.list->rowWidgets().size(), 7);
        QCOMPARE(f.list->showAllLabel(), u"Show fewer"_s);
    }

    void doneRowsOnRequest()
    {
        // Five undone widgets and two done ones: slipping (nothing is) and authenticity (rated).
        TodayDay rated;
        rated.authenticity = 4;
        ListFixture f(june30At(9, 0), rated);
        for (TodayWidget widget : {W::inner, W::essence, W::appreciate, W::momentum})
            f.layout->toggle(widget);
        const QList<TodayWidget> undone{W::tasks, W::journal, W::prayer, W::zovoz, W::alive};
        QCOMPARE(f.list->rowWidgets(), undone);
        // Exactly five undone rows fit without a cut, so there is nothing more to show.
        QVERIFY(!f.list->showAllShown());
        QVERIFY(f.list->doneShown());
        QCOMPARE(f.list->doneLabel(), u"2 done"_s);
        f.list->toggleShowDone();
        // Done rows are added below the undone ones and do not return to their usual places:
        // slipping, first in the list while undone, now comes sixth.
        QCOMPARE(f.list->rowWidgets(), (undone + QList<TodayWidget>{W::slipping, W::authenticity}));
        QCOMPARE(f.list->doneLabel(), u"Hide done"_s);
    }

    void anOpenRowStaysUntilClosed()
    {
        ListFixture f(june30At(9, 0), TodayDay(), 2);
        for (TodayWidget widget : {W::inner, W::essence, W::authenticity, W::appreciate})
            f.layout->toggle(widget);
        // Momentum lies beyond the first five, so the full list is shown before its row is opened.
        f.list->toggleShowAll();
        f.list->openRow(W::momentum);
        f.list->toggleShowAll(); // back to five: the open row stays below them
        QCOMPARE(f.list->rowWidgets().last(), W::momentum);
        // The open row comes on top of the limit: 5 + 1 = 6.
        QCOMPARE(f.list->rowWidgets().size(), 6);
        QVERIFY(f.list->rows().last().open);

        // Opening another closes the first; a row that becomes done while open stays.
        f.list->openRow(W::alive);
        QCOMPARE(f.list->open(), std::optional(W::alive));
        QVERIFY(!f.list->rowWidgets().contains(W::momentum));
        QSignalSpy changed(f.list.get(), &DayList::changed);
        // Writing the text makes alive done, and done rows are hidden here. Only being open keeps
        // the row in the list.
        f.day.store->setAlive(u"Ran in the rain"_s);
        QVERIFY(!changed.isEmpty()); // and today's record
        QVERIFY(f.list->done(W::alive));
        QVERIFY(f.list->rowWidgets().contains(W::alive));
        // Opening the row that is already open closes it. Nothing holds the done row any longer,
        // so it leaves the list.
        f.list->openRow(W::alive);
        QCOMPARE(f.list->open(), std::optional<TodayWidget>());
        QVERIFY(!f.list->rowWidgets().contains(W::alive));
    }

    void everythingHiddenLeavesNoRowsNorFooter()
    {
        // Two things are slipping, yet a hidden widget gets no row and is counted in neither
        // footer.
        ListFixture f(june30At(9, 0), TodayDay(), 2);
        for (TodayWidget widget : f.layout->listed())
            f.layout->toggle(widget);
        QVERIFY(f.list->rowWidgets().isEmpty());
        QVERIFY(!f.list->showAllShown());
        QVERIFY(!f.list->doneShown());
    }

    void theJournalRowTurnsAtFive()
    {
        TodayDay journal;
        journal.amAnswers = QStringList{u"rested"_s};
        ListFixture f(june30At(16, 59), journal);
        QVERIFY(f.list->done(W::journal));
        // Only the clock moves, while the record and the list stay the same. The answers have to
        // follow the current time, not the time at which the list was built.
        f.day.clock.setNow(june30At(17, 0));
        QCOMPARE(f.list->status(W::journal), u"Tonight"_s);
        QVERIFY(!f.list->done(W::journal));
    }

    void textsAreTranslatedThenCapitalised()
    {
        TodayDay day;
        day.alive = u"Cold swim"_s;
        ListFixture f(june30At(17, 0), day, 2);
        for (TodayWidget widget : {W::inner, W::essence, W::authenticity, W::appreciate})
            f.layout->toggle(widget);
        MemoryDefaults settings;
        // The language changes after the list was built, so its texts have to be looked up when
        // they are asked for. The object has a name so that it lives until the last check.
        const InterfaceLanguage german(settings, u"de"_s);
        QCOMPARE(f.list->status(W::alive), u"Gesetzt"_s);
        QCOMPARE(f.list->status(W::tasks), u"Drei eintragen"_s);
        QCOMPARE(f.list->status(W::journal), u"Heute Abend"_s);
        QCOMPARE(f.list->rows().first().title, u"Wo du nachlässt"_s);
        // Seven widgets are left after the toggles. Alive is done, so six count here and one in
        // the label below.
        QCOMPARE(f.list->showAllLabel(), u"Alle 6 zeigen"_s);
        QCOMPARE(f.list->doneLabel(), u"1 erledigt"_s);
    }
};

VQ_TEST_GUILESS_MAIN(TestDayList)
#include "tst_daylist.moc"
