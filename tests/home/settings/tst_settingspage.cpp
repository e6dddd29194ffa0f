#include "SettingsRig.h"
#include "TestMain.h"

#include "Language.h"
#include "NavFormat.h"
#include "Page.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks up a section's done mark by id in the list of maps the page hands out. An id that is not
// in the list also reads as false.
bool doneOf(const SettingsPageModel &settings, const QString &id)
{
    for (const QVariant &section : settings.sections()) {
        const QVariantMap map = section.toMap();
        if (map.value(u"id"_s) == id)
            return map.value(u"done"_s).toBool();
    }
    return false;
}

} // namespace

// A rig is built inside the test body and so starts from an empty store; several tests rely on
// that when they check defaults such as "sign in first". The private slots are the tests, and Qt
// Test finds them by name.
class TestSettingsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sixteenSectionsInDisplayOrder()
    {
        SettingsRig rig;
        QStringList ids;
        for (const QVariant &section : rig.settings.sections())
            ids.append(section.toMap().value(u"id"_s).toString());
        // Compares the complete list, so adding, removing or moving a section means changing this
        // order too.
        QCOMPARE(ids,
                 (QStringList{u"account"_s, u"appearance"_s, u"language"_s, u"textSize"_s, u"sounds"_s, u"vellmora"_s,
                              u"memoryImport"_s, u"day"_s, u"notifications"_s, u"sync"_s, u"privacy"_s, u"protection"_s,
                              u"calendar"_s, u"permissions"_s, u"background"_s, u"about"_s}));
    }

    void account_data()
    {
        QTest::addColumn<bool>("signedIn");
        // Null stands for no stored address, which a signed-in account can also have. The section
        // then says just that it is signed in.
        QTest::addColumn<QString>("email"); // null: none stored
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("button");

        QTest::newRow("signed out") << false << QString() << u"not signed in"_s << u"Not signed in"_s << u"Sign in"_s;
        QTest::newRow("signed in with e-mail")
            << true << u"ada@example.org"_s << u"ada@example.org"_s << u"ada@example.org"_s << u"Sign out"_s;
        QTest::newRow("signed in without e-mail")
            << true << QString() << u"signed in"_s << u"Signed in"_s << u"Sign out"_s;
    }
    void account()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, email);
        QFETCH(QString, summary);
        QFETCH(QString, detail);
        QFETCH(QString, button);

        SettingsRig rig;
        rig.model.setSignedIn(signedIn);
        // The table cannot hold an optional text as plainly as a QString, so a null one is turned
        // into nullopt here. An empty but non-null address would be passed on as an address.
        rig.model.setAccountEmail(email.isNull() ? std::nullopt : std::optional<QString>(email));
        QCOMPARE(statusOf(rig.settings, u"account"_s), summary);
        // The done mark follows the sign-in alone: the row without an address is done as well.
        QCOMPARE(doneOf(rig.settings, u"account"_s), signedIn);
        QCOMPARE(rig.settings.accountText(), detail);
        QCOMPARE(rig.settings.accountButton(), button);

        // Signing in opens the account page and changes nothing else; signing out goes through the hook.
        rig.settings.accountAction();
        // The two branches check both sides of the action. Signing out reaches the hook and leaves
        // the page shown unchanged; signing in writes the page "account" and does not call the
        // hook.
        if (signedIn) {
            QCOMPARE(rig.account.calls, QStringList{u"signOut"_s});
            QVERIFY(!rig.defaults.contains(u"homePage"_s));
        } else {
            QCOMPARE(rig.defaults.text(u"homePage"_s), std::optional<QString>(u"account"_s));
            QVERIFY(rig.account.calls.isEmpty());
        }
    }

    // One row per section whose summary follows a stored value: the key, the value written (null removes it)
    // and the summary then shown.
    void storedSummaries_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // An invalid QVariant means the key is removed. A stored false is a valid value, so
        // "sounds off" and "sounds absent" remain different rows with different summaries.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("summary");

        QTest::newRow("text size absent") << u"textSize"_s << u"textSize"_s << QVariant() << u"Default"_s;
        QTest::newRow("text size large") << u"textSize"_s << u"textSize"_s << QVariant(u"large"_s) << u"Large"_s;
        QTest::newRow("text size larger") << u"textSize"_s << u"textSize"_s << QVariant(u"larger"_s) << u"Larger"_s;
        // A size that is not known reads as Default, the same as an absent key, rather than
        // showing the raw text.
        QTest::newRow("text size unknown") << u"textSize"_s << u"textSize"_s << QVariant(u"huge"_s) << u"Default"_s;
        QTest::newRow("sounds absent") << u"sounds"_s << u"soundsOn"_s << QVariant() << u"On"_s;
        QTest::newRow("sounds off") << u"sounds"_s << u"soundsOn"_s << QVariant(false) << u"Off"_s;
        QTest::newRow("sharing absent") << u"privacy"_s << u"aiSharingConsentV2"_s << QVariant() << u"sharing off"_s;
        QTest::newRow("sharing on") << u"privacy"_s << u"aiSharingConsentV2"_s << QVariant(true)
                                    << u"shares only when you ask"_s;
        QTest::newRow("protection absent")
            << u"protection"_s << u"requireTouchIDToUnblock"_s << QVariant() << u"no extra pause"_s;
        QTest::newRow("protection on") << u"protection"_s << u"requireTouchIDToUnblock"_s << QVariant(true)
                                       << u"password to unblock"_s;
        // A stored calendar does not count without access: the summary asks about permission first
        // and says nothing of the calendar.
        QTest::newRow("calendar id stored")
            << u"calendar"_s << u"calendarID"_s << QVariant(u"work"_s) << u"not allowed yet"_s;
        QTest::newRow("no reminder") << u"notifications"_s << u"notify.dawn"_s << QVariant(false) << u"off"_s;
    }
    void storedSummaries()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, summary);

        SettingsRig rig;
        // The spy is attached before the write, or it would miss the signal it is there to catch.
        QSignalSpy changed(&rig.settings, &SettingsPageModel::changed);
        if (value.isValid())
            rig.defaults.setValue(key, value);
        else
            rig.defaults.remove(key);
        QCOMPARE(statusOf(rig.settings, section), summary);
        // Checked just for rows that write. Removing a key that a fresh rig never had changes
        // nothing, so no signal can be expected there.
        if (value.isValid())
            QVERIFY(!changed.isEmpty()); // the summary is live
    }

    void appearance_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("summary");

        QTest::newRow("dark") << u"dark"_s << u"Dark"_s;
        QTest::newRow("light") << u"light"_s << u"Light"_s;
        QTest::newRow("system") << u"system"_s << u"Match system"_s;
        // Empty and unknown values both read as Dark, which makes it the fallback of this setting;
        // matching the system has to be chosen by name.
        QTest::newRow("empty") << QString() << u"Dark"_s;
        QTest::newRow("unknown") << u"sepia"_s << u"Dark"_s;
    }
    void appearance()
    {
        QFETCH(QString, value);
        QFETCH(QString, summary);

        SettingsRig rig;
        rig.model.setAppearance(value);
        QCOMPARE(statusOf(rig.settings, u"appearance"_s), summary);
    }

    void language_data()
    {
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<QString>("summary");

        // The language matched automatically depends on the machine, so the expected text is built
        // from autoMatch and not written out. Nothing stored and "auto" have to look the same.
        QTest::newRow("nothing stored") << QString() << u"Auto · "_s + AppLanguage::autoMatch().name;
        QTest::newRow("automatic") << u"auto"_s << u"Auto · "_s + AppLanguage::autoMatch().name;
        // A chosen language is shown by its own name for itself and without the "Auto" prefix.
        QTest::newRow("German") << u"de"_s << u"Deutsch"_s;
    }
    void language()
    {
        QFETCH(QString, stored);
        QFETCH(QString, summary);

        SettingsRig rig;
        if (!stored.isNull())
            AppLanguage::setChoice(rig.defaults, stored);
        QCOMPARE(statusOf(rig.settings, u"language"_s), summary);
    }

    void companion_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("summary");

        QTest::newRow("figure only") << u"lamp"_s << QString() << u"Lumi"_s;
        // The nickname comes first and the figure's own name after it, so the user still sees
        // which figure is behind it.
        QTest::newRow("nickname") << u"owl"_s << u"Sol"_s << u"Sol · Nabu"_s;
        // Spaces and tabs alone count as no nickname, so the summary falls back to the figure's
        // name with no stray separator.
        QTest::newRow("blank nickname") << u"owl"_s << u" \t"_s << u"Nabu"_s;
        // A nickname equal to the figure's name is not repeated: the summary is "Lumi", not "Lumi
        // · Lumi".
        QTest::newRow("nickname as the figure") << u"lamp"_s << u"Lumi"_s << u"Lumi"_s;
        // An unknown figure is shown as the default one, the same name that "lamp" gives.
        QTest::newRow("unknown figure") << u"dragon"_s << QString() << u"Lumi"_s;
    }
    void companion()
    {
        QFETCH(QString, guide);
        QFETCH(QString, nickname);
        QFETCH(QString, summary);

        SettingsRig rig;
        rig.model.setGuide(guide);
        rig.model.setGuideNickname(nickname);
        QCOMPARE(statusOf(rig.settings, u"vellmora"_s), summary);
    }

    void dayAndReminders_data()
    {
        QTest::addColumn<bool>("dawn");
        QTest::addColumn<bool>("evening");
        // The time label comes from the rhythm when the test runs, so the table holds %1 in its
        // place and does not fix how a time is written.
        QTest::addColumn<QString>("dayFormat"); // %1: the evening label
        QTest::addColumn<QStringList>("reminders");
        QTest::addColumn<QString>("notificationSummary");

        QTest::newRow("both, dawn and prayer reminders")
            << true << true << u"morning intention, close at %1"_s << QStringList{u"dawn"_s, u"prayer"_s}
            << u"morning intention, prayer"_s;
        QTest::newRow("morning only, evening reminder")
            << true << false << u"morning intention"_s << QStringList{u"evening"_s} << u"evening check-in"_s;
        QTest::newRow("evening only, no reminder") << false << true << u"close at %1"_s << QStringList() << u"off"_s;
        // The reminders are switched on in the order prayer, evening, dawn, but the summary lists
        // morning, evening, prayer. It follows a fixed order and not the order of switching.
        QTest::newRow("neither, all reminders")
            << false << false << u"off"_s << QStringList{u"prayer"_s, u"evening"_s, u"dawn"_s}
            << u"morning intention, evening check-in, prayer"_s;
    }
    void dayAndReminders()
    {
        QFETCH(bool, dawn);
        QFETCH(bool, evening);
        QFETCH(QString, dayFormat);
        QFETCH(QStringList, reminders);
        QFETCH(QString, notificationSummary);

        SettingsRig rig;
        rig.rhythm.setDawnOn(dawn);
        rig.rhythm.setEveningOn(evening);
        // 21 * 60 + 30 = 1290 minutes, which is 21:30. It is set in all rows, so those with the
        // evening off show that a stored time alone does not bring "close at" into the summary.
        rig.rhythm.setEveningMinutes(21 * 60 + 30);
        for (const QString &kind : reminders)
            rig.settings.setNotification(kind, true);
        // The label is filled in just where the format has a place for it; QString::arg warns when
        // there is no place marker to replace.
        const QString day = dayFormat.contains(u"%1"_s) ? dayFormat.arg(rig.rhythm.eveningLabel()) : dayFormat;
        QCOMPARE(statusOf(rig.settings, u"day"_s), day);
        QCOMPARE(statusOf(rig.settings, u"notifications"_s), notificationSummary);
        for (const QVariant &entry : rig.settings.notifications()) {
            const QVariantMap map = entry.toMap();
            // Compares each reminder's switch with the row's list in both directions: those named
            // must be on and the others must be off, so switching on one cannot quietly switch on
            // another.
            QCOMPARE(map.value(u"on"_s).toBool(), reminders.contains(map.value(u"kind"_s).toString()));
        }
    }

    // A switch of pages writes the page shown and the space's last page; no summary reads them, so the settings page
    // being left does not read every summary again while the switch waits. Any other setting still announces them.
    void aPageSwitchLeavesTheSummariesAlone()
    {
        SettingsRig rig;
        QSignalSpy changed(&rig.settings, &SettingsPageModel::changed);
        Page::show(rig.defaults, Page::Id::Habits);
        rig.defaults.setText(NavFormat::lastPagesKey, u"today:habits"_s);
        QVERIFY(changed.isEmpty());
        // Shows that the spy was listening: an ordinary setting still gives a signal, and exactly
        // one. Without it the empty check above would also pass if the page announced nothing at
        // all.
        rig.defaults.setBoolean(u"soundsOn"_s, false);
        QCOMPARE(changed.size(), 1);
    }

    void liveStatusOfTheModel()
    {
        SettingsRig rig;
        QCOMPARE(statusOf(rig.settings, u"sync"_s), u"sign in first"_s);
        QCOMPARE(statusOf(rig.settings, u"background"_s), u"starts when you open it"_s);
        // The flag starts as not connected, so the line claims no connection before one is known.
        QCOMPARE(statusOf(rig.settings, u"about"_s), u"can't reach Torvanel"_s); // before the first check
        QCOMPARE(statusOf(rig.settings, u"memoryImport"_s), u"Not yet"_s);

        QSignalSpy changed(&rig.settings, &SettingsPageModel::changed);
        rig.model.setSignedIn(true);
        rig.model.setOpenAtLoginStatus(true);
        rig.model.setServerOK(true);
        rig.settings.setMemoryCount(7);
        // Four setters, four signals: each change is announced once, neither dropped nor doubled.
        // The second case would make the page read its summaries again for nothing.
        QCOMPARE(changed.size(), 4);
        // Signing in is enough for "on", since the sync switch was never stored and an absent
        // switch counts as on.
        QCOMPARE(statusOf(rig.settings, u"sync"_s), u"on"_s);
        QCOMPARE(statusOf(rig.settings, u"background"_s), u"opens at login"_s);
        QCOMPARE(statusOf(rig.settings, u"about"_s), u"connected"_s);
        QCOMPARE(statusOf(rig.settings, u"memoryImport"_s), u"7 things"_s);
        // The connection can be lost again later, so the summary must go back to its first wording
        // and not stay at "connected".
        rig.model.setServerOK(false);
        QCOMPARE(statusOf(rig.settings, u"about"_s), u"can't reach Torvanel"_s);
    }

    void openAtLoginGoesThroughTheHook()
    {
        SettingsRig rig;
        rig.settings.setOpenAtLogin(true);
        rig.settings.setOpenAtLogin(false);
        // The page passes the wish on and the hook receives it in both directions. The list also
        // fixes the order of the two calls.
        QCOMPARE(rig.account.calls, (QStringList{u"openAtLogin on"_s, u"openAtLogin off"_s}));
    }

    void focusAndPermissions_data()
    {
        QTest::addColumn<bool>("signedIn");
        // This order is the one in which permissions() lists its rows, and the body relies on it
        // to compare the two by index.
        QTest::addColumn<QList<bool>>("granted"); // screen, microphone, speech, browsers, calendars
        QTest::addColumn<SettingsFocusCard::Kind>("kind");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("summary");
        using K = SettingsFocusCard::Kind;

        const QList<bool> all{true, true, true, true, true};
        // Signing in comes before everything else on the card, even with all permissions given.
        // The permissions section does not share that rule and still counts 5 of 5.
        QTest::newRow("signed out") << false << all << K::SignIn << u"Sign in to keep it all together"_s
                                    << u"5 of 5 allowed"_s;
        QTest::newRow("all set") << true << all << K::AllSet << u"Everything's set. Your Vellmora has what it needs."_s
                                 << u"5 of 5 allowed"_s;
        // With several permissions missing the card names the first in the list's order:
        // microphone stands before speech. The count covers both, so it says 3 of 5.
        QTest::newRow("microphone and speech missing") << true << QList<bool>{true, false, false, true, true}
                                                       << K::Permission << u"Allow Microphone"_s << u"3 of 5 allowed"_s;
        // Browsers share one row, so a single denied browser takes away that row and leaves 4 of
        // 5.
        QTest::newRow("a browser denied") << true << QList<bool>{true, true, true, false, true} << K::Permission
                                          << u"Allow Browser control"_s << u"4 of 5 allowed"_s;
        QTest::newRow("nothing") << true << QList<bool>{false, false, false, false, false} << K::Permission
                                 << u"Allow Screen Recording"_s << u"0 of 5 allowed"_s;
    }
    void focusAndPermissions()
    {
        QFETCH(bool, signedIn);
        QFETCH(QList<bool>, granted);
        QFETCH(SettingsFocusCard::Kind, kind);
        QFETCH(QString, headline);
        QFETCH(QString, summary);

        SettingsRig rig;
        rig.model.setSignedIn(signedIn);
        rig.model.setScreenRecording(granted[0]);
        rig.model.setMicrophone(granted[1]);
        rig.model.setSpeech(granted[2]);
        // This permission is stored the other way round, as the set of browsers that refused.
        // Granted therefore means an empty set.
        rig.model.setDeniedBrowsers(granted[3] ? QSet<QString>() : QSet<QString>{u"firefox-esr.desktop"_s});
        rig.model.setCalendar(granted[4]);

        const SettingsFocusCard card = rig.settings.focusCard();
        QCOMPARE(card.kind, kind);
        QCOMPARE(card.headline, headline);
        // The card shows progress just while it asks for a permission. In the signed-out row the
        // text stays empty although the section's summary has a count.
        QCOMPARE(card.progress, kind == SettingsFocusCard::Kind::Permission ? summary : QString());
        QCOMPARE(statusOf(rig.settings, u"permissions"_s), summary);
        // Done means that no entry is false; one missing permission is enough to take the mark
        // away.
        QCOMPARE(doneOf(rig.settings, u"permissions"_s), !granted.contains(false));
        const QVariantList rows = rig.settings.permissions();
        // The sizes are compared first, because the loop then indexes both lists with the same i.
        QCOMPARE(rows.size(), granted.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].toMap().value(u"ok"_s).toBool(), granted[i]);
    }

    void openRowKeepsOneOpen_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("after");

        QTest::newRow("open one") << QString() << u"privacy"_s << u"privacy"_s;
        // Clicking the open row closes it, and the result is an empty id: no row open. In the
        // other rows the clicked id simply replaces what was open, which is how at most one row
        // stays open.
        QTest::newRow("close the open one") << u"privacy"_s << u"privacy"_s << QString();
        QTest::newRow("move to another") << u"sounds"_s << u"privacy"_s << u"privacy"_s;
    }
    void openRowKeepsOneOpen()
    {
        QFETCH(QString, open);
        QFETCH(QString, clicked);
        QFETCH(QString, after);
        // A plain function of the open and the clicked id, so it needs no rig and has no state to
        // prepare.
        QCOMPARE(SettingsPageModel::openRow(open, clicked), after);
    }

    void textSizeSectionReopensAfterItsChange()
    {
        // With true the page starts with the text size row open, so a user who has just changed
        // the size finds the same row again. With false all rows start closed.
        QCOMPARE(SettingsPageModel::initialOpen(true), u"textSize"_s);
        QCOMPARE(SettingsPageModel::initialOpen(false), QString());
    }

    // Switching the password pause off is itself an unblock: the owner is asked first, and only a confirmed
    // owner switches it off. Switching it on asks for nothing.
    void protectionSwitch_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("outcome");
        // Whether the owner is asked, not whether they agree; the answer is in outcome. The
        // refused row has true here and still keeps the protection on.
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("after");

        using Outcome = DeviceAuthenticator::Outcome;
        QTest::newRow("off, confirmed") << true << false << int(Outcome::Confirmed) << true << false;
        QTest::newRow("off, refused") << true << false << int(Outcome::Refused) << true << true;
        // The outcome is set to Refused on purpose: the switch goes on regardless, which shows
        // that the answer was not used. The count of reasons has to stay at 0.
        QTest::newRow("on asks nothing") << false << true << int(Outcome::Refused) << false << true;
    }
    void protectionSwitch()
    {
        QFETCH(bool, before);
        QFETCH(bool, asked);
        QFETCH(int, outcome);
        QFETCH(bool, owner);
        QFETCH(bool, after);

        SettingsRig rig;
        rig.defaults.setBoolean(DeviceAuth::requireKey, before);
        // The answer is prepared before the switch is touched, as the question may be settled as
        // soon as it is asked.
        rig.authenticator.outcome = DeviceAuthenticator::Outcome(outcome);
        QCOMPARE(rig.settings.touchID(), before);
        rig.settings.setTouchID(asked);
        // One reason is recorded per question. Waiting for it comes first because in the refused
        // row the stored value is already the expected one, and checking that alone would pass
        // before anyone was asked.
        QTRY_COMPARE(rig.authenticator.reasons.size(), owner ? 1 : 0);
        // The change follows the owner's answer and may come later than the call, hence the wait.
        // The page's own switch and the summary have to agree with the store afterwards.
        QTRY_COMPARE(rig.defaults.boolean(DeviceAuth::requireKey), std::optional<bool>(after));
        QCOMPARE(rig.settings.touchID(), after);
        QCOMPARE(statusOf(rig.settings, u"protection"_s), after ? u"password to unblock"_s : u"no extra pause"_s);
    }

    // The access button: the app's own question when never asked, the press itself when refused before, and
    // words when there is no calendar service at all.
    void calendarAccess_data()
    {
        QTest::addColumn<bool>("service");
        QTest::addColumn<std::optional<bool>>("stored");
        // The answer the alert gives when it is shown: 0 allows and 1 refuses.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("asked");
        QTest::newRow("no service") << false << std::optional<bool>() << 0 << false << 0;
        QTest::newRow("never asked, allows") << true << std::optional<bool>() << 0 << true << 1;
        QTest::newRow("never asked, refuses") << true << std::optional<bool>() << 1 << false << 1;
        // The alert would refuse here, yet access is granted and the question count is 0. After an
        // earlier refusal the button press is taken as the consent and no alert comes up.
        QTest::newRow("refused before") << true << std::optional<bool>(false) << 1 << true << 0;
    }
    void calendarAccess()
    {
        QFETCH(bool, service);
        QFETCH(std::optional<bool>, stored);
        QFETCH(int, answer);
        QFETCH(bool, allowed);
        QFETCH(int, asked);
        SettingsRig rig;
        rig.calendar.backend.available = service;
        // An empty optional leaves the key absent, meaning never asked. That is different from a
        // stored false, and the two lead to different outcomes.
        if (stored)
            rig.defaults.setBoolean(CalendarPermission::key, *stored);
        rig.calendar.alerts.fallback = answer;
        // Never asked and refused before look alike until the button is pressed: not allowed, with
        // the same summary. They part in the request below.
        QVERIFY(!rig.settings.calendarAllowed());
        QCOMPARE(statusOf(rig.settings, u"calendar"_s), u"not allowed yet"_s);
        rig.settings.requestCalendarAccess();
        QCOMPARE(rig.settings.calendarAllowed(), allowed);
        QCOMPARE(rig.calendar.alerts.shown.size(), asked);
        // The note appears exactly when there is no service. A user's refusal leaves it empty,
        // since they know what they answered.
        QCOMPARE(rig.settings.calendarNote().isEmpty(), service);
        // Access alone gives "Default calendar", because no calendar has been chosen yet.
        QCOMPARE(statusOf(rig.settings, u"calendar"_s), allowed ? u"Default calendar"_s : u"not allowed yet"_s);
    }

    // The writable calendars by account, then name; the choice is stored, and one that is gone shows as the default.
    void choosesTheCalendarForNewEvents()
    {
        SettingsRig rig;
        // Account and name give opposite orders: by account "Office" comes before "On This
        // Computer", by name "Personal" would come before "Work". The labels checked below can
        // thus tell which one is sorted first.
        rig.calendar.backend.calendars = {{u"w"_s, u"Work"_s, u"Office"_s},
                                          {u"p"_s, u"Personal"_s, u"On This Computer"_s}};
        rig.settings.pageOpened();
        // The single entry is the default calendar. The backend already has two, so the size shows
        // that opening the page did not list them without access.
        QVERIFY(rig.settings.calendarOptions().size() == 1); // nothing is read before access
        rig.defaults.setBoolean(CalendarPermission::key, true);
        QSignalSpy listed(&rig.settings, &SettingsPageModel::calendarsChanged);
        rig.settings.pageOpened();
        // The list arrives through the event loop after the page opens, so the options are read
        // once the signal is there.
        QTRY_COMPARE(listed.count(), 1);
        QStringList labels;
        for (const QVariant &option : rig.settings.calendarOptions())
            labels << option.toMap().value(u"label"_s).toString();
        QCOMPARE(labels, (QStringList{u"Default calendar"_s, u"Work · Office"_s, u"Personal · On This Computer"_s}));

        rig.settings.chooseCalendar(u"p"_s);
        QCOMPARE(rig.defaults.text(CalendarScheduler::calendarKey), std::optional<QString>(u"p"_s));
        QCOMPARE(rig.settings.calendarChoice(), u"p"_s);
        // The summary uses the same name and account text as the option, not the stored id "p".
        QCOMPARE(statusOf(rig.settings, u"calendar"_s), u"Personal · On This Computer"_s);

        // Takes away "p", the calendar just chosen, as if it had been deleted elsewhere. The page
        // learns of it when it is opened again.
        rig.calendar.backend.calendars.removeLast();
        rig.settings.pageOpened();
        // Two more signals since the first listing, from the choice and the second reading
        // together. Waiting for 2 could end before the new list is in.
        QTRY_COMPARE(listed.count(), 3);
        QCOMPARE(rig.settings.calendarChoice(), QString());
        QCOMPARE(rig.settings.calendarLabel(), u"Default calendar"_s);
        // Choosing the empty value means the default calendar, and it removes the key instead of
        // storing an empty id.
        rig.settings.chooseCalendar(QString());
        QCOMPARE(rig.defaults.text(CalendarScheduler::calendarKey), std::nullopt);
    }

    // The desktop's own settings where one is installed, else words.
    void desktopSettings_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("started"); // empty: nothing started, a note instead

        // The number is the row's place in the permission list, counted from 0: 1 is the
        // microphone, 2 speech and 4 calendars.
        QTest::newRow("GNOME microphone") << QStringList{u"gnome-control-center"_s} << u"permission 1"_s
                                          << u"/usr/bin/gnome-control-center microphone"_s;
        // The calendar row leads to the desktop's online accounts, the same panel that the
        // "accounts" action opens in the next row.
        QTest::newRow("KDE calendars") << QStringList{u"systemsettings"_s} << u"permission 4"_s
                                       << u"/usr/bin/systemsettings kcm_kaccounts"_s;
        QTest::newRow("Plasma 5 accounts")
            << QStringList{u"systemsettings5"_s} << u"accounts"_s << u"/usr/bin/systemsettings5 kcm_kaccounts"_s;
        QTest::newRow("no desktop settings") << QStringList() << u"permission 1"_s << QString();
        QTest::newRow("no desktop accounts") << QStringList() << u"accounts"_s << QString();
        QTest::newRow("GNOME notifications") << QStringList{u"gnome-control-center"_s} << u"notifications"_s
                                             << u"/usr/bin/gnome-control-center notifications"_s;
        // The settings program is installed, but this permission has no page in it. Opening the
        // program at some other page would mislead, so nothing starts and the note explains
        // instead.
        QTest::newRow("speech has no panel")
            << QStringList{u"gnome-control-center"_s} << u"permission 2"_s << QString();
    }
    void desktopSettings()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, action);
        QFETCH(QString, started);

        SettingsRig rig;
        // Names the programs the rig reports as present, so the result does not depend on the
        // desktop the test runs on.
        rig.installed = installed;
        QString note;
        if (action.startsWith(u"permission"_s)) {
            // Takes the part after the space as the row number: "permission 4" gives 4.
            rig.settings.openPermission(action.section(u' ', 1).toInt());
            // The three ways in keep separate notes, each shown in its own section, so the test
            // has to read the one that belongs to the action.
            note = rig.settings.permissionNote();
        } else if (action == u"accounts"_s) {
            rig.settings.openOnlineAccounts();
            note = rig.settings.calendarNote();
        } else {
            rig.settings.openDesktopNotifications();
            note = rig.settings.notificationNote();
        }
        // The whole command line is compared, path and panel name included, and an empty list
        // proves that nothing was started.
        QCOMPARE(rig.started, started.isEmpty() ? QStringList() : QStringList{started});
        // Either a program starts or a note appears, never both and never neither; a press without
        // any visible effect would look broken to the user.
        QCOMPARE(note.isEmpty(), !started.isEmpty());
    }

    // The screen row opens the screen-access guide, and says nothing of its own.
    void screenRowOpensTheGuide()
    {
        SettingsRig rig;
        rig.settings.openPermission(0);
        // The guide is counted through the rig's hook. Row 0 differs from the other rows here: it
        // starts no desktop panel and needs no note.
        QCOMPARE(rig.guides, 1);
        QVERIFY(rig.settings.permissionNote().isEmpty());
    }

    void appearanceAndSidebarChoices()
    {
        SettingsRig rig;
        QStringList values;
        for (const QVariant &option : rig.settings.appearanceOptions())
            values.append(option.toMap().value(u"value"_s).toString());
        // These are the stored values, in the order offered, and not the labels; they match the
        // ones the appearance summaries above are built from.
        QCOMPARE(values, (QStringList{u"dark"_s, u"light"_s, u"system"_s}));
        // An absent key counts as off here, unlike the sounds and the sync switch, where absent
        // means on.
        QVERIFY(!rig.settings.classicSidebar());
        rig.settings.setClassicSidebar(true);
        QCOMPARE(rig.defaults.boolean(u"classicSidebar"_s), std::optional<bool>(true));
        QVERIFY(rig.settings.classicSidebar());
    }
};

// The macro supplies main for this test class, so the file builds as a program of its own. The moc
// output follows it because the class is declared here and not in a header.
VQ_TEST_GUILESS_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
