#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class Clock;
class LiveIsland;

// The controller of the morning and evening panels. Until the panels land it runs the launch-argument
// check 3 s after start(): "--dawn" and "--evening" log the panel they would show, "--island-demo" sets
// a demo activity on the live island.
class DayRhythm : public QObject
{
    Q_OBJECT

public:
    DayRhythm(Clock &clock, LiveIsland &island, QStringList arguments, QObject *parent = nullptr);

    void start(std::function<bool()> onboarded);
    bool isStarted() const { return m_started; }

Q_SIGNALS:
    void morningRequested();
    void eveningRequested();

private:
    void checkArguments();

    Clock &m_clock;
    LiveIsland &m_island;
    QStringList m_arguments;
    std::function<bool()> m_onboarded;
    bool m_started = false;
};
