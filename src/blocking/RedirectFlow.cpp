/*
 * Drives the redirect panel as a small state machine: the user picks one of four resets, and the
 * timed ones lead on to the choice of a next action, while refocusing ends with a task to return
 * to. Presses are accepted only in the step they belong to, and every step change goes through
 * enter, which renews the serial. Timers go through afterInStep, which compares that serial, so
 * leaving a step cancels its pending work without stopping any timer. An ending by the user goes
 * through finish, an ending from outside through halt.
 */
#include "RedirectFlow.h"

#include "Clock.h"
#include "Language.h"
#include "RedirectContent.h"
#include "SpeechOutput.h"

#include <QVariantMap>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

std::chrono::milliseconds fromSeconds(double seconds)
{
    return std::chrono::milliseconds(qint64(seconds * 1000));
}

// Blanks and tabs off both ends; line breaks stay.
QString trimmedBlanks(const QString &text)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype from = 0;
    // Text made only of blanks moves the start up to the end, so the second loop does nothing and
    // the result is empty. A line break is not a blank here, so a lone one is kept.
    qsizetype to = text.size();
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

} // namespace

RedirectFlow::RedirectFlow(QString blocked, Clock &clock, SpeechOutput &speech, QObject *parent)
    : QObject(parent)
    , m_blocked(std::move(blocked))
    , m_clock(clock)
    , m_speech(speech)
{}

RedirectFlow::~RedirectFlow() = default;

void RedirectFlow::start()
{
    say(QStringLiteral("You asked me to guard you from ") + m_blocked +
        QStringLiteral(". Give me one minute. Breathe, move, or get back to what matters."));
}

void RedirectFlow::halt()
{
    if (m_closed)
        return;
    // The flag alone is enough to drop pending timers. The closed signal is left out, so the owner
    // that called this is not called back with an outcome.
    m_closed = true;
    Q_EMIT closedChanged();
}

QString RedirectFlow::guardLine() const
{
    return trf("You asked me to guard you from %@. Let's spend one minute on something that gives back.", m_blocked);
}

QString RedirectFlow::moveCounter() const
{
    // The move is counted from 0, so the first shows as 1 of 4.
    return trf("%lld of %lld", qint64(m_move + 1), qint64(RedirectContent::moves().size()));
}

QString RedirectFlow::moveName() const
{
    // This is valid in every step, because enter puts the move back to 0 outside the Move step and
    // advanceMove checks the size before going on.
    return QString::fromUtf8(RedirectContent::moves().at(m_move).name);
}

QString RedirectFlow::moveCue() const
{
    return QString::fromUtf8(RedirectContent::moves().at(m_move).cue);
}

double RedirectFlow::moveSeconds() const
{
    return RedirectContent::moves().at(m_move).seconds;
}

void RedirectFlow::setTask(const QString &task)
{
    // Setting the same text again emits nothing, which keeps a field bound both ways from looping.
    if (m_task == task)
        return;
    m_task = task;
    Q_EMIT taskChanged();
}

bool RedirectFlow::canCommit() const
{
    // Uses the same trimming as commitTask, so the two agree on what counts as an empty task.
    return !trimmedBlanks(m_task).isEmpty();
}

QString RedirectFlow::breathCounter() const
{
    return RedirectContent::breathCounter(m_breathCycle);
}

QString RedirectFlow::breathLabel() const
{
    return RedirectContent::breathLabel(m_breathPhase);
}

double RedirectFlow::breathScale() const
{
    return m_breathScale;
}

int RedirectFlow::breathPhaseMs() const
{
    return RedirectContent::breathPhaseMs(m_breathPhase);
}

QString RedirectFlow::urgeRemainingText() const
{
    return trf("%llds", qint64(m_urgeRemaining));
}

QStringList RedirectFlow::urgeMantra() const
{
    QStringList lines;
    for (const char *line : RedirectContent::urgeMantra())
        lines << QString::fromUtf8(line);
    return lines;
}

QVariantList RedirectFlow::needs() const
{
    // The table's order is kept, because chooseNeed takes a position in this list.
    QVariantList list;
    for (const RedirectContent::Need &need : RedirectContent::needs())
        list << QVariantMap{{QStringLiteral("title"), QString::fromUtf8(need.label)},
                            {QStringLiteral("detail"), QString::fromUtf8(need.hint)}};
    return list;
}

QStringList RedirectFlow::alignedActions() const
{
    QStringList list;
    for (const char *action : RedirectContent::alignedActions())
        list << QString::fromUtf8(action);
    return list;
}

void RedirectFlow::chooseBreathe()
{
    if (m_closed || m_step != Step::Choose)
        return;
    // Reset before enter, whose signal may make a view read these values at once. The small scale
    // gives the circle a size to grow from when runBreath sets the first target.
    m_breathPhase = 0;
    m_breathCycle = 0;
    m_breathScale = 0.55;
    enter(Step::Breathe);
    say(QStringLiteral("Follow the circle. In through the nose, and a long, slow breath out."));
    // Must follow enter: the timer started here takes the current serial, and an earlier one would
    // be dropped.
    runBreath();
}

void RedirectFlow::chooseMove()
{
    if (m_closed || m_step != Step::Choose)
        return;
    enter(Step::Move, 0);
    say(QStringLiteral("Stand up. ") + QString::fromUtf8(RedirectContent::moves().at(0).name) +
        QStringLiteral(". Go at your own pace."));
}

void RedirectFlow::chooseRefocus()
{
    if (m_closed || m_step != Step::Choose)
        return;
    enter(Step::Refocus);
    say(QStringLiteral("What were you here to do?"));
}

void RedirectFlow::chooseUrge()
{
    if (m_closed || m_step != Step::Choose)
        return;
    // No line is lit and the full 60 seconds remain until the first tick. As with breathing, the
    // state is set before the step changes and the ticking starts after it.
    m_urgeShown = 0;
    m_urgeRemaining = RedirectContent::urgeSeconds;
    m_urgeDone = false;
    enter(Step::Urge);
    say(QStringLiteral("Urges rise. Urges peak. Urges pass. Just watch it with me."));
    Q_EMIT urgeChanged();
    tickUrge();
}

void RedirectFlow::moveDone()
{
    if (m_closed || m_step != Step::Move)
        return;
    // Moving on renews the serial, so the ring still running for this move is ignored when it
    // ends.
    advanceMove(m_move);
}

void RedirectFlow::commitTask()
{
    if (m_closed || m_step != Step::Refocus)
        return;
    const QString task = trimmedBlanks(m_task);
    if (task.isEmpty())
        return;
    // Stored before enter because committed has no signal of its own and is announced by
    // stepChanged.
    m_committed = task;
    enter(Step::Refocused);
    say(task + QStringLiteral(". That's the one. Go. I'll keep the door closed for you."));
}

void RedirectFlow::go()
{
    if (m_closed || m_step != Step::Refocused)
        return;
    finish(RedirectOutcome::Refocus);
}

void RedirectFlow::urgePassed()
{
    if (m_closed || m_step != Step::Urge)
        return;
    urgeOver();
}

void RedirectFlow::chooseNeed(int index)
{
    // The choice decides only which suggestion is spoken; each need leads to the same next step.
    if (m_closed || m_step != Step::Needs || index < 0 || index >= RedirectContent::needs().size())
        return;
    enter(Step::Aligned);
    say(QString::fromUtf8(RedirectContent::needs().at(index).suggestion) +
        QStringLiteral(" What's your next aligned action?"));
}

void RedirectFlow::chooseAligned(int index)
{
    // The index is only checked for range: every action ends the flow with the same outcome, and
    // the choice itself is not passed on.
    if (m_closed || m_step != Step::Aligned || index < 0 || index >= RedirectContent::alignedActions().size())
        return;
    finish(RedirectOutcome::Aligned);
}

void RedirectFlow::dismiss()
{
    if (m_closed)
        return;
    finish(RedirectOutcome::Dismissed);
}

void RedirectFlow::enter(Step step, int move)
{
    m_step = step;
    m_move = move;
    // Raised before the signal, so views see the new identity, and before the ring is scheduled,
    // so the ring carries the new serial.
    ++m_serial;
    Q_EMIT stepChanged();
    if (step == Step::Move) {
        // Each move's ring runs out after the move's time unless "Done" came first.
        afterInStep(fromSeconds(moveSeconds()), [this, move] { advanceMove(move); });
    }
}

void RedirectFlow::say(const QString &line)
{
    if (!m_closed)
        m_speech.speak(line);
}

void RedirectFlow::finish(RedirectOutcome outcome)
{
    // Callers check that the flow is still open, which keeps closed to a single emission. State is
    // settled before the signals, so a press made from a handler is refused, and closed comes last
    // because its receiver may dispose of the flow.
    m_closed = true;
    ++m_serial;
    Q_EMIT closedChanged();
    Q_EMIT closed(outcome);
}

void RedirectFlow::afterInStep(std::chrono::milliseconds interval, std::function<void()> action)
{
    // Taken when scheduling, not when firing. Choosing to move makes the serial 1 and pressing
    // Done makes it 2, so the first ring, holding 1, finds a mismatch after 30 seconds and does
    // nothing.
    const int serial = m_serial;
    m_clock.singleShot(interval, this, [this, serial, action = std::move(action)] {
        if (m_closed || serial != m_serial)
            return; // late: the step it belonged to is gone
        action();
    });
}

void RedirectFlow::advanceMove(int from)
{
    // Serves both Done and a ring that ran out. From move 0 the next is 1; from move 3 it would be
    // 4, the table's size, so the flow goes on to Aligned instead.
    const int next = from + 1;
    if (next >= RedirectContent::moves().size()) {
        enter(Step::Aligned);
        say(QStringLiteral("That's a reset. Your body's awake and your mind's yours again. What's your next aligned "
                           "action?"));
        return;
    }
    enter(Step::Move, next);
    say(QString::fromUtf8(RedirectContent::moves().at(next).name) + QStringLiteral("."));
}

void RedirectFlow::runBreath()
{
    const RedirectContent::BreathPhase &phase = RedirectContent::breath().at(m_breathPhase);
    // This is the target for the whole phase, not the current size; the view has the phase's
    // length to reach it.
    m_breathScale = phase.grows ? 1.0 : 0.55;
    Q_EMIT breathChanged();
    afterInStep(fromSeconds(phase.seconds), [this] {
        // Phase 0 leads to phase 1 after 4 seconds; 6 seconds later 1 + 1 reaches the table's
        // size, so the phase returns to 0 and the cycle rises by one. The serial stays the same
        // throughout, so one step covers all six breaths.
        if (m_breathPhase + 1 >= RedirectContent::breath().size()) {
            m_breathPhase = 0;
            ++m_breathCycle;
            if (m_breathCycle >= RedirectContent::breaths) {
                Q_EMIT breathChanged();
                enter(Step::Aligned);
                say(QStringLiteral("Good. Notice how you feel now. What's your next aligned action?"));
                return;
            }
        } else {
            ++m_breathPhase;
        }
        runBreath();
    });
}

void RedirectFlow::tickUrge()
{
    // Each tick schedules the next, so 60 of them make up the minute. If the step is left early,
    // the one pending tick is dropped and the chain ends.
    afterInStep(1s, [this] {
        if (m_urgeRemaining <= 0)
            return;
        --m_urgeRemaining;
        const int elapsed = RedirectContent::urgeSeconds - m_urgeRemaining;
        // One more line lights every 18 seconds: the first after 1 second, the second at 18 and
        // the third at 36. At 54 the sum gives 4, which is capped to the three lines there are.
        m_urgeShown = std::min(elapsed / 18 + 1, int(RedirectContent::urgeMantra().size()));
        Q_EMIT urgeChanged();
        if (m_urgeRemaining > 0)
            tickUrge();
        else
            urgeOver();
    });
}

void RedirectFlow::urgeOver()
{
    // Reached by the last tick or by the user's press; whichever comes first sets the flag, and
    // chooseUrge clears it for a new watch.
    if (m_urgeDone)
        return;
    m_urgeDone = true;
    enter(Step::Needs);
    say(QStringLiteral("What do you actually need right now?"));
}
