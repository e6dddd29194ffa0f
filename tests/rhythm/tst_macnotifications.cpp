/*
 * Checks the daily reminders: when they are planned and shown, which missed ones are caught up,
 * and what a click on one opens. Switches and times live in the settings, the earliest enabled
 * time becomes the next firing, and a fake clock moves the day along while a fake notifier records
 * the notes. Waking from sleep triggers the same catching up as a launch. Clicks travel back from
 * the notifier to the rhythm's panels or to a request for the home window. Settings meant to look
 * like those of an earlier run are written before start().
 */
#include "MacNotifications.h"
#include "TestMain.h"

#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeNotifier.h"
#include "FakeWakeEvents.h"
#include "LiveIsland.h"
#include "MemoryDefaults.h"
#include "RhythmRig.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Kind = MacNotifications::Kind;

namespace {

// Reminder times are minutes after local midnight, so the tests build their moments in local time
// too.
QDateTime januaryAt(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::LocalTime);
}

// The reminders over settings in memory, a fake clock, the real rhythm and a notifier that keeps what it shows.
struct MacNotificationsRig : RhythmRig
{
    // The start is the fake clock's first moment, and it decides which of the day's reminders are
    // already past.
    explicit MacNotificationsRig(const QDateTime &start)
        : RhythmRig(start)
    {}

    // Makes the reminders but does not start them, so a test can still attach a spy or look at the
    // state before start().
    MacNotifications &make()
    {
        notifications =
            std::make_unique<MacNotifications>(MacNotifications::Parts{clock, defaults, rhythm, notifier, wake});
        return *notifications;
    }
    // Keeps the order of showing and any repeats, so a reminder shown twice is seen as two tags.
    QStringList shownTags() const
    {
        QStringList tags;
        for (const Notifier::Note &note : notifier.shown)
            tags << note.tag;
        return tags;
    }

    // Declared before the reminders that use it, so it outlives them when the rig goes.
    FakeNotifier notifier;
    std::unique_ptr<MacNotifications> notifications;
};

} // namespace

class TestMacNotifications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFreshInstallSchedulesNothing()
    {
        MacNotificationsRig rig(januaryAt(15, 7, 0));
        MacNotifications &notes = rig.make();
        notes.start();
        for (Kind kind : MacNotifications::kinds)
            QVERIFY(!notes.isOn(kind));
        // An invalid time means that nothing is planned.
        QVERIFY(!notes.nextFire().isValid());
        // With every reminder off, start() leaves no timer running, not even one that would find
        // nothing to do.
        QCOMPARE(rig.clock.activeTimers(), 0);
        // Two days pass each default time twice, so a reminder that was wrongly on would show.
        rig.clock.advance(48h);
        QVERIFY(rig.notifier.shown.isEmpty());
    }

    // Whether reminders can show is read at start, then again only when one is switched on while not allowed.
    void allowedIsReadAtStartAndOnSwitchingOn()
    {
        // The notifier can answer yes, no or nothing yet. The reads go 1 at start, 2 when Prayer
        // is switched on and 3 when Dawn is switched on; Evening adds none, as reminders are
        // allowed by then.
        MacNotificationsRig rig(januaryAt(15, 7, 0));
        rig.notifier.allowed = std::nullopt;
        MacNotifications &notes = rig.make();
        QSignalSpy changed(&notes, &MacNotifications::allowedChanged);
        QCOMPARE(notes.allowed(), std::nullopt);
        notes.start();
        QCOMPARE(rig.notifier.allowedReads, 1);
        QCOMPARE(notes.allowed(), std::nullopt);

        rig.notifier.allowed = false;
        // Switching off never needs to know whether notes can show, so it does not read.
        notes.set(Kind::Prayer, false);
        QCOMPARE(rig.notifier.allowedReads, 1);
        notes.set(Kind::Prayer, true);
        QCOMPARE(rig.notifier.allowedReads, 2);
        QCOMPARE(notes.allowed(), false);
        // The spy has watched since before start(), so the first read, which found nothing new,
        // sent no signal.
        QCOMPARE(changed.size(), 1);
        // Denied, the reminder is still planned: it shows once the desktop lets it.
        QVERIFY(notes.nextFire().isValid());

        rig.notifier.allowed = true;
        notes.set(Kind::Dawn, true);
        QCOMPARE(notes.allowed(), true);
        notes.set(Kind::Evening, true);
        QCOMPARE(rig.notifier.allowedReads, 3);
        QCOMPARE(changed.size(), 2);
    }

    void settings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("prayerMinutes");
        QTest::newRow("missing") << QVariant() << 450;
        QTest::newRow("stored") << QVariant(qint64(365)) << 365;
        // Text is not converted to a number: "365" is ignored and the default of 450, which is
        // 07:30, applies.
        QTest::newRow("not an integer") << QVariant(u"365"_s) << 450;
    }
    void settings()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, prayerMinutes);
        MacNotificationsRig rig(januaryAt(15, 7, 0));
        // An invalid value means that the key is never written, which is how the missing setting
        // is tested.
        if (stored.isValid())
            rig.defaults.setValue(u"notify.prayer.minutes"_s, stored);
        MacNotifications &notes = rig.make();
        QCOMPARE(notes.minutes(Kind::Prayer), prayerMinutes);
        // The other defaults are 480 for 08:00 and 1320 for 22:00.
        QCOMPARE(notes.minutes(Kind::Dawn), 480);
        QCOMPARE(notes.minutes(Kind::Evening), 1320);

        QSignalSpy changed(&notes, &MacNotifications::settingsChanged);
        notes.set(Kind::Prayer, true);
        notes.setMinutes(Kind::Prayer, 6 * 60 + 5);
        QCOMPARE(rig.defaults.boolean(u"notify.prayer"_s), true);
        QCOMPARE(rig.defaults.integer(u"notify.prayer.minutes"_s), 365);
        // It is 07:00 on the 15th and 06:05 has passed, so the next one falls on the 16th. The
        // plan is there although start() was not called.
        QCOMPARE(notes.nextFire(), januaryAt(16, 6, 5));
        // One signal for the switch and one for the time. In the stored row the minutes were 365
        // already, and the count is two there as well.
        QCOMPARE(changed.count(), 2);

        // One value for the evening reminder and the evening panel.
        notes.setMinutes(Kind::Evening, 1260);
        QCOMPARE(rig.rhythm.eveningMinutes(), 1260);
        QCOMPARE(rig.defaults.integer(u"eveningMinutes"_s), 1260);
        // A key of its own would let the reminder and the panel drift apart.
        QVERIFY(!rig.defaults.contains(u"notify.evening.minutes"_s));
    }

    void remindersFireAtTheirLocalTime_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QDateTime>("until");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("morning, one minute before") << QStringList{u"dawn"_s} << januaryAt(15, 7, 59) << QStringList();
        // The reminder shows at the very minute, not just after it.
        QTest::newRow("morning at 08:00")
            << QStringList{u"dawn"_s} << januaryAt(15, 8, 0) << QStringList{u"ostrelle.dawn"_s};
        // From 07:00 on the 15th to 09:00 on the 17th, 08:00 comes three times, so each showing
        // must plan the next day's.
        QTest::newRow("every day") << QStringList{u"dawn"_s} << januaryAt(17, 9, 0)
                                   << QStringList{u"ostrelle.dawn"_s, u"ostrelle.dawn"_s, u"ostrelle.dawn"_s};
        // The switches are listed out of order on purpose of the check: the notes follow their
        // times, 07:30, 08:00 and 22:00.
        QTest::newRow("all three in order")
            << QStringList{u"evening"_s, u"prayer"_s, u"dawn"_s} << januaryAt(15, 23, 0)
            << QStringList{u"ostrelle.prayer"_s, u"ostrelle.dawn"_s, u"ostrelle.evening"_s};
        QTest::newRow("switched off") << QStringList() << januaryAt(16, 23, 0) << QStringList();
    }
    void remindersFireAtTheirLocalTime()
    {
        QFETCH(QStringList, on);
        QFETCH(QDateTime, until);
        QFETCH(QStringList, shown);
        MacNotificationsRig rig(januaryAt(15, 7, 0));
        // The switches are stored before the reminders are made, as if an earlier run had left
        // them on.
        for (const QString &kind : on)
            rig.defaults.setBoolean(u"notify."_s + kind, true);
        rig.make().start();
        rig.clock.advanceTo(until);
        QCOMPARE(rig.shownTags(), shown);
    }

    void theNoteSaysNothingPersonal()
    {
        MacNotificationsRig rig(januaryAt(15, 7, 0));
        // The intention holds something private, while the note shows on the desktop for anyone to
        // read, so its title and body are fixed sentences.
        rig.today.setIntention(u"Call my sister Ana"_s, std::nullopt);
        MacNotifications &notes = rig.make();
        notes.start();
        notes.set(Kind::Dawn, true);
        rig.clock.advanceTo(januaryAt(15, 8, 0));
        QCOMPARE(rig.notifier.shown.size(), 1);
        const Notifier::Note note = rig.notifier.shown.first();
        QCOMPARE(note.title, u"Morning intention"_s);
        QCOMPARE(note.body, u"Set one intention for today. It takes a breath."_s);
        // The exact text above rules this out already; this line keeps the rule in place when the
        // wording changes.
        QVERIFY(!note.body.contains(u"Ana"_s));
    }

    void switchingOffOneLeavesTheOthers()
    {
        MacNotificationsRig rig(januaryAt(15, 7, 0));
        MacNotifications &notes = rig.make();
        notes.start();
        notes.set(Kind::Dawn, true);
        notes.set(Kind::Evening, true);
        // With two reminders on, the earlier time is the next one; once Dawn is off, 22:00 takes
        // its place.
        QCOMPARE(notes.nextFire(), januaryAt(15, 8, 0));
        notes.set(Kind::Dawn, false);
        QCOMPARE(notes.nextFire(), januaryAt(15, 22, 0));
        // A new evening time set on the rhythm moves the reminder too.
        rig.rhythm.setEveningMinutes(1200);
        // 1200 minutes is 20:00. The reminder follows the rhythm's evening time without being told
        // separately.
        QCOMPARE(notes.nextFire(), januaryAt(15, 20, 0));
        rig.clock.advanceTo(januaryAt(15, 23, 0));
        QCOMPARE(rig.shownTags(), QStringList{u"ostrelle.evening"_s});
    }

    // A reminder is caught up if its time lies after the last look, not after the launch, and on
    // the day of the launch. Without a last look nothing is caught up.
    void catchingUp_data()
    {
        QTest::addColumn<QDateTime>("lastRun"); // when the previous run last looked; invalid: never ran
        QTest::addColumn<QDateTime>("launch");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("first launch after the time") << QDateTime() << januaryAt(15, 9, 0) << QStringList();
        QTest::newRow("quit before, launched after")
            << januaryAt(15, 7, 30) << januaryAt(15, 9, 0) << QStringList{u"ostrelle.dawn"_s};
        // The last look was at 08:00 itself, so that reminder counts as shown and does not come
        // again.
        QTest::newRow("already shown by the last run") << januaryAt(15, 8, 0) << januaryAt(15, 9, 0) << QStringList();
        QTest::newRow("missed yesterday only") << januaryAt(14, 7, 0) << januaryAt(15, 7, 0) << QStringList();
        // Two were missed, but yesterday's is out of date, so one note shows instead of two.
        QTest::newRow("missed yesterday and today")
            << januaryAt(14, 7, 0) << januaryAt(15, 9, 0) << QStringList{u"ostrelle.dawn"_s};
    }
    void catchingUp()
    {
        QFETCH(QDateTime, lastRun);
        QFETCH(QDateTime, launch);
        QFETCH(QStringList, shown);
        MacNotificationsRig rig(launch);
        rig.defaults.setBoolean(u"notify.dawn"_s, true);
        if (lastRun.isValid())
            rig.defaults.setDate(u"notify.checkedAt"_s, lastRun);
        rig.make().start();
        QCOMPARE(rig.shownTags(), shown);
        // Whatever was caught up, the next one is the first 08:00 still ahead.
        const QDateTime today = launch.date().startOfDay().addSecs(480 * 60);
        // 480 minutes after midnight is 08:00. A launch at 07:00 expects it today, a launch at
        // 09:00 tomorrow.
        QCOMPARE(rig.notifications->nextFire(), today > launch ? today : today.addDays(1));
    }

    void wakingCatchesUpAtOnce()
    {
        MacNotificationsRig rig(januaryAt(15, 7, 0));
        rig.defaults.setBoolean(u"notify.dawn"_s, true);
        rig.make().start();
        // Asleep from 07:00 to 09:00: no timer ran meanwhile.
        rig.clock.setNow(januaryAt(15, 9, 0));
        // The last look was at 07:00 and it is now 09:00, so 08:00 was missed and shows at once.
        rig.wake.wake();
        QCOMPARE(rig.shownTags(), QStringList{u"ostrelle.dawn"_s});
        // The first wake has moved the last look to 09:00, so a second one finds nothing between.
        rig.wake.wake();
        QCOMPARE(rig.shownTags(), QStringList{u"ostrelle.dawn"_s});
    }

    void aClickOpensTheRightPlace_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("intention");
        QTest::addColumn<DayRhythm::Panel>("panel");
        QTest::addColumn<QString>("homePage"); // empty: the home window is not asked for

        using P = DayRhythm::Panel;
        QTest::newRow("morning") << u"ostrelle.dawn"_s << false << P::Dawn << QString();
        QTest::newRow("evening") << u"ostrelle.evening"_s << true << P::Evening << QString();
        // With no intention there is nothing to look back on, so the click opens the morning panel
        // instead.
        QTest::newRow("evening without intention") << u"ostrelle.evening"_s << false << P::Dawn << QString();
        QTest::newRow("prayer") << u"ostrelle.prayer"_s << false << P::None << u"prayers"_s;
        QTest::newRow("update") << u"ostrelle.update"_s << false << P::None << u"settings"_s;
        // Tags that match nothing known still ask for the home window but leave the stored page as
        // it was.
        QTest::newRow("unknown") << u"ostrelle.other"_s << false << P::None << u"(unchanged)"_s;
        QTest::newRow("not ours") << u"someone"_s << false << P::None << u"(unchanged)"_s;
    }
    void aClickOpensTheRightPlace()
    {
        QFETCH(QString, tag);
        QFETCH(bool, intention);
        QFETCH(DayRhythm::Panel, panel);
        QFETCH(QString, homePage);
        MacNotificationsRig rig(januaryAt(15, 12, 0));
        if (intention)
            rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        // A marker that no real page uses, so the test can tell a page left alone from one that
        // was set.
        rig.defaults.setText(u"homePage"_s, u"(unchanged)"_s);
        MacNotifications &notes = rig.make();
        notes.start();
        QSignalSpy home(&notes, &MacNotifications::homeRequested);
        // It is noon, so the evening panel opens because of the click and not because its time has
        // come.
        rig.notifier.click(tag);
        QCOMPARE(rig.rhythm.panel(), panel);
        QCOMPARE(home.count(), homePage.isEmpty() ? 0 : 1);
        if (!homePage.isEmpty())
            QCOMPARE(rig.defaults.text(u"homePage"_s), homePage);
    }

    void aClickWhileAPanelIsShownChangesNothing()
    {
        MacNotificationsRig rig(januaryAt(15, 12, 0));
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        rig.make().start();
        rig.rhythm.presentDawn();
        // The spy is attached after presentDawn(), so it counts just what the click causes.
        QSignalSpy changed(&rig.rhythm, &DayRhythm::panelChanged);
        // An open panel is not replaced: the evening click leaves the morning panel up and sends
        // no panelChanged().
        rig.notifier.click(u"ostrelle.evening"_s);
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::Dawn);
        QCOMPARE(changed.count(), 0);
    }
};

VQ_TEST_GUILESS_MAIN(TestMacNotifications)
#include "tst_macnotifications.moc"
