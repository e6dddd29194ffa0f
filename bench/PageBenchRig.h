#pragma once

#include "Clock.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "HomeScene.h"
#include "SqliteDefaults.h"
#include "TempHome.h"

#include <QQmlEngine>

#include <optional>

// What a page bench draws with: the settings database in a temporary home, the design system over it, and an engine
// that looks up the app's QML modules.
struct PageBenchRig
{
    PageBenchRig() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    // Draws the home scene once, as the running home window has before a page opens; the error, or nothing.
    std::optional<QString> drawHome() { return drawHomeScene(engine); }

    TempHome home;
    SystemClock clock;
    SqliteDefaults defaults{home.paths().settingsDatabase()};
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
    QQmlEngine engine;
};
