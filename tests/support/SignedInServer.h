#pragma once

#include "AIConsent.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "MemoryDefaults.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"

#include <QCoroTask>
#include <QNetworkAccessManager>

// What a client of the maker's server needs in a test: a fake server on loopback, consent to AI sharing given,
// and a signed-in account (token "tok-123") answering in English. Tests that use it link vq_privacy.
struct SignedInServer
{
    SignedInServer()
    {
        server.start();
        defaults.setBoolean(AIConsent::consentKey, true);
        authoriser.setLanguage([] { return QStringLiteral("en"); });
        authoriser.allowOrigin(server.url());
        authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("tok-123"); });
    }

    FakeHttpServer server;
    QNetworkAccessManager network;
    FakeClock clock;
    MemoryDefaults defaults;
    ScriptedAlertPresenter alerts;
    AIConsent consent{defaults, alerts};
    RequestAuthoriser authoriser;
};
