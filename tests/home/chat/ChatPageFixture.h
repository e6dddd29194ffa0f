/*
 * Builds test rigs in which the real chat store, page and talk bar run against a local fake
 * server. PageRig starts the server, allows its origin, writes the vault if the user has met the
 * companion, opens the store on the server's address and then builds the page over it. BarRig adds
 * a bar on that same store, so page and bar share one draft to restore and one list of spoken
 * replies. Callbacks handed to the models count or record their calls, and tests read those fields
 * afterwards.
 */
#pragma once

#include "../../companion/ChatFixture.h"
#include "ChatBarModel.h"
#include "ChatPageModel.h"
#include "ChatTranscriptModel.h"
#include "Council.h"
#include "DictationHints.h"
#include "FakeHttpServer.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "ScriptedRecognizer.h"
#include "ThreadListModel.h"
#include "Vellmoras.h"

#include <QJsonArray>
#include <QJsonDocument>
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

// The chat page over a store that talks to a fake server, with the user already met.
struct PageRig : ChatRig
{
    FakeHttpServer server;
    std::optional<Council::Roster> roster = Council::Roster::fromJson(councilFixture);
    // The callback gives 0.0 on each call, so nothing drawn from it varies between runs.
    Vellmoras vellmoras{defaults, [] { return 0.0; }};
    QStringList spoken;
    int plansShown = 0;
    // Declared after the roster, the server and the vellmoras, so it is destroyed before them; the
    // base rig's store outlives it too.
    std::unique_ptr<ChatPageModel> page;

    explicit PageRig(bool withRoster = true, bool met = true)
    {
        if (!withRoster)
            roster.reset();
        QVERIFY(server.start());
        authoriser.allowOrigin(server.url());
        // The vault has to be on disk before open() reads it. With met false no profile is
        // written, which is how a test gets a user who has not met the companion.
        if (met)
            write(Chat::Vault{{}, {}, Chat::Profile{clock.now(), {}, {}, {}, {}, {}, {}}});
        open(server.url());
        page = std::make_unique<ChatPageModel>(
            ChatPageModel::Services{*store,
                                    *summariser,
                                    defaults,
                                    clock,
                                    vellmoras,
                                    roster,
                                    [this] { ++plansShown; },
                                    [this](const QString &reply) { spoken.append(reply); },
                                    {},
                                    {},
                                    {},
                                    QStringLiteral("en_US"),
                                    {},
                                    {}});
    }

    // Waits for the store's reply or failure.
    void awaitReply() { QTRY_VERIFY(!store->sending()); }
};

// The talk bar over a store that talks to a fake server, with a scripted recogniser behind its dictation.
struct BarRig : PageRig
{
    // The listener gets a raw pointer to this member, so it stands before the bar and outlives it.
    ScriptedRecognizer recognizer;
    DictationHints hints{{}, [] { return QStringList(); }};
    int chatsOpened = 0;
    int listenersMade = 0;
    // Read through a callback whenever the bar asks, so a test can change it after construction
    // and then emit callChanged.
    bool callActive = false;
    QStringList callSteps;
    std::unique_ptr<ChatBarModel> bar;

    BarRig()
    {
        bar = std::make_unique<ChatBarModel>(ChatBarModel::Services{
            *store, [this] { ++chatsOpened; }, [this](const QString &reply) { spoken.append(reply); },
            [this] {
                // Counts calls of the factory, which shows whether a second dictation reuses the
                // first listener.
                ++listenersMade;
                return std::make_unique<Listener>(
                    Listener::Services{clock, std::make_shared<FileAudioInput>(),
                                       [this](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                       [] { return QStringLiteral("en-US"); }, hints});
            },
            [this] { return callActive; }, [this] { callSteps << QStringLiteral("start"); },
            [this] { callSteps << QStringLiteral("end"); }, [this] { callSteps << QStringLiteral("prepare"); }});
    }

    // Presses the microphone and lets the dictation begin.
    void pressMic()
    {
        // The dictation begins through queued events, so they are run here before a test looks at
        // listening() or sends words.
        bar->toggleVoice();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The text of the user's message in the last request to the chat path.
    QString lastSentText() const
    {
        // Takes the last entry of the "messages" array in the newest request. Without a request,
        // or with an empty array, the result is an empty string.
        const QList<FakeHttpServer::Request> sent = server.requestsTo(chatPath);
        if (sent.isEmpty())
            return {};
        const QJsonObject body = QJsonDocument::fromJson(sent.last().body).object();
        const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
        return messages.isEmpty() ? QString() : messages.last().toObject().value(QStringLiteral("content")).toString();
    }
};
