/*
 * Works out the quick-access tiles from the stores at every call and caches nothing. The stores'
 * signals are only passed on as changed(), after which a bound view reads tiles() again. tiles()
 * repacks the typed list of tileList() as maps, and open() indexes that same list, so an index
 * means the same page in both. Opening a tile goes through the defaults, while jump() posts an
 * event.
 */
#include "QuickAccessModel.h"

#include "BoardStore.h"
#include "GuideStore.h"
#include "HabitStore.h"
#include "HomeEvents.h"
#include "JournalRules.h"
#include "Language.h"
#include "PageTable.h"
#include "TodayStore.h"
#include "Vellmoras.h"

#include <QVariantMap>

#include <algorithm>

namespace {

// An absent list and an empty one both count as not written.
bool written(const std::optional<QStringList> &answers)
{
    return answers && !answers->isEmpty();
}

// Whether a practice noted today starts with the prefix, exactly as written ("breathe" counts, "Breathe" does not).
bool practised(const std::optional<QStringList> &practices, const QString &prefix)
{
    return practices && std::any_of(practices->cbegin(), practices->cend(), [&prefix](const QString &practice) {
               return practice.startsWith(prefix, Qt::CaseSensitive);
           });
}

} // namespace

QuickAccessModel::QuickAccessModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    // Only these three stores and the guides trigger a redraw by themselves. The companion's name
    // and the passing of time have no connection here, so they show at the next changed() or
    // refresh().
    connect(&m_services.today, &TodayStore::daysChanged, this, &QuickAccessModel::changed);
    connect(&m_services.habits, &HabitStore::habitsChanged, this, &QuickAccessModel::changed);
    connect(&m_services.habits, &HabitStore::logChanged, this, &QuickAccessModel::changed);
    connect(&m_services.guides, &GuideStore::installedChanged, this, &QuickAccessModel::changed);
    connect(&m_services.board, &BoardStore::columnsChanged, this, &QuickAccessModel::changed);
}

QString QuickAccessModel::journalStatus() const
{
    const TodayDay today = m_services.today.today();
    const bool evening = JournalRules::isEvening(m_services.today.now());
    // Evening answers win at any hour. Morning answers count only before evening: with them
    // written, 14:00 gives "Evening opens at 5", but 18:00 gives "Evening questions".
    if (written(today.pmAnswers))
        return ::tr("Done for today");
    if (!evening && written(today.amAnswers))
        return ::tr("Evening opens at 5");
    return evening ? ::tr("Evening questions") : ::tr("Morning questions");
}

QList<QuickAccessModel::Tile> QuickAccessModel::tileList() const
{
    using Page::Id;
    // One reading of the clock serves both the habit tally and the prayer's wording;
    // journalStatus() takes its own.
    const QDateTime now = m_services.today.now();
    const std::optional<QStringList> practices = m_services.today.today().practices;

    const HabitTally::Count tally = m_services.habits.todayTally(now);
    // With nothing due the tile shows the invitation, so "0 of 0 today" cannot appear. The guides
    // and the board switch at zero in the same way.
    const QString habits = tally.due >= 1 ? trf("%lld of %lld today", tally.done, tally.due) : ::tr("Add your first");
    const auto guides = qint64(m_services.guides.installed().size());
    const QString guidesStatus = guides > 0 ? trn("%n installed", "%n installed", guides) : ::tr("Browse guides");
    const qint64 lists = m_services.board.columnCount();
    const QString board = lists > 0 ? trf("Lists: %lld", lists) : ::tr("Start a board");
    const QString breathe =
        practised(practices, QStringLiteral("breathe")) ? ::tr("Done today") : ::tr("Steady your breath");
    // A prayer noted today outranks the hour, so "Prayed today" stays through the evening.
    const QString prayer = practised(practices, QStringLiteral("prayer")) ? ::tr("Prayed today")
                           : JournalRules::isEvening(now)                 ? ::tr("Tonight's prayer")
                                                                          : ::tr("Today's prayer");
    return {
        {Id::Chat, ::tr("Vellmora"), ::tr("Talk to %1").arg(m_services.vellmoras.currentName())},
        {Id::Journal, ::tr("Journal"), journalStatus()},
        {Id::Habits, ::tr("Habits"), habits},
        {Id::Guides, ::tr("Guides"), guidesStatus},
        {Id::Vision, ::tr("Vision board"), board},
        {Id::Breathe, ::tr("Breathe"), breathe},
        {Id::Prayers, ::tr("Prayers"), prayer},
        {Id::Minds, ::tr("Minds"), ::tr("Ask a great mind")},
    };
}

QVariantList QuickAccessModel::tiles() const
{
    QVariantList rows;
    for (const Tile &tile : tileList())
        rows.append(QVariantMap{{QStringLiteral("page"), Page::raw(tile.page)},
                                {QStringLiteral("symbol"), PageTable::symbol(tile.page)},
                                {QStringLiteral("title"), tile.title},
                                {QStringLiteral("status"), tile.status}});
    return rows;
}

QString QuickAccessModel::jumpKey() const
{
    return shortcutText(QStringLiteral("Ctrl+K"));
}

void QuickAccessModel::open(int index)
{
    // The list is built anew, but its order is fixed, so a status that changed since the last
    // redraw cannot shift the index to another page.
    const QList<Tile> tiles = tileList();
    if (index >= 0 && index < tiles.size())
        Page::show(m_services.defaults, tiles.at(index).page);
}

void QuickAccessModel::jump()
{
    m_services.events.postOpenGoTo();
}
