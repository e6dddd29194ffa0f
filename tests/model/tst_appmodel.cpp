/*
 * Pins down what AppModel promises to its callers and to QML views: stored choices are read and
 * written through Defaults under fixed keys, live status stays in memory, and actions go to
 * whatever was installed or else to a built-in. Each test builds its own MemoryDefaults and
 * AppModel, the store first so that it outlives the model. Many properties are driven by name
 * through the meta-object, which lets one test body serve a table of rows. RecordingActions stands
 * in for the six groups of actions and writes down the calls it gets.
 */
#include "AppModel.h"
#include "MemoryDefaults.h"
#include "TestMain.h"

#include <QCoro/QCoroTask>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Makes the optional usable as a test column; the macro specialises a Qt template and therefore
// has to stand at global scope, ahead of the anonymous namespace.
Q_DECLARE_METATYPE(std::optional<Defaults::Value>)

namespace {

using Value = Defaults::Value;
using Type = Defaults::Type;

// Handed to the models as their starting address; .test is a reserved top-level name, so it
// belongs to no real host.
const QUrl serverURL(QStringLiteral("https://api.example.test"));

// Every stored key with its value, to see that something wrote nothing.
QHash<QString, Value> snapshot(const Defaults &defaults)
{
    QHash<QString, Value> all;
    // read gives an optional, dereferenced here without a check because the key has just come from
    // keys(). Two snapshots are equal only if the keys and their values agree.
    for (const auto &key : defaults.keys())
        all.insert(key, *defaults.read(key));
    return all;
}

// Finds the property's notify signal by name, so a data row needs only the property to be watched.
// The property has to exist and have a notify signal, otherwise the spy is invalid and counts
// nothing. QSignalSpy cannot be copied; returning the fresh object builds it directly in the
// caller.
QSignalSpy notifySpy(AppModel &model, const char *property)
{
    const QMetaProperty meta = model.metaObject()->property(model.metaObject()->indexOfProperty(property));
    return QSignalSpy(&model, meta.notifySignal());
}

// Every action, recorded as "<group> <action> <arguments>"; the asynchronous ones answer an error.
class RecordingActions : public QObject,
                         public AccountActions,
                         public CreditActions,
                         public BlockingActions,
                         public LookActions,
                         public ReflectionActions,
                         public SpeechOutput
{
public:
    // Recognisable answers to compare with: a call that returns one of these has come from the
    // recorder. Static, so expectations can use them without the installed object.
    static AccountActions::Failure error() { return AccountError::refused(u"recorded"_s); }
    static CreditActions::Failure billingError() { return BillingError::refused(u"recorded"_s); }

    // Arguments taken by value are copied into the coroutine's frame; a reference could dangle
    // once the caller's string is gone. A QCoro task starts running at the call, so the entry is
    // written even before anyone waits for the result.
    QCoro::Task<AccountActions::Failure> signInWith(QString provider) override
    {
        record(u"account signInWith "_s + provider);
        co_return error();
    }
    QCoro::Task<AccountActions::Failure> sendCode(QString email) override
    {
        record(u"account sendCode "_s + email);
        co_return error();
    }
    QCoro::Task<AccountActions::Failure> registerWithEmail(QString email) override
    {
        record(u"account registerWithEmail "_s + email);
        co_return error();
    }
    QCoro::Task<AccountActions::Failure> verifyCode(QString email, QString code) override
    {
        record(u"account verifyCode "_s + email + u' ' + code);
        co_return error();
    }
    QCoro::Task<> requestMicAndSpeech() override
    {
        calls << u"account requestMicAndSpeech"_s;
        co_return;
    }
    void signOut() override { calls << u"account signOut"_s; }
    void setOpenAtLogin(bool on) override { calls << u"account setOpenAtLogin %1"_s.arg(int(on)); }

    QCoro::Task<CreditActions::Failure> buyCredits(QString pack) override
    {
        record(u"credits buyCredits "_s + pack);
        co_return billingError();
    }
    void refreshCredits() override { calls << u"credits refreshCredits"_s; }
    QCoro::Task<CreditActions::Failure> choosePlan(QString tier) override
    {
        record(u"credits choosePlan "_s + tier);
        co_return billingError();
    }
    QCoro::Task<CreditActions::Failure> managePlan() override
    {
        record(u"credits managePlan"_s);
        co_return billingError();
    }

    void unblockApp(BlockedApp app) override { calls << u"blocking unblockApp "_s + app.bundleID + u'/' + app.name; }
    void unblockSite(QString host) override { calls << u"blocking unblockSite "_s + host; }
    void setCategory(QString id, bool on) override { calls << u"blocking setCategory %1 %2"_s.arg(id).arg(int(on)); }
    void blockApp(InstalledApp app) override
    {
        calls << u"blocking blockApp "_s + app.bundleID + u'/' + app.name + u' ' + app.url.toString();
    }
    // Returns true, where the built-in answers false, so the return value alone shows which of the
    // two was reached.
    bool blockSite(QString site) override
    {
        calls << u"blocking blockSite "_s + site;
        return true;
    }
    void loadInstalledApps() override { calls << u"blocking loadInstalledApps"_s; }
    void lockFor(double seconds) override { calls << u"blocking lockFor %1"_s.arg(seconds); }

    void ask() override { calls << u"look ask"_s; }
    void firstQuibra() override { calls << u"look firstQuibra"_s; }
    void rudizOv() override { calls << u"look rudizOv"_s; }
    void startVoiceMode() override { calls << u"look startVoiceMode"_s; }

    // Flattens the answers to question=answer pairs joined by commas. With evening true, the pair
    // q and a, 3 in a row, 4 this week and firstEver false it records "reflection reflect 1 q=a 3
    // 4 0".
    QCoro::Task<ReflectResult> reflect(bool evening, QList<QuestionAnswer> pairs, int inARow, int thisWeek,
                                       bool firstEver) override
    {
        QStringList answered;
        for (const QuestionAnswer &pair : pairs)
            answered << pair.first + u'=' + pair.second;
        // The first arg fills %1, the call with three texts fills %2 to %4, the last fills %5.
        // Since arg takes the lowest number left, the order of the calls has to follow the
        // numbers.
        calls << u"reflection reflect %1 %2 %3 %4 %5"_s.arg(int(evening))
                     .arg(answered.join(u','), QString::number(inARow), QString::number(thisWeek))
                     .arg(int(firstEver));
        co_return ReflectResult::failure(u"recorded"_s);
    }

    // The completion callback is dropped and never run. That differs from the built-in, which runs
    // it at once, and lets a test see which one spoke.
    void speak(const QString &text, std::function<void()>) override { calls << u"speech speak "_s + text; }
    void stop() override { calls << u"speech stop"_s; }

    // Public and in call order over all groups, so a test can compare the whole list; a second or
    // stray call then fails as well as a missing one.
    QStringList calls;

private:
    void record(const QString &call) { calls << call; }
};

} // namespace

class AppModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstLaunchDefaults()
    {
        MemoryDefaults defaults;
        AppModel model(defaults, serverURL);
        QCOMPARE(model.figure(), QStringLiteral("Vellmora"));
        QCOMPARE(model.voiceOn(), true);
        QCOMPARE(model.guide(), QStringLiteral("lamp"));
        QCOMPARE(model.guideNickname(), QString());
        QCOMPARE(model.appearance(), QStringLiteral("dark"));
        QCOMPARE(model.guideVoice(), QString());
        QCOMPARE(model.onboarded(), false);
        QCOMPARE(model.serverURL(), serverURL);
        // Defaults are answered by the model and not stored, so an untouched choice leaves no key
        // behind.
        QVERIFY(defaults.keys().isEmpty());
    }

    // A stored value of the expected kind is taken as it is (empty texts included); anything else
    // yields the field's default.
    void readsStoredChoices_data()
    {
        // Some keys differ from the property they serve: guide is stored as vellmoraGuide,
        // guideNickname as vellmoraNickname, guideVoice as vellmoraVoice and onboarded as
        // onboardedV1. Renaming a key would lose the choices already stored under it.
        QTest::addColumn<QString>("key");
        QTest::addColumn<Value>("stored");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");

        const auto text = [](const char *t) { return Value{Type::Text, QString::fromUtf8(t)}; };
        const auto boolean = [](bool b) { return Value{Type::Boolean, b}; };
        const auto number = [](qint64 n) { return Value{Type::Integer, n}; };

        QTest::newRow("figure") << "figure" << text("Seneca") << QByteArray("figure") << QVariant(u"Seneca"_s);
        QTest::newRow("figure empty") << "figure" << text("") << QByteArray("figure") << QVariant(QString());
        QTest::newRow("figure not text") << "figure" << boolean(true) << QByteArray("figure")
                                         << QVariant(u"Vellmora"_s);
        QTest::newRow("voiceOn false") << "voiceOn" << boolean(false) << QByteArray("voiceOn") << QVariant(false);
        QTest::newRow("voiceOn text") << "voiceOn" << text("false") << QByteArray("voiceOn") << QVariant(true);
        // Zero is not read as false; voiceOn falls back to its default true, just as the text
        // "false" does in the row before.
        QTest::newRow("voiceOn number") << "voiceOn" << number(0) << QByteArray("voiceOn") << QVariant(true);
        QTest::newRow("guide") << "vellmoraGuide" << text("owl") << QByteArray("guide") << QVariant(u"owl"_s);
        QTest::newRow("guide not text") << "vellmoraGuide" << number(3) << QByteArray("guide") << QVariant(u"lamp"_s);
        QTest::newRow("nickname") << "vellmoraNickname" << text("Sol") << QByteArray("guideNickname")
                                  << QVariant(u"Sol"_s);
        QTest::newRow("appearance") << "appearance" << text("light") << QByteArray("appearance")
                                    << QVariant(u"light"_s);
        // The bytes spell a valid choice, but their kind is Data and not Text, so the default dark
        // is used.
        QTest::newRow("appearance data") << "appearance" << Value{Type::Data, QByteArray("light")}
                                         << QByteArray("appearance") << QVariant(u"dark"_s);
        QTest::newRow("voice") << "vellmoraVoice" << text("en-gb-3") << QByteArray("guideVoice")
                               << QVariant(u"en-gb-3"_s);
        QTest::newRow("voice list") << "vellmoraVoice" << Value{Type::TextList, QStringList{u"x"_s}}
                                    << QByteArray("guideVoice") << QVariant(QString());
        QTest::newRow("onboarded") << "onboardedV1" << boolean(true) << QByteArray("onboarded") << QVariant(true);
        // Here the default is false, so taking the text "true" for a yes would show up.
        QTest::newRow("onboarded text") << "onboardedV1" << text("true") << QByteArray("onboarded") << QVariant(false);
    }
    void readsStoredChoices()
    {
        QFETCH(QString, key);
        QFETCH(Value, stored);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);

        MemoryDefaults defaults;
        defaults.set(key, stored);
        const auto before = snapshot(defaults);
        // Set up ahead of the model, so that a write during its construction is counted too.
        QSignalSpy writes(&defaults, &Defaults::changed);

        AppModel model(defaults, serverURL);
        QCOMPARE(model.property(property.constData()), expected);
        // Reading is not writing: a value of the wrong kind stays as it was.
        QCOMPARE(writes.count(), 0);
        QCOMPARE(snapshot(defaults), before);
    }

    // Each set writes the store at once; an empty voice removes its key, every other empty text is kept.
    void writesChoicesBack_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        // An empty optional stands for a key that must be gone, not for an empty text.
        QTest::addColumn<std::optional<Value>>("expected");

        QTest::newRow("figure") << QByteArray("figure") << QVariant(u"Rumi"_s) << "figure"
                                << std::optional(Value{Type::Text, u"Rumi"_s});
        // The empty figure is stored as a Text value, so the next start reads an empty figure and
        // not the default Vellmora.
        QTest::newRow("figure empty") << QByteArray("figure") << QVariant(QString()) << "figure"
                                      << std::optional(Value{Type::Text, QString()});
        QTest::newRow("voiceOn") << QByteArray("voiceOn") << QVariant(false) << "voiceOn"
                                 << std::optional(Value{Type::Boolean, false});
        QTest::newRow("guide") << QByteArray("guide") << QVariant(u"owl"_s) << "vellmoraGuide"
                               << std::optional(Value{Type::Text, u"owl"_s});
        QTest::newRow("nickname") << QByteArray("guideNickname") << QVariant(u"Sol"_s) << "vellmoraNickname"
                                  << std::optional(Value{Type::Text, u"Sol"_s});
        QTest::newRow("nickname empty") << QByteArray("guideNickname") << QVariant(QString()) << "vellmoraNickname"
                                        << std::optional(Value{Type::Text, QString()});
        QTest::newRow("appearance") << QByteArray("appearance") << QVariant(u"system"_s) << "appearance"
                                    << std::optional(Value{Type::Text, u"system"_s});
        QTest::newRow("voice") << QByteArray("guideVoice") << QVariant(u"en-gb-3"_s) << "vellmoraVoice"
                               << std::optional(Value{Type::Text, u"en-gb-3"_s});
        // An empty voice removes the key; since the default is empty too, a later read gives the
        // same value back.
        QTest::newRow("voice empty") << QByteArray("guideVoice") << QVariant(QString()) << "vellmoraVoice"
                                     << std::optional<Value>();
        QTest::newRow("onboarded") << QByteArray("onboarded") << QVariant(true) << "onboardedV1"
                                   << std::optional(Value{Type::Boolean, true});
    }
    void writesChoicesBack()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(std::optional<Value>, expected);

        MemoryDefaults defaults;
        // Start from stored non-default values, so that every row is a real change.
        defaults.setText(u"figure"_s, u"Seneca"_s);
        // What matters is that a seed differs from the new value of its own row: true against
        // false here, lamp against owl below. With equal values there would be no change to
        // announce, and the count of one notification would fail.
        defaults.setBoolean(u"voiceOn"_s, true);
        defaults.setText(u"vellmoraGuide"_s, u"lamp"_s);
        defaults.setText(u"vellmoraNickname"_s, u"Lumen"_s);
        defaults.setText(u"appearance"_s, u"dark"_s);
        defaults.setText(u"vellmoraVoice"_s, u"en-us-1"_s);
        defaults.setBoolean(u"onboardedV1"_s, false);

        AppModel model(defaults, serverURL);
        QSignalSpy notified = notifySpy(model, property.constData());
        // setProperty returns false for a name the class does not declare and for a read-only
        // property, so a renamed one fails here and not in a puzzling comparison.
        QVERIFY(model.setProperty(property.constData(), value));
        QCOMPARE(model.property(property.constData()), value);
        QCOMPARE(notified.count(), 1);
        QCOMPARE(defaults.read(key), expected);

        // The next launch reads the same value back.
        AppModel next(defaults, serverURL);
        // A second model on the same store plays the part of the restarted program. It checks the
        // kind of the stored value again, so this also shows that the value was written in the
        // kind that reading expects.
        QCOMPARE(next.property(property.constData()), value);
    }

    void unchangedValueReplacesWrongKindSilently()
    {
        MemoryDefaults defaults;
        // A text under a boolean key: the model ignores it and starts with the default true.
        defaults.setText(u"voiceOn"_s, u"yes"_s);
        AppModel model(defaults, serverURL);
        QSignalSpy notified(&model, &AppModel::voiceOnChanged);
        model.setVoiceOn(true);
        QCOMPARE(notified.count(), 0);
        // Although nothing was announced, the store now holds a real boolean. A setter that
        // returned early on equal values would leave the text in place, and the explicit choice
        // would not be on record.
        QCOMPARE(defaults.boolean(u"voiceOn"_s), std::optional(true));
    }

    // Live status is never persisted; a set announces a change once, an equal set not at all.
    void liveFieldsNotifyOnChangeOnly_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("screenRecording") << QByteArray("screenRecording") << QVariant(true);
        QTest::newRow("microphone") << QByteArray("microphone") << QVariant(true);
        QTest::newRow("speech") << QByteArray("speech") << QVariant(true);
        QTest::newRow("calendar") << QByteArray("calendar") << QVariant(true);
        QTest::newRow("showPlans") << QByteArray("showPlans") << QVariant(true);
        QTest::newRow("blockedSites") << QByteArray("blockedSites") << QVariant(QStringList{u"x.com"_s});
        QTest::newRow("serverURL") << QByteArray("serverURL") << QVariant(QUrl(u"https://other.test"_s));
        QTest::newRow("accountConfigured") << QByteArray("accountConfigured") << QVariant(true);
        QTest::newRow("signedIn") << QByteArray("signedIn") << QVariant(true);
        QTest::newRow("openAtLogin") << QByteArray("openAtLogin") << QVariant(true);
    }
    void liveFieldsNotifyOnChangeOnly()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);

        MemoryDefaults defaults;
        AppModel model(defaults, serverURL);
        QSignalSpy notified = notifySpy(model, property.constData());
        // Guards the row: if the start value were already the wanted one, no signal could be
        // expected from the first set.
        QVERIFY(model.property(property.constData()) != value);
        QVERIFY(model.setProperty(property.constData(), value));
        QCOMPARE(model.property(property.constData()), value);
        QVERIFY(model.setProperty(property.constData(), value));
        // Two sets were made, the second with the same value; one signal in all means that the
        // second stayed silent.
        QCOMPARE(notified.count(), 1);
        QVERIFY(defaults.keys().isEmpty());
    }

    void optionalValuesAreNoneUntilReported()
    {
        MemoryDefaults defaults;
        AppModel model(defaults, serverURL);
        QCOMPARE(model.creditBalance(), std::nullopt);
        QCOMPARE(model.gemPlan(), std::nullopt);
        QCOMPARE(model.macPlan(), std::nullopt);
        QCOMPARE(model.macPlans(), std::nullopt);
        QCOMPARE(model.serverOK(), std::nullopt);
        QCOMPARE(model.voice(), std::nullopt);
        QCOMPARE(model.lockedUntil(), std::nullopt);
        QCOMPARE(model.accountEmail(), std::nullopt);

        // Zero and false are reports, distinct from none.
        QSignalSpy balance(&model, &AppModel::creditBalanceChanged);
        QSignalSpy server(&model, &AppModel::serverOKChanged);
        // From none to 0 and from none to false are changes and have to be announced; a comparison
        // that treated none as zero would skip both signals.
        model.setCreditBalance(0);
        model.setServerOK(false);
        QCOMPARE(model.creditBalance(), std::optional(0));
        QCOMPARE(model.serverOK(), std::optional(false));
        QCOMPARE(balance.count(), 1);
        QCOMPARE(server.count(), 1);
        model.setServerOK(false);
        QCOMPARE(server.count(), 1);
    }

    // What a view sees: absent values are undefined (not 0, not false), present ones readable field by field.
    void viewsSeeValuesAndAbsence_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");
        const auto row = [](const char *expression, const QVariant &expected) {
            QTest::newRow(expression) << QString::fromUtf8(expression) << expected;
        };
        // Strict equality matters: with == a null would pass for undefined.
        row("bare.creditBalance === undefined", true);
        row("bare.serverOK === undefined", true);
        row("bare.gemPlan === undefined", true);
        row("bare.macPlan === undefined", true);
        row("bare.macPlans === undefined", true);
        row("bare.lockedUntil === undefined", true);
        row("bare.voice === undefined", true);
        row("bare.accountEmail === undefined", true);
        // Lists are not optional: unset, they are empty and can be counted without a check.
        row("bare.blockedApps.length", 0);
        row("filled.creditBalance === 0", true);
        row("filled.serverOK === false", true);
        row("filled.gemPlan.trialGems", 50);
        row("filled.macPlan.tierRawValue", u"zephra"_s);
        // The plan is there but this field of it was not set, so absence has to come through
        // inside a value as well.
        row("filled.macPlan.talkPerMonth === undefined", true);
        // 19 is the second number of the catalogue that the test sets, as 50 above is the last of
        // the gem plan.
        row("filled.macPlans.zephraDollars", 19);
        row("filled.voice.kind", int(SpeakerMode::Kind::System));
        row("filled.voice.reason", u"No connection"_s);
        row("filled.blockedApps[0].bundleID", u"org.gnome.Nautilus.desktop"_s);
        row("filled.installedApps[0].url.toString()", u"file:///usr/share/applications/a.desktop"_s);
        // Given as b, a and seen as a, b: the view gets the names sorted, whatever the order they
        // were set in.
        row("filled.deniedBrowsers.join(',')", u"a.desktop,b.desktop"_s);
        row("filled.figures[6]", u"Buddha"_s);
    }
    void viewsSeeValuesAndAbsence()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);

        MemoryDefaults defaults;
        // Both models read the same empty store; only filled gets values, so each expression about
        // bare shows the state before any report.
        AppModel bare(defaults, serverURL);
        AppModel filled(defaults, serverURL);
        filled.setCreditBalance(0);
        filled.setServerOK(false);
        filled.setGemPlan(GemPlan{true, false, 500, 50});
        MacPlan plan;
        plan.tier = MacPlan::Tier::Zephra;
        filled.setMacPlan(plan);
        filled.setMacPlans(MacPlanCatalog{9, 19, 300, 600, 40, 200, 5, 3});
        filled.setVoice(SpeakerMode::system(u"No connection"_s));
        filled.setBlockedApps({{u"org.gnome.Nautilus.desktop"_s, u"Files"_s}});
        filled.setInstalledApps({{u"a.desktop"_s, u"A"_s, QUrl(u"file:///usr/share/applications/a.desktop"_s), {}}});
        filled.setDeniedBrowsers({u"b.desktop"_s, u"a.desktop"_s});

        QQmlEngine engine;
        // An object without a parent that is passed to newQObject would belong to the engine,
        // which could delete it in garbage collection. These two live on the stack, so they are
        // marked as owned by C++. The engine is declared after them and is destroyed first.
        for (auto *model : {&bare, &filled})
            QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(u"bare"_s, engine.newQObject(&bare));
        engine.globalObject().setProperty(u"filled"_s, engine.newQObject(&filled));
        const QJSValue result = engine.evaluate(expression);
        // Reading a field of undefined throws in JavaScript; this shows the error's message
        // instead of a bare mismatch.
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(result.toVariant(), expected);
    }

    void speakerModesCompareByKindAndReason()
    {
        using Mode = SpeakerMode;
        // The reason counts for the system voice: the same kind with another text is a different
        // mode.
        QVERIFY(Mode::system(u"a"_s) == Mode::system(u"a"_s));
        QVERIFY(Mode::system(u"a"_s) != Mode::system(u"b"_s));
        QVERIFY(Mode::vellmora() != Mode::offline());
        // For the offline kind the reason is left out of the comparison, so a leftover text makes
        // no difference.
        QVERIFY((Mode{Mode::Kind::Offline, u"stale"_s}) == Mode::offline());

        MemoryDefaults defaults;
        AppModel model(defaults, serverURL);
        QSignalSpy changed(&model, &AppModel::voiceChanged);
        model.setVoice(Mode::system(u"a"_s));
        model.setVoice(Mode::system(u"b"_s));
        model.setVoice(Mode::system(u"b"_s));
        QCOMPARE(changed.count(), 2);
    }

    void actionsAnswerHarmlesslyBeforeInstall()
    {
        MemoryDefaults defaults;
        AppModel model(defaults, serverURL);

        // Before install a reflection fails with a fixed text, so the caller gets an answer and
        // does not wait for one that cannot come.
        const auto reflected = QCoro::waitFor(model.reflection().reflect(true, {{u"q"_s, u"a"_s}}, 1, 2, false));
        QCOMPARE(reflected, AppModel::ReflectResult::failure(u"Not ready."_s));
        // False says that the site was not blocked. The accessor and the view entry point must
        // agree on it.
        QCOMPARE(model.blocking().blockSite(u"example.com"_s), false);
        QCOMPARE(model.callBlockSite(u"example.com"_s), false);

        bool completed = false;
        // The built-in still runs the callback, and does so inside the call, so whoever waits for
        // the end of speech is not left hanging.
        model.speechOutput().speak(u"hello"_s, [&] { completed = true; });
        QVERIFY(completed); // at once, not later

        const QList<std::pair<const char *, std::function<QCoro::Task<AccountActions::Failure>()>>> errorActions = {
            {"signInWith", [&] { return model.account().signInWith(u"google"_s); }},
            {"sendCode", [&] { return model.account().sendCode(u"a@b.c"_s); }},
            {"registerWithEmail", [&] { return model.account().registerWithEmail(u"a@b.c"_s); }},
            {"verifyCode", [&] { return model.account().verifyCode(u"a@b.c"_s, u"123456"_s); }},
        };
        for (const auto &[name, call] : errorActions)
            QVERIFY2(QCoro::waitFor(call()) == std::nullopt, name);
        const QList<std::pair<const char *, std::function<QCoro::Task<CreditActions::Failure>()>>> billingActions = {
            {"buyCredits", [&] { return model.credits().buyCredits(u"small"_s); }},
            {"choosePlan", [&] { return model.credits().choosePlan(u"vantor"_s); }},
            {"managePlan", [&] { return model.credits().managePlan(); }},
        };
        for (const auto &[name, call] : billingActions)
            QVERIFY2(QCoro::waitFor(call()) == std::nullopt, name);
        QCoro::waitFor(model.account().requestMicAndSpeech());

        // The plain actions do nothing and do not fail, also through the view entry points.
        model.look().ask();
        model.callAsk();
        model.callSetCategory(u"social"_s, true);
        model.callLockFor(60);
        QVERIFY(defaults.keys().isEmpty());
    }

    // Every entry point reaches what is installed, none stays on the built-in: the view entry points are read
    // from the model's own meta-object, so a new one without a way to its implementer fails here.
    void entryPointsReachTheInstalledActions_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        // Expected record for each view entry point, in the format of RecordingActions. The rows
        // come from the meta-object and not from here: a surplus entry is never looked at, while a
        // missing one gives a row that cannot pass.
        const QHash<QString, QString> viewEntries = {
            {u"callAsk"_s, u"look ask"_s},
            {u"callRudizOv"_s, u"look rudizOv"_s},
            {u"callFirstQuibra"_s, u"look firstQuibra"_s},
            {u"callStartVoiceMode"_s, u"look startVoiceMode"_s},
            {u"callSignOut"_s, u"account signOut"_s},
            {u"callSetOpenAtLogin"_s, u"account setOpenAtLogin 1"_s},
            {u"callUnblockApp"_s, u"blocking unblockApp a.desktop/A"_s},
            {u"callUnblockSite"_s, u"blocking unblockSite x.com"_s},
            {u"callSetCategory"_s, u"blocking setCategory news 0"_s},
            {u"callBlockApp"_s, u"blocking blockApp a.desktop/A file:///a.desktop"_s},
            {u"callBlockSite"_s, u"blocking blockSite x.com"_s},
            {u"callLoadInstalledApps"_s, u"blocking loadInstalledApps"_s},
            {u"callLockFor"_s, u"blocking lockFor 1.5"_s},
            {u"callStopSpeaking"_s, u"speech stop"_s},
            {u"callRefreshCredits"_s, u"credits refreshCredits"_s},
        };
        const QMetaObject &meta = AppModel::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QString name = QString::fromLatin1(meta.method(i).name());
            // Method means invokable functions, without signals and slots; the prefix "call" is
            // what marks a view entry point.
            if (meta.method(i).methodType() == QMetaMethod::Method && name.startsWith(u"call"_s))
                QTest::newRow(qPrintable(name)) << name << viewEntries.value(name, u"no expectation"_s);
        }
        // These are reached through the group accessors and not through a view entry point, so the
        // loop above cannot find them and this list has to be kept by hand.
        const QList<std::pair<QString, QString>> others = {
            {u"signInWith"_s, u"account signInWith google"_s},
            {u"sendCode"_s, u"account sendCode a@b.c"_s},
            {u"registerWithEmail"_s, u"account registerWithEmail a@b.c"_s},
            {u"verifyCode"_s, u"account verifyCode a@b.c 123456"_s},
            {u"requestMicAndSpeech"_s, u"account requestMicAndSpeech"_s},
            {u"buyCredits"_s, u"credits buyCredits small"_s},
            {u"choosePlan"_s, u"credits choosePlan vantor"_s},
            {u"managePlan"_s, u"credits managePlan"_s},
            {u"reflect"_s, u"reflection reflect 1 q=a 3 4 0"_s},
            {u"speak"_s, u"speech speak hello"_s},
        };
        for (const auto &[entry, expected] : others)
            QTest::newRow(qPrintable(entry)) << entry << expected;
    }
    void entryPointsReachTheInstalledActions()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        MemoryDefaults defaults;
        AppModel model(defaults, serverURL);
        RecordingActions actions;
        // One object fills all six slots, converted to the interface each of them needs; a call
        // sent to the wrong group would show in the first word of its record.
        model.install({.account = &actions,
                       .credits = &actions,
                       .blocking = &actions,
                       .look = &actions,
                       .reflection = &actions,
                       .speech = &actions});

        // One call per row name, each with the arguments that the expected records spell out. The
        // lambdas capture by reference, so they are valid only within this function.
        const QHash<QString, std::function<void()>> entries = {
            {u"callAsk"_s, [&] { model.callAsk(); }},
            {u"callRudizOv"_s, [&] { model.callRudizOv(); }},
            {u"callFirstQuibra"_s, [&] { model.callFirstQuibra(); }},
            {u"callStartVoiceMode"_s, [&] { model.callStartVoiceMode(); }},
            {u"callSignOut"_s, [&] { model.callSignOut(); }},
            {u"callSetOpenAtLogin"_s, [&] { model.callSetOpenAtLogin(true); }},
            {u"callUnblockApp"_s, [&] { model.callUnblockApp(u"a.desktop"_s, u"A"_s); }},
            {u"callUnblockSite"_s, [&] { model.callUnblockSite(u"x.com"_s); }},
            {u"callSetCategory"_s, [&] { model.callSetCategory(u"news"_s, false); }},
            {u"callBlockApp"_s, [&] { model.callBlockApp(u"a.desktop"_s, u"A"_s, QUrl(u"file:///a.desktop"_s)); }},
            {u"callBlockSite"_s, [&] { QVERIFY(model.callBlockSite(u"x.com"_s)); }},
            {u"callLoadInstalledApps"_s, [&] { model.callLoadInstalledApps(); }},
            {u"callLockFor"_s, [&] { model.callLockFor(1.5); }},
            {u"callStopSpeaking"_s, [&] { model.callStopSpeaking(); }},
            {u"callRefreshCredits"_s, [&] { model.callRefreshCredits(); }},
            {u"signInWith"_s,
             [&] { QCOMPARE(QCoro::waitFor(model.account().signInWith(u"google"_s)), RecordingActions::error()); }},
            {u"sendCode"_s,
             [&] { QCOMPARE(QCoro::waitFor(model.account().sendCode(u"a@b.c"_s)), RecordingActions::error()); }},
            {u"registerWithEmail"_s,
             [&] {
                 // Checks the answer too: the installed action's error has to come back to the
                 // caller unchanged.
                 QCOMPARE(QCoro::waitFor(model.account().registerWithEmail(u"a@b.c"_s)), RecordingActions::error());
             }},
            {u"verifyCode"_s,
             [&] {
                 QCOMPARE(QCoro::waitFor(model.account().verifyCode(u"a@b.c"_s, u"123456"_s)),
                          RecordingActions::error());
             }},
            {u"requestMicAndSpeech"_s, [&] { QCoro::waitFor(model.account().requestMicAndSpeech()); }},
            {u"buyCredits"_s,
             [&] {
                 QCOMPARE(QCoro::waitFor(model.credits().buyCredits(u"small"_s)), RecordingActions::billingError());
             }},
            {u"choosePlan"_s,
             [&] {
                 QCOMPARE(QCoro::waitFor(model.credits().choosePlan(u"vantor"_s)), RecordingActions::billingError());
             }},
            {u"managePlan"_s,
             [&] { QCOMPARE(QCoro::waitFor(model.credits().managePlan()), RecordingActions::billingError()); }},
            {u"reflect"_s,
             [&] {
                 QCOMPARE(QCoro::waitFor(model.reflection().reflect(true, {{u"q"_s, u"a"_s}}, 3, 4, false)),
                          AppModel::ReflectResult::failure(u"recorded"_s));
             }},
            {u"speak"_s,
             [&] {
                 bool completed = false;
                 model.speechOutput().speak(u"hello"_s, [&] { completed = true; });
                 QVERIFY(!completed); // the recording speech never finishes; the built-in would at once
             }},
        };
        // A new view entry point gets its row from the meta-object, so it may have no call here.
        // value would then return an empty function, and calling that throws.
        QVERIFY2(entries.contains(entry), qPrintable(u"no call for "_s + entry));
        entries.value(entry)();
        // Exactly one record: the call reached the right action, with its arguments, and no other
        // one.
        QCOMPARE(actions.calls, QStringList{expected});
    }

    // An installed implementation that is destroyed is no longer called: the built-in answers again.
    void destroyedActionsFallBackToTheBuiltIn()
    {
        MemoryDefaults defaults;
        AppModel model(defaults, serverURL);
        auto actions = std::make_unique<RecordingActions>();
        // Only three groups are named; the ones left out keep the built-in, as callAsk below
        // shows.
        model.install({.credits = actions.get(), .blocking = actions.get(), .reflection = actions.get()});
        QVERIFY(model.callBlockSite(u"x.com"_s));
        model.callAsk(); // not installed: the built-in
        // The record holds the blocked site alone, so callAsk did not land in the recorder
        // although it implements that group too.
        QCOMPARE(actions->calls, QStringList{u"blocking blockSite x.com"_s});

        // No call takes the implementation out of the model; destroying it has to be enough.
        actions.reset();
        QVERIFY(!model.callBlockSite(u"x.com"_s));
        const auto reflected = QCoro::waitFor(model.reflection().reflect(false, {}, 0, 0, true));
        QCOMPARE(reflected, AppModel::ReflectResult::failure(u"Not ready."_s));
        // Billing says it is not ready rather than seeming to have opened.
        QCOMPARE(QCoro::waitFor(model.credits().buyCredits(u"small"_s)),
                 CreditActions::Failure(BillingError::of(BillingError::Kind::NotReady)));
    }

    void figuresAreTheCompanionThenTheSages()
    {
        // The order counts: the first name is also the default figure, and a view can address the
        // list by position, as figures[6] does for Buddha.
        const QStringList expected = {u"Vellmora"_s, u"Marcus Aurelius"_s, u"Seneca"_s, u"Epictetus"_s,
                                      u"Rumi"_s,     u"Lao Tzu"_s,         u"Buddha"_s};
        QCOMPARE(AppModel::figures, expected);
        MemoryDefaults defaults;
        AppModel model(defaults, serverURL);
        QCOMPARE(model.property("figures").toStringList(), expected);
    }
};

// Nothing here opens a window; the QML engine only evaluates expressions. The moc output has to
// follow the class, because Q_OBJECT stands in a .cpp.
VQ_TEST_GUILESS_MAIN(AppModelTest)
#include "tst_appmodel.moc"
