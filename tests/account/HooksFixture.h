#pragma once

#include "AccountFixture.h"
#include "AccountHooks.h"
#include "AppModel.h"
#include "FakePermissionProbe.h"
#include "Language.h"

#include <QPointer>

// The account and credit actions over the fake service, installed in a model whose server is the same fake.
struct HooksFixture : AccountFixture
{
    static QStringList billingHosts()
    {
        return {QStringLiteral("checkout.pay.example"), QStringLiteral("billing.pay.example")};
    }

    // What the composition root joins at its start and the delegate reads at launch: the model mirrors the account,
    // and the authoriser gives the account's token to the model's server in the reply language of the settings.
    static void connect(Account &account, AccountHooks &hooks, AppModel &model, RequestAuthoriser &authoriser,
                        Defaults &defaults)
    {
        QObject::connect(&account, &Account::changed, &hooks, &AccountHooks::syncAccount);
        authoriser.setProvider([self = QPointer<AccountHooks>(&hooks)] { return AccountHooks::accessToken(self); });
        authoriser.setLanguage([&defaults] { return AppLanguage::current(defaults).code; });
        authoriser.allowOrigin(model.serverURL());
        hooks.readLoginItem();
    }

    HooksFixture()
        : model(defaults, server.url())
        , hooks(std::make_unique<AccountHooks>(*account, model, defaults, home.paths(), network, clock, browser,
                                               authoriser, permissions,
                                               QStringLiteral("/opt/Ostrelle OS/vellmora-quibra"), billingHosts()))
    {
        model.install({.account = hooks.get(), .credits = hooks.get()});
        connect(*account, *hooks, model, authoriser, defaults);
    }

    QString autostartFile() const
    {
        return home.paths().autostartDir() + QStringLiteral("/app.torvanel.vellmora-quibra.desktop");
    }

    AppModel model;
    FakePermissionProbe permissions;
    std::unique_ptr<AccountHooks> hooks;
};
