// The native-messaging host: a browser starts it for our extension, with its standard input and output as
// the extension's message channel; it relays between them and the running app.
#include "Clock.h"
#include "ExtensionBridge.h"
#include "Log.h"
#include "NativeHost.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cstdio>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The browser that started us, by its program's name ("chromium", "firefox-esr").
QString parentBrowser()
{
    const QString program = QFileInfo(QFile::symLinkTarget(u"/proc/%1/exe"_s.arg(getppid()))).fileName();
    return program.isEmpty() ? u"browser"_s : program;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QStringList extensionIDs{QStringLiteral(VQ_EXTENSION_CHROMIUM_ID), QStringLiteral(VQ_EXTENSION_FIREFOX_ID)};
    if (!NativeHost::accepts(arguments, extensionIDs))
        return 1;

    // The app's socket folder, as the app finds it: one another user put in place first is not used.
    const Paths paths = Paths::fromEnvironment();
    if (const std::optional<QString> problem = paths.prepareSocketDir()) {
        Log::write(u"browser host: socket folder refused: "_s + *problem);
        std::fprintf(stderr, "vellmora-quibra-browser-host: the socket folder %s %s\n", qPrintable(paths.socketDir()),
                     qPrintable(*problem));
        return 1;
    }

    SystemClock clock;
    NativeHost host(parentBrowser(), ExtensionBridge::socketPath(paths.socketDir()), clock);
    QObject::connect(&host, &NativeHost::toBrowser, &app, [](const QByteArray &bytes) {
        qsizetype written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
            if (n <= 0)
                return;
            written += n;
        }
    });
    QObject::connect(&host, &NativeHost::finished, &app, [](int code) { QCoreApplication::exit(code); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &host, [&host, &input] {
        char buffer[16 * 1024];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            host.fromBrowser(QByteArray(buffer, n));
            return;
        }
        input.setEnabled(false);
        host.browserClosed();
    });
    host.start();
    return app.exec();
}
