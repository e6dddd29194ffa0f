#pragma once

#include "GemPlan.h"
#include "MacPlan.h"
#include "MacPlanCatalog.h"

#include <QJsonObject>

#include <optional>

// What a usable credits reply ("ok" true) changes. A gem plan or catalogue the reply does not give
// whole leaves the one held before; the balance and the desktop plan always follow the reply.
struct CreditsReply
{
    std::optional<int> balance;
    std::optional<GemPlan> gemPlan;        // none: keep the gem plan held before
    std::optional<MacPlan> currentMacPlan; // replaces the one held before, none included
    bool hasCatalog = false;               // "macPlans" was an object
    std::optional<MacPlanCatalog> catalog; // with hasCatalog: replaces the catalogue (none when incomplete)

    // None when the reply is unusable ("ok" is not the Boolean true): nothing changes.
    static std::optional<CreditsReply> parse(const QJsonObject &reply);
    // The desktop plan of a "macPlan" object; none unless its required members are there.
    static std::optional<MacPlan> macPlan(const QJsonObject &object);
    // The catalogue of a "macPlans" object: all eight numbers or nothing.
    static std::optional<MacPlanCatalog> macCatalog(const QJsonObject &object);
    // An ISO 8601 internet date-time with or without fractional seconds; a zone is required.
    static std::optional<QDateTime> internetDate(const QString &text);
};
