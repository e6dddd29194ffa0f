/*
 * Holds the evening panel's answers until closeDay() hands them to the day store. The constructor
 * reads today's record once; after that the setters and choosers change only this model and
 * announce it through changed(). A value in m_gained marks the day as closed: before it is set
 * only later() and skip() can leave the panel, afterwards only goodNight(). All three go through
 * finish(), which tells the rhythm how the user left.
 */
#include "EveningModel.h"

#include "Language.h"
#include "Log.h"
#include "Text.h"
#include "TodayStore.h"

EveningModel::EveningModel(DayRhythm &rhythm, TodayStore &store, QObject *parent)
    : QObject(parent)
    , m_rhythm(rhythm)
    , m_store(store)
{
    const TodayStore::Day today = m_store.today();
    m_intention = today.intention.value_or(QString());
    // Kept unchanged beside m_line, so that closeDay() can tell an edited line from the one that
    // was already there.
    m_prefilled = today.pm;
    m_line = m_prefilled;
}

void EveningModel::setWhy(const QString &why)
{
    if (m_why == why)
        return;
    m_why = why;
    Q_EMIT changed();
}

void EveningModel::setLine(const QString &line)
{
    if (m_line == line)
        return;
    m_line = line;
    Q_EMIT changed();
}

bool EveningModel::showsReason() const
{
    return m_outcome == Outcome::Half || m_outcome == Outcome::LetGo;
}

bool EveningModel::showsWorkQuestion() const
{
    return m_outcome == Outcome::Kept || m_outcome == Outcome::Half;
}

QString EveningModel::hint() const
{
    return m_outcome ? ::tr("Letting it go is allowed. I'll ask what got in the way.")
                     : ::tr("Choose Kept it, Half or Let it go first.");
}

QString EveningModel::summary() const
{
    return summary(m_outcome, m_gained.value_or(0));
}

QString EveningModel::summary(std::optional<Outcome> outcome, int gained)
{
    if (outcome == Outcome::Kept)
        return gained > 0 ? trf("You kept it. +%lld Essence.", qint64(gained)) : ::tr("You kept it.");
    if (outcome == Outcome::Half)
        return gained > 0 ? trf("You got partway. +%lld Essence.", qint64(gained)) : ::tr("You got partway.");
    // Also the answer while nothing is chosen, since an empty outcome equals neither value tested
    // above.
    return ::tr("You let it go and said why. Morning asks again tomorrow.");
}

void EveningModel::choose(Outcome outcome)
{
    if (isClosed() || m_outcome == outcome)
        return;
    m_outcome = outcome;
    Q_EMIT changed();
}

void EveningModel::chooseForTheWork(bool forTheWork)
{
    // An unanswered question is an empty optional, which equals neither true nor false, so a first
    // "no" is stored as well.
    if (isClosed() || m_forTheWork == forTheWork)
        return;
    m_forTheWork = forTheWork;
    Q_EMIT changed();
}

void EveningModel::closeDay()
{
    if (!m_outcome || isClosed())
        return;
    // Indexed by this model's own Outcome, so both tables here must keep the order Kept, Half,
    // LetGo: Half is 1 and picks the second entry.
    static constexpr TodayStore::Outcome outcomes[] = {TodayStore::Outcome::Kept, TodayStore::Outcome::Half,
                                                       TodayStore::Outcome::LetGo};
    // An answer given under Kept or Half stays in m_forTheWork after a switch to LetGo, where the
    // question is hidden, so it is dropped here.
    const std::optional<bool> work = m_outcome == Outcome::LetGo ? std::nullopt : m_forTheWork;
    const int gained = m_store.closeDay(outcomes[int(*m_outcome)], m_why, work, m_line);
    // The store keeps an evening entry that is already there; a pre-filled line the user changed replaces it,
    // so the edit is not lost.
    if (!Text::isWhiteBlank(m_line) && m_line != m_prefilled && m_store.today().pm != m_line)
        m_store.setJournal(true, m_line);
    // A gain of 0 closes the day too, because isClosed() asks only whether a value is present.
    m_gained = gained;
    static const char *const names[] = {"kept", "half", "letGo"};
    Log::write(QStringLiteral("evening closed outcome=") + QLatin1String(names[int(*m_outcome)]));
    Q_EMIT changed();
}

void EveningModel::later()
{
    if (!isClosed())
        finish(DayRhythm::EveningResult::Later);
}

void EveningModel::skip()
{
    if (!isClosed())
        finish(DayRhythm::EveningResult::Skip);
}

void EveningModel::goodNight()
{
    if (isClosed())
        finish(DayRhythm::EveningResult::Closed);
}

void EveningModel::finish(DayRhythm::EveningResult result)
{
    // The completion runs exactly once per presentation.
    if (m_finished)
        return;
    // Set before the call, so that a leave arriving while closeEvening() runs stops at the check
    // above.
    m_finished = true;
    m_rhythm.closeEvening(result);
}
