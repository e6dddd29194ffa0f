// The social subsystem's costs. A phone sync pass against the hosted tables on loopback holding 400 of the user's
// rows, with 90 days of check-ins on this side: prints sync_pass_ms= (from the pass's start to its end) and
// gui_stall_ms= (the longest gap between ticks of a 1 ms timer on the GUI thread meanwhile; the loopback server
// answers on that thread too, so its work counts against the figure). Then the accountability page with three people
// to reach, 100 commitments, a linked partner and a board of 50 teams, the team row open: prints
// people_first_frame_ms= (built and drawn once).
#include "AccountabilityPageModel.h"
#include "AccountabilityStore.h"
#include "Account.h"
#include "DesignSystem.h"
#include "HomeScene.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "FakeMotionSettings.h"
#include "FakeTables.h"
#include "KeptDays.h"
#include "MemoryDefaults.h"
#include "MemoryKeychain.h"
#include "Paths.h"
#include "Pasteboard.h"
#include "PeopleEditorModel.h"
#include "PhoneSync.h"
#include "RecordingBrowserOpener.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedSavePanel.h"
#include "SocialPages.h"
#include "TodayStore.h"
#include "YouStore.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Takes the place of the clipboard for the page and the people store: whatever they copy is
// dropped.
struct NoPasteboard : Pasteboard
{
    void setText(const QString &) override {}
    void setImage(const QImage &, const QUrl &) override {}
};

// A token in the shape of a JWT, with the user as its subject. The third part is a fixed word, not
// a computed signature, so it serves only where the token is read and not verified.
QString jwt(const QString &user)
{
    // JWT parts use the URL alphabet of Base64 without the padding at the end.
    const auto part = [](const QByteArray &bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part("{\"alg\":\"HS256\"}") + u'.' +
           part(QJsonDocument(QJsonObject{{u"sub"_s, user}}).toJson(QJsonDocument::Compact)) + u".signature"_s;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir home;
    MemoryDefaults defaults;
    FakeClock clock(QDateTime(QDate(2026, 6, 30), QTime(20, 0), Qt::LocalTime));
    const QDate today = clock.now().toLocalTime().date();

    QJsonObject days;
    // Today and the 89 days before it, each with all four scores and an authenticity that runs
    // from 1 to 5.
    for (int back = 0; back < 90; ++back) {
        TodayDay day;
        day.checkin =
            TodayDay::Checkin{{u"stability"_s, 4}, {u"execution"_s, 3}, {u"regulation"_s, 5}, {u"closure"_s, 2}};
        day.authenticity = 1 + back % 5;
        days.insert(TodayStore::dayKey(today.addDays(-back)), day.toJson());
    }
    // Stored before the ledger and the stores are built on these settings.
    defaults.setData(u"todayDays"_s, QJsonDocument(days).toJson(QJsonDocument::Compact));
    EssenceLedger essence(defaults, clock);
    TodayStore store(defaults, clock, Paths::under(home.path()), essence);
    KeptDays kept(defaults, clock, store);

    FakeHttpServer server;
    if (!server.start())
        return 1;
    FakeTables tables(server, "bench-key");
    tables.serve(u"daily_checkins"_s);
    tables.serve(u"rudizovnt_profiles"_s);
    QJsonArray rows;
    // The server's rows start yesterday, so the two sides overlap only in part: 89 days are on
    // both with different scores, today is only on this side, and 311 older days are only on the
    // server.
    for (int back = 0; back < 400; ++back) {
        const QDate date = today.addDays(-back - 1);
        // The day is written without leading zeros: the first row is "2026-6-29", not
        // "2026-06-29".
        rows.append(QJsonObject{{u"user_id"_s, u"user-1"_s},
                                {u"day"_s, QString::asprintf("%d-%d-%d", date.year(), date.month(), date.day())},
                                {u"stability"_s, 3},
                                {u"execution"_s, 4},
                                {u"regulation"_s, 2},
                                {u"closure"_s, 5},
                                {u"authenticity"_s, 4}});
    }
    tables.setRows(u"daily_checkins"_s, rows);
    defaults.setText(u"partnerName"_s, u"Alex"_s);

    QNetworkAccessManager network;
    MemoryKeychain keychain;
    RecordingBrowserOpener browser;
    RequestAuthoriser authoriser;
    Account account(keychain, defaults, clock, network, browser, authoriser,
                    Account::Config{server.url().toString(), u"bench-key"_s});
    // Queued before verify() asks for it. The subject in the token is the user_id of the rows
    // above, so the signed-in user is the one they belong to.
    server.enqueue("POST", u"/auth/v1/verify"_s,
                   FakeHttpServer::Reply::json(200, QJsonObject{{u"access_token"_s, jwt(u"user-1"_s)},
                                                                {u"refresh_token"_s, u"R"_s},
                                                                {u"expires_in"_s, 3600}}));
    // A value back from verify() is taken as failure, an empty result as signed in.
    if (QCoro::waitFor(account.verify(u"a@b.c"_s, u"123456"_s)))
        return 1;

    PhoneSync sync(clock, defaults, store);
    QEventLoop waiting;
    // Kept apart from the loop because the pass could end inside start(), before the loop runs; a
    // quit() sent then would be lost and the wait would last until the timeout.
    bool ended = false;
    QObject::connect(&sync, &PhoneSync::passFinished, &waiting, [&] {
        ended = true;
        waiting.quit();
    });
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticks;
    ticks.setInterval(1);
    // While the GUI thread is busy no tick can arrive, so the gap between two ticks shows how long
    // it was held: 20 ms of work in one piece gives a gap of at least 20 ms. The first gap counts
    // from just before start(), so work done inside that call is included.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    QElapsedTimer pass;
    pass.start();
    sinceTick.start();
    ticks.start();
    sync.start(&account);
    // Gives up after ten seconds. The loop then ends with ended still false, and the bench fails
    // instead of hanging.
    QTimer::singleShot(10000, &waiting, &QEventLoop::quit);
    if (!ended)
        waiting.exec();
    if (!ended)
        return 1;
    const double passMs = double(pass.nsecsElapsed()) / 1e6;
    ticks.stop();
    std::printf("sync_pass_ms=%.1f (goal <= 300)\ngui_stall_ms=%.1f (goal <= 16)\n", passMs, double(longestGap) / 1e6);
    // Checked after printing, so a failed pass still shows its figures and is told by the exit
    // code.
    if (sync.lastResult() && sync.lastResult()->failed)
        return 1;

    // The page: three people, 100 commitments, a linked partner, a board of 50 teams.
    AccountabilityStore commitments({defaults, clock, store, essence, kept});
    // The dates run from two days ago to six days ahead: i = 0 gives -2, i = 2 today, i = 8 gives
    // 6, and then it starts over.
    for (int i = 0; i < 100; ++i)
        commitments.add(u"Commitment number "_s + QString::number(i), clock.now().addDays(i % 9 - 2));
    // The origin and the token source are set before the clients below make their first request.
    // The token is handed over at once, with no sign-in of its own.
    authoriser.allowOrigin(server.url());
    authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"tok"_s; });
    const SocialRequest::Link link{network, clock, authoriser, server.url()};
    PartnerClient partners({link, store, kept});
    TeamClient teams({link, store});
    QJsonArray partnerDays;
    // Seven days, oldest first and ending today. Those with an even n are kept, so four of the
    // seven, today among them.
    for (int n = 6; n >= 0; --n)
        partnerDays.append(QJsonObject{{u"date"_s, TodayStore::dayKey(today.addDays(-n))}, {u"kept"_s, n % 2 == 0}});
    const QJsonObject partnerReply{
        {u"me"_s, QJsonObject{{u"cheers"_s, true}}},
        {u"partner"_s,
         QJsonObject{{u"name"_s, u"Sam"_s}, {u"days"_s, partnerDays}, {u"streak"_s, 12}, {u"cheersOn"_s, true}}}};
    QJsonArray board;
    // Values fall with the rank, from 98.7 for the first to 35 for the fiftieth, and member counts
    // run from 2 to 8. The user's own row is the seventh, the same place that teamReply gives
    // below.
    for (int rank = 1; rank <= 50; ++rank)
        board.append(QJsonObject{
            {u"rank"_s, rank}, {u"members"_s, 2 + rank % 7}, {u"zovoz"_s, 100 - rank * 1.3}, {u"you"_s, rank == 7}});
    QJsonArray members;
    for (int i = 0; i < 6; ++i)
        members.append(QJsonObject{{u"name"_s, u"Member "_s + QString::number(i)}, {u"average"_s, 50 + i * 3.3}});
    const QJsonObject teamReply{{u"team"_s, QJsonObject{{u"name"_s, u"Owls"_s},
                                                        {u"isOwner"_s, true},
                                                        {u"listed"_s, true},
                                                        {u"zovoz"_s, 72.4},
                                                        {u"members"_s, members}}},
                                {u"board"_s, board},
                                {u"place"_s, QJsonObject{{u"rank"_s, 7}, {u"of"_s, 50}}},
                                {u"recordedToday"_s, 61}};
    // Reads and writes get the same body, so a change the page sends is answered with unchanged
    // data.
    server.on("GET", u"/api/partner"_s, FakeHttpServer::Reply::json(200, partnerReply));
    server.on("PUT", u"/api/partner"_s, FakeHttpServer::Reply::json(200, partnerReply));
    server.on("GET", u"/api/teams"_s, FakeHttpServer::Reply::json(200, teamReply));
    server.on("POST", u"/api/teams/score"_s, FakeHttpServer::Reply::json(200, teamReply));
    // Both replies are waited for here, so these first fetches are not part of the frame figures.
    QCoro::waitFor(partners.refresh());
    QCoro::waitFor(teams.refresh());

    NoPasteboard pasteboard;
    ScriptedSavePanel savePanel;
    ScriptedAlertPresenter alerts;
    YouStore you(defaults, clock, pasteboard, browser);
    // One person with a mail address, one with a phone number and one with no contact at all, so
    // the page has each of these cases to show.
    you.setPeople({{QUuid::createUuid(), u"Mara Lind"_s, u"mara@example.org"_s},
                   {QUuid::createUuid(), u"Sam"_s, u"+49 30 1234"_s},
                   {QUuid::createUuid(), u"Jo"_s, QString()}});
    PeopleEditorModel people(you, [] { return u"Sela"_s; });
    AccountabilityPageModel page(
        {commitments, partners, teams, store, clock, defaults, pasteboard, browser, savePanel, alerts, people});
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);

    // The first build pays for loading and compiling the page's views once per process; the second shows the page's
    // own cost, as when the page is opened again.
    double frames[2] = {0, 0};
    for (double &figure : frames) {
        QElapsedTimer frame;
        frame.start();
        // Inside the timed part, so opening the team row counts too. It flips the row's state,
        // which is why each build needs the second call at its end: without it the next build
        // would have the row closed.
        page.toggleRow(AccountabilityPageModel::Row::Team);
        // Declared before root, so the page's objects are destroyed before the window they were
        // shown in.
        QQuickWindow window;
        window.resize(900, 1000);
        const std::unique_ptr<QObject> root = showPage(engine, window, SocialPages::accountability().source, &page);
        auto *item = qobject_cast<QQuickItem *>(root.get());
        // Null if there is no root object or it is not a QQuickItem; no frame figure is printed
        // then.
        if (!item)
            return 1;
        figure = double(frame.nsecsElapsed()) / 1e6;
        page.toggleRow(AccountabilityPageModel::Row::Team); // folded again for the next build
    }
    // Only the first build has a goal, and the goal is only printed: a slower figure still exits
    // with 0.
    std::printf("people_first_frame_ms=%.1f (goal <= 120)\npeople_again_frame_ms=%.1f\n", frames[0], frames[1]);
    return 0;
}
