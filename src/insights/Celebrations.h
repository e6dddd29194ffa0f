#pragma once

#include "CelebrationMoment.h"

#include "DayCloseAnnouncer.h"

#include <QObject>

#include <optional>

class Clock;
class Defaults;

// The announcer of celebration moments: at most one current moment, which clears itself after a
// few seconds.
class Celebrations : public QObject, public DayCloseAnnouncer
{
    Q_OBJECT

public:
    using Moment = CelebrationMoment;

    Celebrations(Defaults &defaults, Clock &clock, QObject *parent = nullptr);

    const std::optional<Moment> &current() const { return m_current; }
    void clear();

    // The essence total has a new value: a rise of its journey level past the highest one seen is celebrated, big
    // when the level brings a new title. The first value ever seen only sets that level.
    void essenceChanged(qint64 total);

    // Every part of today is done: celebrated at most once per local day, with the running count of full days.
    void fullDay();

    // Reveals the closed day's score beside the usual one, at most once per local day.
    void dayClosed(int score, std::optional<int> usual) override;

    // A text to translate and the arguments it is filled with.
    struct Text
    {
        QString text;
        QStringList arguments;
    };
    // The line shown under the day's score.
    static Text scoreLine(int score, std::optional<int> usual);

Q_SIGNALS:
    void currentChanged();

private:
    void show(const Moment &moment);

    Defaults &m_defaults;
    Clock &m_clock;
    std::optional<Moment> m_current;
};
