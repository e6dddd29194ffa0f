/*
 * Keeps one read of the day store for the chosen period and derives the symbol, tone, word,
 * sentence and bar from it. refresh() takes a new read when the store's days change or setPeriod()
 * picks another period, then emits changed(). symbol(), tone() and wordOf() each switch on the
 * same optional trend, so a new trend value has to be handled in all three.
 */
#include "MomentumCardModel.h"

#include "MomentumRows.h"

#include "Language.h"
#include "TodayStore.h"

using namespace Qt::StringLiterals;

MomentumCardModel::MomentumCardModel(const TodayStore &today, QObject *parent)
    : QObject(parent)
    , m_today(today)
{
    connect(&today, &TodayStore::daysChanged, this, &MomentumCardModel::refresh);
    // m_period already holds Week from its member initialiser, so the first read covers the week.
    m_read = Momentum::read(m_period, m_today);
}

void MomentumCardModel::refresh()
{
    m_read = Momentum::read(m_period, m_today);
    Q_EMIT changed();
}

void MomentumCardModel::setPeriod(const QString &name)
{
    const std::optional<Momentum::Period> period = Momentum::periodNamed(name);
    // Writing the current period back ends here too, without a new read or signal.
    if (!period || *period == m_period)
        return;
    m_period = *period;
    refresh();
}

QVariantList MomentumCardModel::periods() const
{
    QVariantList list;
    // Only the period and its label are taken from the rows; neither depends on the store's days,
    // so the list can be a CONSTANT property.
    for (const QVariant &row : MomentumRows::rows(m_today))
        list.append(
            QVariantMap{{u"value"_s, row.toMap().value(u"period"_s)}, {u"label"_s, row.toMap().value(u"name"_s)}});
    return list;
}

QString MomentumCardModel::symbol() const
{
    if (!m_read.trend)
        return u"circle.dotted"_s;
    switch (*m_read.trend) {
    case Momentum::Trend::Rising:
        return u"arrow.up.right"_s;
    case Momentum::Trend::Steady:
        return u"arrow.right"_s;
    case Momentum::Trend::Easing:
        // Easing leaves the switch for the return below it, which also gives the function a result
        // on every path.
        break;
    }
    return u"arrow.down.right"_s;
}

MomentumCardModel::Tone MomentumCardModel::tone() const
{
    if (!m_read.trend)
        return Tone::Quiet;
    switch (*m_read.trend) {
    case Momentum::Trend::Rising:
        return Tone::Rising;
    case Momentum::Trend::Steady:
        return Tone::Steady;
    case Momentum::Trend::Easing:
        break;
    }
    return Tone::Easing;
}

QString MomentumCardModel::wordOf(const Momentum::Read &read)
{
    if (read.trend) {
        switch (*read.trend) {
        case Momentum::Trend::Rising:
            return QString::fromUtf8(QT_TRID_NOOP("Rising"));
        case Momentum::Trend::Steady:
            return QString::fromUtf8(QT_TRID_NOOP("Steady"));
        case Momentum::Trend::Easing:
            return QString::fromUtf8(QT_TRID_NOOP("Easing"));
        }
    }
    // Without a trend the kept days decide: 3 after 2 reads "Picking up", 0 after 2 "Not started"
    // and 2 after 2 "Showing up".
    if (read.kept > read.keptBefore)
        return QString::fromUtf8(QT_TRID_NOOP("Picking up"));
    if (read.kept == 0)
        return QString::fromUtf8(QT_TRID_NOOP("Not started"));
    return QString::fromUtf8(QT_TRID_NOOP("Showing up"));
}

QString MomentumCardModel::word() const
{
    return ::tr(wordOf(m_read));
}

QString MomentumCardModel::sentence(Momentum::Period period, const Momentum::Read &read)
{
    if (period == Momentum::Period::Day) {
        if (read.delta)
            return trf("Today's Ridid is %@ against your last seven days.", MomentumRows::deltaText(read.delta));
        return read.score ? ::tr("Check in a few more days to compare today with your week.")
                          : ::tr("Check in on Ridid to see today against your week.");
    }
    const bool week = period == Momentum::Period::Week;
    const QString kept = week ? trf("%lld of %lld days kept (%lld the week before).", qint64(read.kept),
                                    qint64(read.span), qint64(read.keptBefore))
                              : trf("%lld of %lld days kept (%lld the month before).", qint64(read.kept),
                                    qint64(read.span), qint64(read.keptBefore));
    // Without a change the kept days lead and a hint follows; with one, the trend leads and the
    // kept days follow.
    if (!read.delta)
        return kept + u' ' + trf("Rate Ridid on %lld days to see its trend.", qint64(Momentum::fewestRatedForTrend));
    // The words "up" and "down" carry the sign, so the number drops it: -3 over a week reads
    // "Ridid down 3 across the week." and 0 counts as up.
    const qint64 change = std::abs(*read.delta);
    QString trend;
    if (*read.delta >= 0)
        trend = week ? trf("Ridid up %lld across the week.", change) : trf("Ridid up %lld across the month.", change);
    else
        trend =
            week ? trf("Ridid down %lld across the week.", change) : trf("Ridid down %lld across the month.", change);
    return trend + u' ' + kept;
}

double MomentumCardModel::fill() const
{
    return MomentumRows::barFill(m_read.kept, m_read.span);
}

double MomentumCardModel::mark() const
{
    return MomentumRows::barMark(m_read.keptBefore, m_read.span);
}
