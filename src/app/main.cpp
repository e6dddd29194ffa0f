#include "Account.h"
#include "AccountHooks.h"
#include "AccountHooksLink.h"
#include "AppDelegate.h"
#include "AppModel.h"
#include "BlockingHooks.h"
#include "BuildInfo.h"
#include "ChatStore.h"
#include "Clock.h"
#include "DBusMotionSettings.h"
#include "DayRhythm.h"
#include "DesignSystem.h"
#include "DesktopBrowserOpener.h"
#include "DesktopShell.h"
#include "DeviceAuth.h"
#include "DialogAlertPresenter.h"
#include "EssenceLedger.h"
#include "HomeEvents.h"
#include "HomeWindowController.h"
#include "Language.h"
#include "LaunchArguments.h"
#include "LinuxPermissionProbe.h"
#include "LiveIsland.h"
#include "Lock.h"
#include "Log.h"
#include "Celebrations.h"
#include "DesktopFileRevealer.h"
#include "FileDialogSavePanel.h"
#include "HabitStore.h"
#include "LanguagePickerModel.h"
#include "LocalData.h"
#include "LocalDataRegistry.h"
#include "AIConsent.h"
#include "AskPanel.h"
#include "CanvasPanel.h"
#include "DictationHints.h"
#include "DictationServices.h"
#include "LookServices.h"
#include "QuibraClient.h"
#include "ScreenAccessHelper.h"
#include "ScreenGrabber.h"
#include "X11FrontWindow.h"
#include "X11ScreenCapture.h"
#include "SceneSetting.h"
#include "StoredJson.h"
#include "TextReader.h"
#include "OverlayController.h"
#include "OverlayWindows.h"
#include "MacNotifications.h"
#include "MainMenuModel.h"
#include "MediaClipPlayer.h"
#include "Neighbours.h"
#include "Paths.h"
#include "PolkitDeviceAuthenticator.h"
#include "PhoneSync.h"
#include "QuitDecision.h"
#include "RequestAuthoriser.h"
#include "RankPresenter.h"
#include "SecretServiceKeychain.h"
#include "Servers.h"
#include "ShutdownWatch.h"
#include "SingleInstance.h"
#include "SqliteDefaults.h"
#include "StatPresenter.h"
#include "SystemAppearance.h"
#include "TerminationSignals.h"
#include "TodayStore.h"
#include "Typography.h"
#include "Updates.h"
#include "VoiceButtonController.h"
#include "VoiceModeController.h"
#include "X11GlobalKeys.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlApplicationEngine>

#include <cstdio>

// The composition root: builds the real services once and hands them in.
int main(int argc, char *argv[])
{
    // An unusable server address is a broken installation: say so and stop before anything asks for it.
    if (const std::optional<QString> error = Servers::configurationError()) {
        Log::write(QStringLiteral("configuration error: server address is not an http(s) origin"));
        std::fprintf(stderr, "vellmora-quibra: %s\n", qPrintable(*error));
        return 2;
    }

    // Before anything touches Qt Multimedia (the microphone lists devices early).
    MediaClipPlayer::chooseBackend();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VellmoraQuibra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ostrelle OS"));
    QApplication::setApplicationVersion(BuildInfo::version());
    QApplication::setDesktopFileName(QStringLiteral("app.torvanel.VellmoraQuibra"));
    // Closing the home window leaves the app in the tray.
    QApplication::setQuitOnLastWindowClosed(false);

    const Paths paths = Paths::fromEnvironment();
    const QStringList arguments = QApplication::arguments().mid(1);

    // One instance per user: a second start hands its arguments over and ends here.
    SingleInstance instance(paths.runtimeDir());
    if (!instance.claim(arguments))
        return 0;

    Log::setFile(paths.logFile());
    SystemClock clock;
    SqliteDefaults defaults(paths.settingsDatabase(), {.report = &Log::write, .clock = &clock});
    Log::write(QStringLiteral("launched version=%1 build=%2").arg(BuildInfo::version(), BuildInfo::build()));
    StoredJson::setLogWriter(&Log::write);
    AppLanguage::loadInterface(defaults);

    Typography::registerFonts();
    DBusMotionSettings motion;
    DesignSystem design(defaults, motion);
    SceneSetting scene(&defaults);
    SceneSetting::setShared(&scene);
    LanguagePickerModel languagePicker(defaults);
    LanguagePickerModel::setShared(&languagePicker);

    // Text recognition loads its engines in the background now, so the first look finds them warm.
    TextReader textReader;
    textReader.warmUp();

    DialogAlertPresenter alerts;
    // Settings that cannot be saved are told once per run, from the event loop.
    bool toldUnsaved = false;
    const auto tellUnsaved = [&alerts, &toldUnsaved] {
        if (std::exchange(toldUnsaved, true))
            return;
        alerts.present({tr("Ostrelle OS can't save your settings"),
                        tr("Changes you make now will be lost when it quits. Check that your disk isn't full and "
                           "that your home folder can be written to."),
                        {tr("OK")},
                        Alert::Style::Warning});
    };
    if (!defaults.savesChanges())
        QMetaObject::invokeMethod(&app, tellUnsaved, Qt::QueuedConnection);
    QObject::connect(&defaults, &SqliteDefaults::writeFailed, &app, tellUnsaved, Qt::QueuedConnection);
    QNetworkAccessManager network;
    const std::unique_ptr<GlobalKeys> keys = X11GlobalKeys::forSession();
    AppModel model(defaults, Servers::production());

    EssenceLedger essence(defaults, clock);
    TodayStore today(defaults, clock, paths, essence);
    HabitStore habits(defaults, clock);
    Celebrations celebrations(defaults, clock);
    today.setHabitTally(&habits);
    today.setDayCloseAnnouncer(&celebrations);
    ChatStore chat(defaults);
    LiveIsland island;
    MacNotifications notifications;
    DayRhythm rhythm(clock, island, arguments);
    Updates updates(clock);
    PhoneSync phoneSync(clock);
    VoiceButtonController voiceButton(defaults);
    VoiceModeController voiceMode;
    HomeEvents events;
    StatPresenter stats;
    RankPresenter ranks;
    Neighbours neighbours{today,     chat,        notifications, rhythm, updates,
                          phoneSync, voiceButton, voiceMode,     island, events};

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    SystemAppearance systemAppearance;
    MainMenuModel mainMenu;
    DesktopShell shell(mainMenu, alerts, [&](AppModel &homeModel) -> std::unique_ptr<HomeWindowControl> {
        return std::make_unique<HomeWindowController>(
            HomeWindowController::Parts{engine, homeModel, defaults, systemAppearance, events, stats, ranks, mainMenu});
    });

    SecretServiceKeychain keychain;
    DesktopBrowserOpener browser;
    LinuxPermissionProbe permissions;
    // Gives every request to the maker's servers its reply language and, where it may go, the user's token.
    RequestAuthoriser authoriser;
    Account account(keychain, defaults, clock, network, browser, authoriser);
    AccountHooks accountHooks(account, model, defaults, paths, network, clock, browser, authoriser, permissions);
    accountHooks.syncWhenSignedIn = [&phoneSync] { return phoneSync.run(); };
    AccountHooksLink accountLink(accountHooks);

    // The screen look: the picture under the pointer, its text, dictation primed with the front window's words,
    // and the request, which waits for the user's consent to AI sharing.
    AIConsent consent(defaults, alerts);
    X11ScreenCapture capture;
    ScreenGrabber grabber(capture);
    QuibraClient quibraClient(network, clock, consent, authoriser, Servers::production());
    ScreenAccessHelper screenAccess(alerts, [&capture] { return capture.unavailableReason(); });
    DictationHints dictationHints(X11FrontWindow::forSession(),
                                  [&defaults] { return DictationServices::councilNames(defaults); });
    DictationServices dictation(clock, defaults, dictationHints);
    LookServices look;
    look.captureUnderCursor = [&grabber](std::optional<Drawing> drawing) -> QCoro::Task<CaptureResult> {
        co_return co_await grabber.captureUnderCursor(drawing);
    };
    look.read = [&textReader](QImage image) -> QCoro::Task<QList<ScreenLine>> {
        co_return co_await textReader.read(image);
    };
    look.ask = [&quibraClient](Shot shot, QList<ScreenLine> lines, QString question, std::optional<QString> figure,
                               QList<QuibraTurn> recent, std::stop_token stop) {
        return quibraClient.ask(std::move(shot), std::move(lines), std::move(question), std::move(figure),
                                std::move(recent), stop);
    };
    look.newListener = [&dictation] { return dictation.makeListener(); };
    look.dictationHints = &dictationHints;
    look.essence = &essence;
    look.showScreenAccess = [&screenAccess](AppModel &lookModel) { screenAccess.show(lookModel); };

    AppDelegate delegate({defaults, clock, alerts, *keys, network, authoriser, Servers::production(),
                          [&account] { return account.validAccessToken(); }, std::move(look)},
                         neighbours, shell, model, accountLink, &account);
    // Unblocking asks for the owner's password when the user chose so.
    PolkitDeviceAuthenticator authenticator;
    DeviceAuth deviceAuth(defaults, authenticator);
    delegate.blocking().confirmOwner = [&deviceAuth](QString reason) { return deviceAuth.confirm(reason); };
    shell.setDelegate(&delegate);

    // The look's panels over other applications, stacked layer, bubble and ask box, canvas, halo.
    OverlayWindows overlayWindows(engine, delegate.overlay(), delegate.halo());
    AskPanel askPanel(engine, delegate.overlay(), [&dictation] { return dictation.makeListener(); });
    CanvasPanel canvasPanel(engine, delegate.canvas());
    askPanel.setNeighbours({overlayWindows.layer(), overlayWindows.bubble()},
                           {overlayWindows.halo()});
    canvasPanel.keepBelow(overlayWindows.halo());
    delegate.overlay().setReduceMotion(design.motion().reduceMotion());
    QObject::connect(&design.motion(), &MotionState::reduceMotionChanged, &delegate,
                     [&] { delegate.overlay().setReduceMotion(design.motion().reduceMotion()); });
    QObject::connect(&model, &AppModel::lockedUntilChanged, &languagePicker,
                     [&] { languagePicker.setLocked(model.lockedUntil().has_value()); });

    // Everything the user's data lives in, so that erasing removes all of it.
    LocalDataRegistry registry;
    registry.addSettings({QStringLiteral("habitsV1"), QStringLiteral("habitLogV1"), QStringLiteral("partnerName"),
                          QStringLiteral("youStore"), QStringLiteral("visionBoardV1"), QStringLiteral("commitmentsV1"),
                          QStringLiteral("emailLinkSentAt"), QStringLiteral("accountEmail")});
    registry.addKeychainItem(QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("emailLinkVerifier"));
    registry.addKeychainItem(QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("supabase-refresh-token"));
    registry.addFile(today.visionFolder());
    for (const QString &copy : defaults.setAsideCopies())
        registry.addFile(copy);
    FileDialogSavePanel savePanel;
    DesktopFileRevealer revealer;
    LocalData localData(defaults, keychain, alerts, savePanel, revealer, clock, registry,
                        {[&delegate] { return delegate.lock().isLocked(); }, [&today] { today.discardForErase(); },
                         [&chat] { chat.forgetEverything(); },
                         [&delegate] {
                             delegate.willTerminate();
                             QCoreApplication::exit(0);
                         }});

    ShutdownWatch shutdown;
    QObject::connect(&shutdown, &ShutdownWatch::shuttingDown, &delegate, &AppDelegate::systemWillPowerOff);
    QObject::connect(&instance, &SingleInstance::received, &delegate, &AppDelegate::handleForwarded);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::willTerminate);
    // The session ending (SIGTERM) or Ctrl+C (SIGINT) ends the event loop, so the last saves above still run.
    // No window is asked first: nothing may hold up the end of a session.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, [] { QCoreApplication::exit(0); });

    // A new language takes hold in a new instance. It must not run while the self-lock refuses to quit,
    // and the guard is released first so that the new instance becomes the running one.
    AppLanguage::setRelaunch([&] {
        if (const std::optional<QDateTime> until = delegate.lock().until(); until && !delegate.systemIsQuitting()) {
            if (const std::optional<Alert> alert = QuitDecision::decide(true, false, until).alert)
                alerts.present(*alert);
            return;
        }
        delegate.willTerminate();
        instance.release();
        if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {})) {
            Log::write(QStringLiteral("relaunch failed"));
            return;
        }
        QCoreApplication::exit(0);
    });

    const LaunchArguments launch = LaunchArguments::parse(arguments);
    delegate.setLaunchedAtLogin(launch.loginItem);
    delegate.didFinishLaunching();
    if (!launch.urls.isEmpty())
        delegate.open(launch.urls);
    return app.exec();
}
