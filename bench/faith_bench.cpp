// The faith practice's three figures. prayers_first_frame_ms=: from building the prayers page's model over the
// shipped prayers to its first frame drawn (goal 120 ms), in an engine that has drawn another page of the library
// before (the breathe page), as the home window's has when the user comes to the page. breathe_slowest_frame_ms=: the
// slowest frame the breathe page draws during a 60 s run on the software renderer (goal 20 ms). breathe_cpu_percent=:
// the processor time of that run as a share of one core (goal 15).
#include "BreathIsland.h"
#include "BreathePageModel.h"
#include "Clock.h"
#include "DesignSystem.h"
#include "EssenceLedger.h"
#include "FakeMotionSettings.h"
#include "HomeScene.h"
#include "MemoryDefaults.h"
#include "PageBench.h"
#include "PrayerStore.h"
#include "Prayers.h"
#include "PrayersPageModel.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

struct NoIsland : BreathIsland
{
    void show(const QString &, const QDateTime &, double, std::function<void()>) override {}
    void hide() override {}
};

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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
    EssenceLedger essence(defaults, clock);
    TodayStore today(defaults, clock, home.paths(), essence);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    NoIsland island;
    BreathePageModel model({clock, island, today, essence, {}});
    {
        // The modules every page uses, loaded the way the home window's first page loads them.
        QQuickWindow window;
        window.resize(900, 900);
        const std::unique_ptr<QObject> page = showPage(
            engine, window, QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Library/BreathePage.qml")), &model);
        if (!page)
            return 1;
    }
    {
        QQuickWindow window;
        window.resize(900, 1300);
        QElapsedTimer first;
        first.start();
        Prayers prayers(defaults, clock);
        PrayerStore store(defaults, clock, today, essence);
        PrayersPageModel model({prayers, store, defaults, clock});
        const std::unique_ptr<QObject> page = showPage(
            engine, window, QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Library/PrayersPage.qml")), &model);
        if (!page)
            return 1;
        std::printf("prayers_first_frame_ms=%.1f\n", double(first.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
    }

    QQuickWindow window;
    window.resize(900, 900);
    const std::unique_ptr<QObject> page =
        showPage(engine, window, QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Library/BreathePage.qml")), &model);
    if (!page)
        return 1;
    model.setMinutes(1);

    double slowest = 0;
    QElapsedTimer frame;
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [&] { frame.start(); }, Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [&] { slowest = std::max(slowest, double(frame.nsecsElapsed()) / 1e6); }, Qt::DirectConnection);
    QObject::connect(model.run(), &BreathRun::ended, &app, [] { QCoreApplication::quit(); });
    QTimer::singleShot(70000, &app, [] {
        std::fprintf(stderr, "the run did not end\n");
        QCoreApplication::exit(1);
    });

    const double cpuBefore = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    model.begin();
    const int status = app.exec();
    const double cpu = processorSeconds() - cpuBefore;
    std::printf("breathe_slowest_frame_ms=%.1f\nbreathe_cpu_percent=%.1f\n", slowest,
                100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9));
    return status;
}
