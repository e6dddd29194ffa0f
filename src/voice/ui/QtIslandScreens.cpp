/*
 * Reads screens, pointer and tray from Qt afresh at each call, keeping no copy, and passes screen
 * arrivals, removals and geometry changes on as the single signal screensChanged.
 */
#include "QtIslandScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

QtIslandScreens::QtIslandScreens(QObject *parent)
    : IslandScreens(parent)
{
    for (QScreen *screen : QGuiApplication::screens())
        follow(screen);
    // The new screen is followed before the signal goes out; without that, its later changes of
    // size or usable area would go unnoticed.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        follow(screen);
        Q_EMIT screensChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &IslandScreens::screensChanged);
}

void QtIslandScreens::follow(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &IslandScreens::screensChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &IslandScreens::screensChanged);
}

std::optional<IslandScreens::Screen> QtIslandScreens::screenUnderPointer() const
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // screenAt() finds nothing when the pointer lies in a gap between screens, so the primary
    // screen answers instead.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return Screen{screen->geometry(), screen->availableGeometry()};
}

QPoint QtIslandScreens::pointer() const
{
    return QCursor::pos();
}

bool QtIslandScreens::trayAvailable() const
{
    // Under Wayland other applications' windows cannot be read, so nothing can be known to cover the pill.
    return QGuiApplication::platformName() == QLatin1String("xcb") && QSystemTrayIcon::isSystemTrayAvailable();
}
