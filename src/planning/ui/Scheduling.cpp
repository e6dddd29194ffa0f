/*
 * Serves all schedule buttons with the offered lengths, the title check, the default start and the
 * outcome text. It keeps no per-button state: event writing goes straight to the calendar
 * scheduler, and the length functions all read one table, so picker, check and label agree.
 */
#include "Scheduling.h"

#include "CalendarScheduler.h"
#include "Clock.h"
#include "Language.h"
#include "Lengths.h"
#include "Text.h"
#include "TimeText.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<Length, 5> durationsOffered{{
    {15, QT_TRID_NOOP("15 min")},
    {30, QT_TRID_NOOP("30 min")},
    {60, QT_TRID_NOOP("1 hour")},
    {90, QT_TRID_NOOP("90 min")},
    {120, QT_TRID_NOOP("2 hours")},
}};

} // namespace

Scheduling::Scheduling(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{}

QVariantList Scheduling::durations() const
{
    return Lengths::options(durationsOffered);
}

bool Scheduling::offers(int minutes)
{
    return Lengths::label(durationsOffered, minutes).has_value();
}

QString Scheduling::durationLabel(int minutes)
{
    // The default must stay in the table: the fallback is dereferenced on every call, even when
    // the length is found. For example, 45 is not offered and gets the label of 30.
    return Lengths::label(durationsOffered, minutes).value_or(*Lengths::label(durationsOffered, defaultMinutes));
}

bool Scheduling::canSchedule(const QString &title)
{
    return !Text::isSpaceBlank(title);
}

QDateTime Scheduling::nextHalfHour() const
{
    return CalendarScheduler::nextHalfHour(m_services.clock.now());
}

QCoro::Task<std::optional<QString>> Scheduling::schedule(QString title, std::optional<QString> notes, QDateTime start,
                                                         int minutes)
{
    return m_services.scheduler.schedule(std::move(title), std::move(notes), std::move(start), minutes);
}

QString Scheduling::addedText(const QDateTime &start) const
{
    // The start may be in another time zone; date and hour are both taken from its local form.
    const QDateTime local = start.toLocalTime();
    return trf("Added for %1$@ at %2$@, with a reminder 10 minutes before.",
               TimeText::mediumDate(local, m_services.localeName),
               TimeText::hoursAndMinutes(local.time(), QLocale(m_services.localeName)));
}
