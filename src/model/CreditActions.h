#pragma once

#include "BillingError.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// What views ask of billing: gem packs, the plan, and a fresh read of the balance.
// Arguments of the asynchronous calls are taken by value, so they outlive the caller's suspension.
class CreditActions
{
public:
    using Failure = std::optional<BillingError>; // none when the page opened

    virtual ~CreditActions() = default;

    virtual QCoro::Task<Failure> buyCredits(QString pack) = 0;
    virtual void refreshCredits() = 0;
    virtual QCoro::Task<Failure> choosePlan(QString tier) = 0;
    virtual QCoro::Task<Failure> managePlan() = 0;
};
