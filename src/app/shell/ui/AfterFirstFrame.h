#pragma once

#include <QList>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class Clock;
class QQuickWindow;
class Timer;

// Start-up work that the first window must not wait for: it runs once on this thread, after the first frame of
// the windows shown at the end of the launch is on the screen, or from the event loop when none is shown. A window
// that never draws (minimised at once, no compositor frame) holds it back no longer than the limit.
class AfterFirstFrame : public QObject
{
    Q_OBJECT

public:
    AfterFirstFrame(Clock &clock, std::chrono::milliseconds limit, QObject *parent = nullptr);
    ~AfterFirstFrame() override;

    // The application's Qt Quick windows shown now.
    static QList<QQuickWindow *> shownWindows();

    // Runs `work` once after the first frame of any of the windows (none: from the event loop). A later call
    // while the first still waits replaces its work.
    void run(const QList<QQuickWindow *> &windows, std::function<void()> work);
    bool hasRun() const { return m_ran; }

private:
    void finish();

    Clock &m_clock;
    std::chrono::milliseconds m_limit;
    std::function<void()> m_work;
    std::unique_ptr<Timer> m_limitTimer;
    QList<QMetaObject::Connection> m_frames;
    bool m_ran = false;
};
