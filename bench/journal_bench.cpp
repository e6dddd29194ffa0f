// The journal and guides' three figures. answer_write_ms=: one keystroke in a guide's journal field with a year of
// guide answers stored, the whole map written to the settings database as it is after every keystroke (the median
// of 25; goal 2 ms). catalog_ms=: a 200-guide server catalog fetched on loopback, decoded, cleaned and shown on the
// guides page to its first frame (goal 150 ms). journal_first_frame_ms=: from building the journal page's model over
// 21 past days of entries to its first frame drawn (goal 100 ms), in an engine that has drawn the home scene.
#include "BoardStore.h"
#include "Clock.h"
#include "DesignSystem.h"
#include "EssenceLedger.h"
#include "FakeHttpServer.h"
#include "FakeMotionSettings.h"
#include "GuideStore.h"
#include "GuidesPageModel.h"
#include "HomeScene.h"
#include "JournalCard.h"
#include "JournalPageModel.h"
#include "MemoryDefaults.h"
#include "PageBench.h"
#include "PageBenchRig.h"
#include "QuietJournal.h"
#include "RecordingBrowserOpener.h"
#include "ReflectionActions.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"
#include "SpeechOutput.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Takes three timings in one process, all over the same settings, clock and QML engine. The home
// scene is drawn first, then a year of answers is stored and the guide store is built over it;
// that one store serves the keystroke writes, the catalog fetch and the journal page, so later
// steps run with what earlier ones left in it. The catalog's guides are made by benchGuide and
// reach the store through the loopback server. A page that does not show ends the program with 1.
QJsonObject benchGuide(int i)
{
    QJsonArray habits;
    for (int h = 0; h < 10; ++h)
        habits.append(
            QJsonObject{{u"title"_s, u"  Practice [%1] of the day, slowly  "_s.arg(h)}, {u"when"_s, u"noon"_s}});
    QJsonArray cards;
    for (int c = 0; c < 15; ++c)
        cards.append(u"Card {%1} with a few words"_s.arg(c));
    QJsonArray questions;
    for (int q = 0; q < 11; ++q)
        questions.append(u"What would make question %1 of today easier to answer well?"_s.arg(q));
    // Categories repeat every 7 guides and versions every 4: guide 9 gets "purpose" and version 2.
    // The number must not be negative, or i % 7 could point before the array.
    static const char *categories[] = {"focus", "calm", "purpose", "body", "faith", "people", "music"};
    return QJsonObject{
        {u"slug"_s, u"guide-%1"_s.arg(i)},
        {u"version"_s, 1 + i % 4},
        {u"title"_s, u"  A guide with a long <title> number %1 that runs past the sixty character cap  "_s.arg(i)},
        {u"summary"_s, QString(260, u'w')},
        {u"author"_s, QJsonObject{{u"name"_s, u"The Torvanel team"_s}, {u"kind"_s, u"team"_s}}},
        {u"category"_s, QString::fromLatin1(categories[i % 7])},
        {u"persona"_s, QJsonObject{{u"name"_s, u"Voice %1"_s.arg(i)},
                                   {u"manner"_s, QString(700, u'm')},
                                   {u"leads"_s, QJsonArray{u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s}}}},
        {u"protocol"_s, habits},
        {u"board"_s, QJsonArray{QJsonObject{{u"title"_s, u"List"_s}, {u"cards"_s, cards}}}},
        {u"journal"_s, QJsonObject{{u"morning"_s, questions}, {u"evening"_s, questions}}},
        {u"sources"_s, QJsonArray{QJsonObject{{u"kind"_s, u"mind"_s}, {u"id"_s, u"m"_s}}}},
    };
}

} // namespace

int main(int argc, char **argv)
{
    PageBenchApplication app(argc, argv);

    PageBenchRig rig;
    TempHome &home = rig.home;
    SystemClock &clock = rig.clock;
    SqliteDefaults &defaults = rig.defaults;
    QQmlEngine &engine = rig.engine;
    if (!rig.drawHome())
        return 1;

    // A year of answers: three guides, both halves, three questions each, every day.
    QJsonObject year;
    const QDate today = QDate::currentDate();
    for (int back = 1; back <= 365; ++back)
        for (const QString &slug : {u"quiet-workshop"_s, u"evening-harbour"_s, u"north-star"_s})
            for (const QString &half : {u"am"_s, u"pm"_s})
                for (int q = 0; q < 3; ++q)
                    year.insert(TodayStore::dayKey(today.addDays(-back)) + u'|' + slug + u'|' + half + u'|' +
                                    QString::number(q),
                                u"An answer of a sentence or two, as people write them in the evening."_s);
    // The whole year goes in as one map of 365 x 3 x 2 x 3 = 6570 answers, under keys that end
    // like |north-star|pm|2, and before the guide store is built, so the store finds it there.
    defaults.setData(GuideStore::answersKey, QJsonDocument(year).toJson(QJsonDocument::Compact));

    FakeHttpServer server;
    server.start();
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    BoardStore board(defaults, clock);
    GuideStore guides({defaults, clock, network, authoriser, board, server.url(), u":/guides.json"_s});

    {
        std::vector<double> writes;
        QString typed;
        for (int i = 0; i < 25; ++i) {
            // The text grows by one letter a round, so each of the 25 writes carries a new value
            // and none repeats the one before. The timer starts after the letter is added and
            // covers setAnswer alone.
            typed += u'a';
            QElapsedTimer timer;
            timer.start();
            guides.setAnswer(u"quiet-workshop"_s, false, 0, typed);
            writes.push_back(benchMilliseconds(timer));
        }
        // Once sorted, index 25 / 2 = 12 is the middle value, with 12 on either side, so a single
        // slow write hardly moves the figure.
        std::sort(writes.begin(), writes.end());
        std::printf("answer_write_ms=%.2f\n", writes[writes.size() / 2]);
    }

    {
        // 200 guides of 10 habits, 15 cards and 22 questions (the same 11 for both halves) make
        // 9400 short texts to decode, besides the other fields.
        QJsonArray catalog;
        for (int i = 0; i < 200; ++i)
            catalog.append(benchGuide(i));
        server.on("GET", u"/api/guides"_s,
                  FakeHttpServer::Reply::text(
                      200, QJsonDocument(QJsonObject{{u"guides"_s, catalog}}).toJson(QJsonDocument::Compact),
                      "application/json"));
        ScriptedAlertPresenter alerts;
        RecordingBrowserOpener browser;
        GuidesPageModel page({guides, defaults, alerts, browser});
        QQuickWindow window;
        window.resize(1000, 900);
        QElapsedTimer timer;
        timer.start();
        // Runs the event loop until the refresh has ended, so the page is shown after the fetch
        // and the timer covers both. The page model and the window were built before the timer
        // started and are left out.
        QCoro::waitFor(guides.refresh());
        const std::unique_ptr<QObject> view =
            showPage(engine, window, QUrl(u"qrc:/qt/qml/VellmoraQuibra/Guides/GuidesPage.qml"_s), &page);
        // A short catalog would give a flattering time, so anything but 200 guides prints an error
        // and no figure.
        if (!view || guides.catalog().size() != 200) {
            std::fprintf(stderr, "the catalog did not show: %lld guides\n",
                         static_cast<long long>(guides.catalog().size()));
            return 1;
        }
        std::printf("catalog_ms=%.1f\n", benchMilliseconds(timer));
    }

    {
        EssenceLedger essence(defaults, clock);
        TodayStore days(defaults, clock, home.paths(), essence);
        days.saveJournal(false, QStringList(9, u"A morning answer that fills a line or so of the card."_s));
        days.saveJournal(true, QStringList(9, u"An evening answer."_s));
        // Written out now, because the next step reads todayDays back from the settings and not
        // from this store.
        days.flush();
        // The past days: the same record under each of the 21 keys before today.
        QJsonObject stored = QJsonDocument::fromJson(defaults.data(u"todayDays"_s).value_or(QByteArray())).object();
        const QJsonValue record = stored.value(TodayStore::dayKey(today));
        // Copies today's record to yesterday and on back to 21 days ago; today's own key is then
        // removed, which leaves past days only.
        for (int back = 1; back <= 21; ++back)
            stored.insert(TodayStore::dayKey(today.addDays(-back)), record);
        stored.remove(TodayStore::dayKey(today));
        defaults.setData(u"todayDays"_s, QJsonDocument(stored).toJson(QJsonDocument::Compact));
        // A second store, made after the settings were rewritten, since the first was built before
        // the 21 copies existed. Building it stays outside the timed part.
        TodayStore past(defaults, clock, home.paths(), essence);
        QuietJournal journal;
        QQuickWindow window;
        window.resize(1000, 1100);
        QElapsedTimer timer;
        timer.start();
        // The card callback holds journal, past and clock by reference, so they are declared
        // before the page and outlive it. The view comes last and is destroyed first, while its
        // model still exists.
        JournalPageModel page(
            {past, guides, clock, [&](bool evening) { return journal.card(evening, past, clock); }, u"en_US"_s});
        const std::unique_ptr<QObject> view =
            showPage(engine, window, QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Today/JournalPage.qml"_s), &page);
        if (!view)
            return 1;
        std::printf("journal_first_frame_ms=%.1f past_days=%lld\n", benchMilliseconds(timer),
                    static_cast<long long>(page.pastDays().size()));
    }
    return 0;
}
