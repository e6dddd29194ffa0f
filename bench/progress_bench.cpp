// Times the progress views over a year of use: share_png_ms= (the streak's share picture drawn and written, the
// median of a few runs), rank_first_frame_ms= (the rank sheet's body built and drawn at level 120) and
// calendar_first_frame_ms= (the stat detail of the streak built and drawn over a year of kept days).
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "InsightsViews.h"
#include "RankSheetModel.h"
#include "ShareStreakModel.h"
#include "StatDetailModel.h"
#include "EssenceLedger.h"
#include "KeptDays.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "Paths.h"
#include "RecordingFileOpener.h"
#include "RecordingFileRevealer.h"
#include "RecordingPasteboard.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedSavePanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Builds the view at url with its properties in a window of its own and draws it once; the milliseconds it took.
double firstFrame(QQmlEngine &engine, const QUrl &url, const QVariantMap &properties)
{
    // Started before the window and the component exist, so loading and compiling the view count
    // towards the figure.
    QElapsedTimer timer;
    timer.start();
    // Declared before root, so the item is destroyed while its window still stands.
    QQuickWindow window;
    window.resize(900, 900);
    QQmlComponent component(&engine, url);
    std::unique_ptr<QObject> root(component.createWithInitialProperties(properties));
    auto *item = qobject_cast<QQuickItem *>(root.get());
    // Null if the component failed to build or if its root is not a QQuickItem. The caller takes a
    // negative time as failure.
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    // Puts the item in the window's scene so that it is drawn; root still owns it.
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(900, 900));
    window.show();
    QCoreApplication::processEvents();
    // Renders the scene and reads the picture back before returning, so a complete frame lies
    // inside the time.
    window.grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    const Paths paths = Paths::under(home.path());
    MemoryDefaults defaults;
    // A fixed moment, so the days and the streak do not depend on when the bench is run.
    FakeClock clock(QDateTime(QDate(2026, 6, 30), QTime(20, 0), Qt::LocalTime));
    const QDate today = clock.now().toLocalTime().date();
    QJsonObject days;
    QJsonArray earlier;
    // 365 days in a row, ending today. The latest 90 are full day records with a score running
    // from 1 to 5 (back = 4 gives 5, back = 5 gives 1 again); the other 275 are only keys. As the
    // loop walks backwards, prepend() leaves those keys oldest first.
    for (int back = 0; back < 365; ++back) {
        const QString key = TodayStore::dayKey(today.addDays(-back));
        if (back < 90) {
            TodayDay day;
            day.checkin = TodayDay::Checkin{{QStringLiteral("stability"), 1 + back % 5}};
            days.insert(key, day.toJson());
        } else {
            earlier.prepend(key);
        }
    }
    // The settings are filled before the ledger and the stores are built on them, so whatever
    // those read while being built is already there.
    defaults.setData(QStringLiteral("todayDays"), QJsonDocument(days).toJson(QJsonDocument::Compact));
    defaults.setData(KeptDays::settingsKey, QJsonDocument(earlier).toJson(QJsonDocument::Compact));
    defaults.setReal(QStringLiteral("essenceDusa"), 172'800); // level 120
    EssenceLedger essence(defaults, clock);
    TodayStore store(defaults, clock, paths, essence);
    KeptDays kept(defaults, clock, store);
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);

    RecordingPasteboard pasteboard;
    RecordingFileOpener opener;
    RecordingFileRevealer revealer;
    ScriptedSavePanel savePanel;
    ShareStreakModel share({store, kept, clock, paths, pasteboard, opener, revealer, savePanel, [] { return 1.0; }});
    QList<double> shares;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Each run times the whole of prepare(); one failure ends the bench without figures.
        if (!share.prepare()) {
            std::fprintf(stderr, "the share picture could not be written\n");
            return 1;
        }
        shares.append(double(timer.nsecsElapsed()) / 1e6);
    }
    // With seven runs sorted, index 7 / 2 = 3 is the median, so one slow first run does not set
    // the figure.
    std::sort(shares.begin(), shares.end());

    ScriptedAlertPresenter alerts;
    RankSheetModel rank({essence, defaults, alerts, {{QStringLiteral("Monk"), QStringLiteral("still"), 10}}});
    StatDetailModel detail(store, kept, essence, clock, &share);
    // Both views share this engine, rank sheet first: what the two have in common is loaded in the
    // rank figure and not again in the calendar one. Declared after the models, it is destroyed
    // before them.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const double rankFrame = firstFrame(engine, InsightsViews::rankSheet().source,
                                        {{QStringLiteral("viewModel"), QVariant::fromValue(&rank)}});
    const double calendarFrame = firstFrame(engine, InsightsViews::statDetail().source,
                                            {{QStringLiteral("viewModel"), QVariant::fromValue(&detail)},
                                             {QStringLiteral("kind"), QStringLiteral("streak")},
                                             {QStringLiteral("range"), 30}});
    if (rankFrame < 0 || calendarFrame < 0)
        return 1;
    // The goals are only printed; missing one does not change the exit code.
    std::printf("share_png_ms=%.1f (goal <= 150)\nrank_first_frame_ms=%.1f (goal <= 100)\n"
                "calendar_first_frame_ms=%.1f (goal <= 100)\n",
                shares.at(shares.size() / 2), rankFrame, calendarFrame);
    return 0;
}
