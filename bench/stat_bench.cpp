// Times Streaks::compute over a year of kept days: 90 day records in the day store and the 275 days before them in
// the record of kept days, as after a year of use. Prints streak_us= (the median of the runs, in microseconds)
// and the streak it read, which must be the whole year.
#include "EssenceLedger.h"
#include "KeptDays.h"
#include "Streaks.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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
    std::printf("streak_days=%d best=%d shields=%d (goal <= 200 us; %s)\n", result.days, result.best, result.shields,
                result.days == year ? "the whole year" : "NOT the whole year");
    return result.days == year ? 0 : 1;
}
