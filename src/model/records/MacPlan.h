#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// The account's desktop plan as the credits reply reports it.
struct MacPlan
{
    Q_GADGET
    Q_PROPERTY(Tier tier MEMBER tier)
    Q_PROPERTY(QString tierRawValue READ tierRawValue)
    Q_PROPERTY(int talkUsed MEMBER talkUsed)
    Q_PROPERTY(QVariant talkPerMonth READ talkPerMonthValue)
    Q_PROPERTY(int deepUsed MEMBER deepUsed)
    Q_PROPERTY(int deepPerMonth MEMBER deepPerMonth)
    Q_PROPERTY(QVariant renewsAt READ renewsAtValue)
    Q_PROPERTY(bool cancelAtPeriodEnd MEMBER cancelAtPeriodEnd)

public:
    // The edition. The raw value is what the server sends in "tier" and what a plan choice sends back.
    enum class Tier { Vantor, Zephra };
    Q_ENUM(Tier)

    static QString rawValue(Tier tier);
    // None for any text other than the two raw values (exact, case-sensitive).
    static std::optional<Tier> tierFromRawValue(const QString &raw);

    Tier tier = Tier::Vantor;
    int talkUsed = 0;                  // screen looks and Rudiz Ov reads used this month
    std::optional<int> talkPerMonth;   // their monthly allowance; none means no monthly limit
    int deepUsed = 0;                  // AI pictures used this month
    int deepPerMonth = 0;              // the monthly allowance of AI pictures
    std::optional<QDateTime> renewsAt; // the end of the current period
    bool cancelAtPeriodEnd = false;    // the plan ends at renewsAt instead of renewing

    bool operator==(const MacPlan &other) const = default;

    // For views: undefined when none.
    QString tierRawValue() const { return rawValue(tier); }
    QVariant talkPerMonthValue() const { return talkPerMonth ? QVariant(*talkPerMonth) : QVariant(); }
    QVariant renewsAtValue() const { return renewsAt ? QVariant(*renewsAt) : QVariant(); }
};
