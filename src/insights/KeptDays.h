#pragma once

#include <QObject>
#include <QString>

#include <vector>

class Clock;
class Defaults;
class TodayStore;

// The days the user kept, recorded apart from the day records under a settings key of its own and never pruned,
// so that a streak and the best streak reach further back than the day store's 90 days of records. It follows
// the day records: a day joins when its record becomes kept and leaves when its record stops being kept, and
// each change is written at once. A day whose record was pruned keeps what its record last said.
class KeptDays : public QObject
{
    Q_OBJECT

public:
    static const QString settingsKey;

    // Reads the stored days (an unreadable value is set aside and the record starts from the day records), then
    // takes in the day records the store holds now. The store outlives this.
    KeptDays(Defaults &defaults, const Clock &clock, const TodayStore &today, QObject *parent = nullptr);

    // The kept days as Julian day numbers, ascending, each once.
    const std::vector<qint64> &days() const { return m_days; }

private:
    void follow();
    void save();

    Defaults &m_defaults;
    const TodayStore &m_today;
    std::vector<qint64> m_days;
};
