// Times the "you" pages over a long use, each the median of a few runs: dharma_first_frame_ms= (the dharma page with
// 200 earlier wordings stored, over 90 days of records), dharma_drafts_opened_ms= (from opening those wordings to
// the frame that lists them all), values_first_frame_ms= (the values page with three medallions over 90 days of
// records) and season_first_frame_ms= (the season page with three lists of 30 items).
#include "DesignSystem.h"
#include "DharmaPageModel.h"
#include "DharmaStore.h"
#include "EssenceLedger.h"
#include "FakeMotionSettings.h"
#include "HomeScene.h"
#include "LibraryPages.h"
#include "SeasonPageModel.h"
#include "TodayStore.h"
#include "ValuesPageModel.h"
#include "ValuesPages.h"
#include "YouStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "Paths.h"
#include "RecordingBrowserOpener.h"
#include "RecordingPasteboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The page's first frame: built with its view model, shown and drawn once in a window of its own.
double pageFrame(QQmlEngine &engine, const QUrl &url, QObject *viewModel)
{
    QElapsedTimer timer;
    timer.start();
    QQuickWindow window;
    window.resize(1000, 900);
    return showPage(engine, window, url, viewModel) ? double(timer.nsecsElapsed()) / 1e6 : -1;
}

// The dharma page shown, then the time from opening its 200 earlier wordings to the frame that lists them.
double draftsOpened(QQmlEngine &engine, QObject *viewModel)
{
    QQuickWindow window;
    window.resize(1000, 900);
    const std::unique_ptr<QObject> page = showPage(engine, window, LibraryPages::dharma().source, viewModel);
    if (!page)
        return -1;
    QElapsedTimer timer;
    timer.start();
    page->setProperty("showDrafts", true);
    QCoreApplication::processEvents();
    window.grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(QList<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs.at(runs.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    const Paths paths = Paths::under(home.path());
    MemoryDefaults defaults;
    FakeClock clock(QDateTime(QDate(2026, 6, 30), QTime(20, 0), Qt::LocalTime));
    const QDate today = clock.now().toLocalTime().date();
    const QStringList values{u"Honesty"_s, u"Family"_s, u"Patience"_s};
    QJsonObject days;
    for (int back = 0; back < 90; ++back) {
        TodayDay day;
        day.intention = u"An intention for the day"_s;
        day.intentionServes = values.at(back % 3);
        day.outcome = QStringList{u"kept"_s, u"half"_s, u"letGo"_s}.at(back % 3);
        day.forTheWork = back % 2 == 0;
        days.insert(TodayStore::dayKey(today.addDays(-back)), day.toJson());
    }
    defaults.setData(u"todayDays"_s, QJsonDocument(days).toJson(QJsonDocument::Compact));
    EssenceLedger essence(defaults, clock);
    TodayStore store(defaults, clock, paths, essence);
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    RecordingPasteboard pasteboard;
    RecordingBrowserOpener browser;

    YouStore you(defaults, clock, pasteboard, browser);
    you.setValues(values);
    ValuesPageModel valuesPage({you, store, clock});

    DharmaStore dharma(defaults, clock, store, u"en_US"_s);
    for (int i = 0; i <= 200; ++i)
        dharma.saveStatement(u"Wording %1 of the work that is mine to do, in my own words."_s.arg(i));
    dharma.startSeason();
    for (int i = 0; i < 30; ++i)
        for (const DharmaStore::List list :
             {DharmaStore::List::Outgrowing, DharmaStore::List::Holding, DharmaStore::List::Emerging})
            dharma.addItem(list, u"Item %1 of this list"_s.arg(i));
    const auto talk = [](const QString &, const QStringList &, const QString &) {};
    DharmaPageModel dharmaPage({dharma, clock, browser, [] { return u"Sela"_s; }, talk, u"en_US"_s});
    SeasonPageModel seasonPage({dharma, browser, [] { return u"Sela"_s; }, talk, u"en_US"_s});

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QList<double> dharmaRuns, openRuns, valuesRuns, seasonRuns;
    for (int run = 0; run < 5; ++run) {
        dharmaRuns.append(pageFrame(engine, LibraryPages::dharma().source, &dharmaPage));
        openRuns.append(draftsOpened(engine, &dharmaPage));
        valuesRuns.append(pageFrame(engine, ValuesPages::page().source, &valuesPage));
        seasonRuns.append(pageFrame(engine, LibraryPages::season().source, &seasonPage));
    }
    if (dharmaRuns.contains(-1) || valuesRuns.contains(-1) || seasonRuns.contains(-1))
        return 1;
    std::printf("dharma_first_frame_ms=%.1f (goal <= 100)\nvalues_first_frame_ms=%.1f (goal <= 80)\n"
                "season_first_frame_ms=%.1f\ndharma_drafts_opened_ms=%.1f\n",
                median(dharmaRuns), median(valuesRuns), median(seasonRuns), median(openRuns));
    return 0;
}
