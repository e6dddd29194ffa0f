#include "StatFacts.h"

#include "Clock.h"
#include "EssenceLedger.h"
#include "TodayStore.h"

#include <cmath>

namespace {

// The phase words of a zovoz score.
QString statFactsPhase(std::optional<int> score)
{
    if (!score)
        return QStringLiteral("No read yet");
    if (*score >= 80)
        return QStringLiteral("In flow");
    if (*score >= 66)
        return QStringLiteral("Building momentum");
    if (*score >= 50)
        return QStringLiteral("Finding rhythm");
    if (*score >= 30)
        return QStringLiteral("Recalibrating");
    return QStringLiteral("Starting out");
}

} // namespace

StatFacts::StatFacts(const TodayStore &today, const EssenceLedger &essence, const Clock &clock)
    : m_today(today)
    , m_essence(essence)
    , m_clock(clock)
{}

QStringList StatFacts::facts(StatPresenter::StatKind kind, int range) const
{
    using Kind = StatPresenter::StatKind;
    const auto whole = [](double value) { return QString::number(qint64(std::trunc(value))); };
    switch (kind) {
    case Kind::Zovoz: {
        // The scores of the last `range` local days, today included.
        const QDateTime now = m_clock.now().toLocalTime();
        qint64 sum = 0;
        int rated = 0;
        for (int daysBack = range - 1; daysBack >= 0; --daysBack) {
            const QDateTime date = now.addDays(-daysBack);
            const auto record = m_today.days().constFind(TodayStore::dayKey(date));
            const std::optional<TodayStore::Day> day =
                record == m_today.days().cend() ? std::nullopt : std::optional(*record);
            if (const std::optional<int> score = m_today.zovozScore(day, date)) {
                sum += *score;
                ++rated;
            }
        }
        const std::optional<int> average = rated > 0 ? std::optional(int(sum / rated)) : std::nullopt;
        const std::optional<int> today = m_today.zovozScore(m_today.today(), m_clock.now());
        return {QStringLiteral("Ridid over the last %1 days: %2 rated days, average %3 (%4).")
                    .arg(range)
                    .arg(rated)
                    .arg(average ? QString::number(*average) : QStringLiteral("none"), statFactsPhase(average)),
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
    case Kind::Streak:
    case Kind::Momentum:
        // Their sentences come with the streak and momentum reads; until then the title alone goes.
        return {};
    }
    return {};
}
