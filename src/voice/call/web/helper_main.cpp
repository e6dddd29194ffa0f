// The call's helper process: it hosts the call page in the web engine so that none of the engine lives in the
// app. The app starts it for each call and speaks with it in lines of JSON: the page's messages go out on the
// standard output, the app's commands come in on the standard input. When the input closes (the call ended, or
// the app quit or crashed) the page hangs up and the helper ends.
#include "CallScheme.h"
#include "CallWire.h"
#include "Clock.h"
#include "WebEngineCallPage.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Where the page's messages go: the standard output as it was at start. The standard output itself then goes
// to the standard error, so that nothing the web engine or its processes print can mix into the messages.
int messageOutput = -1;

void takeStandardOutput()
{
    messageOutput = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
}

void writeLine(const QByteArray &line)
{
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(messageOutput, line.constData() + written, size_t(line.size() - written));
        if (n <= 0)
            return;
        written += n;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    takeStandardOutput();
    if (messageOutput < 0)
        return 2;
    // The page has no view, so the helper needs no display: it runs the same under X11, Wayland or none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CallScheme::registerScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    if (const QString reason = WebEngineCallPage::unavailableReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "vellmora-quibra-call: %s\n", qPrintable(reason));
        return 3;
    }

    SystemClock clock;
    WebEngineCallPage page;
    QObject::connect(&page, &WebEngineCallPage::posted, &app,
                     [](const QJsonObject &message) { writeLine(CallWire::line(message)); });

    CallLineReader reader;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[16 * 1024];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            // The call is over: hang up, then go; a page that does not answer is not waited for long.
            page.run(QStringLiteral("hangup()"), [] { QCoreApplication::quit(); });
            clock.singleShot(2s, &app, [] { QCoreApplication::quit(); });
            return;
        }
        reader.append(QByteArray(buffer, n));
        QByteArray line;
        for (;;) {
            const CallLineReader::Result result = reader.next(line);
            if (result == CallLineReader::Result::incomplete)
                return;
            if (result == CallLineReader::Result::oversized) {
                std::fprintf(stderr, "vellmora-quibra-call: command too long\n");
                QCoreApplication::exit(4);
                return;
            }
            if (const std::optional<QString> script = CallWire::pageScript(line))
                page.run(*script);
        }
    });
    page.load();
    return app.exec();
}
