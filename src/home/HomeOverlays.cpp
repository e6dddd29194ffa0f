/*
 * Puts the state of three presenters into one object that the root view can read, and sends the
 * view's closings back to them. The open stat, the rank sheet and the moment stay with their
 * presenters: their change signals are passed on here and the getters read the presenter anew.
 * Kept here are the chosen range, whether the celebration layer is shown and the total last given
 * to the celebrations. The stat table at the top serves the lookups of names, titles and ranges.
 */
#include "HomeOverlays.h"

#include "Celebrations.h"
#include "EssenceLedger.h"
#include "Format.h"
#include "Language.h"
#include "RankPresenter.h"
#include "StatFacts.h"

#include <array>
#include <utility>

namespace {

struct OverlayStat
{
    HomeOverlays::StatKind kind;
    const char *name;
    // English text, only marked for translation here; titleOf() returns it untranslated.
    const char *title;
    bool ranges;
};

// The six stats in their fixed order.
constexpr std::array<OverlayStat, 6> overlayStats{{
    {HomeOverlays::StatKind::Zovoz, "zovoz", QT_TRID_NOOP("Ridid"), true},
    {HomeOverlays::StatKind::Essence, "essence", QT_TRID_NOOP("Essence"), true},
    {HomeOverlays::StatKind::Inner, "inner", QT_TRID_NOOP("Inner world"), true},
    {HomeOverlays::StatKind::Authenticity, "authenticity", QT_TRID_NOOP("Authenticity"), true},
    {HomeOverlays::StatKind::Streak, "streak", QT_TRID_NOOP("Your streak"), false},
    {HomeOverlays::StatKind::Momentum, "momentum", QT_TRID_NOOP("Momentum"), false},
}};

// A kind without a row gets the first row, so the caller has a valid reference in any case.
const OverlayStat &overlayStat(HomeOverlays::StatKind kind)
{
    for (const OverlayStat &stat : overlayStats) {
        if (stat.kind == kind)
            return stat;
    }
    return overlayStats.front();
}

} // namespace

HomeOverlays::HomeOverlays(Parts parts, QObject *parent)
    : QObject(parent)
    , m_stats(parts.stats)
    , m_ranks(parts.ranks)
    , m_celebrations(parts.celebrations)
    , m_essence(parts.essence)
    , m_facts(parts.facts)
    , m_talk(parts.talk)
{
    StatPresenter &stats = parts.stats;
    RankPresenter &ranks = parts.ranks;
    Celebrations &celebrations = parts.celebrations;
    connect(&parts.essence, &EssenceLedger::balancesChanged, this, [this] {
        // The ledger tells of any change of its balances; only a new total is news to the celebrations.
        if (!m_celebrationsShown || m_fedTotal == m_essence.total())
            return;
        // Noted before the call, so a balance change raised from within it with the same total
        // stops at the check above.
        m_fedTotal = m_essence.total();
        m_celebrations.essenceChanged(*m_fedTotal);
    });
    // The range goes back when the kind becomes empty, which is at closing, and before
    // statChanged: a sheet closed at 90 days is followed by rangeChanged, and the next opening
    // finds 30.
    connect(&stats, &StatPresenter::kindChanged, this, [this] {
        // Every opening of the sheet starts again at 30 days; switching to another stat keeps the choice.
        if (!m_stats.kind())
            setRange(initialRange);
        Q_EMIT statChanged();
    });
    connect(&ranks, &RankPresenter::openChanged, this, &HomeOverlays::rankOpenChanged);
    connect(&celebrations, &Celebrations::currentChanged, this, &HomeOverlays::momentChanged);
}

std::optional<HomeOverlays::StatKind> HomeOverlays::kindNamed(const QString &name)
{
    // The match is exact, capitals included: "essence" is found, "Essence" is not.
    for (const OverlayStat &stat : overlayStats) {
        if (name == QLatin1String(stat.name))
            return stat.kind;
    }
    return std::nullopt;
}

QString HomeOverlays::nameOf(StatKind kind)
{
    return QString::fromLatin1(overlayStat(kind).name);
}

QString HomeOverlays::titleOf(StatKind kind)
{
    return QString::fromLatin1(overlayStat(kind).title);
}

bool HomeOverlays::offersRanges(StatKind kind)
{
    return overlayStat(kind).ranges;
}

HomeOverlays::Ray HomeOverlays::ray(bool burst, bool big)
{
    // At rest big makes no difference, and a ray reaches from 25 to 35 from the centre (30 less
    // and plus half of 10). In the burst it reaches from 50 to 130, or from 60 to 180 when big,
    // with opacity 0.
    if (!burst)
        return {10, 30, 0.9};
    return big ? Ray{120, 120, 0} : Ray{80, 90, 0};
}

QString HomeOverlays::tipCaption(const QString &caption)
{
    QString out = caption.toLower();
    bool start = true;
    for (QChar &c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        // Any character but a space ends the start of a word, so "INNER WORLD" gives "Inner
        // World", while a letter after a digit, hyphen or bracket stays small.
        start = c.isSpace();
    }
    return out;
}

QString HomeOverlays::statTip(const QString &caption)
{
    // The tiles the sidebars show, so that their tips are translated.
    static_cast<void>(QT_TRID_NOOP("See your Zovoz line"));
    static_cast<void>(QT_TRID_NOOP("See your Essence line"));
    return QStringLiteral("See your %1 line").arg(tipCaption(caption));
}

QVariantMap HomeOverlays::rayOf(bool burst, bool big)
{
    const Ray r = ray(burst, big);
    return {{QStringLiteral("length"), r.length},
            {QStringLiteral("distance"), r.distance},
            {QStringLiteral("opacity"), r.opacity}};
}

void HomeOverlays::showStat(const QString &name)
{
    // An unknown name changes nothing, so a sheet that is already open stays.
    if (const std::optional<StatKind> kind = kindNamed(name))
        m_stats.setKind(*kind);
}

void HomeOverlays::closeStat()
{
    m_stats.setKind(std::nullopt);
}

void HomeOverlays::talkThroughStat()
{
    const std::optional<StatKind> kind = m_stats.kind();
    if (!kind)
        return;
    // The facts are read before closing, which sets the range back.
    const StatHandOver handOver{*kind, titleOf(*kind), m_facts.facts(*kind, m_range)};
    closeStat();
    m_talk.talkThrough(handOver);
}

void HomeOverlays::closeRank()
{
    m_ranks.setOpen(false);
}

void HomeOverlays::dismissMoment()
{
    m_celebrations.clear();
}

QString HomeOverlays::stat() const
{
    return m_stats.kind() ? nameOf(*m_stats.kind()) : QString();
}

QString HomeOverlays::statTitle() const
{
    return m_stats.kind() ? titleOf(*m_stats.kind()) : QString();
}

bool HomeOverlays::statRanges() const
{
    return m_stats.kind() && offersRanges(*m_stats.kind());
}

void HomeOverlays::setRange(int days)
{
    // Only the listed choices are taken: 14 is ignored without a signal. The open stat is not
    // looked at, so the range can also change for a stat that offers no choice.
    if (!rangeChoices().contains(days) || days == m_range)
        return;
    m_range = days;
    Q_EMIT rangeChanged();
}

QVariantList HomeOverlays::rangeChoices()
{
    return {7, 30, 90};
}

bool HomeOverlays::rankOpen() const
{
    return m_ranks.open();
}

void HomeOverlays::setCelebrationsShown(bool shown)
{
    if (shown == m_celebrationsShown)
        return;
    m_celebrationsShown = shown;
    // No total counts as fed after a switch, so coming back on screen feeds the current one even
    // when it has not changed since.
    m_fedTotal.reset();
    // Coming on screen catches up with essence earned while the layer was away.
    if (shown) {
        m_fedTotal = m_essence.total();
        m_celebrations.essenceChanged(*m_fedTotal);
    }
}

QVariantMap HomeOverlays::moment() const
{
    const std::optional<CelebrationMoment> &m = m_celebrations.current();
    if (!m)
        return {};
    // The arguments are translated one by one before they are filled into the translated text.
    const auto shown = [](const QString &text, const QStringList &arguments) {
        QList<Format::Argument> filled;
        for (const QString &argument : arguments)
            filled.append(::tr(argument));
        return Format::printf(::tr(text), filled);
    };
    return {{QStringLiteral("id"), m->id},
            {QStringLiteral("symbol"), m->symbol},
            {QStringLiteral("title"), shown(m->title, m->titleArguments)},
            {QStringLiteral("line"), shown(m->line, m->lineArguments)},
            {QStringLiteral("big"), m->big}};
}
