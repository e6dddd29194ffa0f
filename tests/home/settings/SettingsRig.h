/*
 * Builds the settings models for tests on stores in memory, with fakes for the clock,
 * notifications, wake events and device authentication. The stores come first, then the app model,
 * then one model for each part of the settings, each handed references to what it needs. Effects
 * that would leave the process go to hooks that write to plain lists and counters in the rig. A
 * test sets the rig's fields, acts on a model and reads those records.
 */
#pragma once

#include "SettingsCalendar.h"
#include "ScriptedAlertPresenter.h"
#include "AboutSettings.h"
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
#include "LiveIsland.h"
#include "MacNotifications.h"
#include "MemoryDefaults.h"
#include "PersonaSettings.h"
#include "PhoneSync.h"
#include "PrivacySettings.h"
#include "RecordingSpeech.h"
#include "SettingsPageModel.h"
#include "SyncSettings.h"
#include "TempHome.h"
#include "TodayStore.h"
#include "VellmoraPickerModel.h"
#include "VoiceButtonController.h"

#include <QStringList>
#include <QUrl>

// The model's account hooks, recorded.
struct RecordingAccount : AccountActions
{
    // This and the next three finish at once with no failure and leave nothing in `calls`; only
    // signing out and the login switch are recorded.
    QCoro::Task<Failure> signInWith(QString) override { co_return std::nullopt; }
    QCoro::Task<Failure> sendCode(QString) override { co_return std::nullopt; }
    QCoro::Task<Failure> registerWithEmail(QString) override { co_return std::nullopt; }
    QCoro::Task<Failure> verifyCode(QString, QString) override { co_return std::nullopt; }
    QCoro::Task<> requestMicAndSpeech() override { co_return; }
    void signOut() override { calls.append(QStringLiteral("signOut")); }
    void setOpenAtLogin(bool on) override
    {
        calls.append(on ? QStringLiteral("openAtLogin on") : QStringLiteral("openAtLogin off"));
    }
    QStringList calls;
};

// Every settings model over stores in settings in memory on a fake clock; the desktop's settings programs
// are the ones named in `installed`, and what they were started with is recorded.
struct SettingsRig
{
    // The body runs after all members are built, so the model may be given the account and speech
    // objects here. Both are declared above the model and so outlive it.
    SettingsRig() { model.install({.account = &account, .speech = &speech}); }

    // Members are built from top to bottom and destroyed in reverse. Many take references to ones
    // above them, so moving one up can bind it to an object that does not exist yet.
    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0))};
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    LiveIsland island{clock};
    FakeWakeEvents wake;
    DayRhythm rhythm{{clock, defaults, today, island, wake, {}}, {}};
    RecordingAccount account;
    RecordingSpeech speech;
    FakeNotifier notifier;
    MacNotifications notifications{{clock, defaults, rhythm, notifier, wake}};
    AppModel model{defaults, QUrl(QStringLiteral("http://127.0.0.1:9"))};
    FakeDeviceAuthenticator authenticator;
    DeviceAuth deviceAuth{defaults, authenticator};
    // Empty at first, so no settings program is found until a test adds its name.
    QStringList installed;
    QStringList started;
    // The hooks here and below capture `this`, so the rig has to stay where it was built. An empty
    // path means the program is not installed.
    DesktopSettings desktop{{[this](const QString &program) {
                                 return installed.contains(program) ? QStringLiteral("/usr/bin/") + program : QString();
                             },
                             [this](const QString &program, const QStringList &arguments) {
                                 // One line for each start: the program, a space, then the
                                 // arguments joined by spaces. With no arguments the line ends in
                                 // that space.
                                 started.append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
                                 return true;
                             }}};
    SettingsCalendar calendar{defaults};
    int guides = 0;
    SettingsPageModel settings{{model,
                                defaults,
                                rhythm,
                                notifications,
                                deviceAuth,
                                desktop,
                                calendar.permission,
                                calendar.scheduler,
                                {},
                                [this] { ++guides; }}};
    // The words "export" and "erase" land here in the order of the calls; the hooks do nothing
    // else.
    QStringList privacyCalls;
    PrivacySettings privacy{model,
                            defaults,
                            {[this] { privacyCalls.append(QStringLiteral("export")); },
                             [this] { privacyCalls.append(QStringLiteral("erase")); }}};
    int chimes = 0;
    // Read through the hook at each call, so a test can change it after the rig is built;
    // `essencePoints` works the same way.
    bool intention = false;
    DaySettings day{{defaults, rhythm, notifications, [this] { ++chimes; }, [this] { return intention; }}};
    VoiceButtonController voiceButton{defaults};
    double essencePoints = 0;
    PersonaSettings persona{{model, defaults, voiceButton, [this] { return essencePoints; }}};
    // Links the about section asks to open are collected here instead of reaching a browser.
    QList<QUrl> opened;
    AboutSettings about{
        {model, QStringLiteral("1.4.2"), QStringLiteral("88"), [this](QUrl url) { opened.append(url); }}};
    PhoneSync phoneSync{clock, defaults, today};
    SyncSettings sync{{model, phoneSync, clock}};
    VellmoraPickerModel figures{model};
};

// The status line of the settings section with that id, or "<no section>" when none has it.
inline QString statusOf(const SettingsPageModel &settings, const QString &id)
{
    for (const QVariant &section : settings.sections()) {
        const QVariantMap map = section.toMap();
        if (map.value(QStringLiteral("id")) == id)
            return map.value(QStringLiteral("status")).toString();
    }
    // Differs from the empty string a section without a status gives, so a mistyped id shows up in
    // a failed comparison.
    return QStringLiteral("<no section>");
}
