#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class Clock;
class LiveIsland;
class Timer;

// The next-step card's two-minute starter: a countdown of 120 s on the clock that shows the time left rounded up to
// a whole second and never ends by itself, with its activity "starter" on the live island. "I did it" and "Stop" on
// the card and on the island do the same (the activity is NextStepChoice::starterActivity). It wakes only when the
// second shown changes, and not at all when no starter runs or its two minutes are over. GUI thread.
class StarterTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
    // "2:00", "1:59" … "0:00".
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY secondsLeftChanged)
    // The seconds left over the two minutes, for the ring.
    Q_PROPERTY(double fraction READ fraction NOTIFY secondsLeftChanged)
    Q_PROPERTY(bool over READ over NOTIFY secondsLeftChanged)
    // Translated here.
    Q_PROPERTY(QString headline READ headline NOTIFY secondsLeftChanged)
    Q_PROPERTY(QString line READ line NOTIFY secondsLeftChanged)
    // Untranslated: the button translates it.
    Q_PROPERTY(QString stopLabel READ stopLabel NOTIFY secondsLeftChanged)

public:
    static constexpr std::chrono::seconds length{120};

    StarterTimer(Clock &clock, LiveIsland &island, QObject *parent = nullptr);
    // A starter still running leaves the island with its owner.
    ~StarterTimer() override;

    bool running() const { return m_ends.isValid(); }
    QDateTime ends() const { return m_ends; }
    int secondsLeft() const { return m_secondsLeft; }
    QString timeLeft() const;
    double fraction() const;
    bool over() const { return running() && m_secondsLeft == 0; }
    QString headline() const;
    QString line() const;
    QString stopLabel() const;

    // Starts two minutes from now under title on the card and the island; a later start replaces the earlier one.
    void start(const QString &title);
    // Ends the starter in both places: the card's "Stop" or "Close", and the island's "Stop".
    Q_INVOKABLE void stop();
    // "I did it", on the card or on the island: the owner completes the step, which ends the starter.
    Q_INVOKABLE void didIt();

Q_SIGNALS:
    void runningChanged();
    void secondsLeftChanged();
    void didItChosen();

private:
    void update();

    Clock &m_clock;
    LiveIsland &m_island;
    std::unique_ptr<Timer> m_timer;
    QDateTime m_ends;
    int m_secondsLeft = 0;
};
