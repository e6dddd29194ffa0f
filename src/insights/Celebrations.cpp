/*
 * Decides whether an event deserves a moment, builds its texts and shows it until a timer takes it
 * away. Three triggers, a new essence total, a full day and a closed day, each check a guard in
 * the settings and update it before calling show, so a restart doesn't repeat a celebration. There
 * is no queue: a new moment replaces the current one at once.
 */
#include "Celebrations.h"

#include "DayScore.h"
#include "Journey.h"
#include "TodayStore.h"

#include "Clock.h"
#include "Defaults.h"
#include "Json.h"

#include <algorithm>

using namespace std::chrono_literals;

Celebrations::Celebrations(Defaults &defaults, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
{}

void Celebrations::clear()
{
    if (!m_current)
        return;
    m_current.reset();
    Q_EMIT currentChanged();
}

Celebrations::Text Celebrations::scoreLine(int score, std::optional<int> usual)
{
    if (!usual)
        return {QString::fromUtf8(QT_TRID_NOOP("Your usual shows after a few days.")), {}};
    // The sign picks the wording and the number is shown without it, so a difference of -7 reads
    // as 7 below.
    const int difference = DayScore::pointsAboveUsual(score, *usual);
    if (difference == 0)
        return {QString::fromUtf8(QT_TRID_NOOP("Right on your usual.")), {}};
    if (difference > 0)
        return {QString::fromUtf8(QT_TRID_NOOP("%lld above your usual.")), {QString::number(difference)}};
    return {QString::fromUtf8(QT_TRID_NOOP("%lld below your usual.")), {QString::number(-difference)}};
}

void Celebrations::essenceChanged(qint64 total)
{
    const QString key = QStringLiteral("journeyLevel");
    const int level = Journey::level(total);
    const std::optional<qint64> seen = m_defaults.integer(key);
    // The level a user already has when this first looks is never celebrated; the stored level never goes down.
    if (!seen) {
        m_defaults.setInteger(key, level);
        return;
    }
    // An equal or fallen total ends here, so losing essence and regaining it celebrates nothing
    // twice.
    if (*seen >= level)
        return;
    // The new level is stored in one step, so a jump over several levels gives a single moment,
    // for the last of them.
    m_defaults.setInteger(key, level);
    const QString title = Journey::title(level);
    Moment moment{Json::newId(),
                  QStringLiteral("arrow.up.circle.fill"),
                  QString::fromUtf8(QT_TRID_NOOP("Level %lld")),
                  QString::fromUtf8(QT_TRID_NOOP("%@, one level further.")),
                  false,
                  {QString::number(level)},
                  {title}};
    // The titles of the old and new levels are compared, not the levels. From 4 to 5 the title
    // goes from Seeker to Explorer and the moment becomes big; from 5 to 6 it stays the plain
    // level text.
    if (title != Journey::title(int(*seen))) {
        moment.symbol = QStringLiteral("crown.fill");
        // Picks the English article by the title's first letter, which works because the titles
        // are capitalised: "an Explorer", but "a Guide".
        moment.line = QStringLiteral("AEIOU").contains(title.front())
                          ? QString::fromUtf8(QT_TRID_NOOP("You're an %@ now."))
                          : QString::fromUtf8(QT_TRID_NOOP("You're a %@ now."));
        moment.big = true;
    }
    show(moment);
}

void Celebrations::fullDay()
{
    const QString today = TodayStore::dayKey(m_clock.now());
    const QString dayKey = QStringLiteral("fullDayOn");
    if (m_defaults.text(dayKey) == today)
        return;
    // Written before showing, as the score's guard is.
    m_defaults.setText(dayKey, today);
    const QString countKey = QStringLiteral("fullDays");
    // A missing or negative count is taken as 0, so the day at hand becomes the first.
    const qint64 before = std::max<qint64>(0, m_defaults.integer(countKey).value_or(0));
    m_defaults.setInteger(countKey, before + 1);
    Moment moment{Json::newId(),
                  QStringLiteral("sun.max.fill"),
                  QString::fromUtf8(QT_TRID_NOOP("A full day")),
                  QString::fromUtf8(QT_TRID_NOOP("You did every part of today, your first full day.")),
                  true,
                  {},
                  {}};
    // The text above is for the first full day only. With 4 days counted before, this line is
    // filled with 5.
    if (before > 0) {
        moment.line = QString::fromUtf8(QT_TRID_NOOP("You did every part of today. That makes %lld full days."));
        moment.lineArguments = {QString::number(before + 1)};
    }
    show(moment);
}

void Celebrations::dayClosed(int score, std::optional<int> usual)
{
    const QString today = TodayStore::dayKey(m_clock.now());
    const QString key = QStringLiteral("scoreRevealedOn");
    if (m_defaults.text(key) == today)
        return;
    // Written before showing: a moment replaced or never seen still counts as revealed for the day.
    m_defaults.setText(key, today);
    const Text line = scoreLine(score, usual);
    // Big only when there is a usual score and today's is strictly above it.
    show({Json::newId(),
          QStringLiteral("chart.bar.fill"),
          QString::fromUtf8(QT_TRID_NOOP("Your day: %lld")),
          line.text,
          usual.has_value() && score > *usual,
          {QString::number(score)},
          line.arguments});
}

void Celebrations::show(const Moment &moment)
{
    // Haptic feedback has no counterpart on this platform.
    m_current = moment;
    Q_EMIT currentChanged();
    // The timer of an earlier moment is not stopped when a new one replaces it, so it remembers
    // which moment it was started for. When it fires and finds another id, it leaves the newer
    // moment to its own timer.
    const QString id = moment.id;
    m_clock.singleShot(moment.big ? 4200ms : 3000ms, this, [this, id] {
        if (m_current && m_current->id == id)
            clear();
    });
}
