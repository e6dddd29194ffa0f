/*
 * Decides when the dawn and evening panels open, and keeps the day's intention on the live island.
 * start() connects waking, the timer and changed day records to check(), which decides for the
 * present moment and then sets the timer for the next one that matters. One panel is open at a
 * time: show() sets and announces it, and the close methods note a snooze or skip, clear it and
 * reschedule. Automatic opening respects settings, skips and snoozes; a direct request to present
 * a panel passes over them. Skips are stored by day, while snoozes live only in memory.
 */
#include "DayRhythm.h"

#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "LiveIsland.h"
#include "Log.h"
#include "TimeText.h"
#include "TodayStore.h"
#include "WakeEvents.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

const QString dawnOnKey = QStringLiteral("dawnOn");
const QString eveningOnKey = QStringLiteral("eveningOn");
const QString eveningMinutesKey = QStringLiteral("eveningMinutes");
const QString intentionHiddenKey = QStringLiteral("intentionHiddenOn");
const QString intentionId = QStringLiteral("intention");

QString kindName(DayRhythm::Panel kind)
{
    return kind == DayRhythm::Panel::Evening ? QStringLiteral("evening") : QStringLiteral("dawn");
}

QDateTime startOfDay(const QDateTime &moment)
{
    return moment.toLocalTime().date().startOfDay();
}

} // namespace

DayRhythm::DayRhythm(Parts parts, QStringList arguments, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_arguments(std::move(arguments))
{
    m_dawnOn = m_parts.defaults.boolean(dawnOnKey).value_or(true);
    m_eveningOn = m_parts.defaults.boolean(eveningOnKey).value_or(true);
    // Minutes after midnight: 1320 is 22 * 60, so 22:00 unless another time is stored.
    m_eveningMinutes = int(m_parts.defaults.integer(eveningMinutesKey).value_or(1320));
}

DayRhythm::~DayRhythm() = default;

void DayRhythm::start()
{
    if (m_started)
        return;
    m_started = true;

    connect(&m_parts.wake, &WakeEvents::woke, this, [this] { check(m_parts.clock.now()); });

    m_timer = m_parts.clock.createTimer();
    connect(m_timer.get(), &Timer::timeout, this, &DayRhythm::recheck);
    schedule();

    // Only later changes count; each re-syncs the island and decides again once the change is complete.
    connect(
        &m_parts.today, &TodayStore::daysChanged, this,
        [this] {
            syncIsland();
            recheck();
        },
        Qt::QueuedConnection);

    syncIsland();
    m_parts.clock.singleShot(std::chrono::seconds(launchDelaySeconds), this, [this] { checkArguments(); });
}

void DayRhythm::checkArguments()
{
    // --dawn wins when both arguments are given, and either one replaces the first automatic
    // check.
    if (m_arguments.contains(QStringLiteral("--dawn")))
        presentDawn();
    else if (m_arguments.contains(QStringLiteral("--evening")))
        presentEvening();
    else
        check(m_parts.clock.now());

    if (!m_arguments.contains(QStringLiteral("--island-demo")))
        return;
    LiveIsland::Activity first;
    first.id = QStringLiteral("demo-a");
    first.symbol = QStringLiteral("timer");
    first.title = ::tr("Island demo");
    first.ends = m_parts.clock.now().addSecs(600);
    first.total = 600;
    m_parts.island.set(first);
    m_parts.clock.singleShot(4s, this, [this] {
        LiveIsland::Activity second;
        second.id = QStringLiteral("demo-b");
        second.symbol = QStringLiteral("wind");
        second.title = ::tr("Swapped in");
        second.ends = m_parts.clock.now().addSecs(300);
        second.total = 300;
        m_parts.island.set(second);
    });
}

void DayRhythm::setDawnOn(bool on)
{
    // Stored even when the value is unchanged, so a default that is set again becomes an explicit
    // setting.
    m_parts.defaults.setBoolean(dawnOnKey, on);
    if (m_dawnOn == on)
        return;
    m_dawnOn = on;
    Q_EMIT dawnOnChanged();
    if (m_started)
        recheck();
}

void DayRhythm::setEveningOn(bool on)
{
    m_parts.defaults.setBoolean(eveningOnKey, on);
    const bool changed = m_eveningOn != on;
    m_eveningOn = on;
    syncIsland();
    if (changed)
        Q_EMIT eveningOnChanged();
    if (changed && m_started)
        recheck();
}

void DayRhythm::setEveningMinutes(int minutes)
{
    m_parts.defaults.setInteger(eveningMinutesKey, minutes);
    const bool changed = m_eveningMinutes != minutes;
    // Set before syncIsland(), which works out the island's end time from it.
    m_eveningMinutes = minutes;
    syncIsland();
    // The evening reminder listens to this and reschedules itself.
    if (changed)
        Q_EMIT eveningMinutesChanged();
    if (changed && m_started)
        recheck();
}

QDateTime DayRhythm::eveningTime(const QDateTime &moment) const
{
    // Uses the date of the moment: with the evening at 22:00, a moment at 00:30 gives the coming
    // evening, not the past one.
    return startOfDay(moment).addSecs(qint64(m_eveningMinutes) * 60);
}

QString DayRhythm::eveningLabel() const
{
    return TimeText::hoursAndMinutes(eveningTime(m_parts.clock.now()).toLocalTime().time());
}

QString DayRhythm::todayKey() const
{
    return TodayStore::dayKey(m_parts.clock.now());
}

bool DayRhythm::skippedToday(Panel kind) const
{
    // Compares with today's key, so a skip lapses by itself once the day key changes.
    return m_parts.defaults.text(kindName(kind) + QStringLiteral("SkippedOn")) == todayKey();
}

void DayRhythm::skipToday(Panel kind)
{
    m_parts.defaults.setText(kindName(kind) + QStringLiteral("SkippedOn"), todayKey());
}

void DayRhythm::check(const QDateTime &now)
{
    decide(now);
    schedule();
}

void DayRhythm::recheck()
{
    check(m_parts.clock.now());
}

QDateTime DayRhythm::nextCheck(const QDateTime &now) const
{
    const QDateTime dayStart = startOfDay(now);
    // Starts from the next midnight and moves earlier for each valid candidate still ahead. With
    // the evening at 22:00 and no snooze, a check at 02:00 gives 04:00, one at 10:00 gives 22:00
    // and one at 23:00 gives midnight.
    QDateTime next = dayStart.addDays(1);
    const auto consider = [&](const QDateTime &moment) {
        if (moment.isValid() && moment > now && moment < next)
            next = moment;
    };
    consider(dayStart.addSecs(4 * 3600));
    consider(eveningTime(now));
    consider(m_dawnSnoozedUntil);
    consider(m_eveningSnoozedUntil);
    return next;
}

void DayRhythm::schedule()
{
    if (!m_timer)
        return;
    const QDateTime now = m_parts.clock.now();
    // The floor of one second keeps a moment that is almost here from setting off checks in quick
    // succession.
    m_timer->start(std::chrono::milliseconds(std::max<qint64>(1000, now.msecsTo(nextCheck(now)))));
}

void DayRhythm::decide(const QDateTime &now)
{
    const bool onboarded = m_parts.onboarded && m_parts.onboarded();
    // An empty onboarded hook holds the panels back; an empty callActive hook counts as no call.
    if (m_panel != Panel::None || !onboarded || (m_parts.callActive && m_parts.callActive()))
        return;

    // The record of the day in which the moment falls.
    const TodayStore::Day day = m_parts.today.days().value(TodayStore::dayKey(now));
    const QDateTime evening = eveningTime(now);

    // The evening is tried first and needs an intention that has no outcome yet. A snooze ends
    // exactly at its stored time, so a check at that moment may open the panel.
    if (m_eveningOn && now >= evening && day.intention && !day.outcome && !skippedToday(Panel::Evening) &&
        (!m_eveningSnoozedUntil.isValid() || m_eveningSnoozedUntil <= now)) {
        presentEvening();
        return;
    }

    const int hour = now.toLocalTime().time().hour();
    // Hours 4 to 13 cover 04:00 to 13:59. An earlier evening time cuts this short: with 720
    // minutes the dawn panel stops opening by itself at 12:00.
    if (m_dawnOn && hour >= 4 && hour <= 13 && now < evening && !day.intention && !skippedToday(Panel::Dawn) &&
        (!m_dawnSnoozedUntil.isValid() || m_dawnSnoozedUntil <= now))
        presentDawn();
}

void DayRhythm::presentDawn()
{
    if (m_panel != Panel::None)
        return;
    show(Panel::Dawn);
}

void DayRhythm::presentEvening()
{
    if (m_panel != Panel::None)
        return;
    // Without an intention there is nothing to close, so the dawn panel opens instead.
    if (!m_parts.today.today().intention) {
        presentDawn();
        return;
    }
    show(Panel::Evening);
}

void DayRhythm::show(Panel kind)
{
    // Set before the signal, so a listener reads the new panel and a nested request to open
    // another is ignored.
    m_panel = kind;
    Log::write(kindName(kind) + QStringLiteral(" shown"));
    Q_EMIT panelChanged();
}

void DayRhythm::closeDawn(bool skipped)
{
    if (m_panel != Panel::Dawn)
        return;
    // Any close that is not a skip sets a snooze; once the day has an intention, decide() no
    // longer opens this panel anyway.
    if (skipped)
        skipToday(Panel::Dawn);
    else
        m_dawnSnoozedUntil = m_parts.clock.now().addSecs(snoozeSeconds);
    closePanel();
}

void DayRhythm::closeEvening(EveningResult result)
{
    if (m_panel != Panel::Evening)
        return;
    if (result == EveningResult::Later)
        m_eveningSnoozedUntil = m_parts.clock.now().addSecs(snoozeSeconds);
    else if (result == EveningResult::Skip)
        skipToday(Panel::Evening);
    closePanel();
}

void DayRhythm::closePanel()
{
    m_panel = Panel::None;
    Q_EMIT panelChanged();
    syncIsland();
    // A snooze or a skip moves the next moment that counts.
    schedule();
}

void DayRhythm::syncIsland()
{
    const TodayStore::Day day = m_parts.today.today();
    if (!day.intention || day.outcome || m_parts.defaults.text(intentionHiddenKey) == todayKey()) {
        m_parts.island.remove(intentionId);
        return;
    }

    const QDateTime now = m_parts.clock.now();
    // Past the evening time the end stays a minute ahead, so the activity does not start out
    // finished. The total is at least an hour: at 21:30 with the evening at 22:00, 1800 seconds
    // remain but the total is 3600.
    const QDateTime ends = std::max(eveningTime(now), now.addSecs(60));
    LiveIsland::Activity activity;
    activity.id = intentionId;
    activity.symbol = QStringLiteral("sun.max");
    activity.title = *day.intention;
    activity.ends = ends;
    activity.total = double(std::max<qint64>(now.secsTo(ends), 3600));
    activity.doneTitle = ::tr("Close the day now");
    activity.endTitle = ::tr("Hide until tomorrow");
    activity.barTitle = *day.intention;
    activity.endsLabel = ::tr("Evening check-in");

    // The callbacks may run after this object is gone, so each tests the pointer first.
    const QPointer<DayRhythm> self(this);
    m_parts.island.set(
        activity,
        [self] {
            if (self)
                self->presentEvening();
        },
        [self] {
            if (self)
                self->hideIntentionToday();
        },
        {{::tr("Change intention…"),
          [self] {
              if (self)
                  self->presentDawn();
          }},
         {::tr("Open Today"), [self] {
              if (self)
                  Q_EMIT self->todayRequested();
          }}});
}

void DayRhythm::hideIntentionToday()
{
    // Stores the day rather than a plain flag, so syncIsland() no longer hides an intention when
    // it runs on a later day.
    m_parts.defaults.setText(intentionHiddenKey, todayKey());
    m_parts.island.remove(intentionId);
}
