/*
 * Turns the server's credits JSON into typed values, where a missing or mistyped number becomes
 * none instead of zero. Once "ok" is true, parse() reads the balance, the gem plan, the desktop
 * plan and the catalogue independently, so one unusable part does not discard the others.
 */
#include "CreditsReply.h"

#include "Json.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A JSON number as an integer, truncated toward zero (and held inside the range of int).
std::optional<int> integer(const QJsonValue &value)
{
    // A number sent as a string, such as "5", is refused here too.
    if (!value.isDouble())
        return std::nullopt;
    const double number = std::trunc(value.toDouble());
    if (std::isnan(number))
        return std::nullopt;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // The clamp must come before the cast, because converting an out-of-range double to int is
    // undefined. 3000000000 becomes 2147483647, and -2.9 has already been cut to -2.
    return int(std::clamp(number, low, high));
}

// outer → inner as an integer.
std::optional<int> nestedInteger(const QJsonObject &object, const char *outer, const char *inner)
{
    const QJsonValue value = object.value(QLatin1String(outer));
    if (!value.isObject())
        return std::nullopt;
    return integer(value.toObject().value(QLatin1String(inner)));
}

} // namespace

std::optional<QDateTime> CreditsReply::internetDate(const QString &text)
{
    // The pattern insists on a zone because Qt would read a text without one as local time. It
    // checks only the shape: month 13 matches here and is caught by isValid() below.
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}[Tt]\d{2}:\d{2}:\d{2}(\.\d+)?([Zz]|[+-]\d{2}:\d{2})$)"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    // The pattern lets a lower-case "t" and "z" through; upper-casing gives the parser the
    // standard letters.
    QDateTime date = QDateTime::fromString(text.toUpper(), Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    // 12:00 at +02:00 becomes 10:00 UTC.
    return date.toUTC();
}

std::optional<MacPlan> CreditsReply::macPlan(const QJsonObject &object)
{
    const QJsonValue tierValue = object.value(QLatin1String("tier"));
    const auto tier = tierValue.isString() ? MacPlan::tierFromRawValue(tierValue.toString()) : std::nullopt;
    const auto talkUsed = integer(object.value(QLatin1String("talkUsed")));
    const auto deepUsed = integer(object.value(QLatin1String("deepUsed")));
    const auto deepPerMonth = integer(object.value(QLatin1String("deepPerMonth")));
    if (!tier || !talkUsed || !deepUsed || !deepPerMonth)
        return std::nullopt;

    MacPlan plan;
    plan.tier = *tier;
    plan.talkUsed = *talkUsed;
    // The talk limit is left out of the check above, so a plan without one is still accepted and
    // the limit stays none.
    plan.talkPerMonth = integer(object.value(QLatin1String("talkPerMonth")));
    plan.deepUsed = *deepUsed;
    plan.deepPerMonth = *deepPerMonth;
    const QJsonValue renews = object.value(QLatin1String("renewsAt"));
    // A missing or unreadable date leaves the renewal empty but keeps the plan.
    plan.renewsAt = renews.isString() ? internetDate(renews.toString()) : std::nullopt;
    plan.cancelAtPeriodEnd = Json::toBoolean(object.value(QLatin1String("cancelAtPeriodEnd"))).value_or(false);
    return plan;
}

std::optional<MacPlanCatalog> CreditsReply::macCatalog(const QJsonObject &object)
{
    const auto vantorDollars = nestedInteger(object, "dollars", "vantor");
    const auto zephraDollars = nestedInteger(object, "dollars", "zephra");
    const auto vantorTalk = nestedInteger(object, "talkPerMonth", "vantor");
    const auto vantorChats = nestedInteger(object, "chatsPerMonth", "vantor");
    const auto vantorDeep = nestedInteger(object, "deepPerMonth", "vantor");
    const auto zephraDeep = nestedInteger(object, "deepPerMonth", "zephra");
    const auto freeQuibras = nestedInteger(object, "freePerDay", "quibra");
    const auto freeRudizOv = nestedInteger(object, "freePerDay", "rudizov");
    if (!vantorDollars || !zephraDollars || !vantorTalk || !vantorChats || !vantorDeep || !zephraDeep || !freeQuibras ||
        !freeRudizOv)
        return std::nullopt;
    // The values are matched by position and are all integers, so a changed field order in
    // MacPlanCatalog would still compile and silently mix up the numbers.
    return MacPlanCatalog{*vantorDollars, *zephraDollars, *vantorTalk,  *vantorChats,
                          *vantorDeep,    *zephraDeep,    *freeQuibras, *freeRudizOv};
}

std::optional<CreditsReply> CreditsReply::parse(const QJsonObject &reply)
{
    // Comparing the optional with true refuses a missing or non-Boolean "ok" as well as false.
    if (Json::toBoolean(reply.value(QLatin1String("ok"))) != true)
        return std::nullopt;

    CreditsReply result;
    result.balance = integer(reply.value(QLatin1String("balance")));

    const QJsonValue plan = reply.value(QLatin1String("plan"));
    const QJsonValue gems = reply.value(QLatin1String("planGems"));
    if (plan.isObject() && gems.isObject()) {
        const auto vantor = Json::toBoolean(plan.toObject().value(QLatin1String("vantor")));
        const auto paid = integer(gems.toObject().value(QLatin1String("paid")));
        const auto trialGems = integer(gems.toObject().value(QLatin1String("trial")));
        // This asks whether the values were given, not what they are: "vantor" false with both gem
        // counts still makes a plan.
        if (vantor && paid && trialGems) {
            const bool trial = Json::toBoolean(plan.toObject().value(QLatin1String("trial"))).value_or(false);
            result.gemPlan = GemPlan{*vantor, trial, *paid, *trialGems};
        }
    }

    const QJsonValue mac = reply.value(QLatin1String("macPlan"));
    result.currentMacPlan = mac.isObject() ? macPlan(mac.toObject()) : std::nullopt;

    const QJsonValue catalog = reply.value(QLatin1String("macPlans"));
    if (catalog.isObject()) {
        // Set before the numbers are read, so an incomplete catalogue (true with none) differs
        // from an absent one (false).
        result.hasCatalog = true;
        result.catalog = macCatalog(catalog.toObject());
    }
    return result;
}
