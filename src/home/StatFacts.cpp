/*
 * Reads the stores when asked and words one stat as finished sentences. facts() chooses a branch
 * by kind, and each branch takes its figures from a store or a calculation over it, then fills
 * numbered placeholders. Missing scores and ratings are put into words such as "none", so they
 * can't be mistaken for a zero.
 */
#include "StatFacts.h"

#include "Clock.h"
#include "EssenceLedger.h"
#include "Momentum.h"
#include "Streaks.h"
#include "TodayStore.h"

#include <algorithm>
#include <cmath>

StatFacts::StatFacts(const TodayStore &today, const KeptDays &keptDays, const EssenceLedger &essence,
                     const Clock &clock)
    : m_today(today)
    , m_keptDays(keptDays)
    , m_essence(essence)
    , m_clock(clock)
{}

QStringList StatFacts::facts(StatPresenter::StatKind kind, int range) const
{
    using Kind = StatPresenter::StatKind;
    // Cuts toward zero instead of rounding: 12.9 gives "12" and -3.7 gives "-3".
    const auto whole = [](double value) { return QString::number(qint64(std::trunc(value))); };
    switch (kind) {
    case Kind::Zovoz: {
        const QList<Momentum::ScoredDay> scores = Momentum::scores(range, 0, m_today);
        // Days without a score stay in the list, so the rated days are counted apart from the
        // range: 7 days with 5 scores read "last 7 days: 5 rated days".
        const auto rated =
            std::count_if(scores.cbegin(), scores.cend(), [](const auto &day) { return day.score.has_value(); });
        const std::optional<int> average = Momentum::average(scores);
        const std::optional<int> today = m_today.zovozScore(m_today.today(), m_clock.now());
        // The average and its phase go in through one two-text arg() call, which fills %3 and %4
        // together. The phase gets the optional itself, so it is asked for even when there is no
        // average.
        return {QStringLiteral("Ridid over the last %1 days: %2 rated days, average %3 (%4).")
                    .arg(range)
                    .arg(rated)
                    .arg(average ? QString::number(*average) : QStringLiteral("none"), Momentum::phase(average)),
                QStringLiteral("Today: %1.").arg(today ? QString::number(*today) : QStringLiteral("not rated yet"))};
    }
    case Kind::Essence:
        return {QStringLiteral("Essence %1, %2% balanced between human self (%3) and higher self (%4).")
                    .arg(m_essence.total())
                    .arg(m_essence.balance())
                    .arg(whole(m_essence.dusa()), whole(m_essence.orlin()))};
    case Kind::Inner: {
        const std::optional<TodaySpaneResult> latest = m_today.latestSpane();
        if (!latest)
            return {QStringLiteral("No inner-world check yet.")};
        // The balance is worked out here and drops below zero when the negative score is larger:
        // 12 and 18 give -6.
        return {QStringLiteral("Latest inner world (SPANE): positive %1/30, negative %2/30, balance %3.")
                    .arg(latest->positive)
                    .arg(latest->negative)
                    .arg(latest->positive - latest->negative)};
    }
    case Kind::Authenticity: {
        const std::optional<int> rating = m_today.today().authenticity;
        return {QStringLiteral("Authenticity today: %1.")
                    .arg(rating ? QStringLiteral("%1/5").arg(*rating) : QStringLiteral("not rated"))};
    }
    case Kind::Streak: {
        const Streaks::Result streak = Streaks::compute(m_today, m_keptDays, m_clock.now());
        return {QStringLiteral("Streak %1 days, best %2, %3 shields. Today %4.")
                    .arg(streak.days)
                    .arg(streak.best)
                    .arg(streak.shields)
                    .arg(streak.keptToday ? QStringLiteral("kept") : QStringLiteral("still open"))};
    }
    // The range plays no part here: there is one sentence for each of the three fixed periods.
    case Kind::Momentum: {
        QStringList sentences;
        for (const Momentum::Period period : {Momentum::Period::Day, Momentum::Period::Week, Momentum::Period::Month}) {
            const Momentum::Read read = Momentum::read(period, m_today);
            QString sentence = QStringLiteral("%1: %2 of %3 days kept (%4 before)")
                                   .arg(Momentum::name(period))
                                   .arg(read.kept)
                                   .arg(read.span)
                                   .arg(read.keptBefore);
            // The plus sign is added by hand because QString::number() writes only a minus: 3
            // reads "+3", 0 reads "+0" and -2 reads "-2". Without a delta the sentence ends after
            // the kept days.
            if (read.delta)
                sentence += QStringLiteral(", Ridid ") + (*read.delta >= 0 ? QStringLiteral("+") : QString()) +
                            QString::number(*read.delta);
            sentences.append(sentence + u'.');
        }
        return sentences;
    }
    }
    return {};
}
