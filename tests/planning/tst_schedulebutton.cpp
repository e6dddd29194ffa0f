/*
 * Checks the button that puts one titled event into the calendar: when it is enabled, which start
 * and lengths it offers, and how an add runs and ends. ScheduleButtonRig joins a fake calendar,
 * permission, scheduler and clock into the Scheduling object the button works through. A test sets
 * title, notes, length and start, calls add, and reads busy, result and the saved events; opened
 * clears the last outcome. GatedCalendarBackend can hold a save so that the running state is seen.
 * DateTimeChoice is also tested alone, and the last test works the popover in a window.
 */
#include "ScheduleButtonModel.h"
#include "TestMain.h"

#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "DateTimeChoice.h"
#include "FakeCalendarBackend.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "Scheduling.h"
#include "ScriptedAlertPresenter.h"
#include "ViewSetting.h"
#include "Appearance.h"

#include <QCoroSignal>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Saves only when released, so a test sees an add while it runs.
class GatedCalendarBackend : public QObject, public FakeCalendarBackend
{
    Q_OBJECT

public:
    // Off by default, so a save ends without waiting and a test can check the result right after
    // add.
    bool gated = false;

    // The event is taken by value, so it lives in the coroutine's own frame and is still there
    // after the wait. The signal is not remembered: released has to be emitted after a save has
    // started to wait, and one emission lets every waiting save go on.
    QCoro::Task<std::optional<QString>> save(NewCalendarEvent event) override
    {
        if (gated)
            co_await qCoro(this, &GatedCalendarBackend::released);
        std::optional<QString> failure = co_await FakeCalendarBackend::save(std::move(event));
        co_return failure;
    }

Q_SIGNALS:
    void released();
};

// 10:17 on a Monday in Berlin: the buttons start at 10:30.
const QDateTime morning(QDate(2026, 3, 2), QTime(10, 17, 42));

// Members are built in the order they are declared: access needs defaults, alerts and backend, the
// scheduler needs access, and scheduling needs the scheduler and the clock. The button comes last,
// so it is destroyed before the scheduling object it was given.
struct ScheduleButtonRig
{
    // The locale shapes the texts, such as 2:30 PM in the line for an added event; tests that
    // compare them rely on en_US.
    explicit ScheduleButtonRig(const QString &localeName = u"en_US"_s)
        : scheduling({scheduler, clock, localeName})
    {
        // One calendar that is also the default, with access switched on, so an add succeeds
        // unless a test changes something.
        backend.calendars = {{u"home"_s, u"Home"_s, u"Personal"_s}};
        backend.defaultId = u"home"_s;
        defaults.setBoolean(CalendarPermission::key, true);
        // The button gets its clock here and takes its start from it: 10:30.
        button.setScheduling(&scheduling);
        button.setTitle(u"Write chapter two"_s);
    }

    GatedCalendarBackend backend;
    MemoryDefaults defaults;
    ScriptedAlertPresenter alerts;
    CalendarPermission access{defaults, alerts, backend};
    CalendarScheduler scheduler{backend, access, defaults};
    FakeClock clock{morning};
    Scheduling scheduling;
    ScheduleButtonModel button;
};

} // namespace

class TestScheduleButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledByTheTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("words") << u"Write"_s << true;
        QTest::newRow("words between spaces") << u" \tWrite "_s << true;
        QTest::newRow("spaces and tabs only") << u"  \t "_s << false;
        QTest::newRow("empty") << QString() << false;
        // Only spaces and tabs are trimmed.
        QTest::newRow("a line break") << u"\n"_s << true;
    }
    void enabledByTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, enabled);
        ScheduleButtonRig rig;
        rig.button.setTitle(title);
        QCOMPARE(rig.button.enabled(), enabled);
        // add() heeds the title itself, so calling it on a disabled button saves nothing. The
        // ungated fake answers within the call, so no wait is needed.
        rig.button.add();
        QCOMPARE(rig.backend.saveAttempts, enabled ? 1 : 0);
    }

    // The five durations in order, 30 minutes at first; another length is not taken.
    void offersFiveDurations()
    {
        ScheduleButtonRig rig;
        QStringList labels;
        QList<int> minutes;
        // Each entry is a map with the length in minutes under value and its text under label.
        for (const QVariant &entry : rig.scheduling.durations()) {
            minutes << entry.toMap().value(u"value"_s).toInt();
            labels << entry.toMap().value(u"label"_s).toString();
        }
        QCOMPARE(minutes, (QList<int>{15, 30, 60, 90, 120}));
        QCOMPARE(labels, (QStringList{u"15 min"_s, u"30 min"_s, u"1 hour"_s, u"90 min"_s, u"2 hours"_s}));
        QCOMPARE(rig.button.minutes(), 30);
        QCOMPARE(rig.button.minutesLabel(), u"30 min"_s);
        // 45 is not in the list, so the pick changes nothing.
        rig.button.pickMinutes(45);
        QCOMPARE(rig.button.minutes(), 30);
        rig.button.pickMinutes(120);
        QCOMPARE(rig.button.minutesLabel(), u"2 hours"_s);
    }

    // The start is the next half hour when the button first has its clock, and is not taken again while it stays.
    void startsOnceOnTheNextHalfHour()
    {
        ScheduleButtonRig rig;
        // 10:17:42 goes up to 10:30:00, without the seconds.
        const QDateTime expected(QDate(2026, 3, 2), QTime(10, 30));
        QCOMPARE(rig.button.when()->value(), expected);
        // It is now 13:17:42. A start taken anew would be 13:30, so the comparison shows that
        // opening keeps the first one.
        rig.clock.setNow(morning.addSecs(3 * 3600));
        rig.button.opened();
        QCOMPARE(rig.button.when()->value(), expected);
    }

    // An add runs once at a time and ends in the gold text; opening again clears it and keeps the choice.
    void addsTheEvent()
    {
        ScheduleButtonRig rig;
        // Without the gate the add would be over before busy could be seen.
        rig.backend.gated = true;
        rig.button.setNotes(u"the opening"_s);
        rig.button.pickMinutes(120);
        // Only the hour is picked; the minutes stay at 30 from the first start, which gives 14:30.
        rig.button.when()->pickHour(14);
        rig.button.add();
        QVERIFY(rig.button.busy());
        rig.button.add(); // ignored while the first runs
        // Lets the one waiting save go on. If the second add had run too, two events would be
        // saved.
        Q_EMIT rig.backend.released();
        QTRY_VERIFY(!rig.button.busy());
        QCOMPARE(rig.backend.saved.size(), 1);
        const NewCalendarEvent event = rig.backend.saved.first();
        const QDateTime start(QDate(2026, 3, 2), QTime(14, 30));
        QCOMPARE(event.title, u"Write chapter two"_s);
        QCOMPARE(event.notes, std::optional<QString>(u"the opening"_s));
        QCOMPARE(event.start, start);
        QCOMPARE(event.end, start.addSecs(2 * 3600));
        QCOMPARE(event.alarmSecondsBefore, 600);
        QVERIFY(rig.button.added());
        QCOMPARE(rig.button.result(), u"Added for Mar 2, 2026 at 2:30 PM, with a reminder 10 minutes before."_s);

        // Again, one add after the other, writes a second event, here without notes.
        rig.backend.gated = false;
        // An empty note text reaches the event as no notes at all, not as an empty string.
        rig.button.setNotes(QString());
        rig.button.opened();
        QCOMPARE(rig.button.result(), QString());
        QCOMPARE(rig.button.minutes(), 120);
        rig.button.add();
        QCOMPARE(rig.backend.saved.size(), 2);
        QCOMPARE(rig.backend.saved.last().notes, std::nullopt);
        QVERIFY(rig.button.added());
    }

    void showsAFailure_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("text");
        // No save failure is set in this row: access is off, and the text tells where to turn it
        // on.
        QTest::newRow("calendar off") << false << QString()
                                      << u"Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar."_s;
        QTest::newRow("save refused") << true << u"The calendar is read-only."_s
                                      << u"Couldn't add it to Calendar: The calendar is read-only."_s;
    }
    // A failure shows its text (in orange), and a later success replaces it.
    void showsAFailure()
    {
        QFETCH(bool, allowed);
        QFETCH(QString, failure);
        QFETCH(QString, text);
        ScheduleButtonRig rig;
        rig.defaults.setBoolean(CalendarPermission::key, allowed);
        // The failure is set for index 0, the first save, so the second add can succeed.
        if (!failure.isNull())
            rig.backend.failures.insert(0, failure);
        rig.button.add();
        QTRY_VERIFY(!rig.button.busy());
        QCOMPARE(rig.button.result(), text);
        QVERIFY(!rig.button.added());
        rig.defaults.setBoolean(CalendarPermission::key, true);
        // A second add without opened in between: the success itself replaces the failure text.
        rig.button.add();
        QTRY_VERIFY(rig.button.added());
    }

    // A button that goes while its add runs is not touched when the calendar answers.
    void outlivedByItsAdd()
    {
        ScheduleButtonRig rig;
        rig.backend.gated = true;
        // A button of its own, apart from the rig's, so that it can be destroyed while the save
        // waits.
        auto button = std::make_unique<ScheduleButtonModel>();
        button->setScheduling(&rig.scheduling);
        button->setTitle(u"Call home"_s);
        button->add();
        // From here the add runs without its button. The scheduler and the backend belong to the
        // rig and live on, so the event is still saved.
        button.reset();
        Q_EMIT rig.backend.released();
        QTRY_COMPARE(rig.backend.saved.size(), 1);
    }

    void picksDateAndTime_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("month");
        const QDate day(2026, 12, 30);
        // Turning the page changes the shown month only; the chosen day stays.
        QTest::newRow("next month, over the year")
            << u"month+1"_s << QDateTime(day, QTime(23, 30)) << u"January 2027"_s;
        // A picked day keeps the time, and the shown page follows it.
        QTest::newRow("a day on the next page")
            << u"day 2027-01-04"_s << QDateTime(QDate(2027, 1, 4), QTime(23, 30)) << u"January 2027"_s;
        QTest::newRow("hour") << u"hour 7"_s << QDateTime(day, QTime(7, 30)) << u"December 2026"_s;
        // Minutes are picked by index in steps of five: 11 gives 55, and 12 would be 60, past the
        // last one.
        QTest::newRow("minute step") << u"minute 11"_s << QDateTime(day, QTime(23, 55)) << u"December 2026"_s;
        // Hours run from 0 to 23; 24 is ignored and not carried into the next day.
        QTest::newRow("hour out of range") << u"hour 24"_s << QDateTime(day, QTime(23, 30)) << u"December 2026"_s;
        QTest::newRow("minute out of range") << u"minute 12"_s << QDateTime(day, QTime(23, 30)) << u"December 2026"_s;
    }
    void picksDateAndTime()
    {
        QFETCH(QString, pick);
        QFETCH(QDateTime, value);
        QFETCH(QString, month);
        DateTimeChoice choice(u"en_US"_s);
        // The 12 seconds have to be gone afterwards: each expected value is on the full minute.
        choice.setValue(QDateTime(QDate(2026, 12, 30), QTime(23, 30, 12)));
        // The first word names the action and the last its argument; month+1 has no space and is
        // compared as a whole.
        const QStringList parts = pick.split(u' ');
        if (pick == u"month+1"_s)
            choice.showMonth(1);
        else if (parts.first() == u"day"_s)
            choice.pickDay(QDate::fromString(parts.last(), Qt::ISODate));
        else if (parts.first() == u"hour"_s)
            choice.pickHour(parts.last().toInt());
        else
            choice.pickMinute(parts.last().toInt());
        QCOMPARE(choice.value(), value);
        QCOMPARE(choice.monthTitle(), month);
    }

    void writesHoursAsTheLocaleDoes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("morning");
        QTest::addColumn<QString>("evening");
        QTest::newRow("two halves") << u"en_US"_s << u"9 AM"_s << u"9 PM"_s;
        QTest::newRow("whole day") << u"de_DE"_s << u"09"_s << u"21"_s;
    }
    void writesHoursAsTheLocaleDoes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, morning);
        QFETCH(QString, evening);
        const DateTimeChoice choice(locale);
        // The index is the hour, so entries 9 and 21 are the same clock hour in the two halves of
        // the day.
        QCOMPARE(choice.hourLabels().size(), 24);
        QCOMPARE(choice.hourLabels().at(9), morning);
        QCOMPARE(choice.hourLabels().at(21), evening);
        QCOMPARE(choice.minuteLabels().first(), u"00"_s);
        QCOMPARE(choice.minuteLabels().last(), u"55"_s);
    }

    void renders_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("open, dark") << QString() << true << u"standard"_s << u"en"_s;
        QTest::newRow("added, dark") << u"added"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("failed, light") << u"failed"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("added, larger text, German") << u"added"_s << true << u"larger"_s << u"de"_s;
        QTest::newRow("failed, light, larger text, German") << u"failed"_s << false << u"larger"_s << u"de"_s;
    }

    // The button beside a row and its popover, without a QML warning and with every text whole; the outcome in gold
    // or orange.
    void renders()
    {
        QFETCH(QString, outcome);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        // The rig takes its locale apart from the language setting, so the two have to be matched
        // for the German rows.
        ScheduleButtonRig rig(language == u"de"_s ? u"de_DE"_s : u"en_US"_s);
        if (outcome == u"failed"_s)
            rig.backend.failures.insert(0, u"The calendar is read-only."_s);

        QmlHarness harness;
        // Three buttons share one scheduling object: a full one, a compact one that hides its
        // label, and one whose title is only spaces and which therefore has to be disabled.
        QObject *root = harness.loadText(
            "import QtQuick\nimport QtQuick.Controls\nimport VellmoraQuibra.Design\nimport VellmoraQuibra.Planning\n"
            "Item {\n width: 440; height: 720\n required property Scheduling scheduling\n"
            " SpaceBackdrop {}\n"
            " Row { x: 40; y: 30; spacing: 16\n"
            "  ScheduleButton { objectName: \"full\"; scheduling: root.scheduling;"
            " title: \"Write chapter two\"; x: 0 }\n"
            "  ScheduleButton { objectName: \"compact\"; scheduling: root.scheduling;"
            " title: \"Write chapter two\"; compact: true }\n"
            "  ScheduleButton { objectName: \"blank\"; scheduling: root.scheduling;"
            " title: \"  \"; compact: true }\n"
            " }\n id: root\n}\n",
            {{u"scheduling"_s, QVariant::fromValue(&rig.scheduling)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        auto *full = harness.find<QQuickItem>(u"full"_s);
        auto *compact = harness.find<QQuickItem>(u"compact"_s);
        auto *blank = harness.find<QQuickItem>(u"blank"_s);
        QVERIFY(full && compact && blank);
        QVERIFY(full->isEnabled());
        QVERIFY(!blank->isEnabled());
        QVERIFY(compact->width() < full->width());
        // Compared through tr, since the tool tip follows the language of the row.
        QCOMPARE(QmlHarness::toolTip(full), ::tr("Add to Calendar"));
        QVERIFY(!QmlHarness::visualItem(compact, u"scheduleLabel"_s)->isVisible());

        // A start chosen before, 16:30; pressed, the popover opens below the button with the picker on it.
        auto *choice = full->property("choice").value<DateTimeChoice *>();
        QVERIFY(choice);
        choice->pickHour(16);
        QQuickItem *content = harness.window()->contentItem();
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, full->mapToScene(QPointF(8, 8)).toPoint());
        // QPointer turns null when its item is deleted, which is how the closing is seen further
        // down.
        QPointer<QQuickItem> heading = QmlHarness::visualItem(content, u"popoverHeading"_s);
        QVERIFY(heading);
        QTRY_VERIFY(heading->isVisible());
        // The heading's top has to lie under the button's lower edge, both taken in scene
        // coordinates.
        QVERIFY(heading->mapToScene(QPointF(0, 0)).y() > full->mapToScene(QPointF(0, full->height())).y());
        QCOMPARE(QmlHarness::visualItem(content, u"hourTumbler"_s)->property("currentIndex").toInt(), 16);
        // Index 6 is minute 30, in steps of five.
        QCOMPARE(QmlHarness::visualItem(content, u"minuteTumbler"_s)->property("currentIndex").toInt(), 6);
        QVERIFY(!QmlHarness::visualItem(content, u"scheduleResult"_s)->isVisible());

        // The chevrons turn the page, away from the chosen day and back.
        QQuickItem *next = QmlHarness::visualItem(content, u"nextMonth"_s);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, next->mapToScene(QPointF(12, 12)).toPoint());
        // shownMonth counts from 0: March is 2, and the next page, April, is 3.
        QTRY_COMPARE(choice->shownMonth(), 3);
        QCOMPARE(choice->value().date(), QDate(2026, 3, 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          QmlHarness::visualItem(content, u"previousMonth"_s)->mapToScene(QPointF(12, 12)).toPoint());
        QTRY_COMPARE(choice->shownMonth(), 2);

        // The open row makes no add, so its picture shows the popover without a result.
        if (!outcome.isEmpty()) {
            QQuickItem *add = QmlHarness::visualItem(content, u"addButton"_s);
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, add->mapToScene(QPointF(10, 10)).toPoint());
            QQuickItem *result = QmlHarness::visualItem(content, u"scheduleResult"_s);
            QTRY_VERIFY(result->isVisible());
            const QColor gold = qobject_cast<Appearance *>(qmlAttachedPropertiesObject<Appearance>(result))->goldSoft();
            QCOMPARE(result->property("color").value<QColor>().rgba(),
                     (outcome == u"added"_s ? gold : QColor(u"orange"_s)).rgba());
            QCOMPARE(rig.backend.saved.size(), outcome == u"added"_s ? 1 : 0);
        }
        // The pointer leaves the buttons, so that no tooltip covers the picture.
        QTest::mouseMove(harness.window(), QPoint(420, 700));
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        const QImage image = harness.snapshot(u"schedule-%1-%2-%3-%4.png"_s.arg(
            outcome.isEmpty() ? u"open"_s : outcome, dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());

        // A time picked while it shows turns the tumbler; closed and opened again, the choice stays and the outcome
        // goes.
        choice->pickMinute(9);
        QTRY_COMPARE(QmlHarness::visualItem(content, u"minuteTumbler"_s)->property("currentIndex").toInt(), 9);
        QTest::keyClick(harness.window(), Qt::Key_Escape);
        // The popover's content goes while it is closed.
        QTRY_VERIFY(!heading);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, full->mapToScene(QPointF(8, 8)).toPoint());
        // Looked up again, since the items found before went with the popover's content.
        QTRY_VERIFY(QmlHarness::visualItem(content, u"popoverHeading"_s));
        QTRY_VERIFY(QmlHarness::visualItem(content, u"popoverHeading"_s)->isVisible());
        // Index 9 is minute 45, picked before the popover was closed.
        QCOMPARE(QmlHarness::visualItem(content, u"minuteTumbler"_s)->property("currentIndex").toInt(), 9);
        QVERIFY(!QmlHarness::visualItem(content, u"scheduleResult"_s)->isVisible());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The .moc include has to follow, because both Q_OBJECT classes are declared in this source file
// and not in a header.
VQ_TEST_MAIN(TestScheduleButton)
#include "tst_schedulebutton.moc"
