#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <optional>

class CalendarScheduler;
class Clock;

// What every schedule button shares: the calendar scheduler that writes the event, the clock its default start
// comes from, the durations it offers and the texts of its outcome. One for the app; each button keeps its own
// choice in a ScheduleButtonModel.
class Scheduling : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    // The durations offered, in order: {value: minutes, label} (labels untranslated, as pickers take them).
    Q_PROPERTY(QVariantList durations READ durations CONSTANT)

public:
    struct Services
    {
        CalendarScheduler &scheduler;
        Clock &clock;
        QString localeName; // the dates and times the button shows
    };

    static constexpr int defaultMinutes = 30;

    explicit Scheduling(Services services, QObject *parent = nullptr);

    QVariantList durations() const;
    static bool offers(int minutes);
    // The label of a duration offered; the default's for any other length.
    static QString durationLabel(int minutes);
    // Whether a task or step with this title can be scheduled: something is left once spaces and tabs at both ends
    // are gone.
    static bool canSchedule(const QString &title);

    // The default start: the next :00 or :30 after now.
    QDateTime nextHalfHour() const;
    // Writes the event through the scheduler; none when it was saved, otherwise the text to show.
    QCoro::Task<std::optional<QString>> schedule(QString title, std::optional<QString> notes, QDateTime start,
                                                 int minutes);
    // What a saved event answers: the start with an abbreviated date and a short time.
    QString addedText(const QDateTime &start) const;
    const QString &localeName() const { return m_services.localeName; }

private:
    Services m_services;
};
