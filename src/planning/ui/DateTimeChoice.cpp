/*
 * Keeps a chosen local date and time apart from the month on show, with a signal for each. Every
 * change of the choice goes through choose(), which alone writes m_value. setValue() and pickDay()
 * also turn the page to the chosen month, while showMonth() turns it and leaves the choice alone.
 * m_shown is kept on the first of its month, so two dates in one month compare as the same page.
 */
#include "DateTimeChoice.h"

#include <QLocale>

using namespace Qt::StringLiterals;

DateTimeChoice::DateTimeChoice(QString localeName, QObject *parent)
    : QObject(parent)
    , m_localeName(std::move(localeName))
{}

void DateTimeChoice::setLocaleName(const QString &localeName)
{
    if (localeName == m_localeName)
        return;
    m_localeName = localeName;
    // The month title and hour labels depend on the locale and report through this signal, so it
    // goes out though the month stays.
    Q_EMIT shownChanged();
}

void DateTimeChoice::setValue(const QDateTime &value)
{
    const QDateTime local = value.toLocalTime();
    // The minute is not rounded to a step: 09:07:42 is kept as 09:07, for which minuteIndex()
    // gives 7 / 5 = 1.
    choose(local.date(), QTime(local.time().hour(), local.time().minute()));
    const QDate first(local.date().year(), local.date().month(), 1);
    if (first != m_shown) {
        m_shown = first;
        Q_EMIT shownChanged();
    }
}

QString DateTimeChoice::monthTitle() const
{
    const QLocale locale(m_localeName);
    return locale.standaloneMonthName(m_shown.month()) + u' ' + QString::number(m_shown.year());
}

QStringList DateTimeChoice::hourLabels() const
{
    const QLocale locale(m_localeName);
    // The locale's own short time format says whether it counts the day in two halves.
    const bool halves = locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
    QStringList labels;
    // 13:00 reads like "1 PM" in a locale with halves and "13" in the others.
    for (int hour = 0; hour < 24; ++hour)
        labels << (halves ? locale.toString(QTime(hour, 0), u"h AP"_s) : locale.toString(QTime(hour, 0), u"HH"_s));
    return labels;
}

QStringList DateTimeChoice::minuteLabels() const
{
    QStringList labels;
    for (int minute = 0; minute < 60; minute += minuteStep)
        labels << u"%1"_s.arg(minute, 2, 10, QChar(u'0'));
    return labels;
}

void DateTimeChoice::showMonth(int delta)
{
    if (delta == 0 || !m_shown.isValid())
        return;
    // Every month has a first, so no day is ever clamped: -1 from January 2025 gives 1 December
    // 2024.
    m_shown = m_shown.addMonths(delta);
    Q_EMIT shownChanged();
}

void DateTimeChoice::pickDay(const QDate &day)
{
    if (!day.isValid())
        return;
    choose(day, m_value.time());
    const QDate first(day.year(), day.month(), 1);
    if (first != m_shown) {
        m_shown = first;
        Q_EMIT shownChanged();
    }
}

void DateTimeChoice::pickHour(int hour)
{
    if (hour < 0 || hour > 23)
        return;
    choose(m_value.date(), QTime(hour, m_value.time().minute()));
}

void DateTimeChoice::pickMinute(int index)
{
    // With steps of 5 the indexes run from 0 to 11, and 11 gives minute 55.
    if (index < 0 || index >= 60 / minuteStep)
        return;
    choose(m_value.date(), QTime(m_value.time().hour(), index * minuteStep));
}

void DateTimeChoice::choose(const QDate &day, const QTime &time)
{
    QDateTime chosen(day, time);
    // A time the clocks skip that night (a change to summer time) moves on to the first that exists.
    if (!chosen.isValid())
        chosen = QDateTime(day, time.addSecs(3600));
    // Without a valid day, as when an hour is picked before any date is set, both tries fail and
    // the old value stays.
    if (!chosen.isValid() || chosen == m_value)
        return;
    m_value = chosen;
    Q_EMIT valueChanged();
}
