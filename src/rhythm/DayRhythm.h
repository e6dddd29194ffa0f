#pragma once

#include "DayPanels.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Clock;
class Defaults;
class LiveIsland;
class Timer;
class TodayStore;
class WakeEvents;

// The controller of the day's two calm moments: it decides when the dawn panel (the user sets one
// intention for the day) and the evening panel (the user closes the day against it) are due, keeps
// today's intention on the live island until the day is closed, and holds the rhythm's three
// settings. It does not draw: a panel host watches `panel` and shows the matching view, which reports
// back through closeDawn() or closeEvening().
class DayRhythm : public QObject, public DayPanels
{
    Q_OBJECT
    Q_PROPERTY(bool dawnOn READ dawnOn WRITE setDawnOn NOTIFY dawnOnChanged)
    Q_PROPERTY(bool eveningOn READ eveningOn WRITE setEveningOn NOTIFY eveningOnChanged)
    Q_PROPERTY(int eveningMinutes READ eveningMinutes WRITE setEveningMinutes NOTIFY eveningMinutesChanged)
    Q_PROPERTY(QString eveningLabel READ eveningLabel NOTIFY eveningMinutesChanged)
    Q_PROPERTY(Panel panel READ panel NOTIFY panelChanged)

public:
    enum class Panel { None, Dawn, Evening };
    Q_ENUM(Panel)
    // How the user left the evening panel.
    enum class EveningResult { Closed, Later, Skip };
    Q_ENUM(EveningResult)

    struct Parts
    {
        Clock &clock;
        Defaults &defaults;
        TodayStore &today;
        LiveIsland &island;
        WakeEvents &wake;
        // Whether a live voice call is connecting or running; no panel opens on its own meanwhile.
        std::function<bool()> callActive;
        // Whether the user has finished onboarding; before that no panel opens on its own. None: never.
        std::function<bool()> onboarded = {};
    };

    static constexpr int launchDelaySeconds = 3;
    static constexpr int snoozeSeconds = 1800;

    // Reads the three settings once; the arguments are the process's launch arguments.
    DayRhythm(Parts parts, QStringList arguments, QObject *parent = nullptr);
    ~DayRhythm() override;

    // Starts the timed checks, the wake check and the launch-argument check 3 s from now.
    void start();
    bool isStarted() const { return m_started; }

    bool dawnOn() const { return m_dawnOn; }
    void setDawnOn(bool on);
    bool eveningOn() const { return m_eveningOn; }
    void setEveningOn(bool on);
    int eveningMinutes() const { return m_eveningMinutes; }
    void setEveningMinutes(int minutes);
    // Today's evening time in the user's short time style, without a date.
    QString eveningLabel() const;
    // The start of the moment's local day plus eveningMinutes × 60 s: on a day with a clock change the
    // wall-clock time moves by the change.
    QDateTime eveningTime(const QDateTime &moment) const;

    Panel panel() const { return m_panel; }

    // Decides whether a panel is due at the moment and presents it; once started, the next check is timed for
    // nextCheck() from the clock's now.
    void check(const QDateTime &now);
    // Checks at once: something the decision reads without a signal changed (a call ended, the welcome was
    // finished).
    void recheck();
    // The next moment after `now` at which the time alone can make a panel due: the day's 4:00 (dawn opens), its
    // evening time, the end of a snooze, or the next midnight (a new day's record; skips lapse). Between those only
    // a change of state can, and each change checks at once: nothing polls.
    QDateTime nextCheck(const QDateTime &now) const;
    // Show a panel at once, ignoring schedule, snoozes and skips; nothing happens while one is shown.
    // The evening panel falls back to the dawn panel on a day without an intention.
    Q_INVOKABLE void presentDawn() override;
    Q_INVOKABLE void presentEvening() override;
    // What the panels report when the user leaves them; ignored when that panel is not shown.
    Q_INVOKABLE void closeDawn(bool skipped);
    Q_INVOKABLE void closeEvening(DayRhythm::EveningResult result);

    // Puts today's intention on the live island, or takes it off, from the current state.
    void syncIsland();
    // The intention activity's "Hide until tomorrow".
    void hideIntentionToday();

    bool skippedToday(Panel kind) const;

Q_SIGNALS:
    void dawnOnChanged();
    void eveningOnChanged();
    void eveningMinutesChanged();
    void panelChanged();
    // The intention activity's "Open Today".
    void todayRequested();

private:
    void checkArguments();
    void decide(const QDateTime &now);
    void schedule();
    void skipToday(Panel kind);
    void show(Panel kind);
    void closePanel();
    QString todayKey() const;

    Parts m_parts;
    QStringList m_arguments;
    std::unique_ptr<Timer> m_timer;
    bool m_started = false;
    bool m_dawnOn = true;
    bool m_eveningOn = true;
    int m_eveningMinutes = 1320;
    Panel m_panel = Panel::None;
    QDateTime m_eveningSnoozedUntil;
    QDateTime m_dawnSnoozedUntil;
};
