/*
 * Declares the model that views bind to and subsystems feed. State flows in through the setters
 * and out through properties whose change signals make bindings read again; requests flow the
 * other way, from the call methods or the action accessors to the installed objects. Optionals,
 * sets and record lists have two faces: a typed getter for C++ and a private Value method that
 * converts for QML. Those properties have no WRITE, so QML can read but not assign them. The order
 * of the private members matters, because the action holders refer to the built-ins.
 */
#pragma once

#include "AccountActions.h"
#include "BlockedApp.h"
#include "BlockingActions.h"
#include "CreditActions.h"
#include "GemPlan.h"
#include "InstalledAction.h"
#include "InstalledApp.h"
#include "LookActions.h"
#include "MacPlan.h"
#include "MacPlanCatalog.h"
#include "QuestionAnswer.h"
#include "ReflectResult.h"
#include "ReflectionActions.h"
#include "SpeakerMode.h"
#include "SpeechOutput.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// Declared only, as the model holds a reference; the store's full type is needed just where its
// methods are called.
class Defaults;

// The one app-wide model: the user's persisted choices, live status that other parts copy into it, and
// the actions through which views ask for work other subsystems do. The model itself does no work; each
// group of actions has a harmless built-in until the composition root installs the real one.
// Lives on the GUI thread.
//
// Values that may be absent are typed std::optional in C++ and read as undefined in QML until set. Views
// read the records (the speaker's mode, the apps, the plans) field by field: each is a gadget.
class AppModel : public QObject
{
    Q_OBJECT

    // Persisted: read at construction, written back on every set.
    Q_PROPERTY(QString figure READ figure WRITE setFigure NOTIFY figureChanged)
    Q_PROPERTY(bool voiceOn READ voiceOn WRITE setVoiceOn NOTIFY voiceOnChanged)
    Q_PROPERTY(QString guide READ guide WRITE setGuide NOTIFY guideChanged)
    Q_PROPERTY(QString guideNickname READ guideNickname WRITE setGuideNickname NOTIFY guideNicknameChanged)
    Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(QString guideVoice READ guideVoice WRITE setGuideVoice NOTIFY guideVoiceChanged)
    Q_PROPERTY(bool onboarded READ onboarded WRITE setOnboarded NOTIFY onboardedChanged)

    // Live status.
    Q_PROPERTY(bool screenRecording READ screenRecording WRITE setScreenRecording NOTIFY screenRecordingChanged)
    Q_PROPERTY(bool microphone READ microphone WRITE setMicrophone NOTIFY microphoneChanged)
    Q_PROPERTY(bool speech READ speech WRITE setSpeech NOTIFY speechChanged)
    Q_PROPERTY(bool calendar READ calendar WRITE setCalendar NOTIFY calendarChanged)
    Q_PROPERTY(QVariant creditBalance READ creditBalanceValue NOTIFY creditBalanceChanged)
    Q_PROPERTY(QVariant gemPlan READ gemPlanValue NOTIFY gemPlanChanged)
    Q_PROPERTY(QVariant macPlan READ macPlanValue NOTIFY macPlanChanged)
    Q_PROPERTY(QVariant macPlans READ macPlansValue NOTIFY macPlansChanged)
    Q_PROPERTY(bool showPlans READ showPlans WRITE setShowPlans NOTIFY showPlansChanged)
    Q_PROPERTY(QVariant lockedUntil READ lockedUntilValue NOTIFY lockedUntilChanged)
    Q_PROPERTY(QVariant serverOK READ serverOKValue NOTIFY serverOKChanged)
    Q_PROPERTY(QVariant voice READ voiceValue NOTIFY voiceChanged)
    Q_PROPERTY(QVariantList blockedApps READ blockedAppsValue NOTIFY blockedAppsChanged)
    Q_PROPERTY(QStringList blockedSites READ blockedSites WRITE setBlockedSites NOTIFY blockedSitesChanged)
    Q_PROPERTY(QStringList deniedBrowsers READ deniedBrowsersValue NOTIFY deniedBrowsersChanged) // sorted
    Q_PROPERTY(QUrl serverURL READ serverURL WRITE setServerURL NOTIFY serverURLChanged)
    Q_PROPERTY(bool accountConfigured READ accountConfigured WRITE setAccountConfigured NOTIFY accountConfiguredChanged)
    Q_PROPERTY(QVariant accountEmail READ accountEmailValue NOTIFY accountEmailChanged)
    Q_PROPERTY(bool signedIn READ signedIn WRITE setSignedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool openAtLogin READ openAtLogin WRITE setOpenAtLoginStatus NOTIFY openAtLoginChanged)
    Q_PROPERTY(QStringList categories READ categoriesValue NOTIFY categoriesChanged) // sorted
    Q_PROPERTY(QVariantList installedApps READ installedAppsValue NOTIFY installedAppsChanged)

    Q_PROPERTY(QStringList figures READ figureNames CONSTANT)

public:
    using QuestionAnswer = ::QuestionAnswer;
    using ReflectResult = ::ReflectResult;

    // "Vellmora" (the companion itself), then the six sages one can speak as.
    static const QStringList figures;

    // Keeps a reference to defaults, which must therefore outlive the model: every persisted
    // setter writes through it. The server address comes from the caller and is not read from the
    // store.
    AppModel(Defaults &defaults, const QUrl &serverURL, QObject *parent = nullptr);
    // Not defaulted here, since BuiltIns is incomplete at this point and the unique_ptr must be
    // able to delete it.
    ~AppModel() override;

    // The getters of both groups return copies, so a caller's value does not follow later changes;
    // connect to the matching signal for that.
    QString figure() const { return m_figure; }
    void setFigure(const QString &figure);
    bool voiceOn() const { return m_voiceOn; }
    // Writes the store even when the choice is unchanged, but emits only on a change, so a two-way
    // binding settles after one round.
    void setVoiceOn(bool on);
    QString guide() const { return m_guide; }
    void setGuide(const QString &guide);
    QString guideNickname() const { return m_guideNickname; }
    void setGuideNickname(const QString &nickname);
    // Free text as far as the model is concerned: neither this nor the figure or the guide is
    // checked against a list of known names.
    QString appearance() const { return m_appearance; }
    void setAppearance(const QString &appearance);
    QString guideVoice() const { return m_guideVoice; }
    void setGuideVoice(const QString &voice); // empty removes the stored choice
    bool onboarded() const { return m_onboarded; }
    void setOnboarded(bool onboarded);

    bool screenRecording() const { return m_screenRecording; }
    // Records what the caller found out and asks the system for nothing. The same holds for the
    // three permissions below.
    void setScreenRecording(bool granted);
    bool microphone() const { return m_microphone; }
    void setMicrophone(bool granted);
    bool speech() const { return m_speech; }
    void setSpeech(bool granted);
    bool calendar() const { return m_calendar; }
    void setCalendar(bool granted);
    // nullopt means that no balance is known, which is different from a balance of 0. Test
    // has_value() before treating the user as out of credits.
    std::optional<int> creditBalance() const { return m_creditBalance; }
    void setCreditBalance(std::optional<int> balance);
    std::optional<GemPlan> gemPlan() const { return m_gemPlan; }
    void setGemPlan(const std::optional<GemPlan> &plan);
    std::optional<MacPlan> macPlan() const { return m_macPlan; }
    void setMacPlan(const std::optional<MacPlan> &plan);
    // The catalogue of plans, held apart from macPlan, so either can be present without the other.
    std::optional<MacPlanCatalog> macPlans() const { return m_macPlans; }
    void setMacPlans(const std::optional<MacPlanCatalog> &catalog);
    bool showPlans() const { return m_showPlans; }
    void setShowPlans(bool show);
    // A present value does not prove that a lock is still running: the model does not clear it
    // when the time passes, so compare it with the current time.
    std::optional<QDateTime> lockedUntil() const { return m_lockedUntil; }
    void setLockedUntil(const std::optional<QDateTime> &end);
    // Beware of testing the optional itself: it is true once any answer is held, even when that
    // answer is false.
    std::optional<bool> serverOK() const { return m_serverOK; }
    void setServerOK(std::optional<bool> ok);
    // Absent until a mode is set; setting nullopt takes it away again.
    std::optional<SpeakerMode> voice() const { return m_voice; }
    void setVoice(const std::optional<SpeakerMode> &mode);
    QList<BlockedApp> blockedApps() const { return m_blockedApps; }
    void setBlockedApps(const QList<BlockedApp> &apps);
    QStringList blockedSites() const { return m_blockedSites; }
    // Replaces the whole list. It records hosts only; to have a site blocked, go through
    // blocking().blockSite or callBlockSite.
    void setBlockedSites(const QStringList &hosts);
    // Unordered here; the QML property of the same name delivers a sorted list. categories works
    // the same way.
    QSet<QString> deniedBrowsers() const { return m_deniedBrowsers; }
    void setDeniedBrowsers(const QSet<QString> &bundleIDs);
    QUrl serverURL() const { return m_serverURL; }
    void setServerURL(const QUrl &url);
    bool accountConfigured() const { return m_accountConfigured; }
    void setAccountConfigured(bool configured);
    // Held independently of signedIn: setting one does not touch the other, so callers must update
    // both when the account changes.
    std::optional<QString> accountEmail() const { return m_accountEmail; }
    void setAccountEmail(const std::optional<QString> &email);
    bool signedIn() const { return m_signedIn; }
    void setSignedIn(bool signedIn);
    bool openAtLogin() const { return m_openAtLogin; }
    // Records the registration state only; account().setOpenAtLogin asks for the change.
    void setOpenAtLoginStatus(bool registered);
    QSet<QString> categories() const { return m_categories; }
    // Records which categories are on. Views request a change through callSetCategory instead, as
    // the property cannot be written from QML.
    void setCategories(const QSet<QString> &ids);
    QList<InstalledApp> installedApps() const { return m_installedApps; }
    void setInstalledApps(const QList<InstalledApp> &apps);

    // The subsystems that do the work views ask for, installed once by the composition root; until then,
    // and once an installed one that is a QObject is destroyed, a harmless built-in answers: it does nothing,
    // blockSite answers false, reflect fails with "Not ready." and speech completes at once; billing whose
    // implementation was destroyed answers that it is not ready (BillingError::Kind::NotReady).
    // Unset members of Actions keep what is installed.
    struct Actions
    {
        // Null means "leave as it is": an Actions with only look set replaces that group and keeps
        // the other five.
        AccountActions *account = nullptr;
        CreditActions *credits = nullptr;
        BlockingActions *blocking = nullptr;
        LookActions *look = nullptr;
        ReflectionActions *reflection = nullptr;
        SpeechOutput *speech = nullptr;
    };
    // May be called more than once, with different groups filled in each time.
    void install(const Actions &actions);

    // Fetch the action anew for each request instead of keeping the reference, because a later
    // install or the destruction of the installed object changes what get() answers. The accessors
    // are const since they leave the model's own state alone, yet the actions they return can be
    // changed.
    AccountActions &account() const { return m_account.get(); }
    CreditActions &credits() const { return m_credits.get(); }
    BlockingActions &blocking() const { return m_blocking.get(); }
    LookActions &look() const { return m_look.get(); }
    ReflectionActions &reflection() const { return m_reflection.get(); }
    SpeechOutput &speechOutput() const { return m_speechOutput.get(); }

    // For views: the synchronous actions, through what is installed.
    Q_INVOKABLE void callAsk() const;
    // QML can call these because they are invokable, whereas the accessors above are plain C++.
    // The coroutine actions have no counterpart here and are reached from C++ through the
    // accessors.
    Q_INVOKABLE void callRudizOv() const;
    Q_INVOKABLE void callFirstQuibra() const;
    Q_INVOKABLE void callStartVoiceMode() const;
    Q_INVOKABLE void callSignOut() const;
    // Asks for the change only; the openAtLogin property is writable too, but writing it just
    // records a state.
    Q_INVOKABLE void callSetOpenAtLogin(bool on) const;
    Q_INVOKABLE void callUnblockApp(const QString &bundleID, const QString &name) const;
    Q_INVOKABLE void callUnblockSite(const QString &host) const;
    Q_INVOKABLE void callSetCategory(const QString &categoryID, bool on) const;
    Q_INVOKABLE void callBlockApp(const QString &bundleID, const QString &name, const QUrl &url) const;
    // True or false as the installed action answers; false while nothing is installed.
    Q_INVOKABLE bool callBlockSite(const QString &site) const;
    // Returns no list; views read the result from installedApps, which changes when
    // setInstalledApps is called.
    Q_INVOKABLE void callLoadInstalledApps() const;
    // A duration, whereas lockedUntil holds a point in time.
    Q_INVOKABLE void callLockFor(double seconds) const;
    Q_INVOKABLE void callStopSpeaking() const;
    Q_INVOKABLE void callRefreshCredits() const;

Q_SIGNALS:
    // One signal for each changeable property, without an argument: receivers read the new value
    // back from the model. They are emitted at the end of the setter, never from the constructor.
    void figureChanged();
    void voiceOnChanged();
    void guideChanged();
    void guideNicknameChanged();
    void appearanceChanged();
    void guideVoiceChanged();
    void onboardedChanged();
    void screenRecordingChanged();
    void microphoneChanged();
    void speechChanged();
    void calendarChanged();
    void creditBalanceChanged();
    void gemPlanChanged();
    void macPlanChanged();
    void macPlansChanged();
    void showPlansChanged();
    void lockedUntilChanged();
    void serverOKChanged();
    void voiceChanged();
    void blockedAppsChanged();
    void blockedSitesChanged();
    void deniedBrowsersChanged();
    void serverURLChanged();
    void accountConfiguredChanged();
    void accountEmailChanged();
    void signedInChanged();
    void openAtLoginChanged();
    void categoriesChanged();
    void installedAppsChanged();

private:
    // Private, yet usable as READ functions, because the code that moc generates belongs to the
    // class. C++ callers keep to the typed getters.
    QVariant creditBalanceValue() const;
    QVariant gemPlanValue() const;
    QVariant macPlanValue() const;
    QVariant macPlansValue() const;
    QVariant lockedUntilValue() const;
    QVariant serverOKValue() const;
    QVariant voiceValue() const;
    QVariantList blockedAppsValue() const;
    QStringList deniedBrowsersValue() const;
    QVariant accountEmailValue() const;
    QStringList categoriesValue() const;
    QVariantList installedAppsValue() const;
    // Gives the property a function to read from; the list is fixed, hence CONSTANT and no signal.
    QStringList figureNames() const { return figures; }

    // Nested and only declared, so the built-in answers can change without touching this header.
    struct BuiltIns;

    // Not owned.
    Defaults &m_defaults;
    // Must stay above the action holders. Members are built in declaration order and destroyed in
    // reverse, so the built-ins exist before the holders refer to them and outlast them.
    std::unique_ptr<BuiltIns> m_builtIns;
    InstalledAction<AccountActions> m_account;
    InstalledAction<CreditActions> m_credits;
    InstalledAction<BlockingActions> m_blocking;
    InstalledAction<LookActions> m_look;
    InstalledAction<ReflectionActions> m_reflection;
    InstalledAction<SpeechOutput> m_speechOutput;

    QString m_figure;
    // The constructor's initialiser list takes precedence over this value and the one of
    // m_onboarded; a change of default belongs there.
    bool m_voiceOn = true;
    QString m_guide;
    QString m_guideNickname;
    QString m_appearance;
    QString m_guideVoice;
    bool m_onboarded = false;

    // Permissions count as not granted until a caller reports otherwise.
    bool m_screenRecording = false;
    bool m_microphone = false;
    bool m_speech = false;
    bool m_calendar = false;
    // Starts empty, as do the optionals below, so that views can tell "not known yet" from a real
    // value.
    std::optional<int> m_creditBalance;
    std::optional<GemPlan> m_gemPlan;
    std::optional<MacPlan> m_macPlan;
    std::optional<MacPlanCatalog> m_macPlans;
    bool m_showPlans = false;
    std::optional<QDateTime> m_lockedUntil;
    std::optional<bool> m_serverOK;
    std::optional<SpeakerMode> m_voice;
    QList<BlockedApp> m_blockedApps;
    QStringList m_blockedSites;
    QSet<QString> m_deniedBrowsers;
    // The one live field that the constructor fills; the others start empty or false.
    QUrl m_serverURL;
    bool m_accountConfigured = false;
    std::optional<QString> m_accountEmail;
    bool m_signedIn = false;
    bool m_openAtLogin = false;
    QSet<QString> m_categories;
    QList<InstalledApp> m_installedApps;
};
