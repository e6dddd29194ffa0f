// Times one save of the day store holding 90 full day records, into settings in memory (the store's
// own work: encoding and handing over the four values) and into the SQLite settings database. For reference it
// also times encoding the day records through a QJsonObject tree and QJsonDocument, the way they were saved
// before, and says whether both ways give the same bytes.
#include "BenchRecords.h"
#include "EssenceLedger.h"
#include "Json.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "Paths.h"
#include "SqliteDefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using BenchRecords::fullDay;
using BenchRecords::words;

// Milliseconds of each of the runs, sorted.
QList<double> timeSaves(Defaults &defaults, int runs)
{
    FakeClock clock;
    QTemporaryDir home;
    EssenceLedger essence(defaults, clock);
    {
        QJsonObject days;
        for (int n = 0; n < 90; ++n)
            days.insert(TodayStore::dayKey(clock.now().addDays(-n)), fullDay(n).toJson());
        defaults.setData(QStringLiteral("todayDays"), QJsonDocument(days).toJson(QJsonDocument::Compact));
    }
    TodayStore store(defaults, clock, Paths::under(home.path()), essence);
    for (int i = 0; i < 3; ++i)
        store.addGoal(words(5, QStringLiteral("goal")), words(10, QStringLiteral("why")), QStringLiteral("today"));
    for (int i = 0; i < 26; ++i)
        store.recordSpane({{QStringLiteral("Good"), i % 5 + 1}});

    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        store.setAlive(QStringLiteral("run %1").arg(run)); // a real change, so every value is written
        QElapsedTimer timer;
        timer.start();
        store.flush();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times;
}

// The day records encoded through a value tree and a document, runs times; the last encoding goes to bytes.
QList<double> timeDocumentEncoding(const QMap<QString, TodayDay> &days, int runs, QByteArray *bytes)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        *bytes = QJsonDocument(Json::encodeMap(days, [](const TodayDay &day) {
                     return day.toJson();
                 })).toJson(QJsonDocument::Compact);
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times;
}

void print(const char *what, const QList<double> &times)
{
    std::printf("%-28s runs %3lld  median %7.3f ms  p90 %7.3f ms  max %7.3f ms\n", what, qlonglong(times.size()),
                times.at(times.size() / 2), times.at(times.size() * 9 / 10), times.last());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("save of 90 full day records (goal: under 5 ms)\n");
    {
        MemoryDefaults defaults;
        print("settings in memory", timeSaves(defaults, 200));
        FakeClock clock;
        QTemporaryDir home;
        EssenceLedger essence(defaults, clock);
        const TodayStore store(defaults, clock, Paths::under(home.path()), essence);
        QByteArray document;
        print("reference: document encoding", timeDocumentEncoding(store.days(), 200, &document));
        std::printf("same bytes as the document: %s\n",
                    document == defaults.data(QStringLiteral("todayDays")) ? "yes" : "NO");
    }
    {
        QTemporaryDir folder;
        SqliteDefaults defaults(folder.filePath(QStringLiteral("settings.sqlite")));
        print("SQLite settings database", timeSaves(defaults, 50));
    }
    return 0;
}
