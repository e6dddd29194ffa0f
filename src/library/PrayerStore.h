#pragma once

#include "Prayers.h"

#include <QObject>
#include <QSet>
#include <QStringList>

class Clock;
class Defaults;
class EssenceLedger;
class TodayStore;

// The user's own side of the prayer practice: the prayers saved, newest first, and the local days on which the
// user said amen. An amen also notes the practice in today's record and earns essence once a day.
class PrayerStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList saved READ saved NOTIFY savedChanged)
    Q_PROPERTY(int amenDayCount READ amenDayCount NOTIFY amenDaysChanged)
    Q_PROPERTY(bool amenToday READ amenToday NOTIFY amenDaysChanged)

public:
    static const QString savedKey;    // "prayersSaved"
    static const QString amenDaysKey; // "prayersAmenDays"
    static constexpr int writtenAmenDays = 400;

    // Reads both lists; a missing or mistyped value counts as empty.
    PrayerStore(Defaults &defaults, const Clock &clock, TodayStore &today, EssenceLedger &essence,
                QObject *parent = nullptr);

    const QStringList &saved() const { return m_saved; }
    const QSet<QString> &amenDays() const { return m_amenDays; }
    int amenDayCount() const { return int(m_amenDays.size()); }
    // Whether today's local day key is among the amen days; it turns at local midnight.
    bool amenToday() const;
    Q_INVOKABLE bool isSaved(const QString &id) const { return m_saved.contains(id); }

    Q_INVOKABLE void toggleSaved(const QString &id);
    // Marks today as said and notes the practice "prayer"; essence is earned for the first amen of a day only.
    void amen(const Prayers::Reading &reading);

Q_SIGNALS:
    void savedChanged();
    void amenDaysChanged();

private:
    QString todayKey() const;

    Defaults &m_defaults;
    const Clock &m_clock;
    TodayStore &m_today;
    EssenceLedger &m_essence;
    QStringList m_saved;
    QSet<QString> m_amenDays;
};
