#pragma once

#include "StatPresenter.h"

#include <QStringList>

class Clock;
class EssenceLedger;
class KeptDays;
class TodayStore;

// The plain English sentences that sum up a stat as it stands, for the companion; the sheet never shows them.
// Numbers are whole, in decimal. Read from the stores at every call.
class StatFacts
{
public:
    // All four outlive this.
    StatFacts(const TodayStore &today, const KeptDays &keptDays, const EssenceLedger &essence, const Clock &clock);

    // The facts of a stat, over the last `range` days for the stats that offer a range.
    QStringList facts(StatPresenter::StatKind kind, int range) const;

private:
    const TodayStore &m_today;
    const KeptDays &m_keptDays;
    const EssenceLedger &m_essence;
    const Clock &m_clock;
};
