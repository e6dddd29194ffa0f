/*
 * Answers the sidebar's questions about the day by reading the stores and the clock afresh on each
 * call; no value is cached here. The three sources and a repeating timer all feed the one changed
 * signal, which notifies for the whole set of properties, so one event makes bound views read them
 * all again. Setting the intention goes the other way: it only asks the rhythm to present its
 * dawn, and a new intention comes back through the day store's signal.
 */
#include "SidebarDay.h"

#include "Clock.h"
#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "TodayStore.h"

#include <QLocale>

#include <algorithm>
#include <chrono>

SidebarDay::SidebarDay(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_tick(parts.clock.createTimer())
{
    connect(&m_parts.today, &TodayStore::daysChanged, this, &SidebarDay::changed);
    connect(&m_parts.rhythm, &DayRhythm::eveningMinutesChanged, this, &SidebarDay::changed);
    connect(&m_parts.essence, &EssenceLedger::balancesChanged, this, &SidebarDay::changed);
    connect(m_tick.get(), &Timer::timeout, this, &SidebarDay::changed);
    // The timer has to repeat: no store signals the mere passing of time, so after a single shot
    // the arc and the weekday would stand still.
    m_tick->setSingleShot(false);
    m_tick->start(std::chrono::seconds(tickSeconds));
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
SidebarDay::~SidebarDay() = default;

double SidebarDay::arcProgress(const QDateTime &moment, int eveningMinutes, bool closed)
{
    if (closed)
        return 1;
    const QDateTime local = moment.toLocalTime();
    const QDateTime dayStart = local.date().startOfDay();
    const QDateTime start = dayStart.addSecs(arcStartSeconds);
    const QDateTime end = dayStart.addSecs(qint64(eveningMinutes) * 60);
    // At least one second, so an evening time at or before the arc's start never divides by zero
    // or a negative span. With eveningMinutes 1260 the span is 75600 - 21600 = 54000 seconds, and
    // 27000 seconds after the start gives 0.5.
    const double span = std::max<qint64>(start.secsTo(end), 1);
    return std::clamp(double(start.msecsTo(local)) / 1000.0 / span, 0.0, 1.0);
}

QString SidebarDay::statusKeyFor(const std::optional<QString> &outcome)
{
    // An empty optional equals none of these texts, so an open day falls through to the last
    // return.
    if (outcome == QLatin1String("kept"))
        return QString::fromUtf8(QT_TRID_NOOP("Kept"));
    if (outcome == QLatin1String("half"))
        return QString::fromUtf8(QT_TRID_NOOP("Half kept"));
    if (outcome == QLatin1String("letGo"))
        return QString::fromUtf8(QT_TRID_NOOP("Let go"));
    return QString::fromUtf8(QT_TRID_NOOP("Close at %@"));
}

QString SidebarDay::weekday() const
{
    const QDate date = m_parts.clock.now().toLocalTime().date();
    return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat).toUpper();
}

bool SidebarDay::hasIntention() const
{
    return m_parts.today.today().intention.has_value();
}

QString SidebarDay::intention() const
{
    return m_parts.today.today().intention.value_or(QString());
}

QString SidebarDay::statusKey() const
{
    return statusKeyFor(m_parts.today.today().outcome);
}

QString SidebarDay::eveningLabel() const
{
    return m_parts.rhythm.eveningLabel();
}

double SidebarDay::progress() const
{
    // The mere presence of an outcome fills the arc, even one that statusKeyFor doesn't recognise.
    return arcProgress(m_parts.clock.now(), m_parts.rhythm.eveningMinutes(), m_parts.today.today().outcome.has_value());
}

QVariant SidebarDay::zovoz() const
{
    if (const auto score = m_parts.today.zovozScore(m_parts.today.today(), m_parts.clock.now()))
        return *score;
    return {};
}

int SidebarDay::essence() const
{
    return m_parts.essence.total();
}

void SidebarDay::setIntention()
{
    m_parts.rhythm.presentDawn();
}
