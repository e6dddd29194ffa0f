/*
 * Turns credits into points on three balances and keeps them in the defaults. The constructor
 * loads the stored state; after that earn() is what changes it, passing from the once-key check
 * through damping and the evenness multiplier to the balances, the recent list, the save and the
 * signals. The recent list is also the memory from which cool-downs and bursts are judged, so its
 * newest-first order matters. The evenness of dusa and orlin feeds both balance() and the
 * multiplier; zovoz has no part in it.
 */
#include "EssenceLedger.h"

#include "Clock.h"
#include "Defaults.h"

#include "Json.h"
#include "Numbers.h"
#include "StoredJson.h"

#include <QJsonArray>

#include <array>
#include <cmath>

namespace {

struct KindTerms
{
    std::array<double, 3> base; // dusa, orlin, zovoz
    double coolDown;            // seconds; 0 for none
};

KindTerms terms(EssenceKind kind)
{
    // Rows are found by the numeric value of the kind, so a new or moved case of EssenceKind needs
    // its row at the same position.
    static constexpr std::array<KindTerms, 8> table{{
        {{0, 3, 0}, 20},  // osWisdomReflect
        {{0, 5, 5}, 0},   // loopBreak
        {{0, 5, 0}, 60},  // templeRitual
        {{2, 2, 0}, 0},   // journalEntrySaved
        {{5, 3, 0}, 10},  // applyOneMove
        {{0, 5, 12}, 60}, // osWisdomIntegrate
        {{0, 6, 4}, 0},   // wisdomLock
        {{0, 8, 0}, 30},  // deepReflection
    }};
    return table.at(static_cast<std::size_t>(kind));
}

constexpr double coolDownFactor = 0.25;
constexpr double burstWindow = 20;
constexpr int burstThreshold = 4;
constexpr double burstFactor = 0.4;
constexpr double roundingGuard = 0.0001;
constexpr double creditCap = 500;
constexpr qsizetype recentLength = 12;

const QString dusaKey = QStringLiteral("essenceDusa");
const QString orlinKey = QStringLiteral("essenceOrlin");
const QString zovozKey = QStringLiteral("essenceZovoz");
const QString claimedKey = QStringLiteral("essenceClaimed");
const QString recentKey = QStringLiteral("essenceRecent");

// The evenness of the halves: the smaller over the larger (at least 1), none when both are 0.
std::optional<double> evenness(double dusa, double orlin)
{
    const double s = std::max(dusa, 0.0);
    const double o = std::max(orlin, 0.0);
    if (s == 0 && o == 0)
        return std::nullopt;
    return std::min(s, o) / std::max({s, o, 1.0});
}

double secondsBetween(const QDateTime &earlier, const QDateTime &later)
{
    return double(earlier.msecsTo(later)) / 1000.0;
}

} // namespace

EssenceLedger::EssenceLedger(Defaults &defaults, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
{
    load();
}

int EssenceLedger::total() const
{
    return int(std::trunc(m_dusa + m_orlin + m_zovoz));
}

int EssenceLedger::balance() const
{
    const auto r = evenness(m_dusa, m_orlin);
    return r ? int(Numbers::roundHalfAwayFromZero(*r * 100)) : 100;
}

double EssenceLedger::balanceMultiplier(double dusa, double orlin)
{
    const auto r = evenness(dusa, orlin);
    // With both halves at 0 the top factor applies. The bounds are exclusive: 9 and 10 give 0.9
    // and so 1.5, 8 and 10 give 0.8 and so 1.0.
    if (!r || *r > 0.9)
        return 2.0;
    return *r > 0.8 ? 1.5 : 1.0;
}

void EssenceLedger::earn(Kind kind, const QString &label, const std::optional<QString> &once)
{
    if (once) {
        // A repeated once-key ends the call before anything is recorded, saved or signalled.
        if (m_claimed.contains(*once))
            return;
        m_claimed.insert(*once);
        m_claimOrder.append(*once);
    }
    const QDateTime now = m_clock.now();
    const KindTerms kindTerms = terms(kind);

    // A repeat of the same kind inside its cool-down is damped on its own; only otherwise does a
    // burst of credits of any kind count.
    std::optional<double> factor;
    if (kindTerms.coolDown > 0) {
        // The list is newest first, so the first match is the latest credit of this kind.
        const auto sameKind =
            std::find_if(m_recent.cbegin(), m_recent.cend(), [kind](const Event &event) { return event.kind == kind; });
        if (sameKind != m_recent.cend() && kindTerms.coolDown > secondsBetween(sameKind->at, now))
            factor = coolDownFactor;
    }
    if (!factor) {
        const auto inBurst = std::count_if(m_recent.cbegin(), m_recent.cend(), [&now](const Event &event) {
            return secondsBetween(event.at, now) < burstWindow;
        });
        // The new credit is not in the list yet, so with four recent ones the fifth is the first
        // to be damped.
        factor = inBurst >= burstThreshold ? burstFactor : 1.0;
    }

    // Taken once before the loop, so points added to dusa do not change the multiplier used for
    // orlin.
    const double multiplier = balanceMultiplier(m_dusa, m_orlin);
    std::array<double *, 3> balances{&m_dusa, &m_orlin, &m_zovoz};
    double gained = 0;
    for (std::size_t i = 0; i < balances.size(); ++i) {
        // Each balance is rounded down on its own; the guard keeps a product a hair below a whole
        // number from losing a point. A quick repeat of osWisdomReflect on uneven halves gives
        // floor(3 × 1 × 0.25 + 0.0001) = 0, yet it is still listed and restarts the cool-down.
        const double points =
            std::min(std::floor(kindTerms.base.at(i) * multiplier * *factor + roundingGuard), creditCap);
        *balances.at(i) += points;
        gained += points;
    }

    m_recent.prepend({Json::newId(), kind, label, now, gained});
    if (m_recent.size() > recentLength)
        m_recent.resize(recentLength);
    save();
    Q_EMIT balancesChanged();
    Q_EMIT recentChanged();
}

void EssenceLedger::load()
{
    m_dusa = m_defaults.real(dusaKey).value_or(0);
    m_orlin = m_defaults.real(orlinKey).value_or(0);
    m_zovoz = m_defaults.real(zovozKey).value_or(0);
    m_claimOrder = m_defaults.textList(claimedKey).value_or(QStringList());
    m_claimed = QSet<QString>(m_claimOrder.cbegin(), m_claimOrder.cend());
    m_claimOrder.removeDuplicates();
    m_recent = StoredJson::load(m_defaults, recentKey, m_clock, [](const QJsonValue &json, QString *error) {
                   return Json::decodeList<Event>(json, &Event::fromJson, error);
               }).value_or(QList<Event>());
}

// Only the stored claim list is shortened; m_claimed keeps its keys until the ledger is loaded
// again.
void EssenceLedger::save()
{
    m_defaults.setReal(dusaKey, m_dusa);
    m_defaults.setReal(orlinKey, m_orlin);
    m_defaults.setReal(zovozKey, m_zovoz);
    // The most recently claimed keys, in claim order: a key claimed today is never the one dropped.
    m_defaults.setTextList(claimedKey, m_claimOrder.mid(std::max<qsizetype>(0, m_claimOrder.size() - savedOnceKeys)));
    StoredJson::save(m_defaults, recentKey,
                     Json::encodeList(m_recent, [](const Event &event) { return event.toJson(); }));
}
