/*
 * Copies Qt's screens into plain values; without a QGuiApplication, as in a console process, the
 * list stays empty.
 */
#include "ScreenInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

QList<ScreenInfo> systemScreens()
{
    QList<ScreenInfo> list;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return list;
    for (QScreen *screen : QGuiApplication::screens())
        list.append(ScreenInfo{screen->name(), screen->geometry(), screen->devicePixelRatio()});
    return list;
}
