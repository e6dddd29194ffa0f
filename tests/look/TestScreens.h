#pragma once

#include "ScreenInfo.h"

#include <QRect>
#include <QString>

// The desktop's main screen in the look's tests, at scale one.
inline const ScreenInfo mainScreen{QStringLiteral("DP-1"), QRect(0, 0, 1440, 900), 1.0};

// A larger screen whose top-left corner is the desktop's.
inline const ScreenInfo screenA{QStringLiteral("A"), QRect(0, 0, 1600, 1000), 1.0};
