/*
 * Drives the section models behind a settings page through a test rig, then checks what they
 * store, what they show and what they pass on. A test builds a SettingsRig, calls a section such
 * as privacy, day, persona or sync, and reads the result back from the rig's shared defaults, from
 * the other objects on the rig or from its recorders. One test goes further and builds a chat
 * store on the same defaults, to follow a choice into the request a local HTTP server receives.
 * Preconditions such as sign-in, the clock or essence points are set on the rig before the call
 * they affect. The two helpers above the class turn QVariant option lists into something a test
 * can compare.
 */
#include "SettingsRig.h"
#include "TestMain.h"

#include "../../companion/ChatFixture.h"
#include "AIConsent.h"
#include "FakeHttpServer.h"
#include "GroundingLeads.h"
#include "VellmoraGrounding.h"
#include "Vellmoras.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reduces an option list to the texts a user would see, in order. A divider becomes a dash instead
// of being dropped, so the size of the result counts dividers as well as choices.
QStringList labels(const QVariantList &options)
{
    QStringList list;
    for (const QVariant &option : options) {
        const QVariantMap map = option.toMap();
        list.append(map.value(u"divider"_s).toBool() ? u"—"_s : map.value(u"label"_s).toString());
    }
    return list;
}

// Finds the option that stores the given value. Dividers are passed over first, because a divider
// without a value would read as an empty string and match a search for one. With no match the map
// is empty, so later reads give false or an empty text.
QVariantMap optionWithValue(const QVariantList &options, const QString &value)
{
    for (const QVariant &option : options) {
        const QVariantMap map = option.toMap();
        if (!map.value(u"divider"_s).toBool() && map.value(u"value"_s).toString() == value)
            return map;
    }
    return {};
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs its partner once per row, with the
// columns read by QFETCH. The rig is a local in the test body, so one row's stored values do not
// reach the next.
class TestSettingSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sharingSwitchIsTheConsent()
    {
        SettingsRig rig;
        QVERIFY(!rig.privacy.aiSharing());
        rig.privacy.setAiSharing(true);
        // The optional tells three states apart: never set, on and off. Switching off has to leave
        // a stored false, not an absent key, which is what the second comparison below pins down.
        QCOMPARE(rig.defaults.boolean(AIConsent::consentKey), std::optional<bool>(true));
        rig.privacy.setAiSharing(false);
        QCOMPARE(rig.defaults.boolean(AIConsent::consentKey), std::optional<bool>(false));
        QVERIFY(!rig.privacy.aiSharing());
    }

    void privacyChoices_data()
    {
        // Null and empty differ in this table: null skips the choose call altogether, so the first
        // row shows the labels that apply when nothing was ever chosen.
        QTest::addColumn<QString>("practice"); // null: nothing stored
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QString>("practiceLabel");
        QTest::addColumn<QString>("journalLabel");

        QTest::newRow("nothing stored") << QString() << QString() << u"Always"_s << u"Ask each conversation"_s;
        QTest::newRow("never, always") << u"never"_s << u"always"_s << u"Never"_s << u"Always"_s;
        // Values outside the known set end at the same labels as nothing stored: "sometimes" shows
        // as Always for practice, "weekly" as Ask each conversation for the journal. The two
        // settings have different defaults, so they need separate columns.
        QTest::newRow("unknown values") << u"sometimes"_s << u"weekly"_s << u"Always"_s << u"Ask each conversation"_s;
        QTest::newRow("journal never") << u"always"_s << u"never"_s << u"Always"_s << u"Never"_s;
    }
    void privacyChoices()
    {
        QFETCH(QString, practice);
        QFETCH(QString, journal);
        QFETCH(QString, practiceLabel);
        QFETCH(QString, journalLabel);

        SettingsRig rig;
        if (!practice.isNull())
            rig.privacy.choosePractice(practice);
        if (!journal.isNull())
            rig.privacy.chooseJournal(journal);
        QCOMPARE(rig.privacy.practiceLabel(), practiceLabel);
        QCOMPARE(rig.privacy.journalLabel(), journalLabel);
        // The choices and their order stay the same in each row, whatever is currently chosen.
        QCOMPARE(labels(rig.privacy.journalOptions()),
                 (QStringList{u"Ask each conversation"_s, u"Always"_s, u"Never"_s}));
    }

    void eraseWaitsForTheLockExportDoesNot()
    {
        SettingsRig rig;
        QSignalSpy changed(&rig.privacy, &PrivacySettings::changed);
        // The lock runs to one hour after the rig's own clock, not the system time, so the result
        // does not depend on when the test runs.
        rig.model.setLockedUntil(rig.clock.now().addSecs(3600));
        // The section has to announce the lock itself; anything bound to eraseEnabled would
        // otherwise keep showing the old state.
        QVERIFY(!changed.isEmpty());
        QVERIFY(!rig.privacy.eraseEnabled());
        // Called although erasing is disabled: the method has to refuse by itself and not lean on
        // a greyed-out button. The export that follows goes through, so the recorder holds just
        // "export".
        rig.privacy.eraseAll();
        rig.privacy.exportData();
        QCOMPARE(rig.privacyCalls, QStringList{u"export"_s});
        // Clearing the lock enables erasing at once. The recorder keeps its earlier entry, so the
        // final list shows that one erase ran, after the export.
        rig.model.setLockedUntil(std::nullopt);
        QVERIFY(rig.privacy.eraseEnabled());
        rig.privacy.eraseAll();
        QCOMPARE(rig.privacyCalls, (QStringList{u"export"_s, u"erase"_s}));
    }

    void soundsChimeOnlyWhenTurnedOn()
    {
        SettingsRig rig;
        QVERIFY(rig.day.soundsOn()); // absent counts as on
        rig.day.setSoundsOn(false);
        // Switching off is silent; the count moves to 1 when the switch goes on again. The chime
        // thus doubles as a sample of what was just turned on.
        QCOMPARE(rig.chimes, 0);
        QCOMPARE(rig.defaults.boolean(u"soundsOn"_s), std::optional<bool>(false));
        rig.day.setSoundsOn(true);
        QCOMPARE(rig.chimes, 1);
        QVERIFY(rig.day.soundsOn());
    }

    void eveningTimeMovesPanelAndReminder_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // Times are kept as minutes since midnight, so 21:30 is 21 * 60 + 30 = 1290. Midnight is a
        // valid 0, which is why a refusal needs the separate mark -1.
        QTest::addColumn<int>("stored"); // -1: refused, the default stays

        QTest::newRow("21:30") << 21 << 30 << 1290;
        QTest::newRow("midnight") << 0 << 0 << 0;
        // Both range rows sit one past the last legal value: hours end at 23 and minutes at 59.
        // Hour 24 is refused, not wrapped round to midnight.
        QTest::newRow("hour out of range") << 24 << 0 << -1;
        QTest::newRow("minute out of range") << 20 << 60 << -1;
    }
    void eveningTimeMovesPanelAndReminder()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, stored);

        SettingsRig rig;
        // The reminder is switched on before the time changes, so that there is a planned firing
        // for the new time to move.
        rig.settings.setNotification(u"evening"_s, true);
        rig.day.setEveningTime(hour, minute);
        if (stored < 0) {
            // 1320 is 22 * 60, the default of 22:00. A refused time must leave both the value in
            // use and the store untouched, so the key is still absent and a bad time does not turn
            // into a stored one.
            QCOMPARE(rig.rhythm.eveningMinutes(), 1320);
            QVERIFY(!rig.defaults.contains(u"eveningMinutes"_s));
            return;
        }
        // One call has to reach four places: the stored key, the evening panel's rhythm, the hour
        // and minute the section shows, and the notification's own minutes. For 21:30 the
        // section's parts are 21 and 30, which add up to 1290 again.
        QCOMPARE(rig.defaults.integer(u"eveningMinutes"_s), std::optional<qint64>(stored));
        QCOMPARE(rig.rhythm.eveningMinutes(), stored);
        QCOMPARE(rig.day.eveningHour() * 60 + rig.day.eveningMinute(), stored);
        QCOMPARE(rig.notifications.minutes(MacNotifications::Kind::Evening), stored);
        // The reminder is planned for the new time.
        QCOMPARE(rig.notifications.nextFire().toLocalTime().time(), QTime(hour, minute));
    }

    void dawnReminderTime()
    {
        SettingsRig rig;
        rig.settings.setNotification(u"dawn"_s, true);
        rig.day.setDawnTime(6, 45);
        QCOMPARE(rig.day.dawnHour(), 6);
        QCOMPARE(rig.day.dawnMinute(), 45);
        // 6 * 60 + 45 = 405. The notification holds minutes since midnight, while the section
        // hands the time back as hour and minute.
        QCOMPARE(rig.notifications.minutes(MacNotifications::Kind::Dawn), 405);
    }

    void closingTheDayNeedsAnIntention()
    {
        SettingsRig rig;
        // With no intention for the day the call is ignored and no panel opens. The method makes
        // this check itself; the canCloseDay flag below reports the same rule to the page.
        rig.day.closeDayNow();
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::None);
        QVERIFY(!rig.day.canCloseDay());
        // The rig's flag changes without any call to the section, so canCloseDay has to look it up
        // when asked and not keep an earlier answer.
        rig.intention = true;
        QVERIFY(rig.day.canCloseDay());
        rig.day.openMorningNow();
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::Dawn);
    }

    // The level lock: a persona shows its level and cannot be chosen until the user's Journey reaches it.
    void personaLevelLock_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("unlocked");

        // Level = whole square root of points / 12: 9 at 972 points, 10 at 1200.
        QTest::newRow("level 9") << 972.0 << false;
        // The square root of 1200 / 12 = 100 is exactly 10, the first total that opens the lock.
        // 972 / 12 = 81 gives 9, one level short.
        QTest::newRow("level 10") << 1200.0 << true;
    }
    void personaLevelLock()
    {
        QFETCH(double, points);
        QFETCH(bool, unlocked);

        SettingsRig rig;
        rig.essencePoints = points;
        // The persona is picked by its required level, not by id, so the test holds for whichever
        // entry carries level 10. The check below guards the dereferences that follow: without
        // such an entry the iterator would be the end.
        const auto locked = std::find_if(Vellmoras::personas().cbegin(), Vellmoras::personas().cend(),
                                         [](const Vellmoras::Persona &p) { return p.minLevel == 10; });
        QVERIFY(locked != Vellmoras::personas().cend());
        const QVariantMap entry = optionWithValue(rig.persona.personaOptions(), locked->id);
        // A locked persona stays in the list, disabled, and its label swaps the usual note for the
        // level that unlocks it. Hiding it would make the lookup return an empty map and the label
        // check fail.
        QCOMPARE(entry.value(u"enabled"_s).toBool(), unlocked);
        QCOMPARE(entry.value(u"label"_s).toString(),
                 unlocked ? locked->name + u" · "_s + locked->note : locked->name + u" · unlocks at level 10"_s);
        // Chosen in both rows, locked or not. The model has to turn down the locked one itself,
        // leaving no persona stored and the label on the figure's own manner.
        rig.persona.choosePersona(locked->id);
        QCOMPARE(rig.persona.persona(), unlocked ? locked->id : QString());
        QCOMPARE(rig.persona.personaLabel(), unlocked ? locked->name : u"Lumi's own"_s);
    }

    // The phone sync's switch and texts follow the sign-in, the stored switch and the last good pass.
    void phoneSync_data()
    {
        QTest::addColumn<bool>("signedIn");
        // A QVariant gives the column three states: invalid for never set, and a stored true or
        // false. Never set counts as on, so it cannot be folded into false.
        QTest::addColumn<QVariant>("stored"); // "phoneSyncOn": invalid when never set
        QTest::addColumn<bool>("synced");     // a pass succeeded 5 minutes ago
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("canSyncNow");

        // Signed out, the switch still reads on, since nothing was stored, but it is disabled and
        // the summary asks for the sign-in first. Being on is therefore not enough for a pass;
        // canSyncNow needs the sign-in too.
        QTest::newRow("signed out") << false << QVariant() << false << true << u"sign in first"_s << false;
        QTest::newRow("never set: on") << true << QVariant() << true << true << u"on"_s << true;
        // A pass had succeeded before the switch went off, so this row also shows that the time of
        // the last sync stays visible while syncing is off.
        QTest::newRow("switched off") << true << QVariant(false) << true << false << u"off"_s << false;
        QTest::newRow("switched on") << true << QVariant(true) << false << true << u"on"_s << true;
    }
    void phoneSync()
    {
        QFETCH(bool, signedIn);
        QFETCH(QVariant, stored);
        QFETCH(bool, synced);
        QFETCH(bool, on);
        QFETCH(QString, summary);
        QFETCH(bool, canSyncNow);

        SettingsRig rig;
        rig.model.setSignedIn(signedIn);
        if (stored.isValid())
            rig.defaults.setBoolean(PhoneSync::onKey, stored.toBool());
        // Writes the time of the last good pass straight to the store, 5 * 60 = 300 seconds before
        // the rig's clock, so no real pass is needed and the pass count stays at 0.
        if (synced)
            rig.defaults.setDate(PhoneSync::syncedAtKey, rig.clock.now().addSecs(-5 * 60));

        QCOMPARE(rig.sync.on(), on);
        QCOMPARE(rig.sync.switchEnabled(), signedIn);
        QCOMPARE(statusOf(rig.settings, u"sync"_s), summary);
        QCOMPARE(rig.sync.canSyncNow(), canSyncNow);
        QCOMPARE(rig.sync.syncLabel(), u"Sync now"_s);
        QCOMPARE(rig.sync.note(), signedIn ? u"Your Ridid check-ins and your name, through your Torvanel account. "
                                             "Vellmora memory stays on each device."_s
                                           : u"Sign in under Account with the same Torvanel account as your iPhone."_s);
        QCOMPARE(rig.sync.lastSyncedText().isEmpty(), !synced);
        // Just the start of the text is compared; the wording after the minutes is left open.
        if (synced)
            QVERIFY(rig.sync.lastSyncedText().startsWith(u"Last synced 5 minutes"_s));

        // "Sync now" runs a pass only where it is offered.
        rig.sync.syncNow();
        // syncNow is called in all rows, so the two rows where it is not offered show that the
        // method does nothing there, not merely that a button is disabled.
        QCOMPARE(rig.phoneSync.passes(), canSyncNow ? 1 : 0);
    }

    // The line under the section names what the last pass took from the phone, or that it failed.
    void phoneSyncResult_data()
    {
        // One number stands for three outcomes. -1 gives no result at all, so the line is empty;
        // -2 gives a failed result; from 0 up it is the number of days taken.
        QTest::addColumn<int>("pulled"); // -1: no result; -2: failed
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << -1 << QString();
        QTest::newRow("failed") << -2 << u"Couldn't reach Torvanel. It tries again in 15 minutes."_s;
        QTest::newRow("one day") << 1 << u"1 day from your iPhone"_s;
        QTest::newRow("three days") << 3 << u"3 days from your iPhone"_s;
    }
    void phoneSyncResult()
    {
        QFETCH(int, pulled);
        QFETCH(QString, text);
        std::optional<PhoneSync::Result> result;
        // The first field is the failure and the second the days. For -2 this gives {true, 0}, as
        // max lifts the negative mark to 0; for 3 it gives {false, 3}.
        if (pulled != -1)
            result = PhoneSync::Result{pulled == -2, std::max(pulled, 0)};
        QCOMPARE(SyncSettings::resultText(result), text);
    }

    // Switching the sync on runs a pass at once; off, the timer's passes end before they start; the choice
    // outlives the run; signed out the switch does nothing.
    void phoneSyncSwitch()
    {
        SettingsRig rig;
        // A fresh rig is signed out, so this first attempt has to leave the switch on. The same
        // call after the sign-in below takes effect.
        rig.sync.setOn(false);
        QVERIFY(rig.sync.on()); // signed out: untouched
        rig.model.setSignedIn(true);
        QSignalSpy changed(&rig.sync, &SyncSettings::changed);
        rig.sync.setOn(false);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(rig.defaults.boolean(PhoneSync::onKey), std::optional<bool>(false));
        QCOMPARE(statusOf(rig.settings, u"sync"_s), u"off"_s);
        rig.phoneSync.start(nullptr);
        // 900 seconds is the 15 minutes between timer passes. With the sync off the timer comes
        // due, yet the pass count stays at 0.
        rig.clock.advance(std::chrono::seconds(900));
        QCOMPARE(rig.phoneSync.passes(), 0);
        // A second PhoneSync on the same defaults stands for the next run of the app: it knows
        // nothing but what was stored, so reading off here proves the choice was saved.
        PhoneSync afterRestart(rig.clock, rig.defaults, rig.today);
        QVERIFY(!afterRestart.on());

        // The count goes to 1 without moving the clock, which is the immediate pass. Another 900
        // seconds then bring the timer's own pass and a count of 2, so switching on does not
        // replace the timer.
        rig.sync.setOn(true);
        QCOMPARE(rig.phoneSync.passes(), 1);
        rig.clock.advance(std::chrono::seconds(900));
        QCOMPARE(rig.phoneSync.passes(), 2);
    }

    // The figure chooser opens at the stored figure in its half, pages with wrapping, and stores only on choosing.
    void figurePicker_data()
    {
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<bool>("sacred");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("chosen");

        // Position of the first sacred figure in the full list. The picker counts within a half,
        // so the figure at firstSacred + 2 must open at index 2 there, while a plain figure keeps
        // its place in the full list.
        const int firstSacred = int(std::find_if(Vellmoras::all().cbegin(), Vellmoras::all().cend(),
                                                 [](const Vellmoras::Guide &g) { return g.sacred; }) -
                                    Vellmoras::all().cbegin());
        // With nothing stored the guide is "lamp", the first plain figure, so the picker opens on
        // it and already counts it as chosen.
        QTest::newRow("nothing stored") << QString() << false << 0 << true;
        QTest::newRow("a plain figure") << Vellmoras::all().at(3).id << false << 3 << true;
        QTest::newRow("a sacred figure") << Vellmoras::all().at(firstSacred + 2).id << true << 2 << true;
        // An id that is not in the list also opens at the first figure, but it is not marked as
        // chosen: the stored id is still the unknown one and matches no figure.
        QTest::newRow("unknown id") << u"no-such-figure"_s << false << 0 << false;
    }
    void figurePicker()
    {
        QFETCH(QString, stored);
        QFETCH(bool, sacred);
        QFETCH(int, index);
        QFETCH(bool, chosen);

        SettingsRig rig;
        if (!stored.isEmpty())
            rig.model.setGuide(stored);
        VellmoraPickerModel &picker = rig.figures;
        picker.step(5); // an earlier visit's browsing is forgotten on opening
        picker.appear();
        // The halves differ in length, 12 sacred and 14 plain figures. The wrapping and the "of"
        // text below depend on the right one.
        const int count = sacred ? 12 : 14;
        QCOMPARE(picker.sacred(), sacred);
        QCOMPARE(picker.index(), index);
        // The index counts from 0 and the text from 1, so index 3 among the plain figures reads "4
        // of 14".
        QCOMPARE(picker.position(), QString::number(index + 1) + u" of "_s + QString::number(count));
        QCOMPARE(picker.chosen(), chosen);
        const QString name = Vellmoras::guide(picker.shownId()).name;
        QCOMPARE(picker.name(), name);
        QCOMPARE(picker.chooseText(), chosen ? name + u" walks with you"_s : u"Walk with "_s + name);
        QVERIFY(picker.picture().toString().startsWith(u"qrc:/VellmorasLarge/"_s));

        // Browsing and switching halves store nothing; the other half opens at its first figure, and back.
        picker.step(-(index + 1)); // one before the first: the last
        // Steps back one further than the distance to the first figure. From index 3 that is -4,
        // which lands on -1 and wraps to 13, the last of 14.
        QCOMPARE(picker.index(), count - 1);
        // forward follows the direction of the last step and not the index: wrapping from 0 to 13
        // raises the index but is still a step back, and the step from 13 to 0 is a step forward.
        QVERIFY(!picker.forward());
        picker.step(1);
        QCOMPARE(picker.index(), 0);
        QVERIFY(picker.forward());
        picker.setSacred(!sacred);
        QCOMPARE(picker.index(), 0);
        picker.setSacred(sacred);
        // Browsing had left this half at index 0, so coming back to the stored figure's index
        // shows that switching halves goes by the store and not by the last place browsed.
        QCOMPARE(picker.index(), index);
        QCOMPARE(rig.model.guide(), stored.isEmpty() ? u"lamp"_s : stored);

        // Choosing stores the shown figure and leaves the sheet on it, now chosen.
        picker.step(1);
        // Read before choosing, so that the comparison tells whether choose stored the figure on
        // show and not one it moved to afterwards.
        const QString next = picker.shownId();
        picker.choose();
        QCOMPARE(rig.model.guide(), next);
        QVERIFY(picker.chosen());
        QCOMPARE(picker.index(), (index + 1) % count);
    }

    void figurePickerHearsOnlySignedIn()
    {
        SettingsRig rig;
        rig.figures.appear();
        rig.figures.step(1);
        // Signed out, nothing is spoken and nothing is queued: after the sign-in the list holds
        // one line, from the second call alone.
        rig.figures.hear();
        QVERIFY(rig.speech.said.isEmpty());
        rig.model.setSignedIn(true);
        rig.figures.hear();
        // The greeting comes from the figure on show, one step past the first, although it was
        // never chosen.
        QCOMPARE(rig.speech.said,
                 QStringList{u"Hi, I'm "_s + Vellmoras::all().at(1).name + u". I'm here whenever you need me."_s});
    }

    void figureSheetSizes_data()
    {
        QTest::addColumn<double>("screenHeight");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("side");
        // The portrait grows with the screen height and gives way to larger text. On a 700 high
        // screen it goes from 358 to 317 to 277 as the text factor rises from 1 to 1.15 to 1.3.
        QTest::newRow("tall screen") << 1000.0 << 1.0 << 360.0;
        QTest::newRow("short screen") << 500.0 << 1.0 << 200.0;
        QTest::newRow("standard text") << 700.0 << 1.0 << 358.0;
        QTest::newRow("large text") << 700.0 << 1.15 << 317.0;
        QTest::newRow("larger text") << 700.0 << 1.3 << 277.0;
    }
    void figureSheetSizes()
    {
        QFETCH(double, screenHeight);
        QFETCH(double, factor);
        QFETCH(double, side);
        SettingsRig rig;
        const VellmoraPickerModel &picker = rig.figures;
        QCOMPARE(picker.portraitSide(screenHeight, factor), side);
        // The sheet: from the home window less 48 a side, at least 720 x 560, at most the screen less 48 x 72.
        const QSizeF screen(1920, 1080);
        // An empty home size still gives a usable sheet: 964 x 624 is what a 1060 x 720 window
        // would give after taking 48 off on all four sides.
        QCOMPARE(picker.sheetSize({}, screen), QSizeF(964, 624));
        QCOMPARE(picker.sheetSize({1400, 900}, screen), QSizeF(1304, 804));
        // 700 - 96 = 604 and 500 - 96 = 404 are both below the minimum, so both are raised to it.
        QCOMPARE(picker.sheetSize({700, 500}, screen), QSizeF(720, 560));
        // The screen's limit wins over the minimum: 600 - 72 = 528 is kept although it is below
        // 560. The width is cut from 1304 to 800 - 48 = 752. Applying the two limits in the other
        // order would push the sheet past the small screen's margin.
        QCOMPARE(picker.sheetSize({1400, 900}, {800, 600}), QSizeF(752, 528));
    }

    // The talk style and answer length chosen here shape the next chat request, as the server receives it.
    void styleAndDepthReachTheChatRequest_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("styleLine");
        QTest::addColumn<QString>("depthLine"); // empty: no depth line at all

        const QString balanced = u"Match how I talk. When I lead with feelings, meet the feeling first, then give me "
                                 "direction. When I lead with facts or a problem, give me the reasoning first, then a "
                                 "line of warmth."_s;
        const QString heart = u"Talk to me heart first: meet what I feel, then give me clear direction. Never feeling "
                              "without a way forward."_s;
        const QString head = u"Talk to me head first: the reasoning and the plan, then a line of warmth. Never logic "
                             "without care."_s;
        const QString brief = u"How long I want your answers: short. Two or three sentences, the point first. At most "
                              "one question back."_s;
        const QString deep = u"How long I want your answers: I like going deep. Take room to explore it with me and "
                             "ask me deeper questions back, one at a time."_s;
        // Never having chosen sends the same style line as choosing balanced, so the request has a
        // style line in all four rows. The answer length has no such default and its line is left
        // out.
        QTest::newRow("never chosen") << QString() << QString() << balanced << QString();
        QTest::newRow("heart, brief") << u"heart"_s << u"brief"_s << heart << brief;
        QTest::newRow("head, deep") << u"head"_s << u"deep"_s << head << deep;
        QTest::newRow("balanced, as it fits") << u"balanced"_s << QString() << balanced << QString();
    }
    void styleAndDepthReachTheChatRequest()
    {
        QFETCH(QString, style);
        QFETCH(QString, depth);
        QFETCH(QString, styleLine);
        QFETCH(QString, depthLine);

        SettingsRig rig;
        // A null style marks the row where the section is not touched. In the last row the style
        // is set and a null depth is passed on to chooseDepth, which stands for the choice "as it
        // fits".
        if (!style.isNull()) { // chosen in the section, both at once
            rig.persona.chooseStyle(style);
            rig.persona.chooseDepth(depth);
        }

        FakeHttpServer server;
        QVERIFY(server.start());
        server.on("POST", u"/api/mirror/chat"_s,
                  FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, u"Here."_s}}));
        Vellmoras vellmoras{rig.defaults, [] { return 0.0; }};
        GroundingLeads others;
        // The grounding is built on the same defaults the persona section has just written to.
        // That shared store carries the choice into the request; the section and the chat do not
        // know each other.
        VellmoraGrounding grounding({rig.defaults, rig.clock, rig.today, vellmoras, others});
        MemoryKeychain keychain;
        ScriptedAlertPresenter alerts;
        AIConsent consent{rig.defaults, alerts};
        // Writes the key that the privacy section's sharing switch writes, before anything is
        // sent.
        rig.defaults.setBoolean(AIConsent::consentKey, true);
        QNetworkAccessManager network;
        RequestAuthoriser authoriser;
        ChatClient client(network, rig.clock, authoriser, server.url());
        // The store is built from the objects declared above it. Being declared last, it is
        // destroyed first, while they still exist.
        ChatStore chat({rig.defaults, rig.clock, keychain, rig.home.paths().appData(), consent, grounding, client});
        // Loading finishes later, through the event loop, so the test waits for it before opening
        // a thread.
        QTRY_VERIFY(chat.isLoaded());
        chat.newThread();
        QCOMPARE(await(chat.send(u"Hello"_s, false)), u"Here."_s);

        // Takes the body of the latest chat request as it arrived at the server, so the check
        // covers the whole way from the section to the JSON sent.
        const QJsonArray messages =
            QJsonDocument::fromJson(server.requestsTo(u"/api/mirror/chat"_s).last().body)[u"messages"_s].toArray();
        QStringList lines;
        for (const QJsonValue &message : messages)
            lines.append(message[u"content"_s].toString());
        QCOMPARE(lines.at(2), styleLine);
        // Both depth texts share this opening phrase. Filtering all the messages by it proves that
        // no depth line is present anywhere, or that there is exactly one, which a look at a
        // single position could not.
        const QStringList depthLines = lines.filter(u"How long I want your answers"_s);
        if (depthLine.isEmpty()) {
            QCOMPARE(depthLines, QStringList());
        } else {
            QCOMPARE(depthLines, QStringList{depthLine});
            QCOMPARE(lines.at(5), depthLine); // right after the companion's name line
        }
        // Saving goes on after the reply has arrived and writes below the rig's folder. Waiting
        // here lets it end before the store and the rig go out of scope.
        QTRY_VERIFY(!chat.isSaving());
    }

    void personaLabels_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("persona");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("styleLabel");
        QTest::addColumn<QString>("depthLabel");
        QTest::addColumn<QString>("personaLabel");

        QTest::newRow("defaults") << QString() << QString() << QString() << QString() << u"Lumi"_s
                                  << u"Match how I talk"_s << u"As it fits"_s << u"Lumi's own"_s;
        QTest::newRow("chosen") << u"Sol"_s << u"heart"_s << u"deep"_s << u"elder"_s << u"Sol"_s << u"Heart first"_s
                                << u"Deep and thoughtful"_s << u"Elder"_s;
        // A nickname of spaces counts as none and the figure's name is used. Unknown style, depth
        // and persona values fall back to the labels of an untouched setting.
        QTest::newRow("blank nickname, unknown values")
            << u"  "_s << u"loud"_s << u"endless"_s << u"pirate"_s << u"Lumi"_s << u"Match how I talk"_s
            << u"As it fits"_s << u"Lumi's own"_s;
        // The blank test does not trim what is kept: a nickname with real letters is shown with
        // its outer spaces.
        QTest::newRow("spaces kept") << u" Sol "_s << u"head"_s << u"brief"_s << QString() << u" Sol "_s
                                     << u"Head first"_s << u"Short and direct"_s << u"Lumi's own"_s;
    }
    void personaLabels()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, style);
        QFETCH(QString, depth);
        QFETCH(QString, persona);
        QFETCH(QString, name);
        QFETCH(QString, styleLabel);
        QFETCH(QString, depthLabel);
        QFETCH(QString, personaLabel);

        SettingsRig rig;
        rig.persona.setNickname(nickname);
        // Written straight to the store instead of through the choose methods, so that values
        // those methods might turn away still reach the code that reads them for the labels.
        if (!style.isNull())
            rig.defaults.setText(PersonaSettings::styleKey, style);
        if (!depth.isNull())
            rig.defaults.setText(PersonaSettings::depthKey, depth);
        if (!persona.isNull())
            rig.defaults.setText(PersonaSettings::personaKey, persona);
        QCOMPARE(rig.persona.name(), name);
        // The name in use, not the raw nickname, runs through the title here and the footnote
        // below, so a blank nickname gives no gap in either.
        QCOMPARE(rig.persona.styleTitle(), u"How "_s + name + u" talks"_s);
        QCOMPARE(rig.persona.styleLabel(), styleLabel);
        QCOMPARE(rig.persona.depthLabel(), depthLabel);
        QCOMPARE(rig.persona.personaLabel(), personaLabel);
        QVERIFY(rig.persona.footnote().contains(name + u" answers your chats"_s));
    }

    void voiceChoice()
    {
        SettingsRig rig;
        // With no choice stored the label names the figure as the source and adds the voice it
        // uses, here "marin". A chosen voice is shown by its name alone.
        QCOMPARE(rig.persona.voiceLabel(), u"Lumi's own · "_s + Vellmoras::voiceName(u"marin"_s));
        QCOMPARE(labels(rig.persona.voiceOptions()).size(), 12); // the figure's own, a divider, ten voices
        rig.persona.chooseVoice(u"cedar"_s);
        QCOMPARE(rig.defaults.text(u"vellmoraVoice"_s), std::optional<QString>(u"cedar"_s));
        QCOMPARE(rig.persona.voiceLabel(), Vellmoras::voiceName(u"cedar"_s));
        rig.persona.chooseVoice(QString()); // the figure's own voice removes the choice
        QVERIFY(!rig.defaults.contains(u"vellmoraVoice"_s));
        rig.defaults.setText(u"vellmoraVoice"_s, u"robot"_s);
        // The unknown voice is put into both the store and the model. It has no display name, so
        // the label shows the raw id instead of claiming the figure's own voice.
        rig.model.setGuideVoice(u"robot"_s);
        QCOMPARE(rig.persona.voiceLabel(), u"robot"_s);
    }

    void voicePreviewOnlyWhenSignedIn()
    {
        SettingsRig rig;
        QVERIFY(!rig.persona.hearEnabled());
        // Called although the preview is disabled: it must stay silent by its own check. After the
        // sign-in the same call speaks once.
        rig.persona.hear();
        QVERIFY(rig.speech.said.isEmpty());
        rig.model.setSignedIn(true);
        QCOMPARE(rig.persona.hearLabel(), u"Hear Lumi"_s);
        rig.persona.hear();
        QCOMPARE(rig.speech.said, QStringList{u"Hi, I'm Lumi. I'm here whenever you need me."_s});
    }

    void floatingButtonFollowsTheSwitch()
    {
        SettingsRig rig;
        QVERIFY(rig.persona.floatingButton()); // absent counts as on
        // The key is absent and already counts as on, yet switching on has to bring up the panel
        // all the same.
        rig.persona.setFloatingButton(true);
        QVERIFY(rig.voiceButton.hasPanel());
        rig.persona.setFloatingButton(false);
        QCOMPARE(rig.defaults.boolean(VoiceButtonController::settingKey), std::optional<bool>(false));
        QVERIFY(!rig.voiceButton.hasPanel());
        // A conversation tucked into the button keeps it on screen.
        rig.persona.setFloatingButton(true);
        // The live conversation outranks the switch: setting it off removed the panel a moment
        // ago, but with a conversation tucked in it must stay, or there would be nothing on screen
        // to return to it by.
        rig.voiceButton.setLive(VoiceButtonController::Live::Tucked);
        rig.persona.setFloatingButton(false);
        QVERIFY(rig.voiceButton.hasPanel());
    }

    void about_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("line");

        QTest::newRow("both") << u"1.4.2"_s << u"88"_s << u"Version 1.4.2 (88)"_s;
        // A build without version data still gets a full line: "dev" for the version and 0 for the
        // build number.
        QTest::newRow("none") << QString() << QString() << u"Version dev (0)"_s;
    }
    void about()
    {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, line);

        SettingsRig rig;
        QList<QUrl> opened;
        // Built separately from the rig's own about section, because version and build are fixed
        // on construction and change by row. The lambda records links instead of opening them.
        AboutSettings about({rig.model, version, build, [&opened](QUrl url) { opened.append(url); }});
        QCOMPARE(about.versionLine(), line);
        // The server counts as unreachable until something reports otherwise. serverText follows
        // the model's flag directly once it is set.
        QVERIFY(!about.serverOK());
        QCOMPARE(about.serverText(), u"Can't reach Torvanel"_s);
        rig.model.setServerOK(true);
        QCOMPARE(about.serverText(), u"Connected"_s);
        about.contactSupport();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), u"mailto"_s);
        // Decoded first, since spaces in a mailto query may be percent-encoded and the plain text
        // would then not be found. The version in the mail falls back to "dev" just as the version
        // line does.
        QVERIFY(opened.first()
                    .query(QUrl::FullyDecoded)
                    .contains(u"Ostrelle OS "_s + (version.isEmpty() ? u"dev"_s : version)));
    }

    void aboutLinks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");

        QTest::newRow("privacy") << u"privacy"_s << u"https://torvanel.app/privacy"_s;
        QTest::newRow("terms") << u"terms"_s << u"https://torvanel.app/terms"_s;
        QTest::newRow("support") << u"support"_s << u"https://torvanel.app/support"_s;
        QTest::newRow("account") << u"account"_s << u"https://torvanel.app/account"_s;
        QTest::newRow("site") << u"site"_s << u"https://torvanel.app"_s;
        // A name that is not in the list opens nothing, rather than falling back to the site.
        QTest::newRow("unknown") << u"blog"_s << QString();
    }
    void aboutLinks()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);

        SettingsRig rig;
        rig.about.openLink(name);
        // Comparing the whole list also catches a link opened twice.
        QCOMPARE(rig.opened, url.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(url)});
    }

    void columnTitlesInCapitals()
    {
        SettingsRig rig;
        const QVariantList columns = rig.about.columns();
        QCOMPARE(columns.size(), 3);
        // The entries are AboutColumn values held in variants; a variant of another type would
        // give a default column here and fail the comparison.
        QCOMPARE(columns[0].value<AboutColumn>().title, u"HUMAN SELF (OUTER WORLD)"_s);
        QCOMPARE(columns[1].value<AboutColumn>().tone, AboutColumn::Tone::Violet);
        QCOMPARE(columns[2].value<AboutColumn>().glyph, u"\u221e"_s);
        QCOMPARE(columns[2].value<AboutColumn>().tone, AboutColumn::Tone::GoldSoft);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file, not
// in a header; without it the link fails.
VQ_TEST_GUILESS_MAIN(TestSettingSections)
#include "tst_settingsections.moc"
