/*
 * Scores a day out of 100 from what TodayStore and HabitTally hold for it. parts() is the single
 * source: score() adds up its rounded points, and leads() takes its open hints. usual() averages
 * the scores of earlier days, and versusUsual() words the distance from that average. Nothing is
 * cached here, so each call works from the current contents of the store.
 */
#include "DayScore.h"

#include "HabitTally.h"
#include "TodayStore.h"

#include "Language.h"
#include "Numbers.h"
#include "Text.h"

int DayScorePart::points() const
{
    // Each part is rounded on its own before the sum: with a worth of 10, one task of three gives
    // 3 points, two give 7 and three give 10.
    return int(Numbers::roundHalfAwayFromZero(worth * share));
}

DayScore::DayScore(const TodayStore &store, const HabitTally *habits)
    : m_store(store)
    , m_habits(habits)
{}

namespace {

// A single answer that is not blank is enough. When the list is absent or all blank, the plain
// text decides, and there any character counts, even a space.
bool written(const std::optional<QStringList> &answers, const QString &text)
{
    if (answers) {
        for (const auto &answer : *answers) {
            if (!Text::isSpaceBlank(answer))
                return true;
        }
    }
    return !text.isEmpty();
}

} // namespace

QList<DayScorePart> DayScore::parts(const QDateTime &date) const
{
    // A date without an entry reads as a default TodayDay, so the full list of parts still comes
    // back.
    const TodayDay day = m_store.days().value(TodayStore::dayKey(date));
    const HabitTally::Count tally = m_habits ? m_habits->todayTally(date) : HabitTally::Count{};

    // Only Kept and Half earn points; with any other outcome, or none, kept stays 0.
    const auto outcome = day.outcome ? TodayKinds::outcome(*day.outcome) : std::nullopt;
    double kept = 0;
    if (outcome == TodayOutcome::Kept)
        kept = 1;
    else if (outcome == TodayOutcome::Half)
        kept = 0.5;

    bool practised = false;
    // Entries named "step" or "habit" do not count as a practice; one entry of another name is
    // enough.
    for (const auto &name : day.practices.value_or(QStringList())) {
        if (name != QLatin1String("step") && name != QLatin1String("habit"))
            practised = true;
    }

    int tasksDone = 0;
    for (const auto &task : day.tasks) {
        if (task.done && !task.text.isEmpty())
            ++tasksDone;
    }

    // With nothing due the habits part earns its full 30 points, so such a day can still reach
    // 100, and the division by tally.due is avoided.
    const bool nothingDue = tally.due == 0;
    auto flag = [](bool on) { return on ? 1.0 : 0.0; };

    // The worths add up to 100: seven parts of 10 and the habits at 30. Changing one means
    // rebalancing the others. The order matters too, since leads() takes hints from the top.
    // Titles are translated here, whereas hints stay source text that is only marked for
    // translation.
    return {
        {QStringLiteral("intention"), ::tr("Intention set"), 10, flag(day.intention.has_value()),
         QStringLiteral(QT_TRID_NOOP("Set today's intention"))},
        {QStringLiteral("kept"), ::tr("Intention kept"), 10, kept,
         day.intention && !outcome ? std::optional(QStringLiteral(QT_TRID_NOOP("Close the day tonight")))
                                   : std::nullopt},
        {QStringLiteral("zovoz"), ::tr("Ridid check-in"), 10, flag(day.checkin.has_value()),
         QStringLiteral(QT_TRID_NOOP("Rate how aligned you feel"))},
        {QStringLiteral("am"), ::tr("Morning journal"), 10, flag(written(day.amAnswers, day.am)),
         QStringLiteral(QT_TRID_NOOP("Answer the morning questions"))},
        {QStringLiteral("pm"), ::tr("Evening journal"), 10, flag(written(day.pmAnswers, day.pm)),
         QStringLiteral(QT_TRID_NOOP("Write tonight's reflection"))},
        {QStringLiteral("habits"),
         nothingDue ? ::tr("Habits (none due)") : trn("Habits %1 of %n", "Habits %1 of %n", tally.due).arg(tally.done),
         30, nothingDue ? 1.0 : double(tally.done) / double(tally.due),
         nothingDue ? std::nullopt : std::optional(QStringLiteral(QT_TRID_NOOP("Log your habits")))},
        {QStringLiteral("practice"), ::tr("A practice"), 10, flag(practised),
         QStringLiteral(QT_TRID_NOOP("Pray, breathe or do a reset"))},
        {QStringLiteral("tasks"), trn("3 things %n of 3", "3 things %n of 3", tasksDone), 10, tasksDone / 3.0,
         QStringLiteral(QT_TRID_NOOP("Finish one of your 3 things"))},
    };
}

int DayScore::score(const QDateTime &date) const
{
    int sum = 0;
    for (const auto &part : parts(date))
        sum += part.points();
    // Holds the total at 100 should a share ever exceed 1.
    return std::min(sum, 100);
}

std::optional<int> DayScore::usual(const QDateTime &before) const
{
    const QDateTime local = before.toLocalTime();
    int sum = 0;
    int kept = 0;
    // Starts at 1, so the day of before itself never counts towards its own usual.
    for (int k = 1; k <= 30; ++k) {
        const QDateTime day = local.addDays(-k);
        // Days without an entry must be skipped: with no habits due even an empty day would score
        // 30 and distort the average.
        if (!day.isValid() || !m_store.days().contains(TodayStore::dayKey(day)))
            continue;
        const int dayScore = score(day);
        if (dayScore >= 1) {
            sum += dayScore;
            ++kept;
        }
    }
    // Fewer than three scored days give no usual. Scores of 70, 80 and 85 add up to 235 and give
    // 78.
    if (kept < 3)
        return std::nullopt;
    return int(Numbers::roundHalfAwayFromZero(double(sum) / double(kept)));
}

std::optional<QString> DayScore::versusUsual(int score, std::optional<int> usual)
{
    if (!usual)
        return std::nullopt;
    const int difference = pointsAboveUsual(score, *usual);
    if (difference == 0)
        return QStringLiteral("right on your usual");
    if (difference > 0)
        return QStringLiteral("%1 above your usual").arg(difference);
    // The sign is turned round for the wording: 60 against a usual of 70 reads "10 below your
    // usual".
    return QStringLiteral("%1 below your usual").arg(-difference);
}

int DayScore::pointsAboveUsual(int score, int usual)
{
    const int difference = score - usual;
    // One point either way counts as equal: 71 against 70 gives 0, while 72 gives 2.
    return difference >= -1 && difference <= 1 ? 0 : difference;
}

QStringList DayScore::leads() const
{
    // Read once, so that the score, the usual and the hints all refer to the same moment.
    const QDateTime now = m_store.now();
    const int dayScore = score(now);
    const auto usualScore = usual(now);

    QStringList hints;
    for (const auto &part : parts(now)) {
        // Stops at four hints, in the order of parts().
        if (const auto hint = part.openHint(); hint && hints.size() < 4)
            hints.append(*hint);
    }

    QString line = QStringLiteral("[VELLMORA DAY SCORE] My Day score so far: %1/100").arg(dayScore);
    if (usualScore)
        line += QStringLiteral(", my usual is %1").arg(*usualScore);
    if (!hints.isEmpty())
        line += QStringLiteral(". Still open today: ") + hints.join(QStringLiteral(", "));
    line += QLatin1Char('.');
    return {line};
}

QList<DayScore::DayEntry> DayScore::lastWeek(const QDateTime &date) const
{
    const QDateTime local = date.toLocalTime();
    QList<DayEntry> entries;
    // Oldest day first, ending with date itself. Unlike usual(), days without an entry stay in the
    // list with whatever they score.
    for (int i = -6; i <= 0; ++i) {
        const QDateTime day = local.addDays(i);
        if (day.isValid())
            entries.append({day, score(day)});
    }
    return entries;
}
