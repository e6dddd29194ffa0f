#pragma once

#include <QTest>

#include <functional>

// How long the real application may take for a step: a build with the sanitizers on a busy machine is slow.
inline constexpr int waitMs = 30000;

// Whether the condition came true within ms, with events handled meanwhile.
inline bool waitUntil(const std::function<bool()> &condition, int ms = waitMs)
{
    return QTest::qWaitFor(condition, ms);
}
