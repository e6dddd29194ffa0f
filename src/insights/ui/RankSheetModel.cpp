/*
 * Derives what the rank sheet shows from the journey state cached in m_state, which refresh()
 * replaces when the essence balances change, and from the defaults, read at each call for the
 * scene and the prestige. The lists are built anew on each read, as maps with text keys that the
 * view must match. chooseScene() and ascend() emit nothing themselves; the view follows once
 * Defaults::changed reports one of the two keys.
 */
#include "RankSheetModel.h"

#include "Ascendance.h"
#include "Scene.h"

#include "AlertPresenter.h"
#include "Defaults.h"
#include "EssenceLedger.h"
#include "Language.h"
#include "SceneSetting.h"
#include "Theme.h"

using namespace Qt::StringLiterals;

namespace {

// Gold and violet are looked up in the theme at each call; a colour of the scene's own is returned
// as it is.
QColor colourOf(const Scene::Colour &colour)
{
    switch (colour.source) {
    case Scene::Colour::Source::Gold:
        return Theme::colour(Theme::Colour::Gold, true);
    case Scene::Colour::Source::Violet:
        return Theme::colour(Theme::Colour::Violet, true);
    case Scene::Colour::Source::Own:
        break;
    }
    return colour.own;
}

} // namespace

RankSheetModel::RankSheetModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    connect(&m_services.essence, &EssenceLedger::balancesChanged, this, &RankSheetModel::refresh);
    // Neither key is part of m_state, so going through refresh() would end at its comparison
    // without a signal.
    connect(&m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == Scene::settingsKey || key == Ascendance::prestigeKey)
            Q_EMIT changed();
    });
    m_state = Journey::state(m_services.essence.total());
}

void RankSheetModel::refresh()
{
    const Journey::State state = Journey::state(m_services.essence.total());
    // Equal states send no signal, since changed() makes every bound list here be built again.
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT changed();
}

int RankSheetModel::prestige() const
{
    return Ascendance::prestige(m_services.defaults);
}

QString RankSheetModel::headline() const
{
    return trf("Level %lld · %@", qint64(m_state.level), ::tr(m_state.title));
}

QString RankSheetModel::subline() const
{
    // At the top there is no next level for "level + 1" to name.
    if (m_state.isMax)
        return ::tr("The top level.");
    return trf("%lld Essence to level %lld. Earned only by what you do.", m_state.toNext, qint64(m_state.level + 1));
}

QVariantList RankSheetModel::titles() const
{
    QVariantList cells;
    for (const Journey::Title &rung : Journey::titles()) {
        // The current rung is matched by its untranslated title, which relies on each title
        // standing for one rung.
        cells.append(QVariantMap{{u"title"_s, ::tr(rung.title)},
                                 {u"level"_s, trf("Level %lld", qint64(rung.minimumLevel))},
                                 {u"reached"_s, m_state.level >= rung.minimumLevel},
                                 {u"current"_s, rung.title == m_state.title}});
    }
    return cells;
}

QVariantList RankSheetModel::scenes() const
{
    // With nothing stored the starfield counts as chosen; a stored name that no scene has leaves
    // every cell unselected.
    const QString chosen = m_services.defaults.text(Scene::settingsKey).value_or(SceneSetting::starfieldID);
    QVariantList cells;
    for (const Scene::Id scene : Scene::all()) {
        const bool unlocked = Scene::unlocked(scene, m_state.level);
        const bool selected = Scene::raw(scene) == chosen;
        const QString name = ::tr(Scene::name(scene));
        const qint64 minLevel = Scene::minLevel(scene);
        QString status;
        // The lock is tested first, so a locked scene shows its level even when it is the stored
        // choice. An unlocked scene that is not chosen keeps an empty status.
        if (!unlocked)
            status = trf("Level %lld", minLevel);
        else if (selected)
            status = ::tr("On");
        const Scene::Look look = Scene::look(scene);
        cells.append(QVariantMap{
            {u"raw"_s, Scene::raw(scene)},
            {u"name"_s, name},
            {u"status"_s, status},
            {u"help"_s, unlocked ? trf("Use %@", name) : trf("Unlocks at level %lld", minLevel)},
            {u"unlocked"_s, unlocked},
            {u"selected"_s, selected},
            {u"top"_s, look.top},
            {u"glowA"_s, colourOf(look.glowA)},
            {u"glowB"_s, colourOf(look.glowB)},
        });
    }
    return cells;
}

QVariantList RankSheetModel::personas() const
{
    QVariantList rows;
    for (const RankPersona &persona : m_services.personas) {
        // Personas of level 1, the default of RankPersona, are there from the start, so there is
        // nothing to earn and no row.
        if (persona.minLevel <= 1)
            continue;
        const bool reached = m_state.level >= persona.minLevel;
        rows.append(QVariantMap{
            {u"text"_s, trf("%@ · %@", ::tr(persona.name), ::tr(persona.note))},
            {u"status"_s, reached ? ::tr("In Settings › Vellmora") : trf("Level %lld", qint64(persona.minLevel))},
            {u"reached"_s, reached},
        });
    }
    return rows;
}

QString RankSheetModel::rankSymbol() const
{
    return Ascendance::rank(prestige()).symbol;
}

QColor RankSheetModel::rankAccent() const
{
    return Ascendance::rank(prestige()).accent;
}

QString RankSheetModel::rankTitle() const
{
    const int ascents = prestige();
    // Zero ascents have a fixed text, as there is no numeral to show yet.
    if (ascents == 0)
        return ::tr("Unascended");
    return trf("Ascendance %@ · %@", Ascendance::roman(ascents), ::tr(Ascendance::rank(ascents).label));
}

QString RankSheetModel::rankLine() const
{
    const int ascents = prestige();
    if (ascents == 0)
        return trf("At level %lld you can ascend, ten times, keeping your level.", qint64(Journey::topLevel));
    return ::tr(Ascendance::rank(ascents).reward);
}

bool RankSheetModel::canAscend() const
{
    // The stored prestige as it stands: a stored 10 or more closes the ascent.
    return m_state.level >= Journey::topLevel &&
           Ascendance::storedPrestige(m_services.defaults) < Ascendance::mostAscents;
}

QString RankSheetModel::ascendHelp() const
{
    return canAscend() ? ::tr("Cross to the next rank") : trf("Reach level %lld first", qint64(Journey::topLevel));
}

QVariantList RankSheetModel::ladder() const
{
    const int ascents = prestige();
    QVariantList rungs;
    for (const Ascendance::Rank &rank : Ascendance::ranks()) {
        // Rank 0 stands for not having ascended and is no rung. With 3 ascents the rungs 1 to 3
        // read as reached.
        if (rank.rank == 0)
            continue;
        rungs.append(QVariantMap{
            {u"symbol"_s, rank.symbol},
            {u"accent"_s, rank.accent},
            {u"reached"_s, ascents >= rank.rank},
            {u"help"_s, trf("%@: %@", ::tr(rank.label), ::tr(rank.reward))},
        });
    }
    return rungs;
}

void RankSheetModel::chooseScene(const QString &raw)
{
    // The name comes from QML as free text, so the lock is checked again here; the "unlocked"
    // value of a cell only informs the view.
    const std::optional<Scene::Id> scene = Scene::named(raw);
    if (!scene || !Scene::unlocked(*scene, m_state.level))
        return;
    m_services.defaults.setText(Scene::settingsKey, raw);
}

void RankSheetModel::ascend()
{
    // Checked at the call as well, so the question never appears while the ascent is closed,
    // whatever the view has enabled.
    if (!canAscend())
        return;
    // The rank the question names: 3 ascents ask about rank 4, a prestige below 0 counts as 0 and
    // asks about rank 1, and the result never passes mostAscents.
    const qint64 next = std::clamp<qint64>(std::max<qint64>(prestige(), 0) + 1, 0, Ascendance::mostAscents);
    const Alert question{trf("Ascend to %@?", ::tr(Ascendance::rank(next).label)),
                         ::tr("You keep your level. Your emblem changes."),
                         {::tr("Ascend"), ::tr("Cancel")}};
    // The answer is the position of the button in the list above, so 0 is "Ascend". Changing the
    // order of the buttons has to change this test too.
    if (m_services.alerts.present(question) != 0)
        return;
    // Only the defaults are handed over; "next" served the question alone.
    Ascendance::ascend(m_services.defaults);
}

// Static, so a backdrop can be coloured without a model or its services. The level is not looked
// at, so a locked scene gets its colours as well.
std::optional<BackdropScene> RankSheetModel::backdropFor(const QString &raw)
{
    const std::optional<Scene::Id> scene = Scene::named(raw);
    if (!scene)
        return std::nullopt;
    const Scene::Look look = Scene::look(*scene);
    return BackdropScene{look.top, colourOf(look.glowA), colourOf(look.glowB)};
}
