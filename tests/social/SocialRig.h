/*
 * Sets up the partner and team clients against a local fake HTTP server, with a day fixture
 * supplying the clock, the settings and the day store. Both clients get the same kind of link,
 * made from one network manager and one authoriser, so a change of sign-in reaches both. Tests
 * script replies on the server, call the clients and wait for their coroutines.
 */
#pragma once

#include "PartnerClient.h"
#include "TeamClient.h"

#include "../day/DayFixture.h"

#include "FakeHttpServer.h"
#include "KeptDays.h"
#include "RequestAuthoriser.h"

#include <QCoroTask>
#include <QNetworkAccessManager>

#include <memory>

// The partner and team clients on a fake maker's server, signed in, over a day fixture.
struct SocialRig
{
    SocialRig()
    {
        authoriser.setLanguage([] { return QStringLiteral("en"); });
        authoriser.allowOrigin(server.url());
        signIn(true);
        day.open();
        // Needs day.open() before it, since this and the clients below dereference day.store.
        kept = std::make_unique<KeptDays>(day.defaults, day.clock, *day.store);
        partner = std::make_unique<PartnerClient>(PartnerClient::Parts{link(), *day.store, *kept});
        team = std::make_unique<TeamClient>(TeamClient::Parts{link(), *day.store});
    }

    SocialRequest::Link link() { return {network, day.clock, authoriser, server.url()}; }
    void signIn(bool in)
    {
        // Replaces the provider in the authoriser the clients already use, so a test can sign out
        // after the rig is built.
        authoriser.setProvider([in]() -> QCoro::Task<std::optional<QString>> {
            co_return in ? std::optional(QStringLiteral("tok-7")) : std::nullopt;
        });
    }
    template <typename T> T wait(QCoro::Task<T> task) { return QCoro::waitFor(std::move(task)); }
    void wait(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }
    QString todayKey() const { return day.store->todayKey(); }

    FakeHttpServer server;
    // Starts the server during member initialisation, before the constructor body asks for its
    // URL.
    bool listening = server.start();
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    DayFixture day;
    std::unique_ptr<KeptDays> kept;
    std::unique_ptr<PartnerClient> partner;
    std::unique_ptr<TeamClient> team;
};

// Where the partner client asks the maker's server.
inline const QString partnerPath = QStringLiteral("/api/partner");

// Checks in today with every area rated alike.
inline void checkIn(TodayStore &store, int axis)
{
    store.checkIn(TodayDay::Checkin{{QStringLiteral("stability"), axis},
                                    {QStringLiteral("execution"), axis},
                                    {QStringLiteral("regulation"), axis},
                                    {QStringLiteral("closure"), axis}});
}
