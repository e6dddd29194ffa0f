#pragma once

#include "WindowWatch.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

class MotionState;

// The base of every long-running decorative loop. It applies the motion policy: the loop runs only
// while `loopEnabled` is on, while the view is shown in a window that is on screen and while
// Reduce motion is off, at 0.6 of its speed in Low Power Mode; `drawsMotionStill` keeps it still
// for good. A loop that stops returns to rest; every start begins from the first keyframe, holding
// it during the delay. Subclasses draw from `progress` (0 to 1 through one cycle), which moves at the
// loop's own frame rate.
class LoopLayerView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loopEnabled READ loopEnabled WRITE setLoopEnabled NOTIFY loopEnabledChanged)
    Q_PROPERTY(bool drawsMotionStill READ drawsMotionStill WRITE setDrawsMotionStill NOTIFY drawsMotionStillChanged)
    Q_PROPERTY(bool windowShown READ windowShown NOTIFY windowShownChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(qreal runningSpeed READ runningSpeed NOTIFY runningChanged)
    Q_PROPERTY(bool holding READ holding NOTIFY progressChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)

public:
    explicit LoopLayerView(QQuickItem *parent = nullptr);
    ~LoopLayerView() override;

    // The run decision: the speed of the loop, or none when it rests.
    static std::optional<float> runSpeed(bool enabled, bool visible, bool reduceMotion, bool lowPower, bool still);

    bool loopEnabled() const { return m_enabled; }
    void setLoopEnabled(bool enabled);
    bool drawsMotionStill() const { return m_still; }
    void setDrawsMotionStill(bool still);
    bool windowShown() const { return m_visible; }
    bool running() const { return m_runningSpeed.has_value(); }
    qreal runningSpeed() const { return m_runningSpeed.value_or(0); }
    // True while a started loop waits out its delay in the first pose.
    bool holding() const;
    qreal progress() const { return m_progress; }
    // Whether the loop is playing (a running loop with nothing to move plays none).
    bool animating() const { return m_playing; }
    // Milliseconds of one cycle at the running speed; 0 at rest.
    int period() const;
    // Drawn frames a second of the running loop.
    int frameRate() const { return gridFramesPerSecond / m_gridStep; }

    // The lowest frame rate at which a loop still reads smooth: one that moves the drawing by at most
    // three points a frame, on the shared grid of 24 frames a second (so every loop draws on its ticks:
    // 24, 12, 8, 6 or 4 frames a second), never under 4 (a slow drift stays a drift). Each frame
    // repaints the window, on the processor with the software renderer.
    static constexpr int gridFramesPerSecond = 24;
    static constexpr double pointsPerFrame = 3;
    static int framesPerSecond(double pointsPerSecond);

    // Decides again whether the loop runs and at which speed.
    void refresh();

Q_SIGNALS:
    void loopEnabledChanged();
    void drawsMotionStillChanged();
    void windowShownChanged();
    void runningChanged();
    void progressChanged();

protected:
    // Seconds of one cycle at normal speed, and before the first cycle.
    virtual double cycleSeconds() const = 0;
    virtual double delaySeconds() const { return 0; }
    // How fast the drawing changes at normal speed, at its fastest: points moved a second (a change
    // of opacity counts a point for every four of its 255 steps). The frame rate follows from it.
    virtual double pointsPerSecond() const { return gridFramesPerSecond * pointsPerFrame; }
    // Whether a started loop has anything to move.
    virtual bool hasMotion() const { return true; }
    // The drawing follows progress.
    virtual void progressed() { update(); }

    // New parameters: a running loop starts again from its first keyframe at the same speed; a
    // resting one takes them at its next start.
    void restartLoop();

    void componentComplete() override;

private:
    void checkVisible();
    void startLoop(float speed);
    void stopLoop();
    void retime();
    void onTick();
    // Milliseconds since the playing loop started, on the shared grid.
    qint64 playedFor() const;
    void setProgress(qreal progress);

    QPointer<MotionState> m_motion;
    WindowWatch m_watch;
    bool m_playing = false;
    bool m_held = false; // still in the first pose, before the first cycle
    qint64 m_start = 0; // grid time the playing loop started at
    int m_pause = 0;    // milliseconds held in the first pose before the first cycle
    int m_cycle = 1;    // milliseconds of one cycle
    bool m_enabled = true;
    bool m_still = false;
    bool m_visible = false;
    bool m_lowPower = false;
    std::optional<float> m_runningSpeed;
    qreal m_progress = 0;
    int m_frame = 0; // the last drawn frame of the running loop, on the shared grid
    int m_gridStep = 1; // grid frames from one drawn frame to the next, held on the grid while playing
};
