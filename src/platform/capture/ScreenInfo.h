#pragma once

#include <QList>
#include <QRect>
#include <QString>

// One attached screen as the window system reports it: its output name, its frame in points (device-independent
// pixels, global, origin at the top left of the desktop) and how many device pixels make one point.
struct ScreenInfo
{
    QString name;
    QRect geometry;
    double scale = 1.0;

    bool operator==(const ScreenInfo &other) const = default;
};

// The window system's screens, when this process has a graphical session; none otherwise.
QList<ScreenInfo> systemScreens();
