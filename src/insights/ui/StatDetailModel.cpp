/*
 * Holds what the stat sheet shows for one kind over a number of days, and works it out again
 * whenever the kind, the range or a watched store changes. refresh clears what a previous kind may
 * have left, lets the matching show method fill the members through the StatCharts functions, then
 * handles the two kinds without a chart and signals once. A new charted kind needs a Section, a
 * row in detailRows and a case in refresh.
 */
#include "StatDetailModel.h"

#include "ChartPoints.h"
#include "Clock.h"
#include "EssenceLedger.h"
#include "Language.h"
#include "Momentum.h"
#include "MomentumRows.h"
#include "RelativeAge.h"
#include "StatCharts.h"
#include "StreakCalendarModel.h"
#include "TodayStore.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Ties a charted kind to its section and fixed looks. emptyText stays untranslated here, because
// the table is built at compile time; StatDetailModel::emptyText translates it when asked.
struct DetailRow
{
    StatDetailModel::Section section;
    const char16_t *kind;
    double chartHeight;
    const char *emptyText;
};

// momentum and streak have no row, so sectionOf answers None for them and refresh recognises them
// by name.
constexpr std::array<DetailRow, 4> detailRows{{
    {StatDetailModel::Section::Ridid, u"zovoz", 260, QT_TRID_NOOP("Rate Ridid on Today and your line starts here.")},
    {StatDetailModel::Section::Essence, u"essence", 220, QT_TRID_NOOP("Essence you earn shows up here, day by day.")},
    {StatDetailModel::Section::Inner, u"inner", 240,
     QT_TRID_NOOP("Check your inner world on Today to start this line.")},
    {StatDetailModel::Section::Authenticity, u"authenticity", 240,
     QT_TRID_NOOP("Rate how true to yourself you were, and it charts here.")},
}};

const DetailRow *rowOf(StatDetailModel::Section section)
{
    for (const DetailRow &row : detailRows) {
        if (row.section == section)
            return &row;
    }
    return nullptr;
}

const QString dash = u"—"_s;
// The inner world's circles, in square points.
constexpr double innerPointArea = 36;

QVariantMap figure(const char *label, const QString &value, const QString &hint)
{
    return {{u"label"_s, ::tr(label)}, {u"value"_s, value}, {u"hint"_s, hint}};
}

QString numberOr(std::optional<int> value)
{
    return value ? QString::number(*value) : dash;
}

// Cuts the fraction off instead of rounding: 12.9 reads 12, so a whole unit shows only once it is
// reached.
QString whole(double value)
{
    return QString::number(qint64(std::trunc(value)));
}

QVariantList barList(const QList<StatCharts::Bar> &bars)
{
    QVariantList list;
    for (const StatCharts::Bar &bar : bars)
        list.append(QVariantMap{{u"left"_s, bar.left}, {u"width"_s, bar.width}, {u"height"_s, bar.height}});
    return list;
}

// The Ridid words for a score: its phase.
QString phaseWords(std::optional<int> score)
{
    return ::tr(Momentum::phase(score));
}

} // namespace

// The calendar and the three point lists are children of this object and go with it; share is only
// referred to. Nothing is worked out here, so the defaults stand until a kind or range is set or a
// store signals.
StatDetailModel::StatDetailModel(const TodayStore &today, const KeptDays &kept, const EssenceLedger &essence,
                                 const Clock &clock, ShareStreakModel *share, QObject *parent)
    : QObject(parent)
    , m_today(today)
    , m_essence(essence)
    , m_clock(clock)
    , m_calendar(new StreakCalendarModel(today, kept, clock, QLocale::system(), this))
    , m_share(share)
    , m_points(new ChartPoints(this))
    , m_secondPoints(new ChartPoints(this))
    , m_rule(new ChartPoints(this))
{
    connect(&today, &TodayStore::daysChanged, this, &StatDetailModel::refresh);
    connect(&today, &TodayStore::spaneChanged, this, &StatDetailModel::refresh);
    connect(&essence, &EssenceLedger::balancesChanged, this, &StatDetailModel::refresh);
    connect(&essence, &EssenceLedger::recentChanged, this, &StatDetailModel::refresh);
}

StatDetailModel::Section StatDetailModel::sectionOf(const QString &kind)
{
    for (const DetailRow &row : detailRows) {
        if (kind == QStringView(row.kind))
            return row.section;
    }
    return Section::None;
}

void StatDetailModel::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    // The section has to be set before refresh, which switches on it; kindChanged comes last, when
    // the new detail is already in place.
    m_kind = kind;
    m_section = sectionOf(kind);
    refresh();
    Q_EMIT kindChanged();
}

void StatDetailModel::setRange(int days)
{
    // Values below 1 are ignored and the old range stays, so the StatCharts functions get at least
    // one day from here.
    if (days == m_range || days < 1)
        return;
    m_range = days;
    refresh();
    Q_EMIT rangeChanged();
}

double StatDetailModel::chartHeight() const
{
    const DetailRow *row = rowOf(m_section);
    return row ? row->chartHeight : 0;
}

QString StatDetailModel::emptyText() const
{
    const DetailRow *row = rowOf(m_section);
    return row ? ::tr(row->emptyText) : QString();
}

QString StatDetailModel::dayFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The year with the separator between it and the rest of the date.
    static const QRegularExpression leadingYear(u"^y+[^dMy]*"_s);
    static const QRegularExpression otherYear(u"[^dMy]*y+"_s);
    // The leading year goes first: yyyy-MM-dd becomes MM-dd, whereas the other pattern alone would
    // leave -MM-dd. For dd/MM/yyyy the second pattern takes /yyyy and leaves dd/MM.
    format.remove(leadingYear).remove(otherYear);
    return format.isEmpty() ? u"d/M"_s : format;
}

void StatDetailModel::refresh()
{
    // Back to the defaults for what some show methods do not set: showInner alone moves yFrom,
    // showAuthenticity alone changes yTicks, and showAuthenticity sets no note. Without this the
    // values of the previous kind would stay on the chart.
    m_yFrom = 0;
    m_yTicks = 5;
    m_pointSize = 0;
    m_bars.clear();
    m_note.clear();
    m_points->setPoints({});
    m_secondPoints->setPoints({});
    m_rule->setPoints({});
    switch (m_section) {
    case Section::Ridid:
        showRidid();
        break;
    case Section::Essence:
        showEssence();
        break;
    case Section::Inner:
        showInner();
        break;
    case Section::Authenticity:
        showAuthenticity();
        break;
    case Section::None:
        m_figures.clear();
        m_empty = true;
        break;
    }
    // The two details without a chart are worked out only while shown.
    m_momentumRows = m_kind == u"momentum"_s ? MomentumRows::rows(m_today) : QVariantList();
    // Called on every refresh, not just on a switch: true makes the calendar work itself out
    // again, and false stops it from following the day records.
    m_calendar->setActive(m_kind == u"streak"_s);
    Q_EMIT detailChanged();
}

void StatDetailModel::showRidid()
{
    const StatCharts::Ridid ridid = StatCharts::ridid(m_today, m_range);
    m_figures = {figure(QT_TRID_NOOP("Average"), numberOr(ridid.average), phaseWords(ridid.average)),
                 figure(QT_TRID_NOOP("Rated days"), QString::number(ridid.rated.size()), ::trf("of %lld", m_range)),
                 figure(QT_TRID_NOOP("Today"), numberOr(ridid.today), phaseWords(ridid.today))};
    m_xFrom = ridid.from;
    m_xTo = ridid.to;
    m_yTo = 100;
    m_points->setPoints(ridid.rated);
    // Two points of equal height at the ends of the domain make the average a level line; without
    // an average the rule stays empty.
    if (ridid.average)
        m_rule->setPoints({{ridid.from, double(*ridid.average)}, {ridid.to, double(*ridid.average)}});
    m_pointSize = StatCharts::pointDiameter(ridid.pointArea);
    m_empty = ridid.rated.isEmpty();
    m_note = ::tr("Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the "
                  "past four weeks (15%). Not your worth, just your current signal.");
}

void StatDetailModel::showEssence()
{
    // One reading of the clock serves both the window and the age in the note, so they cannot
    // disagree.
    const QDateTime now = m_clock.now();
    const StatCharts::Essence essence = StatCharts::essence(m_essence, now, m_range);
    m_dusa = m_essence.dusa();
    m_orlin = m_essence.orlin();
    m_balance = m_essence.balance();
    m_figures = {figure(QT_TRID_NOOP("Total"), QString::number(m_essence.total()), ::trf("%lld%% balanced", m_balance)),
                 figure(QT_TRID_NOOP("Dusa"), whole(m_dusa), ::tr("human self")),
                 figure(QT_TRID_NOOP("Orlin"), whole(m_orlin), ::tr("higher self"))};
    m_xFrom = essence.from;
    m_xTo = essence.to;
    double highest = 0;
    for (const StatCharts::Point &day : essence.days)
        highest = std::max(highest, day.y);
    // A highest day of 37 gives a top of 40, where 5 evenly spaced ticks fall on 0, 10, 20, 30 and
    // 40. The bars are scaled by the same top.
    m_yTo = StatCharts::automaticTop(highest);
    m_bars = barList(StatCharts::dayBars(essence.days, m_xFrom, m_xTo, m_yTo));
    m_empty = essence.days.isEmpty();
    // The latest credit may lie before the window, so the note can stand under an empty chart.
    if (essence.latest) {
        m_note = ::trf("Last: %@ · +%lld · %@", ::tr(essence.latest->label), qint64(std::trunc(essence.latest->gained)),
                       RelativeAge::text(essence.latest->at, now, QLocale().name()));
    }
}

void StatDetailModel::showInner()
{
    const StatCharts::Inner inner = StatCharts::inner(m_today, m_range);
    // The figures use the newest result whatever its age, while the series keep to the range;
    // numbers may show beside an empty chart.
    const std::optional<TodaySpaneResult> &latest = inner.latest;
    QString balance = dash;
    if (latest) {
        // 20 positive and 12 negative read +8; a negative difference brings its own sign and 0 has
        // none.
        const int difference = latest->positive - latest->negative;
        balance = (difference > 0 ? u"+"_s : QString()) + QString::number(difference);
    }
    const QString outOf = ::trf("of %lld", TodaySpaneResult::highestSum);
    m_figures = {figure(QT_TRID_NOOP("Balance"), balance, ::tr("−24 to +24")),
                 figure(QT_TRID_NOOP("Positive"), latest ? QString::number(latest->positive) : dash, outOf),
                 figure(QT_TRID_NOOP("Negative"), latest ? QString::number(latest->negative) : dash, outOf)};
    QList<StatCharts::Point> positive;
    QList<StatCharts::Point> negative;
    for (const TodaySpaneResult &result : inner.results) {
        positive.append({result.at, double(result.positive)});
        negative.append({result.at, double(result.negative)});
    }
    m_points->setPoints(positive);
    m_secondPoints->setPoints(negative);
    m_xFrom = inner.from;
    m_xTo = inner.to;
    m_yFrom = TodaySpaneResult::lowestSum;
    m_yTo = TodaySpaneResult::highestSum;
    m_pointSize = StatCharts::pointDiameter(innerPointArea);
    m_empty = inner.results.isEmpty();
    // The scale's first author, by surname.
    m_note = ::trf("SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.", u"Diener"_s);
}

void StatDetailModel::showAuthenticity()
{
    const StatCharts::Authenticity authenticity = StatCharts::authenticity(m_today, m_range);
    constexpr int highest = 5;
    m_figures = {
        figure(QT_TRID_NOOP("Average"), authenticity.average ? QString::number(*authenticity.average, 'f', 1) : dash,
               ::trf("of %lld", highest)),
        figure(QT_TRID_NOOP("Rated days"), QString::number(authenticity.rated.size()), ::trf("of %lld", m_range)),
        figure(QT_TRID_NOOP("Today"), authenticity.today ? ::trf("%lld/5", *authenticity.today) : dash,
               ::tr("true to yourself"))};
    m_xFrom = authenticity.from;
    m_xTo = authenticity.to;
    m_yTo = highest;
    // One tick more than the steps: 0 to 5 has six marks. The axis starts at the 0 set in refresh,
    // so a rating of 4 fills 0.8 of the height.
    m_yTicks = highest + 1;
    m_bars = barList(StatCharts::dayBars(authenticity.rated, m_xFrom, m_xTo, m_yTo));
    m_empty = authenticity.rated.isEmpty();
}
