#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// What views ask of billing: gem packs, the plan, and a fresh read of the balance.
// Arguments of the asynchronous calls are taken by value, so they outlive the caller's suspension.
class CreditActions
{
public:
    using ErrorText = std::optional<QString>; // none on success, else a message for the user

    virtual ~CreditActions() = default;

    virtual QCoro::Task<ErrorText> buyCredits(QString pack) = 0;
    virtual void refreshCredits() = 0;
    virtual QCoro::Task<ErrorText> choosePlan(QString tier) = 0;
    virtual QCoro::Task<ErrorText> managePlan() = 0;
};
