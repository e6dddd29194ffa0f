/*
 * Keeps a snapshot of the day's stations, score, streak and place along the arc, which refresh()
 * rebuilds as a whole. Store signals, and a minute timer while the picture is shown, call
 * refresh(), which compares against the last snapshot before announcing stations or position.
 * Texts about stations read the snapshot, while tasks and essence are read from their stores each
 * time. A pressed station goes through open(), which leads to a panel or page or opens a popover
 * remembered by station id; the check-in popover works on the nested card model.
 */
#include "DayPictureModel.h"

#include "Celebrations.h"
#include "Clock.h"
#include "DayArc.h"
#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "KeptDays.h"
#include "Page.h"
#include "PrayerStore.h"
#include "StatPresenter.h"
#include "Streaks.h"
#include "TodayStore.h"
#include "ZovozBand.h"

#include "Language.h"

#include <QVariantMap>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

DayPictureModel::DayPictureModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_checkin(services.today)
{
    connect(&m_services.today, &TodayStore::daysChanged, this, &DayPictureModel::refresh);
    connect(&m_services.essence, &EssenceLedger::balancesChanged, this, &DayPictureModel::refresh);
    connect(&m_services.rhythm, &DayRhythm::eveningMinutesChanged, this, &DayPictureModel::refresh);
    connect(&m_services.prayers, &PrayerStore::amenDaysChanged, this, &DayPictureModel::refresh);
    // Rating an axis alters only the draft, so it is passed on as a plain change without
    // rebuilding the stations.
    connect(&m_checkin, &ZovozCardModel::changed, this, &DayPictureModel::changed);
    // Fills the snapshot at once, so the getters have stations to read before any store signals.
    refresh();
}

DayPictureModel::~DayPictureModel() = default;

void DayPictureModel::refresh()
{
    const TodayStore &today = m_services.today;
    // The time is read once, so the score, the place on the arc and the streak all describe the
    // same moment.
    const QDateTime now = m_services.clock.now();
    const TodayDay day = today.today();
    m_score = today.zovozScore(day, now);
    const QList<DayStations::Station> stations =
        DayStations::build(day, {m_score, m_services.prayers.amenToday(), m_services.rhythm.eveningLabel()});
    const double fraction = DayArc::fraction(now, m_services.rhythm);
    const std::optional<qsizetype> next = DayStations::next(stations, fraction);
    // Both comparisons need the old snapshot and must come before the assignments below. A changed
    // next station counts as a move even if the stations themselves are equal.
    const bool stationsMoved = stations != m_stations || next != m_next;
    const bool fractionMoved = fraction != m_fraction;
    m_stations = stations;
    m_fraction = fraction;
    m_next = next;
    const Streaks::Result streak = Streaks::compute(today, m_services.kept, now);
    m_streakDays = streak.days;
    m_keptToday = streak.keptToday;
    const bool allDone = DayStations::allDone(m_stations);
    // Only a day that gets full while the picture is on screen is celebrated; one first drawn full is not.
    if (m_shown && allDone && !m_allDone)
        m_services.celebrations.fullDay();
    // Stored after the check above, so a day that stays full is celebrated once and not at each
    // minute's refresh. If a station becomes undone and is then completed again while shown,
    // fullDay() is called again.
    m_allDone = allDone;
    // Signals go out last, when every field holds the new snapshot, so a slot that reads several
    // getters never sees a mix of old and new.
    if (stationsMoved)
        Q_EMIT stationsChanged();
    if (fractionMoved)
        Q_EMIT fractionChanged();
    Q_EMIT changed();
}

void DayPictureModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    // The timer exists only while the picture is shown. The immediate refresh() brings the arc up
    // to date instead of leaving it stale for up to a minute, and hiding also closes an open
    // popover.
    if (shown) {
        m_minute = m_services.clock.createTimer();
        m_minute->setSingleShot(false);
        connect(m_minute.get(), &Timer::timeout, this, &DayPictureModel::refresh);
        m_minute->start(60s);
        refresh();
    } else {
        m_minute.reset();
        setOpenId({});
    }
    Q_EMIT shownChanged();
}

QVariantList DayPictureModel::stations() const
{
    QVariantList list;
    for (qsizetype i = 0; i < m_stations.size(); ++i) {
        const DayStations::Station &station = m_stations.at(i);
        // A done station reports progress 0, and the others are capped at 1, so 1.4 becomes 1. The
        // comparison with m_next is false for every station when there is no next one.
        list.append(QVariantMap{{u"id"_s, station.id},
                                {u"label"_s, ::tr(station.label)},
                                {u"symbol"_s, station.symbol},
                                {u"at"_s, station.at},
                                {u"done"_s, station.done},
                                {u"detail"_s, station.detail},
                                {u"progress"_s, station.done ? 0.0 : std::min(station.progress, 1.0)},
                                {u"popover"_s, QVariant::fromValue(popover(station.opens))},
                                {u"next"_s, m_next == i}});
    }
    return list;
}

DayPictureModel::Popover DayPictureModel::popover(DayStations::Opens opens)
{
    switch (opens) {
    case DayStations::Opens::Checkin:
        return Popover::Checkin;
    case DayStations::Opens::Tasks:
        return Popover::Tasks;
    case DayStations::Opens::Practice:
        return Popover::Practice;
    // Dawn, evening and journal stations lead elsewhere and have no popover.
    default:
        return Popover::None;
    }
}

QString DayPictureModel::nextId() const
{
    return m_next ? m_stations.at(*m_next).id : QString();
}

QString DayPictureModel::count() const
{
    const auto done = std::count_if(m_stations.cbegin(), m_stations.cend(),
                                    [](const DayStations::Station &station) { return station.done; });
    // With two of seven stations done this reads "· 2 OF 7".
    return trf("· %lld OF %lld", qint64(done), qint64(m_stations.size()));
}

QString DayPictureModel::title() const
{
    // No next station is taken to mean a full day; line() and startSymbol() follow the same rule.
    return m_next ? trf("Next: %@", ::tr(m_stations.at(*m_next).label)) : ::tr("A full day.");
}

QString DayPictureModel::line() const
{
    return m_next ? m_stations.at(*m_next).detail : ::tr("Every part of today is done.");
}

QString DayPictureModel::startSymbol() const
{
    return m_next ? m_stations.at(*m_next).symbol : QString();
}

QString DayPictureModel::band() const
{
    return ZovozBand::word(score());
}

QString DayPictureModel::ringTip() const
{
    // The optional itself is passed on, so a missing score invites a check-in while a real score
    // of 0 still counts as one.
    return ZovozBand::tip(m_score);
}

QString DayPictureModel::streak() const
{
    return QString::number(m_streakDays);
}

QString DayPictureModel::streakTip() const
{
    return m_keptToday ? ::tr("Day streak, kept today") : ::tr("Day streak");
}

QString DayPictureModel::essence() const
{
    return QString::number(m_services.essence.total());
}

QString DayPictureModel::essenceTip() const
{
    return trf("Essence, %lld%% balanced", qint64(m_services.essence.balance()));
}

QList<TodayTask> DayPictureModel::tasks() const
{
    // The store pads today's list to three; a longer stored list shows (and is written in) its first three only.
    return m_services.today.today().tasks.mid(0, taskRows);
}

QStringList DayPictureModel::taskTexts() const
{
    QStringList list;
    for (const TodayTask &task : tasks())
        list.append(task.text);
    return list;
}

QList<bool> DayPictureModel::taskDone() const
{
    QList<bool> list;
    for (const TodayTask &task : tasks())
        list.append(task.done);
    return list;
}

QList<bool> DayPictureModel::taskTickable() const
{
    QList<bool> list;
    // An empty task cannot be ticked; toggleTask() relies on this list to refuse it.
    for (const TodayTask &task : tasks())
        list.append(!task.text.isEmpty());
    return list;
}

QStringList DayPictureModel::taskPlaceholders() const
{
    QStringList list;
    // Counts the fixed rows rather than the stored tasks, so each row has its text, numbered from
    // 1.
    for (int index = 0; index < taskRows; ++index)
        list.append(trf("Thing %lld", qint64(index + 1)));
    return list;
}

QPolygonF DayPictureModel::curve(qreal width, qreal height, qreal to)
{
    // The size comes in with each call and nothing is kept, so the shape follows the view when it
    // is resized; sky() and point() work alike.
    return QPolygonF(DayArc::curve(QSizeF(width, height), to));
}

QPolygonF DayPictureModel::sky(qreal width, qreal height, qreal to)
{
    return QPolygonF(DayArc::sky(QSizeF(width, height), to));
}

QPointF DayPictureModel::point(qreal width, qreal height, qreal at)
{
    return DayArc::point(QSizeF(width, height), at);
}

void DayPictureModel::open(const QString &id)
{
    // The id is looked up in the current snapshot, and one that matches no station is ignored.
    const auto found = std::find_if(m_stations.cbegin(), m_stations.cend(),
                                    [&id](const DayStations::Station &station) { return station.id == id; });
    if (found == m_stations.cend())
        return;
    switch (found->opens) {
    case DayStations::Opens::Dawn:
        m_services.rhythm.presentDawn();
        return;
    case DayStations::Opens::Evening:
        m_services.rhythm.presentEvening();
        return;
    case DayStations::Opens::Journal:
        Page::show(m_services.defaults, Page::Id::Journal);
        return;
    // These kinds have to agree with popover(): one listed here but not there would be marked open
    // with no popover to show.
    case DayStations::Opens::Checkin:
    case DayStations::Opens::Tasks:
    case DayStations::Opens::Practice:
        setOpenId(id);
        return;
    }
}

void DayPictureModel::start()
{
    if (m_next)
        open(m_stations.at(*m_next).id);
}

void DayPictureModel::close()
{
    setOpenId({});
}

int DayPictureModel::openIndex() const
{
    // The position is found again from the id at each call, so an open popover stays with its
    // station if a refresh reorders the list. If the station has gone, the result is -1 and
    // openPopover() gives None.
    if (m_openId.isEmpty())
        return -1;
    const auto found = std::find_if(m_stations.cbegin(), m_stations.cend(),
                                    [this](const DayStations::Station &station) { return station.id == m_openId; });
    return found == m_stations.cend() ? -1 : int(found - m_stations.cbegin());
}

DayPictureModel::Popover DayPictureModel::openPopover() const
{
    const int index = openIndex();
    return index < 0 ? Popover::None : popover(m_stations.at(index).opens);
}

void DayPictureModel::setOpenId(const QString &id)
{
    // Pressing the station that is already open stops here, which keeps ratings that are not yet
    // saved.
    if (id == m_openId)
        return;
    // The id is set before the draft is reloaded because checkInAgain() emits a change that is
    // passed on at once, and its readers should already find the new id.
    m_openId = id;
    // Every opening starts from today's stored check-in; what was rated and not saved is dropped.
    if (!id.isEmpty())
        m_checkin.checkInAgain();
    Q_EMIT openIdChanged();
}

void DayPictureModel::saveCheckin()
{
    // An incomplete draft leaves the popover open with its ratings intact.
    if (!m_checkin.canSave())
        return;
    m_checkin.save();
    close();
}

void DayPictureModel::toggleTask(int index)
{
    // value() yields false for a row the stored list does not reach, so a short list is refused
    // just like an empty task.
    if (index < 0 || index >= taskRows || !taskTickable().value(index))
        return;
    m_services.today.toggleTask(index);
}

void DayPictureModel::editTask(int index, const QString &text)
{
    // Unchanged text is not written, which spares the store a needless update when a field is left
    // without an edit.
    if (index < 0 || index >= taskRows || taskTexts().value(index) == text)
        return;
    m_services.today.setTask(index, text);
}

void DayPictureModel::pray()
{
    // Navigation only switches the page, so the popover has to be closed separately; breathe()
    // does the same.
    Page::show(m_services.defaults, Page::Id::Prayers);
    close();
}

void DayPictureModel::breathe()
{
    Page::show(m_services.defaults, Page::Id::Breathe);
    close();
}

void DayPictureModel::showZovoz()
{
    // Only selects the kind on the shared presenter, as the streak and essence methods below do;
    // the picture's own state is untouched.
    m_services.stats.setKind(StatPresenter::StatKind::Zovoz);
}

void DayPictureModel::showStreak()
{
    m_services.stats.setKind(StatPresenter::StatKind::Streak);
}

void DayPictureModel::showEssence()
{
    m_services.stats.setKind(StatPresenter::StatKind::Essence);
}
