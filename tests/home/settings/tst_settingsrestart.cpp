/*
 * Stores a value through each settings model, destroys the whole set of objects, builds a second
 * set over the same temporary home and compares what it reports. The settings database under that
 * home is what links the two rounds, so a value held only in an object's memory fails its
 * comparison. Several values are read back through a different object than the one that wrote
 * them, which also checks that the models agree on keys and units.
 */
#include "SettingsCalendar.h"
#include "AIConsent.h"
#include "AppModel.h"
#include "DayRhythm.h"
#include "DaySettings.h"
#include "DesktopSettings.h"
#include "DeviceAuth.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeDeviceAuthenticator.h"
#include "FakeNotifier.h"
#include "FakeWakeEvents.h"
#include "Language.h"
#include "LiveIsland.h"
#include "MacNotifications.h"
#include "PersonaSettings.h"
#include "PrivacySettings.h"
#include "SettingsPageModel.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TodayStore.h"
#include "VoiceButtonController.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Everything the settings page writes to, built over one settings database the way the application builds it.
struct Run
{
    explicit Run(const TempHome &home)
        : home(home)
        , defaults(home.paths().settingsDatabase())
    {}

    // Kept as a reference, so the TempHome must outlive the Run. The test declares it ahead of
    // both runs.
    const TempHome &home;
    // Members are constructed in declaration order and destroyed in reverse, so the database opens
    // before the objects that take it and closes after them. Keep a new member below whatever its
    // initializer uses.
    SqliteDefaults defaults;
    // Both runs start from the same fixed moment, so no difference between them can come from the
    // time of day.
    FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    LiveIsland island{clock};
    FakeWakeEvents wake;
    DayRhythm rhythm{{clock, defaults, today, island, wake, {}}, {}};
    FakeNotifier notifier;
    MacNotifications notifications{{clock, defaults, rhythm, notifier, wake}};
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    FakeDeviceAuthenticator authenticator;
    DeviceAuth deviceAuth{defaults, authenticator};
    // Both callbacks are stubs: whatever they are asked, one answers with an empty string and the
    // other with false.
    DesktopSettings desktop{
        {[](const QString &) { return QString(); }, [](const QString &, const QStringList &) { return false; }}};
    SettingsCalendar calendar{defaults};
    SettingsPageModel settings{
        {model, defaults, rhythm, notifications, deviceAuth, desktop, calendar.permission, calendar.scheduler, {}, {}}};
    PrivacySettings privacy{model, defaults, {}};
    DaySettings day{{defaults, rhythm, notifications, {}, {}}};
    VoiceButtonController voiceButton{defaults};
    PersonaSettings persona{{model, defaults, voiceButton, [] { return 1200.0; }}};
};

} // namespace

class TestSettingsRestart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every setting the page shows, written through the page's models, is read back after the stores are
    // built again on the same settings.
    void everySettingSurvivesARestart()
    {
        TempHome home;
        {
            // The enclosing block destroys this Run before the second one is built, so the two
            // never have the database open together.
            Run run(home);
            // Checked before the first write, because a store that does not keep changes would
            // make the later comparisons fail for an unrelated reason.
            QVERIFY(run.defaults.savesChanges());
            run.model.setAppearance(u"light"_s);
            AppLanguage::setChoice(run.defaults, u"de"_s);
            run.defaults.setText(u"textSize"_s, u"larger"_s);
            run.day.setSoundsOn(false);
            run.persona.chooseFigure(u"owl"_s);
            run.persona.setNickname(u"Sol"_s);
            run.persona.choosePersona(u"elder"_s);
            run.persona.chooseVoice(u"cedar"_s);
            run.persona.chooseStyle(u"head"_s);
            run.persona.chooseDepth(u"brief"_s);
            run.persona.setFloatingButton(false);
            run.day.setDawnOn(false);
            run.day.setEveningOn(true);
            run.day.setEveningTime(21, 30);
            run.day.setDawnTime(6, 45);
            run.settings.setNotification(u"prayer"_s, true);
            run.privacy.setAiSharing(true);
            run.privacy.choosePractice(u"never"_s);
            run.privacy.chooseJournal(u"always"_s);
            run.settings.setTouchID(true);
            run.settings.setClassicSidebar(true);
        }
        Run run(home);
        QCOMPARE(run.model.appearance(), u"light"_s);
        QCOMPARE(AppLanguage::choice(run.defaults), u"de"_s);
        // The raw value "larger" was written straight to the store, so this also covers its
        // mapping to the label the page shows.
        QCOMPARE(run.settings.summary(u"textSize"_s), u"Larger"_s);
        QVERIFY(!run.day.soundsOn());
        QCOMPARE(run.persona.figure(), u"owl"_s);
        QCOMPARE(run.persona.name(), u"Sol"_s);
        QCOMPARE(run.persona.persona(), u"elder"_s);
        QCOMPARE(run.persona.voice(), u"cedar"_s);
        QCOMPARE(run.persona.style(), u"head"_s);
        QCOMPARE(run.persona.depth(), u"brief"_s);
        QVERIFY(!run.persona.floatingButton());
        QVERIFY(!run.day.dawnOn());
        QVERIFY(run.day.eveningOn());
        // Minutes since midnight: 21:30 is 21 * 60 + 30 = 1290, and the dawn time 6:45 below is 6
        // * 60 + 45 = 405.
        QCOMPARE(run.rhythm.eveningMinutes(), 1290);
        QCOMPARE(run.day.dawnHour() * 60 + run.day.dawnMinute(), 405);
        // Written by the string key "prayer" and read by enumerator, so both must lead to the same
        // stored switch.
        QVERIFY(run.notifications.isOn(MacNotifications::Kind::Prayer));
        QVERIFY(run.privacy.aiSharing());
        QCOMPARE(run.privacy.practiceData(), u"never"_s);
        QCOMPARE(run.privacy.journalData(), u"always"_s);
        QVERIFY(run.settings.touchID());
        QVERIFY(run.settings.classicSidebar());
    }
};

VQ_TEST_GUILESS_MAIN(TestSettingsRestart)
#include "tst_settingsrestart.moc"
