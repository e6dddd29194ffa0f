#pragma once

#include <QMetaType>

// The account's gem plan as the credits reply reports it.
struct GemPlan
{
    Q_GADGET
    Q_PROPERTY(bool vantor MEMBER vantor)
    Q_PROPERTY(bool trial MEMBER trial)
    Q_PROPERTY(int paidGems MEMBER paidGems)
    Q_PROPERTY(int trialGems MEMBER trialGems)

public:
    bool vantor = false; // holds the middle edition of the shared plan
    bool trial = false;  // that edition is a free trial
    int paidGems = 0;    // gems the paid edition brings every month
    int trialGems = 0;   // gems the trial brings at once

    bool operator==(const GemPlan &other) const = default;
};
