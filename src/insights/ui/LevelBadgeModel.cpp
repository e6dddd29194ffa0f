/*
 * Turns the essence total into the level, title and help a badge shows. The journey state is
 * cached in m_state and replaced by refresh() when the balances change, while the emblem is read
 * from the stored prestige at each call. Both paths end in the one changed() signal that notifies
 * for every property.
 */
#include "LevelBadgeModel.h"

#include "Ascendance.h"
#include "RankPresenter.h"

#include "Defaults.h"
#include "EssenceLedger.h"
#include "Language.h"

LevelBadgeModel::LevelBadgeModel(const EssenceLedger &essence, const Defaults &defaults, RankPresenter &ranks,
                                 QObject *parent)
    : QObject(parent)
    , m_essence(essence)
    , m_defaults(defaults)
    , m_ranks(ranks)
    , m_state(Journey::state(essence.total()))
{
    connect(&m_essence, &EssenceLedger::balancesChanged, this, &LevelBadgeModel::refresh);
    // Prestige is not part of m_state, so refresh() would find no difference; the signal is sent
    // directly.
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == Ascendance::prestigeKey)
            Q_EMIT changed();
    });
}

void LevelBadgeModel::refresh()
{
    const Journey::State state = Journey::state(m_essence.total());
    // A balance change that leaves the state equal sends nothing, so no binding runs again for it.
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT changed();
}

bool LevelBadgeModel::hasEmblem() const
{
    return Ascendance::prestige(m_defaults) > 0;
}

QString LevelBadgeModel::emblem() const
{
    return Ascendance::rank(Ascendance::prestige(m_defaults)).symbol;
}

QColor LevelBadgeModel::emblemColour() const
{
    return Ascendance::rank(Ascendance::prestige(m_defaults)).accent;
}

QString LevelBadgeModel::levelText() const
{
    return trf("LV %lld", qint64(m_state.level));
}

QString LevelBadgeModel::title() const
{
    return ::tr(m_state.title).toUpper();
}

QString LevelBadgeModel::help() const
{
    if (m_state.isMax)
        return trf("Level %lld, the top. Click for your rank.", qint64(m_state.level));
    return trf("Level %lld · %@. %lld Essence to level %lld. Click for your rank.", qint64(m_state.level),
               ::tr(m_state.title), m_state.toNext, qint64(m_state.level + 1));
}

void LevelBadgeModel::open()
{
    m_ranks.setOpen(true);
}
