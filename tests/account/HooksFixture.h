#pragma once

#include "AccountFixture.h"
#include "AccountHooks.h"
#include "AppModel.h"
#include "FakePermissionProbe.h"

// The account and credit actions over the fake service, installed in a model whose server is the same fake.
struct HooksFixture : AccountFixture
{
    static QStringList billingHosts()
    {
        return {QStringLiteral("checkout.pay.example"), QStringLiteral("billing.pay.example")};
    }

    HooksFixture()
        : model(defaults, server.url())
        , hooks(std::make_unique<AccountHooks>(*account, model, defaults, home.paths(), network, clock, browser,
                                               authoriser, permissions,
                                               QStringLiteral("/opt/Ostrelle OS/vellmora-quibra"), billingHosts()))
    {
        model.install({.account = hooks.get(), .credits = hooks.get()});
        hooks->install();
    }

    QString autostartFile() const
    {
        return home.paths().autostartDir() + QStringLiteral("/app.torvanel.vellmora-quibra.desktop");
    }

    AppModel model;
    FakePermissionProbe permissions;
    std::unique_ptr<AccountHooks> hooks;
};
