// The habits' three figures, with 20 habits and a year of log. habits_first_frame_ms=: from building the habits
// page's model to its first frame drawn, in an engine that has drawn the home window's controls before (goal 100 ms).
// tap_ms=: a tap until "habitLogV1" is written, the mean of 20 (goal 5 ms). streaks_ms=: the streak and best of all
// 20 habits (goal 5 ms).
#include "Clock.h"
#include "DesignSystem.h"
#include "EssenceLedger.h"
#include "FakeMotionSettings.h"
#include "BenchRecords.h"
#include "HabitStore.h"
#include "HabitsPageModel.h"
#include "HomeScene.h"
#include "MemoryDefaults.h"
#include "PageBench.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

using BenchRecords::storeHabits;

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    PageBenchApplication app(argc, argv);

    TempHome home;
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    SystemClock clock;
    storeHabits(defaults, clock.now().toLocalTime().date());
    EssenceLedger essence(defaults, clock);
    TodayStore today(defaults, clock, home.paths(), essence);
    HabitStore store(defaults, clock, today, essence);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (const auto error = drawHomeScene(engine)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 1;
    }

    QQuickWindow window;
    window.resize(1000, 800);
    QElapsedTimer timer;
    timer.start();
    HabitsPageModel model({store, clock, [](const QString &, const QStringList &, const QString &) {}});
    const std::unique_ptr<QObject> page =
        showPage(engine, window, QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Planning/HabitsPage.qml")), &model);
    if (!page)
        return 1;
    std::printf("habits_first_frame_ms=%.1f\n", milliseconds(timer));

    // The store alone: the page redraws after the write, which the figure leaves out.
    MemoryDefaults quiet;
    storeHabits(quiet, clock.now().toLocalTime().date());
    HabitStore alone(quiet, clock, today, essence);
    const QByteArray before = quiet.data(QStringLiteral("habitLogV1")).value_or(QByteArray());
    timer.restart();
    for (const Habit &habit : alone.habits())
        alone.tap(habit);
    const double tapped = milliseconds(timer) / double(alone.habits().size());
    if (quiet.data(QStringLiteral("habitLogV1")).value_or(QByteArray()) == before)
        return 1;
    std::printf("tap_ms=%.2f\n", tapped);

    const QDateTime now = clock.now();
    qint64 sum = 0;
    timer.restart();
    for (const Habit &habit : store.habits())
        sum += store.streak(habit, now) + store.best(habit, now);
    std::printf("streaks_ms=%.2f\n", milliseconds(timer));
    return sum >= 0 ? 0 : 1;
}
