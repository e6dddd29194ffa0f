#pragma once

#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "MemoryDefaults.h"
#include "OracleClient.h"
#include "RequestAuthoriser.h"
#include "WisdomScroll.h"
#include "WisdomScrollClient.h"

#include <QNetworkAccessManager>
#include <QStringList>

// Where the clients ask the site.
inline const QString listPath = QStringLiteral("/api/mirror/oracles");
inline const QString libraryPath = QStringLiteral("/api/wisdom-network/library");
inline const QString feedPath = QStringLiteral("/api/wisdom-network/feed");
inline const QString searchPath = QStringLiteral("/api/wisdom-network/search");

// The ids of the scroll's cards, in order.
inline QStringList ids(const QList<ScrollCard> &cards)
{
    QStringList list;
    for (const ScrollCard &card : cards)
        list.append(card.id);
    return list;
}

// The library's clients on a fake site on loopback, with English replies and a clock that moves when told.
struct FakeSite
{
    FakeSite()
    {
        authoriser.setLanguage([] { return QStringLiteral("en"); });
    }

    FakeHttpServer server;
    bool listening = server.start(); // before the clients take its address
    QNetworkAccessManager network;
    FakeClock clock;
    RequestAuthoriser authoriser;
};

// The wisdom scroll over the fake wisdom site.
struct ScrollSite : FakeSite
{
    MemoryDefaults defaults;
    WisdomScrollClient client{network, clock, authoriser, server.url()};
    WisdomScroll scroll{client, clock, defaults};
};

// The library voices' client on the fake server.
struct VoicesSite : FakeSite
{
    OracleClient client{network, clock, authoriser, server.url()};
};
