#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Clock;
class DayRhythm;
class Defaults;
class Notifier;
class Timer;
class WakeEvents;

// The three daily reminders (morning intention, evening check-in, prayer) and what a click on one opens. The
// desktop's notification service cannot schedule, so the app fires each reminder itself at its local time
// while it runs; a reminder whose time passed today while the app was not running or the machine slept is
// shown once at the next launch or wake.
class MacNotifications : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Dawn, Evening, Prayer };
    Q_ENUM(Kind)
    static constexpr Kind kinds[] = {Kind::Dawn, Kind::Evening, Kind::Prayer};

    struct Parts
    {
        Clock &clock;
        Defaults &defaults;
        DayRhythm &rhythm;
        Notifier &notifier;
        WakeEvents &wake;
    };

    explicit MacNotifications(Parts parts, QObject *parent = nullptr);
    ~MacNotifications() override;

    // Reads whether reminders can show, catches up on today's missed reminders, then waits for the next one.
    // Never asks for anything.
    void start();
    bool isStarted() const { return m_started; }

    static QString rawValue(Kind kind);
    static std::optional<Kind> kindOf(const QString &raw);
    static int defaultMinutes(Kind kind);
    // The reminder's title and body.
    static QString title(Kind kind);
    static QString body(Kind kind);

    // Whether the desktop shows the app's reminders: none until first read, then whether a notification
    // service answers. Read at start and again when a reminder is switched on while not known to be allowed.
    std::optional<bool> allowed() const { return m_allowed; }

    bool isOn(Kind kind) const;
    // Minutes after local midnight; the evening reminder shares the evening panel's time.
    int minutes(Kind kind) const;
    void set(Kind kind, bool on);
    void setMinutes(Kind kind, int minutes);

    // Plans the next reminder from the current settings.
    void reschedule();
    // When the next reminder fires; invalid when every reminder is off.
    QDateTime nextFire() const { return m_nextFire; }
    // The moment of the kind's reminder on the local day of the moment: its start plus minutes × 60 s.
    QDateTime fireTime(Kind kind, const QDateTime &moment) const;

    // What a click on a notification with the kind's text opens.
    void open(const QString &kind);

Q_SIGNALS:
    void settingsChanged();
    void allowedChanged();
    // The home window should show, on the page stored under "homePage".
    void homeRequested();

private:
    void deliverDue();
    void deliver(Kind kind);

    Parts m_parts;
    std::unique_ptr<Timer> m_timer;
    QDateTime m_nextFire;
    std::optional<bool> m_allowed;
    bool m_started = false;
};
