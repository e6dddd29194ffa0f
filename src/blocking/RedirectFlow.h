#pragma once

#include "RedirectOutcome.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <chrono>

class Clock;
class SpeechOutput;

// The steps of the redirect panel: the four one-minute resets and where each leads, with their timed parts
// (the breathing circle, the moves' rings and the watched urge) running on the clock. The views only show the
// state and forward the user's presses.
//
// Every timed completion carries the serial of the step it was started for and is dropped when the flow has
// moved on since, or has closed: a ring that runs out after "Done" was pressed, or an urge that ends after
// "It's passed", never moves the flow again or speaks. Nothing is spoken after the flow closed.
class RedirectFlow : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString blocked READ blocked CONSTANT)
    Q_PROPERTY(QString guardLine READ guardLine CONSTANT)
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    // Changes with every step, also from one move to the next: the identity of the view on screen.
    Q_PROPERTY(int serial READ serial NOTIFY stepChanged)
    Q_PROPERTY(int move READ move NOTIFY stepChanged)
    Q_PROPERTY(QString moveCounter READ moveCounter NOTIFY stepChanged)
    Q_PROPERTY(QString moveName READ moveName NOTIFY stepChanged)
    Q_PROPERTY(QString moveCue READ moveCue NOTIFY stepChanged)
    Q_PROPERTY(double moveSeconds READ moveSeconds NOTIFY stepChanged)
    Q_PROPERTY(QString task READ task WRITE setTask NOTIFY taskChanged)
    Q_PROPERTY(bool canCommit READ canCommit NOTIFY taskChanged)
    Q_PROPERTY(QString committed READ committed NOTIFY stepChanged)
    Q_PROPERTY(QString breathCounter READ breathCounter NOTIFY breathChanged)
    Q_PROPERTY(QString breathLabel READ breathLabel NOTIFY breathChanged)
    Q_PROPERTY(double breathScale READ breathScale NOTIFY breathChanged)
    Q_PROPERTY(int breathPhaseMs READ breathPhaseMs NOTIFY breathChanged)
    Q_PROPERTY(int urgeShown READ urgeShown NOTIFY urgeChanged)
    Q_PROPERTY(QString urgeRemaining READ urgeRemainingText NOTIFY urgeChanged)
    Q_PROPERTY(QStringList urgeMantra READ urgeMantra CONSTANT)
    Q_PROPERTY(QVariantList needs READ needs CONSTANT)
    Q_PROPERTY(QStringList alignedActions READ alignedActions CONSTANT)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

public:
    enum class Step { Choose, Breathe, Move, Refocus, Refocused, Urge, Needs, Aligned };
    Q_ENUM(Step)

    RedirectFlow(QString blocked, Clock &clock, SpeechOutput &speech, QObject *parent = nullptr);
    ~RedirectFlow() override;

    // Says the opening line; called once the panel is on screen.
    void start();
    // Ends the flow from outside without an outcome: nothing it scheduled runs and it says nothing more.
    void halt();

    QString blocked() const { return m_blocked; }
    // "You asked me to guard you from …", translated.
    QString guardLine() const;
    Step step() const { return m_step; }
    int serial() const { return m_serial; }
    int move() const { return m_move; }
    QString moveCounter() const;
    QString moveName() const;
    QString moveCue() const;
    double moveSeconds() const;
    QString task() const { return m_task; }
    void setTask(const QString &task);
    bool canCommit() const;
    QString committed() const { return m_committed; }

    QString breathCounter() const;
    QString breathLabel() const;
    // Where the inner circle is heading in the current phase, and how long it takes to get there.
    double breathScale() const;
    int breathPhaseMs() const;
    int breathCycle() const { return m_breathCycle; }
    int breathPhase() const { return m_breathPhase; }

    // Lines of the urge mantra lit, and seconds left.
    int urgeShown() const { return m_urgeShown; }
    int urgeRemaining() const { return m_urgeRemaining; }
    QString urgeRemainingText() const;
    QStringList urgeMantra() const;
    // {title, detail} of each need, untranslated.
    QVariantList needs() const;
    QStringList alignedActions() const;

    bool isClosed() const { return m_closed; }

    // The user's presses.
    Q_INVOKABLE void chooseBreathe();
    Q_INVOKABLE void chooseMove();
    Q_INVOKABLE void chooseRefocus();
    Q_INVOKABLE void chooseUrge();
    Q_INVOKABLE void moveDone();
    Q_INVOKABLE void commitTask();
    Q_INVOKABLE void go();
    Q_INVOKABLE void urgePassed();
    Q_INVOKABLE void chooseNeed(int index);
    Q_INVOKABLE void chooseAligned(int index);
    // The corner button or Escape.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void stepChanged();
    void taskChanged();
    void breathChanged();
    void urgeChanged();
    void closedChanged();
    // The flow is over. Emitted once.
    void closed(RedirectOutcome outcome);

private:
    void enter(Step step, int move = 0);
    void say(const QString &line);
    void finish(RedirectOutcome outcome);
    // Runs action after the interval unless the step has moved on or the flow closed by then.
    void afterInStep(std::chrono::milliseconds interval, std::function<void()> action);
    void advanceMove(int from);
    void runBreath();
    void tickUrge();
    void urgeOver();

    QString m_blocked;
    Clock &m_clock;
    SpeechOutput &m_speech;
    Step m_step = Step::Choose;
    int m_serial = 0;
    int m_move = 0;
    QString m_task;
    QString m_committed;
    int m_breathPhase = 0;
    int m_breathCycle = 0;
    double m_breathScale = 0.55;
    int m_urgeShown = 0;
    int m_urgeRemaining = 0;
    bool m_urgeDone = false;
    bool m_closed = false;
};
