#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include <chrono>
#include <memory>

class Clock;
class Timer;

// The rule behind the amen button: a press held for 1.2 s without straying more than 30 pt completes, and a
// completed hold announces itself once however long the press lasts. Once its owner says the prayer is done the
// button shows "Amen" with a full ring and ignores presses. The view's pointer handler feeds it; the ring is drawn
// from holding and done.
class AmenHold : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool done READ done WRITE setDone NOTIFY changed)
    Q_PROPERTY(bool holding READ holding NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(double ringTarget READ ringTarget NOTIFY changed)
    // How the ring moves to its next target; announced before the target changes, so the view's animation towards
    // a new target already runs over the new state's time and easing.
    Q_PROPERTY(int ringMilliseconds READ ringMilliseconds NOTIFY ringTimingChanged)
    Q_PROPERTY(bool ringSteady READ ringSteady NOTIFY ringTimingChanged)
    Q_PROPERTY(QString help READ help CONSTANT)

public:
    static constexpr std::chrono::milliseconds holdTime{1200};
    static constexpr double slack = 30.0; // points the pointer may move during a hold
    static constexpr std::chrono::milliseconds unwindTime{200};

    explicit AmenHold(Clock &clock, QObject *parent = nullptr);
    ~AmenHold() override;

    bool done() const { return m_done; }
    void setDone(bool done);
    bool holding() const { return m_holding; }
    QString label() const;
    // Where the ring is going and over how long: full over the hold time while holding, full at once when done,
    // empty with a short unwind otherwise.
    double ringTarget() const { return m_done || m_holding ? 1.0 : 0.0; }
    int ringMilliseconds() const;
    // The ring fills at an even pace while held, and eases out as it unwinds.
    bool ringSteady() const { return m_holding && !m_done; }
    QString help() const;

    Q_INVOKABLE void press(QPointF at);
    Q_INVOKABLE void move(QPointF at);
    Q_INVOKABLE void release();

Q_SIGNALS:
    // Comes just before changed() whenever the ring's target moves.
    void ringTimingChanged();
    void changed();
    // The hold completed; the owner says amen and makes the button done.
    void completed();

private:
    void setHolding(bool holding);

    std::unique_ptr<Timer> m_timer;
    bool m_done = false;
    bool m_holding = false;
    QPointF m_start;
};
