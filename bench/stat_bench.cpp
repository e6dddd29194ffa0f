// Times Streaks::compute over a year of kept days: 90 day records in the day store and the 275 days before them in
// the record of kept days, as after a year of use. Prints streak_us= (the median of the runs, in microseconds)
// and the streak it read, which must be the whole year. Over the same records, with a full essence ledger and
// well-being results, it then times the stat details: first_frame_ms= (the slowest of the four charted details
// built and drawn at 90 days) and range_switch_ms= (the slowest switch of one from 30 to 90 days, drawn).
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "InsightsViews.h"
#include "StatDetailModel.h"
#include "EssenceLedger.h"
#include "KeptDays.h"
#include "Streaks.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "Paths.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Qt Charts draws through the widgets' graphics scene.
    QApplication app(argc, argv);
    constexpr int year = 365;
    constexpr int recorded = 90;
    constexpr int runs = 2001;

    MemoryDefaults defaults;
    FakeClock clock(QDateTime(QDate(2026, 6, 30), QTime(20, 0), Qt::LocalTime));
    QTemporaryDir home;
    const QDate today = clock.now().toLocalTime().date();
    QJsonObject days;
    QJsonArray earlier;
    for (int back = 0; back < year; ++back) {
        const QString key = TodayStore::dayKey(today.addDays(-back));
        if (back < recorded) {
            TodayDay day;
            day.checkin = TodayDay::Checkin{{QStringLiteral("stability"), 4}, {QStringLiteral("execution"), 3}};
            day.pm = QStringLiteral("An evening of some length, written down before sleep.");
            day.tasks[0] = {QStringLiteral("Write"), back % 2 == 0};
            day.authenticity = 1 + back % 5;
            days.insert(key, day.toJson());
        } else {
            earlier.prepend(key);
        }
    }
    defaults.setData(QStringLiteral("todayDays"), QJsonDocument(days).toJson(QJsonDocument::Compact));
    defaults.setData(KeptDays::settingsKey, QJsonDocument(earlier).toJson(QJsonDocument::Compact));

    EssenceLedger essence(defaults, clock);
    TodayStore store(defaults, clock, Paths::under(home.path()), essence);
    KeptDays kept(defaults, clock, store);

    QList<double> times;
    Streaks::Result result;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        result = Streaks::compute(store, kept);
        times.append(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(times.begin(), times.end());
    std::printf("streak_us=%.1f\n", times.at(runs / 2));

    // A full ledger of recent credits and a well-being result every few days.
    for (int back = 26 * 3; back >= 0; back -= 3) {
        clock.setNow(QDateTime(today.addDays(-back), QTime(19, 0), Qt::LocalTime));
        QMap<QString, int> answers;
        for (const QString &item : TodayStore::spanePositive())
            answers.insert(item, 1 + back % 5);
        store.recordSpane(answers);
        essence.earn(EssenceKind::templeRitual, QStringLiteral("Temple ritual"));
    }
    clock.setNow(QDateTime(today, QTime(20, 0), Qt::LocalTime));
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    StatDetailModel detail(store, kept, essence, clock);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    double firstFrame = 0;
    double rangeSwitch = 0;
    for (const char *kind : {"zovoz", "essence", "inner", "authenticity"}) {
        for (const int range : {90, 30}) {
            QElapsedTimer timer;
            timer.start();
            QQuickWindow window;
            window.resize(900, 700);
            QQmlComponent component(&engine, InsightsViews::statDetail().source);
            std::unique_ptr<QObject> root(
                component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&detail)},
                                                       {QStringLiteral("kind"), QString::fromLatin1(kind)},
                                                       {QStringLiteral("range"), range}}));
            auto *item = qobject_cast<QQuickItem *>(root.get());
            if (!item) {
                std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                return 1;
            }
            item->setParentItem(window.contentItem());
            item->setSize(QSizeF(900, 700));
            window.show();
            QCoreApplication::processEvents();
            window.grabWindow();
            if (range == 90) {
                firstFrame = std::max(firstFrame, double(timer.nsecsElapsed()) / 1e6);
                continue;
            }
            timer.restart();
            item->setProperty("range", 90);
            QCoreApplication::processEvents();
            window.grabWindow();
            rangeSwitch = std::max(rangeSwitch, double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("first_frame_ms=%.1f (goal <= 100)\nrange_switch_ms=%.1f (goal <= 50)\n", firstFrame, rangeSwitch);
    std::printf("streak_days=%d best=%d shields=%d (goal <= 200 us; %s)\n", result.days, result.best, result.shields,
                result.days == year ? "the whole year" : "NOT the whole year");
    return result.days == year ? 0 : 1;
}
