// The wisdom library's three figures. line_about_ms=: line(about:) over the whole shipped library for the words of
// every slipping rule together (goal 2 ms). scroll_slowest_frame_ms=: the Wisdom Scroll page with 1,200 cards paged in
// from a fake wisdom site on loopback, stepping from the first card to the last with j, one frame a step (goal
// 32 ms). search_ms=: from the last keystroke of a search to its results drawn, the fake site answering at once and
// the 0.3 s wait included (goal 350 ms).
#include "BrowserOpener.h"
#include "Clock.h"
#include "DesignSystem.h"
#include "HomeScene.h"
#include "FakeHttpServer.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "PageBench.h"
#include "RequestAuthoriser.h"
#include "Wisdom.h"
#include "WisdomScroll.h"
#include "WisdomScrollClient.h"
#include "WisdomScrollPageModel.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The fake site, the wait for paging, the check of the list and the number of key presses all use
// this count. At 12 cards a page it makes exactly 100 pages.
constexpr int cardCount = 1200;

// Reports every address as opened without opening it, so that the bench never starts a browser.
class NoBrowser : public BrowserOpener
{
public:
    bool open(const QUrl &) override { return true; }
};

// Spins the event loop until the condition holds; false after ten seconds.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before the time, so one that already holds returns at once. It runs
    // again on every round and may do work of its own, as the paging in main does.
    while (!condition()) {
        if (waited.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Times one look-up for each of the eight rules and returns their sum, not an average. A rule that
// finds no line is reported on stderr, and the time is returned all the same.
double lineAboutMs()
{
    MemoryDefaults defaults;
    SystemClock clock;
    Wisdom wisdom(defaults, clock);
    const QList<QStringList> rules{
        {QStringLiteral("promise"), QStringLiteral("word"), QStringLiteral("keep")},
        {QStringLiteral("habit"), QStringLiteral("day"), QStringLiteral("begin")},
        {QStringLiteral("know thyself"), QStringLiteral("attention"), QStringLiteral("look")},
        {QStringLiteral("begin"), QStringLiteral("start"), QStringLiteral("now")},
        {QStringLiteral("patience"), QStringLiteral("step"), QStringLiteral("persist")},
        {QStringLiteral("desire"), QStringLiteral("discipline"), QStringLiteral("mind")},
        {QStringLiteral("reflect"), QStringLiteral("examine"), QStringLiteral("unexamined")},
        {QStringLiteral("true"), QStringLiteral("yourself"), QStringLiteral("authentic")}};
    // Started after the library object is built, so its construction is not in the figure.
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    for (const QStringList &words : rules)
        found += wisdom.line(words).has_value();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (found != rules.size())
        std::fprintf(stderr, "only %d of %lld rules found a line\n", found, qint64(rules.size()));
    return ms;
}

// Answers one page of up to 12 quotes from the cursor in the query. A request without a cursor
// reads as 0 and gets the first page; cursor 12 gives q12 to q23 and a next cursor of 24.
FakeHttpServer::Reply libraryPage(const FakeHttpServer::Request &request)
{
    const int cursor = request.query.queryItemValue(QStringLiteral("cursor")).toInt();
    QJsonArray quotes;
    for (int n = cursor; n < std::min(cursor + 12, cardCount); ++n) {
        quotes.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("q%1").arg(n)},
                                  {QStringLiteral("text"), QStringLiteral("Line %1: hold every hour in your grasp, and "
                                                                          "you will not need to depend on to-morrow.")
                                                               .arg(n)},
                                  {QStringLiteral("author"), QStringLiteral("Seneca")},
                                  {QStringLiteral("work"), QStringLiteral("Moral Letters to Lucilius")},
                                  {QStringLiteral("topic"), QStringLiteral("time")}});
    }
    QJsonObject body{{QStringLiteral("quotes"), quotes}};
    // The last page starts at 1188, and 1188 + 12 is not below 1200, so it carries no next cursor
    // and the paging ends there.
    if (cursor + 12 < cardCount)
        body.insert(QStringLiteral("nextCursor"), cursor + 12);
    return FakeHttpServer::Reply::json(200, body);
}

} // namespace

int main(int argc, char **argv)
{
    PageBenchApplication app(argc, argv);

    std::printf("line_about_ms=%.3f\n", lineAboutMs());
    // Flushed so that this figure is out before the long page steps and is not lost if one of them
    // crashes.
    std::fflush(stdout);

    FakeHttpServer server;
    if (!server.start()) {
        std::fprintf(stderr, "no fake site\n");
        return 1;
    }
    // The library's answer depends on the cursor, so it is worked out for each request; the two
    // routes below send a fixed reply.
    server.respond("GET", QStringLiteral("/api/wisdom-network/library"), libraryPage);
    // The feed is empty, which leaves the library pages as the source of the cards.
    server.on("GET", QStringLiteral("/api/wisdom-network/feed"),
              FakeHttpServer::Reply::json(200, QJsonObject{{QStringLiteral("items"), QJsonArray()}}));
    // The same single line is sent whatever the query is. The wait at the end relies on this: it
    // looks for a list of exactly one row.
    server.on(
        "GET", QStringLiteral("/api/wisdom-network/search"),
        FakeHttpServer::Reply::json(
            200, QJsonObject{{QStringLiteral("library"),
                              QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("s1")},
                                                     {QStringLiteral("text"), QStringLiteral("Grief is a guest.")},
                                                     {QStringLiteral("author"), QStringLiteral("Seneca")},
                                                     {QStringLiteral("topic"), QStringLiteral("love")}}}},
                             {QStringLiteral("lessons"), QJsonArray()}}));

    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    SystemClock clock;
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    WisdomScrollClient client(network, clock, authoriser, server.url());
    WisdomScroll scroll(client, clock, defaults);
    NoBrowser browser;
    WisdomScrollPageModel model({scroll, clock, browser, {}, {}, QUrl(QStringLiteral("https://wisdom.example"))});

    model.shown();
    // The condition also drives the paging: whenever nothing is loading, it asks for the page
    // after the last card. It asks only once there are cards, so the first page has to come from
    // shown(). All 100 pages share waitFor's ten seconds.
    const bool paged = waitFor([&] {
        if (!scroll.loading() && scroll.hasMore() && !scroll.cards().isEmpty())
            scroll.loadMoreIfNeeded(scroll.cards().last());
        return scroll.cards().size() == cardCount && !scroll.loading();
    });
    if (!paged) {
        std::fprintf(stderr, "the cards did not page in (%lld)\n", qint64(scroll.cards().size()));
        return 1;
    }

    // Declared after the model, as the window and the page are, so that these are destroyed first
    // and no binding outlives the model it reads.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(900, 1000);
    const std::unique_ptr<QObject> root = showPage(
        engine, window, QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Library/WisdomScrollPage.qml")), &model);
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item)
        return 1;
    auto *list = item->findChild<QQuickItem *>(QStringLiteral("wisdomCards"));
    // A shorter list would make the scroll look faster than it is, so the run stops unless all the
    // cards are in the view.
    if (!list || list->property("count").toInt() != cardCount) {
        std::fprintf(stderr, "the page does not show the cards\n");
        return 1;
    }
    list->forceActiveFocus();
    double slowest = 0;
    int over = 0; // frames slower than the goal: one or two on a busy machine, many when the page is slow
    // From the first card to the last is 1,199 moves, so one press for each card is enough to
    // reach the end.
    for (int step = 0; step < cardCount; ++step) {
        QElapsedTimer frame;
        frame.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, QStringLiteral("j"));
        QCoreApplication::sendEvent(list, &press);
        // What the event loop does between two presses belongs to the frame: the delegates left behind go here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // Grabbing draws the window at once and reads the picture back, so each step includes a
        // complete frame.
        window.grabWindow();
        const double ms = double(frame.nsecsElapsed()) / 1e6;
        slowest = std::max(slowest, ms);
        over += ms > 32 ? 1 : 0;
    }
    std::printf("scroll_slowest_frame_ms=%.1f\nscroll_frames_over_32ms=%d\n", slowest, over);
    std::fflush(stdout);

    // The last keystroke of "grief", then the results drawn.
    model.setQuery(QStringLiteral("grie"));
    // The shorter query is taken in and drawn before the clock starts, so that only the last
    // letter is measured.
    QCoreApplication::processEvents();
    window.grabWindow();
    QElapsedTimer search;
    search.start();
    model.setQuery(QStringLiteral("grief"));
    // Both tests are needed: the model can reach Results while the view still holds the 1,200
    // cards, and a count of 1 shows that the list has taken the new rows.
    const bool found = waitFor([&] {
        return model.content() == WisdomScrollPageModel::Content::Results && list->property("count").toInt() == 1;
    });
    window.grabWindow();
    if (!found) {
        std::fprintf(stderr, "the search showed nothing\n");
        return 1;
    }
    // Read after the grab, so the drawing is included. The 0.3 s wait takes 300 of the 350 ms in
    // the goal, which leaves about 50 ms for the request, the new list and its frame.
    std::printf("search_ms=%.1f\n", double(search.nsecsElapsed()) / 1e6);
    return 0;
}
