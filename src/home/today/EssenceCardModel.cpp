/*
 * Prepares a ledger's balances and newest event as text and bar data for a card. Values are
 * computed at each read, and both ledger signals are passed on as changed, upon which bindings
 * read the properties again.
 */
#include "EssenceCardModel.h"

#include "EssenceLedger.h"

#include "Language.h"
#include "Numbers.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

EssenceCardModel::EssenceCardModel(EssenceLedger &essence, QObject *parent)
    : QObject(parent)
    , m_essence(essence)
{
    connect(&m_essence, &EssenceLedger::balancesChanged, this, &EssenceCardModel::changed);
    connect(&m_essence, &EssenceLedger::recentChanged, this, &EssenceCardModel::changed);
}

int EssenceCardModel::total() const
{
    return m_essence.total();
}

QString EssenceCardModel::balanceText() const
{
    return trf("%lld%% balanced", qint64(m_essence.balance()));
}

double EssenceCardModel::maxPillar() const
{
    // The floor also keeps the divisor in pillars above zero.
    return std::max({m_essence.dusa(), m_essence.orlin(), m_essence.zovoz(), smallestScale});
}

QVariantList EssenceCardModel::pillars() const
{
    const double scale = maxPillar();
    // Balances of 40, 20 and 5 give shares of 1, 0.5 and 0.125; 4, 2 and 0 are measured against 10
    // and give 0.4, 0.2 and 0. A negative balance is clamped to an empty bar.
    const auto pillar = [scale](const char *label, double value) {
        // A balance read as not a number draws no bar rather than a broken one.
        const double share = std::isfinite(value) ? std::clamp(value / scale, 0.0, 1.0) : 0.0;
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)},
                           {QStringLiteral("value"), QString::number(Numbers::truncateToInteger(value))},
                           {QStringLiteral("share"), share}};
    };
    return {pillar(QT_TRID_NOOP("Dusa · Action"), m_essence.dusa()),
            pillar(QT_TRID_NOOP("Orlin · Awareness"), m_essence.orlin()),
            pillar(QT_TRID_NOOP("Revivovud"), m_essence.zovoz())};
}

QString EssenceCardModel::latest() const
{
    const QList<EssenceLedger::Event> &recent = m_essence.recent();
    // constFirst requires a list that is not empty, so the hint returns first.
    if (recent.isEmpty())
        return ::tr("Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.");
    const EssenceLedger::Event &newest = recent.constFirst();
    return trf("+%lld · %@", Numbers::truncateToInteger(newest.gained), ::tr(newest.label));
}

bool EssenceCardModel::hasEarning() const
{
    return !m_essence.recent().isEmpty();
}
