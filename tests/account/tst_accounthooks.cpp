/*
 * Qt Test suite that runs the account hooks against fakes for the server, browser, permissions and
 * keychain. Tests mostly act through the model's account actions or the hooks, then check four
 * places where the effect must show: the model, the requests the server received, the saved
 * refresh token and the log. Server replies have to be set up before the step that causes the
 * request. A provider sign-in is a pending task that ends only when a return address or a cancel
 * reaches it, so tests start it first and await it last. The later cases cover permissions, the
 * autostart file with its quoting, and the headers put on outgoing requests.
 */
#include "AutostartEntry.h"
#include "HooksFixture.h"
#include "OptionalMetaTypes.h"
#include "Servers.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Reply = FakeHttpServer::Reply;
using Status = PermissionProbe::Status;
using Calendar = PermissionProbe::CalendarAccess;

// Qt needs these declarations before the types can serve as test data columns, and they must stand
// at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(Calendar)
Q_DECLARE_METATYPE(std::optional<AccountError>)

namespace {

// Both the exchange of a sign-in code and the refresh of a saved token post here, so a test that
// does both must pick the request it means by position.
const QString tokenPath = QStringLiteral("/auth/v1/token");
const QJsonObject credits{{QStringLiteral("ok"), true}, {QStringLiteral("balance"), 120}};

// A file that can't be opened reads as an empty string, so a missing file shows up as a failed
// text check in the caller.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Creates missing parent folders first. A failed QVERIFY leaves only this helper: the failure is
// recorded, but the calling test carries on. The file is closed on return, so the code under test
// can read the complete text straight away.
void writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

// Qt runs each private slot as a test and feeds it the rows of the slot with the same name plus
// _data. Slots build their own fixture, so no state passes between them or between rows. Since the
// class is declared in a source file, the moc output has to be included at the end.
class AccountHooksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Against the fake service: sign in through the browser's return, survive a restart from the
    // keychain, refresh, show the balance, sign out.
    void signInRestartRefreshSignOut()
    {
        HooksFixture f;
        // Set before the first sync because this reply serves both the first model and the one
        // built after the restart.
        f.server.on("GET", QStringLiteral("/api/credits"), Reply::json(200, credits));
        // With an empty keychain, restoring ends signed out, yet the account still counts as
        // configured.
        await(f.hooks->restoreAndSync());
        QVERIFY(f.model.accountConfigured());
        QVERIFY(!f.model.signedIn());

        f.server.enqueue("POST", tokenPath,
                         Reply::json(200, AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 3600,
                                                                  QStringLiteral("ada@example.com"))));
        // The task is kept and not awaited here: it can't finish before the callback arrives, so
        // waiting at this point would block the test.
        auto signIn = f.model.account().signInWith(QStringLiteral("google"));
        QCOMPARE(f.browser.opened.size(), 1);
        // The callback and the waiting sign-in each report their own result, and both must be free
        // of errors.
        QCOMPARE(await(f.hooks->handleCallback(QUrl(QStringLiteral("torvanelquibra://auth-callback?code=abc")))),
                 std::optional<AccountError>());
        QCOMPARE(await(std::move(signIn)), std::optional<AccountError>());
        QVERIFY(f.home.logText().contains(QStringLiteral("account signed in method=google")));
        // The log names the method of sign-in but must not hold the user's address.
        QVERIFY(!f.home.logText().contains(QStringLiteral("ada@example.com")));
        QVERIFY(f.model.signedIn());
        QCOMPARE(f.model.accountEmail(), std::optional<QString>(QStringLiteral("ada@example.com")));
        // The balance comes from a separate request that may still be running when sign-in ends,
        // so this check polls instead of comparing once.
        QTRY_COMPARE(f.model.creditBalance(), std::optional<int>(120));

        // A new process: the same keychain and settings, a fresh account and model.
        auto account = f.makeAccount();
        AppModel model(f.defaults, f.server.url());
        // Declared after the account and the model it is built on, so it is destroyed before them.
        AccountHooks hooks(*account, model, f.defaults, f.home.paths(), f.network, f.clock, f.browser, f.authoriser,
                           f.permissions, QStringLiteral("/bin/true"), HooksFixture::billingHosts());
        // One object fills both roles, account actions and credits.
        model.install({.account = &hooks, .credits = &hooks});
        HooksFixture::connect(*account, hooks, model, f.authoriser, f.defaults);
        // Drops the first session's traffic, so that value(0) below means the first request after
        // the restart.
        f.server.clearRequests();
        f.server.enqueue("POST", tokenPath,
                         Reply::json(200, AccountFixture::session(QStringLiteral("A2"), QStringLiteral("R2"))));
        await(hooks.restoreAndSync());
        QVERIFY(model.signedIn());
        QVERIFY(hooks.signedIn());
        QCOMPARE(model.accountEmail(), std::optional<QString>(QStringLiteral("ada@example.com")));
        QTRY_COMPARE(model.creditBalance(), std::optional<int>(120));
        // No access token survives a restart, so the first use refreshed with the saved refresh token.
        QCOMPARE(f.server.requestsTo(tokenPath).value(0).json()[QStringLiteral("refresh_token")].toString(),
                 QStringLiteral("R1"));
        QCOMPARE(f.server.requestsTo(QStringLiteral("/api/credits")).value(0).header("authorization"),
                 QByteArray("Bearer A2"));
        // The refresh answered with a new refresh token, and that one must replace R1 in the
        // keychain, or the next restart would send the old one.
        QCOMPARE(f.savedRefreshToken(), QStringLiteral("R2"));

        // Signing out must clear the saved token as well as the model; otherwise the next start
        // would restore the session.
        model.account().signOut();
        QVERIFY(!model.signedIn());
        QVERIFY(!model.accountEmail());
        QVERIFY(!model.creditBalance());
        QVERIFY(!f.hasSavedRefreshToken());
    }

    // What belongs to the user (balance, gem plan, Mac plan) goes at sign-out, while the catalogue
    // of plans on offer stays.
    void signOutClearsCreditsKeepsCatalogue()
    {
        HooksFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("A"), QStringLiteral("R")));
        f.model.setCreditBalance(5);
        f.model.setGemPlan(GemPlan{true, false, 1, 2});
        // A default plan is enough: the check below is whether the model holds a plan at all, not
        // what is in it.
        MacPlan plan;
        f.model.setMacPlan(plan);
        // Eight different numbers, so a lost or swapped field would show in the comparison.
        f.model.setMacPlans(MacPlanCatalog{1, 2, 3, 4, 5, 6, 7, 8});
        f.model.account().signOut();
        QVERIFY(!f.model.signedIn());
        QVERIFY(!f.model.creditBalance());
        QVERIFY(!f.model.gemPlan());
        QVERIFY(!f.model.macPlan());
        QCOMPARE(f.model.macPlans(), std::optional<MacPlanCatalog>(MacPlanCatalog{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void signingInClearsSystemVoiceFallback_data()
    {
        // The kind travels as an int and is cast back in the test, which spares declaring the enum
        // as a metatype.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("system with reason") << int(SpeakerMode::Kind::System) << true;
        QTest::newRow("server voice") << int(SpeakerMode::Kind::Vellmora) << false;
        QTest::newRow("offline") << int(SpeakerMode::Kind::Offline) << false;
    }
    void signingInClearsSystemVoiceFallback()
    {
        QFETCH(int, kind);
        QFETCH(bool, cleared);
        HooksFixture f;
        // Only the system voice carries a reason text, here a request to sign in. Signing in
        // removes that cause, so the mode is reset to none; the other two kinds must come through
        // unchanged.
        const SpeakerMode mode{SpeakerMode::Kind(kind),
                               kind == int(SpeakerMode::Kind::System) ? QStringLiteral("Sign in") : QString()};
        f.model.setVoice(mode);
        f.signIn(AccountFixture::session(QStringLiteral("A"), QStringLiteral("R")));
        QCOMPARE(f.model.voice(), cleared ? std::optional<SpeakerMode>() : std::optional<SpeakerMode>(mode));
    }

    // Syncing while signed out must not emit the signal. Signing in then emits it exactly once, so
    // work hung on it doesn't start twice.
    void syncStartsTheSignedInWork()
    {
        HooksFixture f;
        int syncs = 0;
        QObject::connect(f.hooks.get(), &AccountHooks::syncedSignedIn, f.hooks.get(), [&syncs] { ++syncs; });
        f.hooks->syncAccount();
        QCOMPARE(syncs, 0);
        f.signIn(AccountFixture::session(QStringLiteral("A"), QStringLiteral("R")));
        QCOMPARE(syncs, 1);
    }

    void signInHookOutcomes_data()
    {
        // Holds either the word "cancel" or a query string that the test appends to the return
        // address.
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::optional<AccountError>>("expected");
        QTest::newRow("cancelled is silent") << QStringLiteral("cancel") << std::optional<AccountError>();
        // The plus sign is expected back as it was sent, not turned into a space.
        QTest::newRow("refused") << QStringLiteral("error_description=Unverified+email")
                                 << std::optional<AccountError>(
                                        AccountError::refused(QStringLiteral("Unverified+email")));
    }
    void signInHookOutcomes()
    {
        QFETCH(QString, how);
        QFETCH(std::optional<AccountError>, expected);
        HooksFixture f;
        // Must come before the cancel or the callback, since both act on a sign-in that is already
        // waiting.
        auto task = f.model.account().signInWith(QStringLiteral("apple"));
        if (how == QLatin1String("cancel"))
            f.account->cancelSignIn();
        else
            QVERIFY(f.account->deliverCallback(QUrl(QStringLiteral("torvanelquibra://auth-callback?") + how)));
        QCOMPARE(await(std::move(task)), expected);
        // Neither outcome may be logged as a sign-in, including the cancelled one, which returns
        // no error.
        QVERIFY(!f.home.logText().contains(QStringLiteral("account signed in")));
    }

    void emailHooks()
    {
        HooksFixture f;
        f.server.on("POST", QStringLiteral("/auth/v1/otp"), Reply::json(200, QJsonObject{}));
        // Both actions post to the same path and differ only in create_user: false for a sign-in
        // code, true for a registration. The requests are told apart below by their order.
        QCOMPARE(await(f.model.account().sendCode(QStringLiteral("a@b.c"))), std::optional<AccountError>());
        QCOMPARE(await(f.model.account().registerWithEmail(QStringLiteral("a@b.c"))), std::optional<AccountError>());
        const auto sent = f.server.requestsTo(QStringLiteral("/auth/v1/otp"));
        QCOMPARE(sent.value(0).json()[QStringLiteral("create_user")], QJsonValue(false));
        QCOMPARE(sent.value(1).json()[QStringLiteral("create_user")], QJsonValue(true));

        // Two digits give the short-code error; the six-digit code further down is accepted.
        QCOMPARE(await(f.model.account().verifyCode(QStringLiteral("a@b.c"), QStringLiteral("12"))),
                 std::optional<AccountError>(AccountError::of(AccountError::Kind::ShortCode)));
        f.server.enqueue("POST", QStringLiteral("/auth/v1/verify"),
                         Reply::json(200, AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"))));
        QCOMPARE(await(f.model.account().verifyCode(QStringLiteral("a@b.c"), QStringLiteral("123456"))),
                 std::optional<AccountError>());
        QVERIFY(f.home.logText().contains(QStringLiteral("account signed in method=email")));
        QVERIFY(f.model.signedIn());

        // Destroys the hooks while the model and the account live on. The model's actions must
        // stay callable: sending a code reports no error, and signing out leaves the account
        // signed in.
        f.hooks.reset();
        QCOMPARE(await(f.model.account().sendCode(QStringLiteral("a@b.c"))), std::optional<AccountError>());
        f.model.account().signOut(); // does nothing once the actions are gone
        QVERIFY(f.account->signedIn());
    }

    // The return address goes to a waiting provider sign-in, else it is an e-mail link.
    void callbackRouting()
    {
        HooksFixture f;
        // Nothing waits: an e-mail link, refused here because this computer sent none.
        QCOMPARE(await(f.hooks->handleCallback(QUrl(QStringLiteral("torvanelquibra://auth-callback?code=c")))),
                 std::optional<AccountError>(AccountError::of(AccountError::Kind::LinkFromElsewhere)));
        // The refusal is decided locally, without a request to the server.
        QVERIFY(f.server.requests().isEmpty());

        // A link sent from here completes.
        f.server.on("POST", QStringLiteral("/auth/v1/otp"), Reply::json(200, QJsonObject{}));
        // Sending the code is what makes the same address acceptable below: code=c was refused
        // before it and signs in after it.
        QCOMPARE(await(f.model.account().sendCode(QStringLiteral("a@b.c"))), std::optional<AccountError>());
        f.server.enqueue("POST", tokenPath,
                         Reply::json(200, AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"))));
        QCOMPARE(await(f.hooks->handleCallback(QUrl(QStringLiteral("torvanelquibra://auth-callback?code=c")))),
                 std::optional<AccountError>());
        QVERIFY(f.model.signedIn());
        // Back to signed out, so the check at the end proves the provider sign-in and not the link
        // before it.
        f.model.account().signOut();

        // While a provider sign-in waits, the same address is its return, not a link.
        f.server.enqueue("POST", tokenPath,
                         Reply::json(200, AccountFixture::session(QStringLiteral("B"), QStringLiteral("S"))));
        // Starting this before the callback is what decides the route.
        auto signIn = f.model.account().signInWith(QStringLiteral("google"));
        QCOMPARE(await(f.hooks->handleCallback(QUrl(QStringLiteral("torvanelquibra://auth-callback?code=p")))),
                 std::optional<AccountError>());
        QCOMPARE(await(std::move(signIn)), std::optional<AccountError>());
        // The link has already posted code c to this path, so the newest request is the one that
        // must carry p.
        QCOMPARE(f.server.requestsTo(tokenPath).last().json()[QStringLiteral("auth_code")].toString(),
                 QStringLiteral("p"));
        QVERIFY(f.model.signedIn());

        // Another address is no sign-in.
        QVERIFY(await(f.hooks->handleCallback(QUrl(QStringLiteral("torvanelquibra://other?code=c")))).has_value());
    }

    void permissions_data()
    {
        QTest::addColumn<bool>("screen");
        QTest::addColumn<Status>("microphone");
        QTest::addColumn<Status>("speech");
        QTest::addColumn<Calendar>("calendar");
        QTest::addColumn<QList<bool>>("expected"); // screen, microphone, speech, calendar
        QTest::newRow("all granted") << true << Status::Authorized << Status::Authorized << Calendar::FullAccess
                                     << QList<bool>{true, true, true, true};
        // Write-only access counts as having the calendar, so the last value is true although the
        // other three are false.
        QTest::newRow("write-only calendar") << false << Status::Denied << Status::NotDetermined << Calendar::WriteOnly
                                             << QList<bool>{false, false, false, true};
        QTest::newRow("calendar denied") << false << Status::NotDetermined << Status::Denied << Calendar::Denied
                                         << QList<bool>{false, false, false, false};
        QTest::newRow("calendar not asked") << true << Status::Authorized << Status::Denied << Calendar::NotDetermined
                                            << QList<bool>{true, true, false, false};
    }
    void permissions()
    {
        QFETCH(bool, screen);
        QFETCH(Status, microphone);
        QFETCH(Status, speech);
        QFETCH(Calendar, calendar);
        QFETCH(QList<bool>, expected);
        HooksFixture f;
        // The fake's answers are set first, because the model takes them over when
        // refreshPermissions runs.
        f.permissions.screenCapture = screen;
        f.permissions.microphoneStatus = microphone;
        f.permissions.speechStatus = speech;
        f.permissions.calendarAccess = calendar;
        f.hooks->refreshPermissions();
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE((QList<bool>{f.model.screenRecording(), f.model.microphone(), f.model.speech(), f.model.calendar()}),
                 expected);
    }

    // A denied permission is not asked for again; only an undecided one is. The first call asks
    // for speech and gets it, so the second has nothing left to ask and the count stays at 1.
    void requestMicAndSpeechAsksOnlyWhatIsOpen()
    {
        HooksFixture f;
        f.permissions.microphoneStatus = Status::Denied;
        f.permissions.speechStatus = Status::NotDetermined;
        await(f.model.account().requestMicAndSpeech());
        QCOMPARE(f.permissions.microphoneRequests, 0);
        QCOMPARE(f.permissions.speechRequests, 1);
        QVERIFY(!f.model.microphone());
        QVERIFY(f.model.speech());
        await(f.model.account().requestMicAndSpeech());
        QCOMPARE(f.permissions.speechRequests, 1);
    }

    void screenRecordingIsRequestedOnce()
    {
        HooksFixture f;
        f.hooks->screenRecordingPreflight();
        QCOMPARE(f.permissions.screenCaptureRequests, 1);
        // The flag is stored in the settings, so it outlasts the process and the next launch can
        // see that the request was made.
        QCOMPARE(f.defaults.boolean(QStringLiteral("askedScreenRecording")), std::optional<bool>(true));
        QVERIFY(f.home.logText().contains(QStringLiteral("launch screenRecording=missing")));
        f.hooks->screenRecordingPreflight(); // the next launch
        QCOMPARE(f.permissions.screenCaptureRequests, 1);

        HooksFixture granted;
        granted.permissions.screenCapture = true;
        granted.hooks->screenRecordingPreflight();
        QCOMPARE(granted.permissions.screenCaptureRequests, 0);
        // With access already there the flag stays unset: it records a request, not a launch.
        QVERIFY(!granted.defaults.boolean(QStringLiteral("askedScreenRecording")));
        QVERIFY(granted.home.logText().contains(QStringLiteral("launch screenRecording=granted")));
    }

    void openAtLogin()
    {
        HooksFixture f;
        QVERIFY(!f.model.openAtLogin());
        f.model.account().setOpenAtLogin(true);
        QVERIFY(f.model.openAtLogin());
        const QString text = fileText(f.autostartFile());
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QVERIFY(text.contains(QStringLiteral("\nType=Application\n")));
        // The path contains a space, so it must be quoted, with the argument outside the quotes.
        QVERIFY(text.contains(QStringLiteral("\nExec=\"/opt/Ostrelle OS/vellmora-quibra\" --login-item\n")));

        // The status is read from the file at install.
        HooksFixture again;
        // The second fixture has its own autostart file, so its status can come only from the text
        // written here.
        writeFile(again.autostartFile(), text);
        again.hooks->readLoginItem();
        QVERIFY(again.model.openAtLogin());

        f.model.account().setOpenAtLogin(false);
        QVERIFY(!QFile::exists(f.autostartFile()));
        QVERIFY(!f.model.openAtLogin());
        // Success logs nothing about the login item; only a failure does, as the next test shows.
        QVERIFY(!f.home.logText().contains(QStringLiteral("login item")));
    }

    void openAtLoginFailureShowsRealStatus()
    {
        HooksFixture f;
        // A plain file takes the folder's place, so no entry can be created beneath it, whatever
        // rights the test runs with. The model must then show the setting as off, not the value
        // asked for.
        writeFile(f.home.paths().autostartDir(), QStringLiteral("a file where the folder should be"));
        f.model.account().setOpenAtLogin(true);
        QVERIFY(!f.model.openAtLogin());
        QVERIFY(f.home.logText().contains(QStringLiteral("login item register failed")));
    }

    void autostartStatus_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<bool>("enabled");
        // Built for the same program path as the entry under test, so the rows using it differ
        // only in the extra line.
        const QString ours = AutostartEntry::execLine(QStringLiteral("/usr/bin/vq"));
        QTest::newRow("ours") << QString() << ours << true;
        QTest::newRow("hidden") << QStringLiteral("Hidden=true\n") << ours << false;
        QTest::newRow("switched off") << QStringLiteral("X-GNOME-Autostart-enabled=false\n") << ours << false;
        // The right program without the login argument doesn't count as our entry.
        QTest::newRow("without login-item") << QString() << QStringLiteral("\"/usr/bin/vq\"") << false;
        QTest::newRow("another program") << QString() << AutostartEntry::execLine(QStringLiteral("/usr/bin/other"))
                                         << false;
    }
    void autostartStatus()
    {
        QFETCH(QString, extra);
        QFETCH(QString, exec);
        QFETCH(bool, enabled);
        QTemporaryDir dir;
        AutostartEntry entry(dir.path(), QStringLiteral("app.id"), QStringLiteral("/usr/bin/vq"),
                             QStringLiteral("App"));
        // No file yet means not enabled, and must not be an error.
        QVERIFY(!entry.isEnabled());
        writeFile(entry.filePath(),
                  QStringLiteral("[Desktop Entry]\nType=Application\nExec=") + exec + QLatin1Char('\n') + extra);
        QCOMPARE(entry.isEnabled(), enabled);
        // Disabling has to succeed in each row, enabled or not, and again when repeated.
        QVERIFY(entry.disable());
        QVERIFY(entry.disable());
    }

    void execQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/vq") << QStringLiteral("\"/usr/bin/vq\" --login-item");
        QTest::newRow("space") << QStringLiteral("/opt/My App/vq") << QStringLiteral("\"/opt/My App/vq\" --login-item");
        // Two layers of escaping add up. Quoting puts one backslash before the quote and the
        // dollar sign, and the entry file's own string rule doubles it, so the file holds
        // a\\"\\$b. The source literal doubles each backslash once more.
        QTest::newRow("quote and dollar")
            << QStringLiteral("/opt/a\"$b/vq") << QStringLiteral("\"/opt/a\\\\\"\\\\$b/vq\" --login-item");
        // A single percent sign would start a field code in an Exec line, so 100% is written as
        // 100%%.
        QTest::newRow("percent") << QStringLiteral("/opt/100%/vq") << QStringLiteral("\"/opt/100%%/vq\" --login-item");
    }
    void execQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(AutostartEntry::execLine(program), exec);
    }

    // The hooks wire the authoriser they are given: the signed-in account's token, refreshed when stale, on the
    // model's server, and the reply language in effect.
    void theAuthoriserCarriesTheAccountsToken()
    {
        HooksFixture f;
        QNetworkRequest request(Servers::url(f.model.serverURL(), QStringLiteral("api/look")));
        QCoro::waitFor(f.authoriser.apply(request));
        // Signed out, the request must go without the header, not with an empty token.
        QVERIFY(!request.hasRawHeader("Authorization"));

        // A lifetime of 30 seconds is short enough to count as stale at once, so the next apply
        // has to refresh and send A2 instead of A1.
        f.signIn(AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 30));
        f.server.on(
            "POST", QStringLiteral("/auth/v1/token"),
            FakeHttpServer::Reply::json(200, AccountFixture::session(QStringLiteral("A2"), QStringLiteral("R2"))));
        QCoro::waitFor(f.authoriser.apply(request));
        QCOMPARE(request.rawHeader("Authorization"), QByteArray("Bearer A2"));
        // Changed after the authoriser was wired, so the language must be looked up on each apply
        // and not kept from the start. The same request is reused, and its header is set anew.
        f.defaults.setText(QStringLiteral("appLanguage"), QStringLiteral("fr"));
        QCoro::waitFor(f.authoriser.apply(request));
        QCOMPARE(request.rawHeader("X-Reply-Language"), QByteArray("fr"));
    }
};

VQ_TEST_GUILESS_MAIN(AccountHooksTest)
#include "tst_accounthooks.moc"
