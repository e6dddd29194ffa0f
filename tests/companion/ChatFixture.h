#pragma once

#include "AIConsent.h"
#include "Await.h"
#include "ChatClient.h"
#include "ChatContext.h"
#include "ChatStore.h"
#include "ChatSummariser.h"
#include "ChatVault.h"
#include "FakeHttpServer.h"
#include "FakeClock.h"
#include "Json.h"
#include "MemoryDefaults.h"
#include "MemoryKeychain.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"
#include "TempHome.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QTest>

#include <memory>

// Where the chat client sends its requests on the maker's server.
inline const QString chatPath = QStringLiteral("/api/mirror/chat");

// The server's answer to a chat request that went through.
inline FakeHttpServer::Reply answered(const QString &reply)
{
    return FakeHttpServer::Reply::json(200,
                                       QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("reply"), reply}});
}

// A context that gives scripted leads and records what it was asked.
class ScriptedContext : public ChatContext
{
public:
    QJsonArray leads(const Conversation &conversation) override
    {
        asked.append(conversation);
        return leadLines;
    }
    std::optional<QString> journalBriefing() override { return briefing; }
    std::optional<CouncilLead> councilLead(const QString &text) override
    {
        councilAsked.append(text);
        return lead;
    }
    QString pictureLead() override { return QStringLiteral("PICTURE LEAD"); }
    std::optional<QString> pictureDescription(const QString &asked, const QString &reply) override
    {
        Q_UNUSED(reply)
        return QStringLiteral("scene: ") + asked;
    }
    std::optional<QJsonObject> guideReference(const std::optional<QString> &support) override
    {
        if (support == QStringLiteral("urge"))
            return QJsonObject{{QStringLiteral("slug"), QStringLiteral("urges")}, {QStringLiteral("version"), 3}};
        return std::nullopt;
    }
    QJsonArray leadLines;
    std::optional<CouncilLead> lead;
    QStringList councilAsked;
    QList<Conversation> asked;
    std::optional<QString> briefing;
};

// A profile of a user the companion has met, with no name.
inline Chat::Profile met()
{
    Chat::Profile profile;
    profile.metAt = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    return profile;
}

// One store, with its client and summariser, over fakes in a private home; open() makes them (again, as after a
// restart).
struct ChatRig
{
    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    MemoryKeychain keychain;
    ScriptedAlertPresenter alerts;
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    AIConsent consent{defaults, alerts};
    ScriptedContext context;
    std::unique_ptr<ChatClient> client;
    std::unique_ptr<ChatStore> store;
    std::unique_ptr<ChatSummariser> summariser;

    ChatRig() { defaults.setBoolean(AIConsent::consentKey, true); }

    QString folder() const { return home.paths().appData(); }

    void open(const QUrl &server = QUrl(QStringLiteral("http://127.0.0.1:9")))
    {
        summariser.reset();
        store.reset();
        client = std::make_unique<ChatClient>(network, clock, authoriser, server);
        store = std::make_unique<ChatStore>(
            ChatStore::Services{defaults, clock, keychain, folder(), consent, context, *client});
        summariser = std::make_unique<ChatSummariser>(*store, *client, defaults, clock);
        QTRY_VERIFY(store->isLoaded());
    }
    // Waits until every write of the vault has finished.
    void settle() { QTRY_VERIFY(!store->isSaving()); }

    // What the vault file holds now.
    std::optional<Chat::Vault> onDisk()
    {
        ChatVault vault(keychain, clock, folder());
        return await(vault.load());
    }
    void write(const Chat::Vault &content)
    {
        ChatVault vault(keychain, clock, folder());
        await(vault.load());
        QCOMPARE(await(vault.save(content)), ChatVault::Saved::Written);
    }
};
