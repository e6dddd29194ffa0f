#include "Scheduling.h"

#include "CalendarScheduler.h"
#include "Clock.h"
#include "Language.h"
#include "TimeText.h"

#include <QVariantMap>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Duration
{
    int minutes;
    const char *label;
};

constexpr std::array<Duration, 5> offered{{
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
    QVariantList list;
    for (const Duration &d : offered)
        list.append(QVariantMap{{u"value"_s, d.minutes}, {u"label"_s, QString::fromUtf8(d.label)}});
    return list;
}

bool Scheduling::offers(int minutes)
{
    return std::any_of(offered.cbegin(), offered.cend(), [minutes](const Duration &d) { return d.minutes == minutes; });
}

QString Scheduling::durationLabel(int minutes)
{
    for (const Duration &d : offered) {
        if (d.minutes == minutes)
            return QString::fromUtf8(d.label);
    }
    return durationLabel(defaultMinutes);
}

bool Scheduling::canSchedule(const QString &title)
{
    for (const QChar c : title) {
        if (c != u' ' && c != u'\t')
            return true;
    }
    return false;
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
    const QDateTime local = start.toLocalTime();
    return trf("Added for %1$@ at %2$@, with a reminder 10 minutes before.",
               TimeText::mediumDate(local, m_services.localeName),
               TimeText::hoursAndMinutes(local.time(), QLocale(m_services.localeName)));
}
