#pragma once

#include "../../companion/ChatFixture.h"
#include "ChatPageModel.h"
#include "ChatTranscriptModel.h"
#include "Council.h"
#include "FakeHttpServer.h"
#include "ThreadListModel.h"
#include "Vellmoras.h"

#include <QJsonObject>

// Three members in two tiers; the starting circle is a1, b1, a2.
inline const QByteArray councilFixture = R"({
  "name": "Test council",
  "tiers": {"a": {"title": "First", "subtitle": "a"}, "b": {"title": "Second", "subtitle": "b"}},
  "template": ["a1", "b1", "a2"],
  "members": [
    {"id": "a1", "name": "Ansel Arbor", "tier": "a", "motto": "Stone by stone.", "keywords": ["river"]},
    {"id": "a2", "name": "Basil Brook", "tier": "a", "motto": "Depth first.", "keywords": ["tide"]},
    {"id": "b1", "name": "Cyra Dell", "tier": "b", "motto": "Weather passes.", "keywords": ["cloud"]},
    {"id": "b2", "name": "Dorian Elm", "tier": "b", "motto": "Rest well.", "keywords": ["sleep"]}
  ]
})";

inline const QString chatPath = QStringLiteral("/api/mirror/chat");

inline FakeHttpServer::Reply answered(const QString &reply)
{
    return FakeHttpServer::Reply::json(200,
                                       QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("reply"), reply}});
}

// The chat page over a store that talks to a fake server, with the user already met.
struct PageRig : ChatRig
{
    FakeHttpServer server;
    std::optional<Council::Roster> roster = Council::Roster::fromJson(councilFixture);
    Vellmoras vellmoras{defaults, [] { return 0.0; }};
    QStringList spoken;
    int plansShown = 0;
    std::unique_ptr<ChatPageModel> page;

    explicit PageRig(bool withRoster = true, bool met = true)
    {
        if (!withRoster)
            roster.reset();
        QVERIFY(server.start());
        authoriser.allowOrigin(server.url());
        if (met)
            write(Chat::Vault{{}, {}, Chat::Profile{clock.now(), {}, {}, {}, {}, {}, {}}});
        open(server.url());
        page = std::make_unique<ChatPageModel>(
            ChatPageModel::Services{*store,
                                    defaults,
                                    clock,
                                    vellmoras,
                                    roster,
                                    [this] { ++plansShown; },
                                    [this](const QString &reply) { spoken.append(reply); },
                                    {},
                                    {},
                                    {},
                                    QStringLiteral("en_US")});
    }

    // Waits for the store's reply or failure.
    void awaitReply() { QTRY_VERIFY(!store->sending()); }
};
