/*
 * Holds the app's state and announces its changes, and passes the views' requests on to whichever
 * action objects are installed. The constructor loads the persisted choices from the store, with a
 * default for each; their setters write back on every call, while the live status setters touch
 * memory alone. Setters compare through assign and emit after the field holds its new value, so a
 * slot that reads the model sees the new state. The call methods look up the installed action at
 * the moment of the call, so a later install takes effect without the views noticing.
 */
#include "AppModel.h"

#include "Defaults.h"

#include <algorithm>

namespace {

// The names under which the choices are stored. Renaming one orphans what users have saved, and
// the next start falls back to the default.
const QString figureKey = QStringLiteral("figure");
const QString voiceOnKey = QStringLiteral("voiceOn");
const QString guideKey = QStringLiteral("vellmoraGuide");
const QString nicknameKey = QStringLiteral("vellmoraNickname");
const QString appearanceKey = QStringLiteral("appearance");
const QString guideVoiceKey = QStringLiteral("vellmoraVoice");
const QString onboardedKey = QStringLiteral("onboardedV1");

// Stores the value; true when it differs from the old one, so that only real changes are announced.
template <typename T> bool assign(T &field, const T &value)
{
    // Equality is the type's own: for the optionals, absent differs from every present value, and
    // for lists the order counts.
    if (field == value)
        return false;
    field = value;
    return true;
}

// An absent value becomes an invalid QVariant, which QML reads as undefined. A present zero or
// false stays a real value: a balance of 0 arrives as 0, not as undefined.
template <typename T> QVariant optionalValue(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// Views read the neighbours' records field by field: each is a gadget.
template <typename T> QVariantList variantList(const QList<T> &items)
{
    QVariantList list;
    list.reserve(items.size());
    for (const auto &item : items)
        list.append(QVariant::fromValue(item));
    return list;
}

// A QSet iterates in no dependable order, so the same set could otherwise reach the views in a
// different order from one read to the next.
QStringList sorted(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// The first entry is also the figure the constructor falls back to when none is stored; change the
// two together.
const QStringList AppModel::figures = {
    QStringLiteral("Vellmora"), QStringLiteral("Marcus Aurelius"),
    QStringLiteral("Seneca"),   QStringLiteral("Epictetus"),
    QStringLiteral("Rumi"),     QStringLiteral("Lao Tzu"),
    QStringLiteral("Buddha"),
};

// What answers before the composition root installs the real actions, and after one is gone.
struct AppModel::BuiltIns final : AccountActions,
                                  CreditActions,
                                  BlockingActions,
                                  LookActions,
                                  ReflectionActions,
                                  SpeechOutput
{
    // An empty Failure means success or a cancelled request, so a view shows no error when nothing
    // is installed. Both AccountActions and CreditActions declare a Failure, which is why the
    // return types here name their interface.
    QCoro::Task<AccountActions::Failure> signInWith(QString) override { co_return std::nullopt; }
    QCoro::Task<AccountActions::Failure> sendCode(QString) override { co_return std::nullopt; }
    QCoro::Task<AccountActions::Failure> registerWithEmail(QString) override { co_return std::nullopt; }
    QCoro::Task<AccountActions::Failure> verifyCode(QString, QString) override { co_return std::nullopt; }
    QCoro::Task<> requestMicAndSpeech() override { co_return; }
    void signOut() override {}
    void setOpenAtLogin(bool) override {}

    QCoro::Task<CreditActions::Failure> buyCredits(QString) override { co_return std::nullopt; }
    void refreshCredits() override {}
    QCoro::Task<CreditActions::Failure> choosePlan(QString) override { co_return std::nullopt; }
    QCoro::Task<CreditActions::Failure> managePlan() override { co_return std::nullopt; }

    void unblockApp(BlockedApp) override {}
    void unblockSite(QString) override {}
    void setCategory(QString, bool) override {}
    void blockApp(InstalledApp) override {}
    // The one blocking request with an answer: false tells the caller that the site was not
    // blocked.
    bool blockSite(QString) override { return false; }
    void loadInstalledApps() override {}
    void lockFor(double) override {}

    void ask() override {}
    void firstQuibra() override {}
    void rudizOv() override {}
    void startVoiceMode() override {}

    // Unlike the other coroutines here, this one reports a failure, because its caller waits for a
    // result and an empty success would have nothing to show.
    QCoro::Task<ReflectResult> reflect(bool, QList<QuestionAnswer>, int, int, bool) override
    {
        co_return ReflectResult::failure(QStringLiteral("Not ready."));
    }

    // The completion runs before speak returns, so callers must have their own state ready before
    // the call. Without it, a caller that waits for the end of speech would wait forever. The
    // check matters because calling an empty std::function throws.
    void speak(const QString &, std::function<void()> completion) override
    {
        if (completion)
            completion();
    }
    void stop() override {}

    // Billing whose implementation has gone says so rather than seeming to have opened.
    struct GoneCredits final : CreditActions
    {
        QCoro::Task<Failure> buyCredits(QString) override { co_return notReady(); }
        void refreshCredits() override {}
        QCoro::Task<Failure> choosePlan(QString) override { co_return notReady(); }
        QCoro::Task<Failure> managePlan() override { co_return notReady(); }
        static BillingError notReady() { return BillingError::of(BillingError::Kind::NotReady); }
    } goneCredits;
};

// The built-ins are created before the action holders that refer to them, an order set by the
// member declarations in the header. Defaults used here are not written to the store; a key is
// first written when its setter runs. No change signals are emitted, so views must read the
// initial values themselves.
AppModel::AppModel(Defaults &defaults, const QUrl &serverURL, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_builtIns(std::make_unique<BuiltIns>())
    , m_account(*m_builtIns)
    , m_credits(*m_builtIns, m_builtIns->goneCredits)
    , m_blocking(*m_builtIns)
    , m_look(*m_builtIns)
    , m_reflection(*m_builtIns)
    , m_speechOutput(*m_builtIns)
    , m_figure(defaults.text(figureKey).value_or(QStringLiteral("Vellmora")))
    , m_voiceOn(defaults.boolean(voiceOnKey).value_or(true))
    , m_guide(defaults.text(guideKey).value_or(QStringLiteral("lamp")))
    , m_guideNickname(defaults.text(nicknameKey).value_or(QString()))
    , m_appearance(defaults.text(appearanceKey).value_or(QStringLiteral("dark")))
    , m_guideVoice(defaults.text(guideVoiceKey).value_or(QString()))
    , m_onboarded(defaults.boolean(onboardedKey).value_or(false))
    , m_serverURL(serverURL)
{}

// Defined here because destroying the unique_ptr needs the complete BuiltIns type, which the
// header only declares.
AppModel::~AppModel() = default;

// Persisted fields: the store is written on every set, after the new value is held, even when the value
// is unchanged (so a stored value of the wrong kind is replaced by a proper one).

void AppModel::setFigure(const QString &figure)
{
    // The comparison must come before the write to the store, but the signal waits until after it,
    // so a slot that reads the store finds the new value too. The other persisted setters keep the
    // same order.
    const bool changed = assign(m_figure, figure);
    m_defaults.setText(figureKey, m_figure);
    if (changed)
        Q_EMIT figureChanged();
}

void AppModel::setVoiceOn(bool on)
{
    const bool changed = assign(m_voiceOn, on);
    m_defaults.setBoolean(voiceOnKey, m_voiceOn);
    if (changed)
        Q_EMIT voiceOnChanged();
}

void AppModel::setGuide(const QString &guide)
{
    const bool changed = assign(m_guide, guide);
    m_defaults.setText(guideKey, m_guide);
    if (changed)
        Q_EMIT guideChanged();
}

void AppModel::setGuideNickname(const QString &nickname)
{
    const bool changed = assign(m_guideNickname, nickname);
    // An empty nickname is stored as an empty string, whereas setGuideVoice removes its key. Both
    // read back as empty at the next start.
    m_defaults.setText(nicknameKey, m_guideNickname);
    if (changed)
        Q_EMIT guideNicknameChanged();
}

void AppModel::setAppearance(const QString &appearance)
{
    const bool changed = assign(m_appearance, appearance);
    m_defaults.setText(appearanceKey, m_appearance);
    if (changed)
        Q_EMIT appearanceChanged();
}

void AppModel::setGuideVoice(const QString &voice)
{
    // The emptiness test below looks at the new value, since assign has already stored it. With
    // the key removed, the constructor's fallback yields an empty voice again.
    const bool changed = assign(m_guideVoice, voice);
    if (m_guideVoice.isEmpty())
        m_defaults.remove(guideVoiceKey);
    else
        m_defaults.setText(guideVoiceKey, m_guideVoice);
    if (changed)
        Q_EMIT guideVoiceChanged();
}

void AppModel::setOnboarded(bool onboarded)
{
    const bool changed = assign(m_onboarded, onboarded);
    m_defaults.setBoolean(onboardedKey, m_onboarded);
    if (changed)
        Q_EMIT onboardedChanged();
}

// Live status: held in memory only.

void AppModel::setScreenRecording(bool granted)
{
    if (assign(m_screenRecording, granted))
        Q_EMIT screenRecordingChanged();
}

void AppModel::setMicrophone(bool granted)
{
    if (assign(m_microphone, granted))
        Q_EMIT microphoneChanged();
}

void AppModel::setSpeech(bool granted)
{
    if (assign(m_speech, granted))
        Q_EMIT speechChanged();
}

void AppModel::setCalendar(bool granted)
{
    if (assign(m_calendar, granted))
        Q_EMIT calendarChanged();
}

void AppModel::setCreditBalance(std::optional<int> balance)
{
    // Going from unknown to a balance of 0 counts as a change and is announced; setting 0 again is
    // not.
    if (assign(m_creditBalance, balance))
        Q_EMIT creditBalanceChanged();
}

void AppModel::setGemPlan(const std::optional<GemPlan> &plan)
{
    if (assign(m_gemPlan, plan))
        Q_EMIT gemPlanChanged();
}

void AppModel::setMacPlan(const std::optional<MacPlan> &plan)
{
    if (assign(m_macPlan, plan))
        Q_EMIT macPlanChanged();
}

void AppModel::setMacPlans(const std::optional<MacPlanCatalog> &catalog)
{
    if (assign(m_macPlans, catalog))
        Q_EMIT macPlansChanged();
}

void AppModel::setShowPlans(bool show)
{
    if (assign(m_showPlans, show))
        Q_EMIT showPlansChanged();
}

void AppModel::setLockedUntil(const std::optional<QDateTime> &end)
{
    // The model keeps no timer: an end that has passed stays here until a caller sets a new value
    // or nullopt. QDateTime compares moments, so the same instant in another time zone is no
    // change.
    if (assign(m_lockedUntil, end))
        Q_EMIT lockedUntilChanged();
}

void AppModel::setServerOK(std::optional<bool> ok)
{
    // Three states: nullopt for no answer yet, then true or false. A first answer of false is
    // therefore announced too.
    if (assign(m_serverOK, ok))
        Q_EMIT serverOKChanged();
}

void AppModel::setVoice(const std::optional<SpeakerMode> &mode)
{
    // This is the speaker's mode, not the voice name that setGuideVoice persists.
    if (assign(m_voice, mode))
        Q_EMIT voiceChanged();
}

void AppModel::setBlockedApps(const QList<BlockedApp> &apps)
{
    // The same apps in another order count as a change. Callers that rebuild the list should keep
    // a stable order to avoid needless updates in the views.
    if (assign(m_blockedApps, apps))
        Q_EMIT blockedAppsChanged();
}

void AppModel::setBlockedSites(const QStringList &hosts)
{
    if (assign(m_blockedSites, hosts))
        Q_EMIT blockedSitesChanged();
}

void AppModel::setDeniedBrowsers(const QSet<QString> &bundleIDs)
{
    // Compared as a set, so the order in which the identifiers were gathered does not matter.
    if (assign(m_deniedBrowsers, bundleIDs))
        Q_EMIT deniedBrowsersChanged();
}

void AppModel::setServerURL(const QUrl &url)
{
    // Kept for this run only; the next start takes the address passed to the constructor.
    if (assign(m_serverURL, url))
        Q_EMIT serverURLChanged();
}

void AppModel::setAccountConfigured(bool configured)
{
    if (assign(m_accountConfigured, configured))
        Q_EMIT accountConfiguredChanged();
}

void AppModel::setAccountEmail(const std::optional<QString> &email)
{
    if (assign(m_accountEmail, email))
        Q_EMIT accountEmailChanged();
}

void AppModel::setSignedIn(bool signedIn)
{
    if (assign(m_signedIn, signedIn))
        Q_EMIT signedInChanged();
}

void AppModel::setOpenAtLoginStatus(bool registered)
{
    // Touches the field alone and does not call the account action, so recording a state cannot
    // trigger another registration request.
    if (assign(m_openAtLogin, registered))
        Q_EMIT openAtLoginChanged();
}

void AppModel::setCategories(const QSet<QString> &ids)
{
    if (assign(m_categories, ids))
        Q_EMIT categoriesChanged();
}

void AppModel::setInstalledApps(const QList<InstalledApp> &apps)
{
    if (assign(m_installedApps, apps))
        Q_EMIT installedAppsChanged();
}

QVariant AppModel::creditBalanceValue() const
{
    return optionalValue(m_creditBalance);
}

QVariant AppModel::gemPlanValue() const
{
    return optionalValue(m_gemPlan);
}

QVariant AppModel::macPlanValue() const
{
    return optionalValue(m_macPlan);
}

QVariant AppModel::macPlansValue() const
{
    return optionalValue(m_macPlans);
}

QVariant AppModel::lockedUntilValue() const
{
    return optionalValue(m_lockedUntil);
}

QVariant AppModel::serverOKValue() const
{
    return optionalValue(m_serverOK);
}

QVariant AppModel::voiceValue() const
{
    return optionalValue(m_voice);
}

QVariantList AppModel::blockedAppsValue() const
{
    // Builds a new list on each read, so a view that alters its copy does not change the model.
    return variantList(m_blockedApps);
}

QStringList AppModel::deniedBrowsersValue() const
{
    return sorted(m_deniedBrowsers);
}

QVariant AppModel::accountEmailValue() const
{
    return optionalValue(m_accountEmail);
}

QStringList AppModel::categoriesValue() const
{
    return sorted(m_categories);
}

QVariantList AppModel::installedAppsValue() const
{
    return variantList(m_installedApps);
}

void AppModel::install(const Actions &actions)
{
    // Each group is checked on its own, so subsystems can be installed in separate calls. A null
    // pointer skips its group; it does not bring the built-in back.
    if (actions.account)
        m_account.install(*actions.account);
    if (actions.credits)
        m_credits.install(*actions.credits);
    if (actions.blocking)
        m_blocking.install(*actions.blocking);
    if (actions.look)
        m_look.install(*actions.look);
    if (actions.reflection)
        m_reflection.install(*actions.reflection);
    if (actions.speech)
        m_speechOutput.install(*actions.speech);
}

void AppModel::callAsk() const
{
    look().ask();
}

void AppModel::callRudizOv() const
{
    look().rudizOv();
}

void AppModel::callFirstQuibra() const
{
    look().firstQuibra();
}

void AppModel::callStartVoiceMode() const
{
    look().startVoiceMode();
}

void AppModel::callSignOut() const
{
    // signedIn and accountEmail are not cleared here; they change when their setters are called.
    account().signOut();
}

void AppModel::callSetOpenAtLogin(bool on) const
{
    // The openAtLogin property keeps its old value until setOpenAtLoginStatus records the outcome.
    account().setOpenAtLogin(on);
}

void AppModel::callUnblockApp(const QString &bundleID, const QString &name) const
{
    blocking().unblockApp({bundleID, name});
}

void AppModel::callUnblockSite(const QString &host) const
{
    blocking().unblockSite(host);
}

void AppModel::callSetCategory(const QString &categoryID, bool on) const
{
    blocking().setCategory(categoryID, on);
}

void AppModel::callBlockApp(const QString &bundleID, const QString &name, const QUrl &url) const
{
    // Views supply three fields; the record's fourth is left at its default.
    blocking().blockApp({bundleID, name, url, {}});
}

bool AppModel::callBlockSite(const QString &site) const
{
    // The answer comes from the installed action, or is false from the built-in.
    return blocking().blockSite(site);
}

void AppModel::callLoadInstalledApps() const
{
    blocking().loadInstalledApps();
}

void AppModel::callLockFor(double seconds) const
{
    blocking().lockFor(seconds);
}

void AppModel::callStopSpeaking() const
{
    speechOutput().stop();
}

void AppModel::callRefreshCredits() const
{
    credits().refreshCredits();
}
