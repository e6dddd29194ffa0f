#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Clock;
class DayRhythm;
class EssenceLedger;
class Timer;
class TodayStore;

// What the sidebars show of the day: the weekday, today's intention with the arc from 06:00 to the
// evening time and how the day was closed, and the two figures (today's zovoz score, the essence
// total). Follows the day store, the rhythm's evening time and the ledger, and moves the arc once a
// minute while it exists.
class SidebarDay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString weekday READ weekday NOTIFY changed)
    Q_PROPERTY(bool hasIntention READ hasIntention NOTIFY changed)
    Q_PROPERTY(QString intention READ intention NOTIFY changed)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY changed)
    Q_PROPERTY(QString eveningLabel READ eveningLabel NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QVariant zovoz READ zovoz NOTIFY changed)
    Q_PROPERTY(int essence READ essence NOTIFY changed)

public:
    struct Parts
    {
        Clock &clock;
        TodayStore &today;
        DayRhythm &rhythm;
        EssenceLedger &essence;
    };

    static constexpr int tickSeconds = 60;
    static constexpr int arcStartSeconds = 6 * 3600;

    explicit SidebarDay(Parts parts, QObject *parent = nullptr);
    ~SidebarDay() override;

    // How far the day has run at the moment, 0 to 1: from 06:00 to the evening time of its local day;
    // a closed day is full.
    static double arcProgress(const QDateTime &moment, int eveningMinutes, bool closed);
    // The text key of the line under the arc for a day's outcome: "Close at %@" (with the evening time)
    // while the day is open or its outcome is unknown.
    static QString statusKeyFor(const std::optional<QString> &outcome);

    QString weekday() const;
    bool hasIntention() const;
    QString intention() const;
    QString statusKey() const;
    QString eveningLabel() const;
    double progress() const;
    // Today's zovoz score; undefined while the day has none.
    QVariant zovoz() const;
    int essence() const;

    // Opens the morning panel, where the intention is set.
    Q_INVOKABLE void setIntention();

Q_SIGNALS:
    void changed();

private:
    Parts m_parts;
    std::unique_ptr<Timer> m_tick;
};
