// The Today page over a year of use: 90 full day records, a year of kept days, 20 habits with a year of log and 30
// commitments. first_frame_ms=: from building the page's model to its first frame drawn, the status list read and
// the slipping rules run, in an engine that has drawn the home window's controls before (goal 150 ms).
// keystroke_ms=: one keystroke typed into the first task's field of the tasks card open under its row, until the next
// frame with the day written and the row's status updated; the median of 25 (goal 16 ms).
//
// Built as day-picture-bench (with a vision picture for the best-self card's medallion), it prints first_frame_ms=
// for the whole page with every block (goal 200 ms), then idle_cpu_percent= (the page shown and untouched with the
// day picture's breathing light, goal 5 % of one core) and hidden_cpu_percent= (the window hidden, goal 0.2 %), each
// over 60 s or the seconds given with --seconds N.
//
// Built as board-bench, it shows the page while customising, the widget board with all twelve cards framed, and drags
// one card through both columns and back (BoardDrag.h): drag_slowest_frame_ms= and reorder_write_ms=.
#include "AccountabilityStore.h"
#include "AIConsent.h"
#include "AliveCardModel.h"
#include "AppModel.h"
#include "AuthenticityCardModel.h"
#include "BenchRecords.h"
#include "BoardDrag.h"
#include "BestSelfCardModel.h"
#include "BoardStore.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "Celebrations.h"
#include "ChatClient.h"
#include "ChatContext.h"
#include "ChatStore.h"
#include "Clock.h"
#include "DayPictureModel.h"
#include "DayRhythm.h"
#include "DesignSystem.h"
#include "DharmaStore.h"
#include "EssenceCardModel.h"
#include "EssenceLedger.h"
#include "FakeCalendarBackend.h"
#include "FakeMotionSettings.h"
#include "FakeWakeEvents.h"
#include "GratitudeCardModel.h"
#include "GuideStore.h"
#include "HabitStore.h"
#include "HomeEvents.h"
#include "HomeScene.h"
#include "JournalCard.h"
#include "KeptDays.h"
#include "LevelBadgeModel.h"
#include "LiveIsland.h"
#include "MemoryKeychain.h"
#include "MomentumCardModel.h"
#include "NextStepCardModel.h"
#include "PageBench.h"
#include "PageBenchRig.h"
#include "PlanClient.h"
#include "Prayers.h"
#include "PrayerStore.h"
#include "ProcessTime.h"
#include "QmlHarness.h"
#include "QuickAccessModel.h"
#include "QuietJournal.h"
#include "RankPresenter.h"
#include "RecordingBrowserOpener.h"
#include "RecordingPasteboard.h"
#include "ReflectionActions.h"
#include "RequestAuthoriser.h"
#include "Scheduling.h"
#include "ScriptedAlertPresenter.h"
#include "SlippingCardModel.h"
#include "SpaneCardModel.h"
#include "SpeechOutput.h"
#include "SqliteDefaults.h"
#include "StatPresenter.h"
#include "TasksCardModel.h"
#include "TempHome.h"
#include "TodayLayout.h"
#include "TodayPageModel.h"
#include "TodayPageParts.h"
#include "TodayPages.h"
#include "TodayPrayerCardModel.h"
#include "TodaySlipping.h"
#include "TodayStore.h"
#include "Vellmoras.h"
#include "VisionImages.h"
#include "VisionStore.h"
#include "WidgetBoard.h"
#include "Wisdom.h"
#include "YouStore.h"
#include "ZovozCardModel.h"

#include <QColor>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// 90 full day records before today, today begun, the 275 kept days before the records, and 30 commitments of which
// a third are kept and some overdue.
void storeYear(Defaults &defaults, const QDate &today)
{
    QJsonObject days;
    QJsonArray earlier;
    for (int back = 1; back <= 365; ++back) {
        const QString key = TodayStore::dayKey(today.addDays(-back));
        if (back <= 90)
            days.insert(key, BenchRecords::fullDay(back).toJson());
        else
            earlier.prepend(key);
    }
    defaults.setData(u"todayDays"_s, QJsonDocument(days).toJson(QJsonDocument::Compact));
    defaults.setData(KeptDays::settingsKey, QJsonDocument(earlier).toJson(QJsonDocument::Compact));
    QJsonArray commitments;
    for (int n = 0; n < 30; ++n) {
        const Commitment commitment{u"%1-0000-4000-8000-000000000000"_s.arg(10000000 + n),
                                    BenchRecords::words(8, u"promise"_s),
                                    QDateTime(today.addDays(n - 10), QTime(18, 0)), n % 3 == 0};
        commitments.append(commitment.toJson());
    }
    defaults.setData(AccountabilityStore::settingsKey, QJsonDocument(commitments).toJson(QJsonDocument::Compact));
}

#ifdef VQ_DAY_PICTURE_BENCH
// The newest vision picture: a small painted file in the vision folder, as the best-self card's medallion.
void storePicture(Defaults &defaults, const QString &folder)
{
    QDir().mkpath(folder);
    QImage image(512, 512, QImage::Format_RGB32);
    image.fill(QColor(u"#3a2f5b"_s));
    image.save(folder + u"/dawn.png"_s);
    const VisionStore::Item item{u"6F1C2B4A-0000-4000-8000-000000000001"_s, u"A calm morning by the sea"_s, u"mind"_s,
                                 u"dawn.png"_s, QDateTime::currentDateTime().addDays(-2)};
    defaults.setData(VisionStore::key,
                     QJsonDocument(VisionStore::toJson({item}).toArray()).toJson(QJsonDocument::Compact));
}

// The share of one core the process takes while the event loop runs untouched for the given seconds.
double cpuPercentOver(int seconds)
{
    const double before = processSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (processSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
}
#endif

} // namespace

int main(int argc, char **argv)
{
    PageBenchApplication app(argc, argv);

    PageBenchRig rig;
    if (!rig.drawHome())
        return 1;
    Defaults &defaults = rig.defaults;
    Clock &clock = rig.clock;

    const QDate today = clock.now().toLocalTime().date();
    storeYear(defaults, today);
    BenchRecords::storeHabits(defaults, today);
    EssenceLedger essence(defaults, clock);
    TodayStore days(defaults, clock, rig.home.paths(), essence);
    KeptDays kept(defaults, clock, days);
    HabitStore habits(defaults, clock, days, essence);
    AccountabilityStore commitments({defaults, clock, days, essence, kept});
    if (commitments.commitments().size() != 30 || habits.habits().size() != 20) {
        std::fprintf(stderr, "the year did not load: %lld commitments, %lld habits\n",
                     static_cast<long long>(commitments.commitments().size()),
                     static_cast<long long>(habits.habits().size()));
        return 1;
    }
    TodayLayout layout(defaults);
    Wisdom wisdom(defaults, clock);
    StatPresenter stats;
    QuietJournal journal;
    AuthenticityCardModel authenticity(days);
    MomentumCardModel momentum(days);
    Prayers prayers(defaults, clock);
    PrayerStore prayerStore(defaults, clock, days, essence);
    TodayPrayerCardModel prayer({prayers, prayerStore, defaults, clock});
    // The next step's plan client on a closed port; the tasks' calendar a fake one.
    ScriptedAlertPresenter alerts;
    AIConsent consent(defaults, alerts);
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    PlanClient plans(network, clock, consent, authoriser);
    AppModel model(defaults, QUrl(u"http://127.0.0.1:9"_s));
    LiveIsland island(clock);
    NextStepCardModel nextStep({days, defaults, essence, island, plans, model, clock});
    FakeCalendarBackend calendars;
    CalendarPermission access(defaults, alerts, calendars);
    CalendarScheduler scheduler(calendars, access, defaults);
    Scheduling scheduling({scheduler, clock, u"en_US"_s});
    TasksCardModel tasks(days, scheduling);
    AliveCardModel alive(days);
    GratitudeCardModel gratitude(days);
    ZovozCardModel zovoz(days);
    SpaneCardModel inner(days);
    EssenceCardModel essenceCard(essence);
    // The slipping card's conversations: an empty vault in the temporary home.
    MemoryKeychain keychain;
    ChatContext context;
    ChatClient chatClient(network, clock, authoriser, QUrl(u"http://127.0.0.1:9"_s));
    ChatStore chat({defaults, clock, keychain, rig.home.paths().appData(), consent, context, chatClient});
    SlippingCardModel slipping({days, commitments, kept, clock, wisdom, chat, defaults});
    // The blocks above the widgets.
    RecordingPasteboard pasteboard;
    RecordingBrowserOpener opener;
    YouStore you(defaults, clock, pasteboard, opener);
    DharmaStore dharma(defaults, clock, days, u"en"_s);
    const QString visionFolder = days.visionFolder();
#ifdef VQ_DAY_PICTURE_BENCH
    storePicture(defaults, visionFolder);
#endif
    VisionStore vision({defaults, clock, network, authoriser, consent, visionFolder, QUrl(), {}});
    VisionImages images(visionFolder);
    FakeWakeEvents wake;
    DayRhythm rhythm({clock, defaults, days, island, wake, {}, [] { return true; }}, {});
    Celebrations celebrations(defaults, clock);
    RankPresenter ranks;
    LevelBadgeModel badge(essence, defaults, ranks);
    BoardStore board(defaults, clock);
    GuideStore guides({defaults, clock, network, authoriser, board, QUrl(), QString()});
    Vellmoras vellmoras(defaults, [] { return 0.0; });
    HomeEvents events;
    BestSelfCardModel bestSelf({days, habits, you, dharma, vision, images, rhythm, stats, defaults});
    DayPictureModel dayPicture({days, essence, rhythm, prayerStore, kept, celebrations, stats, badge, defaults, clock});
    QuickAccessModel quickAccess({days, habits, guides, board, vellmoras, events, defaults});

    QQuickWindow window;
    window.resize(1000, 1100);
    QElapsedTimer timer;
    timer.start();
    TodayPageModel page({layout, days, essence, wisdom, stats, defaults, clock,
                         [&](bool evening) { return journal.card(evening, days, clock); },
                         [&] { return TodaySlipping::items(days, kept, commitments, clock.now(), u"en_US"_s).size(); },
                         [] { return u"Vellmora"_s; }, u"en_US"_s});
    WidgetBoard widgetBoard(layout);
    TodayPageParts parts({page, bestSelf, dayPicture, quickAccess, nextStep, tasks, alive, gratitude, zovoz,
                          authenticity, inner, essenceCard, momentum, prayer, slipping, widgetBoard});
#ifdef VQ_BOARD_BENCH
    rig.motion.setReduceMotion(true); // every frame shows where the cards stand at that step
    layout.setEditing(true);
#endif
    const std::unique_ptr<QObject> view = showPage(rig.engine, window, TodayPages::page().source, &parts);
    if (!view)
        return 1;
#ifdef VQ_BOARD_BENCH
    return benchBoardDrag(window, widgetBoard, defaults);
#endif
#ifdef VQ_DAY_PICTURE_BENCH
    std::printf("first_frame_ms=%.1f rows=%d (goal <= 200)\n", benchMilliseconds(timer), page.rows()->rowCount());
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype given = arguments.indexOf(u"--seconds"_s);
    const int seconds = given >= 0 ? arguments.value(given + 1).toInt() : 60;
    if (seconds <= 0 || !dayPicture.shown()) {
        std::fprintf(stderr, "the day picture is not on screen or the seconds are not a count\n");
        return 1;
    }
    std::printf("idle_cpu_percent=%.2f (goal <= 5)\n", cpuPercentOver(seconds));
    std::fflush(stdout);
    window.hide();
    QCoreApplication::processEvents();
    if (dayPicture.shown()) {
        std::fprintf(stderr, "the day picture still counts as shown in a hidden window\n");
        return 1;
    }
    std::printf("hidden_cpu_percent=%.3f (goal <= 0.2)\n", cpuPercentOver(seconds));
    return 0;
#else
    std::printf("first_frame_ms=%.1f rows=%d (goal <= 150)\n", benchMilliseconds(timer), page.rows()->rowCount());
#endif

    // The tasks row open and its first field taking the keys, as when the user types a task.
    if (page.list().open() != TodayWidget::tasks)
        page.toggleRow(u"tasks"_s);
    QCoreApplication::processEvents();
    window.grabWindow();
    QQuickItem *field = QmlHarness::visualItem(window.contentItem(), u"taskField0"_s);
    if (!field) {
        std::fprintf(stderr, "the tasks card did not open\n");
        return 1;
    }
    field->forceActiveFocus();
    std::vector<double> keystrokes;
    for (int i = 0; i < 25; ++i) {
        timer.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, u"a"_s);
        QCoreApplication::sendEvent(&window, &press);
        QCoreApplication::sendEvent(&window, &release);
        QCoreApplication::processEvents();
        window.grabWindow();
        keystrokes.push_back(benchMilliseconds(timer));
    }
    if (days.today().tasks.value(0).text != QString(25, u'a')) {
        std::fprintf(stderr, "the keys did not reach the task: \"%s\"\n", qPrintable(days.today().tasks.value(0).text));
        return 1;
    }
    std::sort(keystrokes.begin(), keystrokes.end());
    QString status;
    for (int row = 0; row < page.rows()->rowCount(); ++row)
        if (page.rows()->data(page.rows()->index(row), DayRowsModel::WidgetRole) == u"tasks"_s)
            status = page.rows()->data(page.rows()->index(row), DayRowsModel::StatusRole).toString();
    std::printf("keystroke_ms=%.2f tasks_status=\"%s\" (goal <= 16)\n", keystrokes[keystrokes.size() / 2],
                qPrintable(status));
    return 0;
}
