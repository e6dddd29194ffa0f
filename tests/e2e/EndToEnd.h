#pragma once

#include "TempHome.h"

#include <QStringList>
#include <QTest>

#include <functional>

// How long the real application may take for a step: a build with the sanitizers on a busy machine is slow.
inline constexpr int waitMs = 30000;

// Whether the condition came true within ms, with events handled meanwhile.
inline bool waitUntil(const std::function<bool()> &condition, int ms = waitMs)
{
    return QTest::qWaitFor(condition, ms);
}

// The application's log lines without their times.
inline QStringList logLines(const TempHome &home)
{
    QStringList lines;
    for (const QString &line : home.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.section(QLatin1Char(' '), 1);
    return lines;
}
