#include "AppServices.h"
#include "BuildInfo.h"
#include "CallScheme.h"
#include "Log.h"
#include "MediaClipPlayer.h"
#include "Paths.h"
#include "Servers.h"
#include "SingleInstance.h"

#include <QApplication>

#include <cstdio>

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
    // The call page's address and the web engine's shared graphics context exist before the application object.
    CallScheme::registerScheme();
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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

    AppServices services(app, paths, instance, arguments);
    services.launch();
    return app.exec();
}
