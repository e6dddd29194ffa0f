#include "BuildInfo.h"
#include "Log.h"
#include "Paths.h"
#include "SqliteDefaults.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VellmoraQuibra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ostrelle OS"));
    QApplication::setApplicationVersion(BuildInfo::version());
    QApplication::setDesktopFileName(QStringLiteral("app.torvanel.VellmoraQuibra"));

    const Paths paths = Paths::fromEnvironment();
    Log::setFile(paths.logFile());
    SqliteDefaults defaults(paths.settingsDatabase());
    Log::write(QStringLiteral("launched version=%1 build=%2").arg(BuildInfo::version(), BuildInfo::build()));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Shell/HomeWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
