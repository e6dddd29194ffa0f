/*
 * Holds the choices behind one schedule button and turns them into a calendar event.
 * setScheduling() supplies the locale and first start, the setters and pickMinutes() collect the
 * rest, and add() checks that an event can be written before starting write(). That coroutine
 * waits for the shared Scheduling and leaves its outcome in the result text, which opened()
 * clears.
 */
#include "ScheduleButtonModel.h"

#include "DateTimeChoice.h"
#include "Scheduling.h"

#include <QLocale>

ScheduleButtonModel::ScheduleButtonModel(QObject *parent)
    : QObject(parent)
    , m_when(new DateTimeChoice(QLocale().name(), this))
    , m_minutes(Scheduling::defaultMinutes)
{}

ScheduleButtonModel::~ScheduleButtonModel() = default;

void ScheduleButtonModel::setScheduling(Scheduling *scheduling)
{
    if (scheduling == m_scheduling)
        return;
    m_scheduling = scheduling;
    if (m_scheduling) {
        // The picker speaks the app's locale; the start is taken once, as the button first has a clock.
        m_when->setLocaleName(m_scheduling->localeName());
        // A start already held survives a later change of scheduling, so the user's choice is not
        // overwritten.
        if (!m_when->value().isValid())
            m_when->setValue(m_scheduling->nextHalfHour());
    }
    Q_EMIT schedulingChanged();
}

void ScheduleButtonModel::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void ScheduleButtonModel::setNotes(const QString &notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    Q_EMIT notesChanged();
}

bool ScheduleButtonModel::enabled() const
{
    return Scheduling::canSchedule(m_title);
}

QString ScheduleButtonModel::minutesLabel() const
{
    return Scheduling::durationLabel(m_minutes);
}

void ScheduleButtonModel::opened()
{
    setResult(QString(), false);
}

void ScheduleButtonModel::pickMinutes(int minutes)
{
    // Lengths outside the offered list are dropped, which keeps minutesLabel() from showing the
    // default's label for some other length.
    if (minutes == m_minutes || !Scheduling::offers(minutes))
        return;
    m_minutes = minutes;
    Q_EMIT minutesChanged();
}

void ScheduleButtonModel::add()
{
    if (m_busy || !m_scheduling || !enabled())
        return;
    write();
}

QCoro::Task<> ScheduleButtonModel::write()
{
    m_busy = true;
    Q_EMIT busyChanged();
    const QPointer<ScheduleButtonModel> self(this);
    // Tracked apart from the button, because either object may be destroyed during the wait.
    const QPointer<Scheduling> scheduling(m_scheduling);
    // Copied so that the confirmation names the start that was sent, even if the picker moves
    // meanwhile.
    const QDateTime start = m_when->value();
    std::optional<QString> notes;
    if (!m_notes.isEmpty())
        notes = m_notes;
    std::optional<QString> failure = co_await scheduling->schedule(m_title, std::move(notes), start, m_minutes);
    // The button may have gone while the calendar answered.
    if (!self)
        co_return;
    if (failure)
        setResult(*failure, false);
    else if (scheduling)
        setResult(scheduling->addedText(start), true);
    m_busy = false;
    Q_EMIT busyChanged();
}

void ScheduleButtonModel::setResult(const QString &text, bool added)
{
    if (text == m_result && added == m_added)
        return;
    m_result = text;
    m_added = added;
    Q_EMIT resultChanged();
}
