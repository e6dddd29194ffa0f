#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class Clock;
class Timer;

// Stops the text cursor's blinking once the user has left the app alone for a while, as the desktop's own text
// fields do: a blinking cursor repaints its window twice a second all day, in a field that merely kept the focus.
// Any key or pointer press in the app blinks it again. Made once by the composition root; GUI thread.
class CursorBlinkRest : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds restAfter{10};

    explicit CursorBlinkRest(Clock &clock, QObject *parent = nullptr);
    ~CursorBlinkRest() override;

    // Whether the cursor holds still now.
    bool resting() const { return m_resting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rest();
    void wake();

    std::unique_ptr<Timer> m_timer;
    int m_flashTime; // the desktop's blink period, given back on waking
    bool m_resting = false;
};
