#include "AppServices.h"
#include "BuildInfo.h"
#include "InputMethodChoice.h"
#include "IntentCommand.h"
#include "Log.h"
#include "MediaClipPlayer.h"
#include "Paths.h"
#include "SceneGraphChoice.h"
#include "Servers.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QInputDialog>

#include <cstdio>

namespace {

// Whether a window can be shown: an X11 or Wayland session, or a platform chosen by hand.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Asks for a verb's missing text in a small window, on the program's own event loop; none when cancelled.
std::optional<QString> askFor(QApplication &app, const QString &prompt)
{
    QInputDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Ostrelle OS"));
    dialog.setLabelText(prompt);
    std::optional<QString> answer;
    QObject::connect(&dialog, &QInputDialog::textValueSelected, [&answer](const QString &text) { answer = text; });
    QObject::connect(&dialog, &QDialog::finished, &app, &QCoreApplication::quit);
    dialog.open();
    app.exec();
    return answer;
}

} // namespace

int main(int argc, char *argv[])
{
    // An unusable server address is a broken installation: say so and stop before anything asks for it.
    if (const std::optional<QString> error = Servers::configurationError()) {
        Log::write(QStringLiteral("configuration error: server address is not an http(s) origin"));
        std::fprintf(stderr, "vellmora-quibra: %s\n", qPrintable(*error));
        return 2;
    }

    // A verb without its text asks for it; from a terminal without a display it says what is missing.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    std::optional<IntentCommand> command = IntentCommand::parse(given);
    if (command && command->missingParameter() && !hasDisplay()) {
        std::fprintf(stderr, "vellmora-quibra: %s\n", qPrintable(command->prompt()));
        return 2;
    }

    // Before anything touches Qt Multimedia (the microphone lists devices early).
    MediaClipPlayer::chooseBackend();
    // Before the platform starts: under Wayland its own text input needs a seat the compositor may not offer.
    InputMethodChoice::apply();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VellmoraQuibra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ostrelle OS"));
    QApplication::setApplicationVersion(BuildInfo::version());
    QApplication::setDesktopFileName(QStringLiteral("app.torvanel.VellmoraQuibra"));
    // Closing the home window leaves the app in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the first window: without a graphics card, Qt Quick draws in software itself.
    SceneGraphChoice::apply();

    const Paths paths = Paths::fromEnvironment();
    QStringList arguments = QApplication::arguments().mid(1);
    if (command && command->missingParameter()) {
        command->parameter = askFor(app, command->prompt());
        if (!command->parameter)
            return 1;
        arguments = command->arguments();
    }

    // One instance per user: a second start hands its arguments over and ends here.
    SingleInstance instance(paths.runtimeDir());
    if (!instance.claim(arguments))
        return 0;

    AppServices services(app, paths, instance, arguments);
    services.launch();
    return app.exec();
}
