// The Today page over a year of use: 90 full day records, a year of kept days, 20 habits with a year of log and 30
// commitments. first_frame_ms=: from building the page's model to its first frame drawn, the status list read and
// the slipping rules run, in an engine that has drawn the home window's controls before (goal 150 ms).
// keystroke_ms=: one keystroke typed into the first task's field of the tasks card open under its row, until the next
// frame with the day written and the row's status updated; the median of 25 (goal 16 ms).
#include "AIConsent.h"
#include "AccountabilityStore.h"
#include "AliveCardModel.h"
#include "AppModel.h"
#include "AuthenticityCardModel.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "ChatClient.h"
#include "ChatContext.h"
#include "ChatStore.h"
#include "FakeCalendarBackend.h"
#include "GratitudeCardModel.h"
#include "BenchRecords.h"
#include "Clock.h"
#include "DesignSystem.h"
#include "EssenceCardModel.h"
#include "EssenceLedger.h"
#include "FakeMotionSettings.h"
#include "HabitStore.h"
#include "HomeScene.h"
#include "JournalCard.h"
#include "KeptDays.h"
#include "LiveIsland.h"
#include "MemoryKeychain.h"
#include "MomentumCardModel.h"
#include "NextStepCardModel.h"
#include "PageBench.h"
#include "PageBenchRig.h"
#include "PlanClient.h"
#include "QuietJournal.h"
#include "PrayerStore.h"
#include "Prayers.h"
#include "QmlHarness.h"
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
#include "TodayBenchCards.h"
#include "TodayLayout.h"
#include "TodayPageModel.h"
#include "TodayPageParts.h"
#include "TodayPages.h"
#include "TodayPrayerCardModel.h"
#include "TodaySlipping.h"
#include "TodayStore.h"
#include "WidgetBoard.h"
#include "Wisdom.h"
#include "ZovozCardModel.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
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
    TodayBenchCards cards(rig, days, essence, kept, commitments);

    QQuickWindow window;
    window.resize(1000, 1100);
    QElapsedTimer timer;
    timer.start();
    TodayPageModel page({cards.layout, days, essence, cards.wisdom, cards.stats, defaults, clock,
                         [&](bool evening) { return cards.journal.card(evening, days, clock); },
                         [&] { return TodaySlipping::items(days, kept, commitments, clock.now(), u"en_US"_s).size(); },
                         [] { return u"Vellmora"_s; }, u"en_US"_s});
    TodayPageParts parts(cards.parts(page));
    const std::unique_ptr<QObject> view = showPage(rig.engine, window, TodayPages::page().source, &parts);
    if (!view)
        return 1;
    std::printf("first_frame_ms=%.1f rows=%d (goal <= 150)\n", benchMilliseconds(timer), page.rows()->rowCount());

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
