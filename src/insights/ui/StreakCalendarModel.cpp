/*
 * Builds the figures and day cells of the current month's streak calendar. A change of the day
 * records or a call of setActive leads to refresh, which does nothing while inactive; otherwise it
 * takes the streak from Streaks and the grid from StreakMonth, walks the month day by day, and
 * replaces the three results before the one signal. The clock is read once per refresh, so the
 * streak and the today mark agree.
 */
#include "StreakCalendarModel.h"

#include "StreakMonth.h"
#include "Streaks.h"

#include "Clock.h"
#include "Language.h"
#include "TodayStore.h"

using namespace Qt::StringLiterals;

StreakCalendarModel::StreakCalendarModel(const TodayStore &today, const KeptDays &kept, const Clock &clock,
                                         const QLocale &weeks, QObject *parent)
    : QObject(parent)
    , m_today(today)
    , m_kept(kept)
    , m_clock(clock)
    , m_weeks(weeks)
{
    connect(&today, &TodayStore::daysChanged, this, &StreakCalendarModel::refresh);
}

void StreakCalendarModel::setActive(bool active)
{
    // An unchanged value still refreshes, which StatDetailModel uses to bring a shown calendar up
    // to date. Turning it off leaves the last cells in place.
    m_active = active;
    refresh();
}

void StreakCalendarModel::refresh()
{
    if (!m_active)
        return;
    const QDateTime now = m_clock.now();
    const QDate today = now.date();
    const Streaks::Result streak = Streaks::compute(m_today, m_kept, now);
    const StreakMonth::Span month = StreakMonth::span(today, m_weeks.firstDayOfWeek());

    QVariantList cells;
    // With a lead of 2 the 1st of the month is the third cell.
    for (int i = 0; i < month.lead; ++i)
        cells.append(QVariantMap{{u"blank"_s, true}});
    int keptThisMonth = 0;
    // Days after today get a cell too; without a record they are neither kept nor scored.
    for (int offset = 0; offset < month.days; ++offset) {
        const QDate date = month.first.addDays(offset);
        const QString key = TodayStore::dayKey(date);
        const auto record = m_today.days().constFind(key);
        const bool hasRecord = record != m_today.days().cend();
        const bool kept = hasRecord && Streaks::kept(*record);
        keptThisMonth += kept;
        // The score needs a check-in, which a day may lack; the cell then carries -1.
        std::optional<int> score;
        if (hasRecord && record->checkin)
            score = TodayStore::score(*record->checkin);
        // Kept wins over covered, so a cell is never both.
        const bool covered = !kept && streak.covered.contains(key);
        QString tip;
        if (kept)
            tip = score ? trf("Showed up · Ridid %lld", qint64(*score)) : ::tr("Showed up");
        else if (covered)
            tip = ::tr("A shield covered this day");
        cells.append(QVariantMap{{u"blank"_s, false},
                                 {u"day"_s, date.day()},
                                 {u"kept"_s, kept},
                                 {u"covered"_s, covered},
                                 {u"today"_s, date == today},
                                 {u"score"_s, score.value_or(-1)},
                                 {u"intensity"_s, StreakMonth::intensity(score)},
                                 {u"tip"_s, tip}});
    }
    const auto figure = [](const char *label, int value, const QString &hint) {
        return QVariantMap{{u"label"_s, ::tr(label)}, {u"value"_s, QString::number(value)}, {u"hint"_s, hint}};
    };
    m_figures = {
        figure(QT_TRID_NOOP("Streak"), streak.days,
               streak.keptToday ? ::tr("kept today") : ::tr("today is still open")),
        figure(QT_TRID_NOOP("Best streak"), streak.best, ::tr("without shields")),
        figure(QT_TRID_NOOP("Shields"), streak.shields, trf("of %lld", qint64(Streaks::mostShields))),
        figure(QT_TRID_NOOP("This month"), keptThisMonth, ::tr("days kept")),
    };
    // The month's name in the interface language, as it stands alone (not the form inside a date), and the year.
    const QLocale language(AppLanguage::interfaceLocalisations().value(0, u"en"_s));
    m_monthTitle = (language.standaloneMonthName(today.month()) + u' ' + QString::number(today.year())).toUpper();
    m_cells = cells;
    Q_EMIT changed();
}
