#include "TestMain.h"
#include "TodayPageDay.h"
#include "TodayPageFixture.h"
#include "TodayPageOnScreen.h"

#include "Appearance.h"
#include "Page.h"
#include "QmlHarness.h"
#include "ViewSetting.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QStringList rowWidgets(const DayRowsModel &rows)
{
    QStringList widgets;
    for (int i = 0; i < rows.rowCount(); ++i)
        widgets.append(rows.data(rows.index(i), DayRowsModel::WidgetRole).toString());
    return widgets;
}

// Every part of the day written: tasks done, the alive line, gratitude, both journals, the check-in, a rating and
// a prayer.
void fillDay(TodayStore &store)
{
    for (int i = 0; i < 3; ++i) {
        store.setTask(i, u"Task %1"_s.arg(i + 1));
        store.toggleTask(i);
        store.setGratitude(i, u"Thanks %1"_s.arg(i + 1));
    }
    store.setAlive(u"The walk by the river"_s);
    store.saveJournal(false, {u"Steady"_s});
    store.saveJournal(true, {u"Tired but clear."_s});
    store.checkIn({{u"stability"_s, 4}, {u"execution"_s, 3}, {u"regulation"_s, 4}, {u"closure"_s, 5}});
    store.setAuthenticity(4);
}

} // namespace

class TestTodayPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void greetingByTheHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("11:59") << QTime(11, 59) << u"Good morning."_s;
        QTest::newRow("12:00") << QTime(12, 0) << u"Good afternoon."_s;
        QTest::newRow("16:59") << QTime(16, 59) << u"Good afternoon."_s;
        QTest::newRow("17:00") << QTime(17, 0) << u"Good evening."_s;
        QTest::newRow("00:30") << QTime(0, 30) << u"Good morning."_s;
    }

    void greetingByTheHour()
    {
        QFETCH(QTime, time);
        QFETCH(QString, greeting);
        TodayPageFixture f(at(time.hour(), time.minute()));
        f.page.shown();
        QCOMPARE(f.page.greeting(), greeting);
    }

    // While the page is on screen the minute tick turns the greeting, the journal's half and its row; off screen
    // nothing ticks.
    void theHourTurnsOnlyWhileShown()
    {
        TodayPageFixture f(at(16, 59));
        f.layout.toggle(TodayWidget::nextStep); // the journal comes into the list
        QCOMPARE(f.day().clock.activeTimers(), 0);
        f.page.shown();
        QCOMPARE(f.page.greeting(), u"Good afternoon."_s);
        QVERIFY(!f.page.journalCard()->evening());
        const int journalRow = int(rowWidgets(*f.page.rows()).indexOf(u"journal"_s));
        QCOMPARE(f.page.rows()->data(f.page.rows()->index(journalRow), DayRowsModel::StatusRole).toString(),
                 u"Morning open"_s);
        QSignalSpy hour(&f.page, &TodayPageModel::hourChanged);
        QSignalSpy journal(&f.page, &TodayPageModel::journalCardChanged);

        f.day().clock.advance(1min);
        QCOMPARE(hour.size(), 1);
        QCOMPARE(f.page.greeting(), u"Good evening."_s);
        QVERIFY(f.page.evening());
        QCOMPARE(journal.size(), 1);
        QVERIFY(f.page.journalCard()->evening());
        QCOMPARE(f.page.rows()->data(f.page.rows()->index(journalRow), DayRowsModel::StatusRole).toString(),
                 u"Tonight"_s);

        // A minute that changes nothing tells nothing, so nothing on screen is drawn again.
        QSignalSpy list(&f.page, &TodayPageModel::listChanged);
        QSignalSpy rowData(f.page.rows(), &QAbstractItemModel::dataChanged);
        f.day().clock.advance(1min);
        QCOMPARE(hour.size(), 1);
        QCOMPARE(list.size(), 0);
        QCOMPARE(rowData.size(), 0);
        // The next hour is told once, for the placed cards' rules by the hour.
        f.day().clock.advanceTo(at(17, 59));
        QCOMPARE(hour.size(), 1);
        f.day().clock.advanceTo(at(18, 0));
        QCOMPARE(hour.size(), 2);

        f.page.hidden();
        QVERIFY(!f.page.ticking());
        QCOMPARE(f.day().clock.activeTimers(), 0);
        f.day().clock.advanceTo(at(23, 59));
        QCOMPARE(hour.size(), 2);
    }

    // The placed blocks read their rules by the hour again when the page's hour turns: at noon the focus card on
    // screen leaves the morning's journal line for the next rule.
    void theFocusCardFollowsTheHour()
    {
        TodayPageFixture f(at(11, 59));
        PageOnScreen page(*f.parts);
        QVERIFY2(page.root, qPrintable(page.harness.warningText()));
        QTRY_VERIFY(page.harness.window()->isExposed());
        QQuickItem *title = page.item(u"nextStepTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), u"Write one line: how will you keep your peace today?"_s);
        f.day().clock.advance(1min);
        QTRY_COMPARE(title->property("text").toString(), u"Write down one thing you want done today."_s);
        page.harness.unload();
        VERIFY_NO_QML_WARNINGS(page.harness);
    }

    void dateInTheLocalesOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("English") << u"en_US"_s << u"Wednesday, Mar 4"_s;
        QTest::newRow("German") << u"de_DE"_s << u"Mittwoch, 4. März"_s;
    }

    void dateInTheLocalesOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        TodayPageFixture f(at(0, 5), locale);
        f.page.shown();
        QCOMPARE(f.page.date(), date);
    }

    // At midnight the date turns with the greeting.
    void theDateTurnsAtMidnight()
    {
        TodayPageFixture f(at(23, 59));
        f.page.shown();
        QCOMPARE(f.page.date(), u"Wednesday, Mar 4"_s);
        QCOMPARE(f.page.greeting(), u"Good evening."_s);
        f.day().clock.advance(1min);
        QCOMPARE(f.page.date(), u"Thursday, Mar 5"_s);
        QCOMPARE(f.page.greeting(), u"Good morning."_s);
    }

    void theLineOfTheDay()
    {
        TodayPageFixture f(at(9, 0));
        f.page.shown();
        QVERIFY(f.page.wisdomShown());
        const QString first = f.page.wisdomText();
        QVERIFY(first.startsWith(u"“"_s) && first.endsWith(u"”"_s));
        QVERIFY(f.page.wisdomAuthor().startsWith(u"— "_s));

        QSignalSpy changed(&f.page, &TodayPageModel::wisdomChanged);
        f.draw = 0.9;
        f.page.anotherLine();
        QCOMPARE(changed.size(), 1);
        QVERIFY(f.page.wisdomText() != first);
    }

    void theFigureAndTheDateOpenTheirPages()
    {
        TodayPageFixture f(at(9, 0));
        f.page.shown();
        QCOMPARE(f.page.figureHelp(), u"Talk to Mira"_s);
        f.page.openChat();
        QCOMPARE(f.day().defaults.text(Page::key), std::optional(u"chat"_s));
        f.page.openStreak();
        QCOMPARE(f.stats.kind(), std::optional(StatPresenter::StatKind::Streak));
    }

    // The focus is the next step wherever it stands; with every widget hidden there is none and the list says so.
    void focusAndAnEmptyList()
    {
        TodayPageFixture f(at(9, 0));
        f.page.shown();
        QCOMPARE(f.page.focus(), u"nextStep"_s);
        QVERIFY(!rowWidgets(*f.page.rows()).contains(u"nextStep"_s));
        for (TodayWidget widget : TodayWidgets::all())
            if (widget != TodayWidget::tasks)
                f.layout.toggle(widget);
        QCOMPARE(f.page.focus(), u"tasks"_s);
        QVERIFY(f.page.everythingHidden());
        QCOMPARE(f.page.rows()->rowCount(), 0);
        QVERIFY(!f.page.footerShown());
        f.layout.toggle(TodayWidget::tasks);
        QCOMPARE(f.page.focus(), QString());
    }

    // The list's rows change in place as the day changes, so a card open under a row keeps its view: a task typed
    // in the open tasks card moves no row, and ticking all three makes the open row done where it stands.
    void rowsChangeInPlace()
    {
        TodayPageFixture f(at(9, 0));
        f.page.shown();
        DayRowsModel &rows = *f.page.rows();
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Nothing is slipping, so that row is done and out of sight.
        QCOMPARE(rowWidgets(rows), (QStringList{u"tasks"_s, u"journal"_s, u"prayer"_s, u"zovoz"_s, u"alive"_s}));
        QVERIFY(f.page.showAllShown());
        QCOMPARE(f.page.showAllLabel(), u"Show all 10"_s);
        QCOMPARE(f.page.doneLabel(), u"1 done"_s);

        f.page.toggleRow(u"tasks"_s);
        QVERIFY(rows.data(rows.index(0), DayRowsModel::OpenRole).toBool());
        const QPersistentModelIndex tasks(rows.index(0));
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        f.store().setTask(0, u"Write"_s);
        QCOMPARE(tasks.data(DayRowsModel::StatusRole).toString(), u"0 of 1"_s);
        for (int i = 0; i < 3; ++i) {
            f.store().setTask(i, u"Task %1"_s.arg(i));
            f.store().toggleTask(i);
        }
        QVERIFY(tasks.data(DayRowsModel::DoneRole).toBool());
        QVERIFY(tasks.data(DayRowsModel::OpenRole).toBool());
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(f.page.doneLabel(), u"2 done"_s);

        // Closed, the done row leaves the list; shown again with the done ones, it comes back after the undone.
        f.page.toggleRow(u"tasks"_s);
        QVERIFY(!tasks.isValid());
        QCOMPARE(rowWidgets(rows).size(), 5);
        f.page.toggleShowDone();
        QCOMPARE(rowWidgets(rows).constLast(), u"tasks"_s);
        QCOMPARE(f.page.doneLabel(), u"Hide done"_s);
        QVERIFY(rows.data(rows.index(rows.rowCount() - 1), DayRowsModel::LastRole).toBool());
        QVERIFY(!rows.data(rows.index(rows.rowCount() - 2), DayRowsModel::LastRole).toBool());
        f.page.toggleShowAll();
        QCOMPARE(rowWidgets(rows).size(), 11);
        QCOMPARE(f.page.showAllLabel(), u"Show fewer"_s);

        // Each showing starts the list afresh.
        f.page.hidden();
        f.page.shown();
        QVERIFY(!f.page.showingDone());
        QCOMPARE(rowWidgets(rows).size(), 5);
    }

    // While customising the board stands in the list's place: a step of a drag neither reads the slipping rules nor
    // moves a row, and the list follows the layout the board left as soon as customising ends.
    void customisingReadsTheListWhenItEnds()
    {
        TodayPageFixture f(at(9, 0));
        f.page.shown();
        DayRowsModel &rows = *f.page.rows();
        const QStringList before = rowWidgets(rows);
        QVERIFY(before.indexOf(u"tasks"_s) < before.indexOf(u"alive"_s));
        f.layout.setEditing(true);
        const int reads = f.slippingReads;
        QSignalSpy moved(&rows, &QAbstractItemModel::rowsMoved);
        QVERIFY(f.layout.move(TodayWidget::alive, 0, TodayWidget::tasks));
        QVERIFY(f.layout.move(TodayWidget::zovoz, 1));
        QCOMPARE(f.slippingReads, reads);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(rowWidgets(rows), before);
        f.layout.setEditing(false);
        QCOMPARE(f.slippingReads, reads + 1);
        const QStringList after = rowWidgets(rows);
        QVERIFY(after.indexOf(u"alive"_s) < after.indexOf(u"tasks"_s));
    }

    void rowsFollowTheirSource_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("one leaves") << QStringList{u"tasks"_s, u"alive"_s, u"journal"_s}
                                    << QStringList{u"tasks"_s, u"journal"_s};
        QTest::newRow("one comes") << QStringList{u"tasks"_s, u"journal"_s}
                                   << QStringList{u"tasks"_s, u"alive"_s, u"journal"_s};
        QTest::newRow("reversed") << QStringList{u"tasks"_s, u"alive"_s, u"journal"_s}
                                  << QStringList{u"journal"_s, u"alive"_s, u"tasks"_s};
        QTest::newRow("all change") << QStringList{u"tasks"_s, u"alive"_s}
                                    << QStringList{u"zovoz"_s, u"inner"_s, u"essence"_s};
        QTest::newRow("emptied") << QStringList{u"tasks"_s, u"alive"_s} << QStringList();
        QTest::newRow("moved, left and come") << QStringList{u"tasks"_s, u"alive"_s, u"journal"_s, u"zovoz"_s}
                                              << QStringList{u"zovoz"_s, u"prayer"_s, u"tasks"_s, u"journal"_s};
    }

    // The list model reaches any new order by removals, moves and insertions alone, consistently for the views.
    void rowsFollowTheirSource()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QStringList source = before;
        DayRowsModel rows([&source] {
            QList<DayRow> list;
            for (const QString &id : std::as_const(source)) {
                DayRow row;
                row.widget = *TodayWidgets::fromId(id);
                list.append(row);
            }
            return list;
        });
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.refresh();
        QCOMPARE(rowWidgets(rows), before);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        source = after;
        rows.refresh();
        QCOMPARE(rowWidgets(rows), after);
        QCOMPARE(reset.size(), 0);
        for (int i = 0; i < rows.rowCount(); ++i)
            QCOMPARE(rows.data(rows.index(i), DayRowsModel::LastRole).toBool(), i == rows.rowCount() - 1);
    }

    // The slipping row shows how many rules fire, in the warning colours.
    void theSlippingRowCountsTheRules()
    {
        TodayPageFixture f(at(9, 0));
        f.slippingCount = 3;
        for (TodayWidget widget : {TodayWidget::tasks, TodayWidget::alive, TodayWidget::appreciate})
            f.layout.toggle(widget);
        f.page.shown();
        DayRowsModel &rows = *f.page.rows();
        const int slipping = int(rowWidgets(rows).indexOf(u"slipping"_s));
        QVERIFY(slipping >= 0);
        QCOMPARE(rows.data(rows.index(slipping), DayRowsModel::StatusRole).toString(), u"3"_s);
        QVERIFY(rows.data(rows.index(slipping), DayRowsModel::WarnRole).toBool());
        // The rules run once for each reading of the list, however many rows and labels ask.
        QCOMPARE(f.slippingReads, 1);
        f.store().setTask(0, u"Write"_s);
        QCOMPARE(f.slippingReads, 2);
    }

    // Opening the journal's row shows a card in its first state, at the question the saved answers leave.
    void theJournalRowOpensAFreshCard()
    {
        TodayPageFixture f(at(9, 0));
        f.layout.toggle(TodayWidget::nextStep);
        f.page.shown();
        JournalCard *first = f.page.journalCard();
        first->setAnswer(u"Steady"_s);
        first->advance();
        f.page.toggleRow(u"journal"_s);
        QVERIFY(f.page.journalCard() != first);
        QCOMPARE(f.page.journalCard()->step(), 1);
        f.page.toggleRow(u"journal"_s);
    }

    // The app quits while the page is on screen: what the journal card holds unsaved is kept.
    void quittingSavesTheJournalCard()
    {
        TodayPageFixture f(at(9, 0));
        f.page.shown();
        f.page.journalCard()->setAnswer(u"Steady"_s);
        f.page.keepWritten();
        QCOMPARE(f.journal.saved().value(0), u"Steady"_s);
    }

    void everyWidgetShowsACard_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("card");
        QTest::newRow("tasks") << u"tasks"_s << u"tasksCard"_s;
        QTest::newRow("alive") << u"alive"_s << u"aliveCard"_s;
        QTest::newRow("appreciate") << u"appreciate"_s << u"gratitudeCard"_s;
        QTest::newRow("journal") << u"journal"_s << u"journalCard"_s;
        QTest::newRow("zovoz") << u"zovoz"_s << u"zovozCard"_s;
        QTest::newRow("authenticity") << u"authenticity"_s << u"authenticityCard"_s;
        QTest::newRow("inner") << u"inner"_s << u"spaneCard"_s;
        QTest::newRow("essence") << u"essence"_s << u"essenceCard"_s;
        QTest::newRow("momentum") << u"momentum"_s << u"momentumCard"_s;
        QTest::newRow("prayer") << u"prayer"_s << u"todayPrayerCard"_s;
        QTest::newRow("nextStep") << u"nextStep"_s << u"nextStepCard"_s;
        QTest::newRow("slipping") << u"slipping"_s << u"slippingCard"_s;
    }

    // Each of the twelve widgets shows its own card; none shows an empty view.
    void everyWidgetShowsACard()
    {
        QFETCH(QString, widget);
        QFETCH(QString, card);
        TodayPageFixture f(at(9, 0));
        f.page.shown();
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Today/TodayCard.qml"_s),
                                     {{u"parts"_s, QVariant::fromValue(f.parts.get())}, {u"widget"_s, widget}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        auto *item = qobject_cast<QQuickItem *>(root);
        item->setWidth(700);
        QQuickItem *shown = QmlHarness::visualItem(item, card);
        QVERIFY(shown);
        QTRY_VERIFY(item->implicitHeight() > 40);
        harness.unload();
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The prayer card comes on screen as the day's prayer, whatever need was chosen when it was last shown.
    void thePrayerCardStartsAfresh()
    {
        TodayPageFixture f(at(9, 0));
        f.page.shown();
        const QString first = f.prayer.current();
        QString other;
        for (const QVariant &chip : f.prayer.chips())
            if (chip.toMap().value(u"id"_s).toString() != first)
                other = chip.toMap().value(u"id"_s).toString();
        QVERIFY(!other.isEmpty());
        f.prayer.choose(other);
        QCOMPARE(f.prayer.current(), other);
        QmlHarness harness;
        QVERIFY2(harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Today/TodayCard.qml"_s),
                              {{u"parts"_s, QVariant::fromValue(f.parts.get())}, {u"widget"_s, u"prayer"_s}}),
                 qPrintable(harness.warningText()));
        QCOMPARE(f.prayer.current(), first);
        harness.unload();
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The journal's card turns from the morning to the evening at 17:00 while it is on screen.
    void theJournalCardTurnsAtFive()
    {
        TodayPageFixture f(at(16, 59));
        f.page.shown();
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Today/TodayCard.qml"_s),
                                     {{u"parts"_s, QVariant::fromValue(f.parts.get())}, {u"widget"_s, u"journal"_s}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        const auto shownHalf = [&] {
            QQuickItem *card = QmlHarness::visualItem(qobject_cast<QQuickItem *>(root), u"journalCard"_s);
            auto *model = card ? card->property("viewModel").value<JournalCard *>() : nullptr;
            return model ? std::optional(model->evening()) : std::nullopt;
        };
        QCOMPARE(shownHalf(), std::optional(false));
        f.day().clock.advance(1min);
        QTRY_COMPARE(shownHalf(), std::optional(true));
        harness.unload();
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The page's places to click reach its model: the date opens the streak, the figure the chat page, a row its
    // card under it, the footer every undone row.
    void clicksReachThePage()
    {
        TodayPageFixture f(at(9, 0));
        PageOnScreen page(*f.parts);
        QVERIFY2(page.root, qPrintable(page.harness.warningText()));
        QTRY_VERIFY(page.harness.window()->isExposed());
        const auto click = [&](const QString &objectName) {
            QQuickItem *item = page.item(objectName);
            QVERIFY2(item, qPrintable(objectName));
            QTRY_VERIFY(item->height() > 0);
            page.click(item);
        };

        click(u"eyebrowButton"_s);
        QTRY_COMPARE(f.stats.kind(), std::optional(StatPresenter::StatKind::Streak));
        click(u"figureButton"_s);
        QTRY_COMPARE(f.day().defaults.text(Page::key), std::optional(u"chat"_s));
        QCOMPARE(QmlHarness::toolTip(page.item(u"figureButton"_s)), u"Talk to Mira"_s);
        click(u"row-tasks"_s);
        QTRY_VERIFY(page.item(u"todayCard-tasks"_s));
        QCOMPARE(f.page.list().open(), std::optional(TodayWidget::tasks));
        click(u"showAllButton"_s);
        QTRY_VERIFY(f.page.list().showAll());
        QTRY_VERIFY(page.item(u"row-essence"_s));
        const QString first = f.page.wisdomText();
        f.draw = 0.9;
        click(u"anotherLine"_s);
        QTRY_VERIFY(f.page.wisdomText() != first);
        page.harness.unload();
        VERIFY_NO_QML_WARNINGS(page.harness);
    }

    // A task typed and ticked in the tasks card open under its row counts as done in the list's status, and is still
    // there for a store read again from the settings, as after a restart.
    void aTaskTypedAndTickedInPlace()
    {
        TodayPageFixture f(at(9, 0));
        PageOnScreen page(*f.parts);
        QVERIFY2(page.root, qPrintable(page.harness.warningText()));
        QTRY_VERIFY(page.harness.window()->isExposed());
        f.page.toggleRow(u"tasks"_s);
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = page.item(u"taskField0"_s)));
        field->forceActiveFocus();
        for (const char key : QByteArrayLiteral("Call Ana"))
            QTest::keyClick(page.harness.window(), key);
        QCOMPARE(f.store().today().tasks.value(0).text, u"Call Ana"_s);
        QQuickItem *tick = page.item(u"taskTick0"_s);
        QVERIFY(tick);
        page.click(tick);

        DayRowsModel &rows = *f.page.rows();
        const int at = int(rowWidgets(rows).indexOf(u"tasks"_s));
        // The row counts the written task as done; it is not done itself while two of the three stay open.
        QTRY_COMPARE(rows.data(rows.index(at), DayRowsModel::StatusRole).toString(), u"1 of 1"_s);
        QVERIFY(!rows.data(rows.index(at), DayRowsModel::DoneRole).toBool());
        QVERIFY(page.item(u"todayCard-tasks"_s));

        f.store().flush();
        EssenceLedger essence(f.day().defaults, f.day().clock);
        TodayStore again(f.day().defaults, f.day().clock, f.day().home.paths(), essence);
        QCOMPARE(again.today().tasks.value(0), (TodayTask{u"Call Ana"_s, true}));
        page.harness.unload();
        VERIFY_NO_QML_WARNINGS(page.harness);
    }

    void renders_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("open");
        QTest::newRow("morning, new day, dark") << QTime(9, 0) << false << true << u"standard"_s << u"en"_s << u""_s;
        QTest::newRow("morning, new day, light")
            << QTime(9, 0) << false << false << u"standard"_s << u"en"_s << u"authenticity"_s;
        QTest::newRow("evening, full day, dark")
            << QTime(20, 0) << true << true << u"standard"_s << u"en"_s << u"momentum"_s;
        QTest::newRow("evening, full day, light") << QTime(20, 0) << true << false << u"standard"_s << u"en"_s << u""_s;
        QTest::newRow("morning, larger text, German")
            << QTime(9, 0) << false << true << u"larger"_s << u"de"_s << u"tasks"_s;
        QTest::newRow("evening, full day, larger text, German")
            << QTime(20, 0) << true << false << u"larger"_s << u"de"_s << u"journal"_s;
    }

    // The page in the view harness, the focus card and an open row's card under it, without a QML warning and with
    // every text whole.
    void renders()
    {
        QFETCH(QTime, time);
        QFETCH(bool, full);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(QString, open);
        const ViewSetting setting(textSize, language);
        TodayPageFixture f(at(time.hour(), time.minute()), language);
        if (full)
            fillDay(f.store());

        PageOnScreen page(*f.parts);
        QmlHarness &harness = page.harness;
        QVERIFY2(page.root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QVERIFY(f.page.ticking());
        if (full)
            f.page.toggleShowDone();
        if (!open.isEmpty()) {
            if (!rowWidgets(*f.page.rows()).contains(open))
                f.page.toggleShowAll();
            f.page.toggleRow(open);
            QTRY_VERIFY(QmlHarness::visualItem(harness.window()->contentItem(), u"todayCard-"_s + open));
            // The card has faded in under its row.
            QTRY_COMPARE(QmlHarness::visualItem(harness.window()->contentItem(), u"detail-"_s + open)->opacity(), 1.0);
        }
        QQuickItem *content = harness.window()->contentItem();
        // The footer's quiet buttons fade to the appearance's colour; the picture waits for it.
        QQuickItem *footerButton = QmlHarness::visualItem(content, u"showDoneButton"_s);
        QVERIFY(footerButton);
        auto *footerText = footerButton->property("contentItem").value<QQuickItem *>();
        QTRY_COMPARE(footerText->property("color").value<QColor>().rgb(),
                     footerButton->property("tint").value<QColor>().rgb());
        QVERIFY(QmlHarness::visualItem(content, u"focusCard"_s));
        QVERIFY(QmlHarness::visualItem(content, u"wisdomText"_s));
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        QTRY_VERIFY(page.arrived());
        const QImage image = harness.snapshot(u"today-%1-%2-%3-%4-%5.png"_s.arg(
            time.hour() >= 17 ? u"evening"_s : u"morning"_s, full ? u"full"_s : u"new"_s, dark ? u"dark"_s : u"light"_s,
            textSize, language));
        QVERIFY(!image.isNull());
        harness.unload();
        QVERIFY(!f.page.ticking());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestTodayPage)
#include "tst_todaypage.moc"
