#pragma once

#include "Clock.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "HomeScene.h"
#include "SqliteDefaults.h"
#include "TempHome.h"

#include <QQmlEngine>

#include <cstdio>
#include <optional>

// What a page bench draws with: the settings database in a temporary home, the design system over it, and an engine
// that looks up the app's QML modules.
struct PageBenchRig
{
    PageBenchRig() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    // Draws the home scene once, as the running home window has before a page opens; false, with the error on
    // standard error, when it could not.
    bool drawHome()
    {
        const std::optional<QString> error = drawHomeScene(engine);
        if (error)
            std::fprintf(stderr, "%s\n", qPrintable(*error));
        return !error;
    }

    TempHome home;
    SystemClock clock;
    SqliteDefaults defaults{home.paths().settingsDatabase()};
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
    QQmlEngine engine;
};
