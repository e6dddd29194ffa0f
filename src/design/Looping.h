#pragma once

#include "WindowWatch.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <optional>

class MotionState;
class QQuickItem;
class TracksWindowVisibility;

// Drives one repeating animation under the motion policy: it runs only while enabled, while its
// window is on screen (the enclosing TracksWindowVisibility; without one, the window of the item it
// sits in; visible only when it sits in no item at all) and while
// Reduce motion is off, at 0.6 of its speed in Low Power Mode. `value` goes from 0 (rest) to 1
// (the far end of the loop) and the view draws from it. A loop that stops jumps back to rest; every
// start begins a new cycle from rest.
class Looping : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(Curve curve READ curve WRITE setCurve NOTIFY curveChanged)
    Q_PROPERTY(bool autoreverses READ autoreverses WRITE setAutoreverses NOTIFY autoreversesChanged)
    Q_PROPERTY(bool windowVisible READ windowVisible NOTIFY windowVisibleChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(qreal speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)

public:
    enum Curve { Linear, EaseInOut };
    Q_ENUM(Curve)

    explicit Looping(QObject *parent = nullptr);
    ~Looping() override;

    // The run rule: the speed at which a loop runs, or none when it must rest.
    static std::optional<qreal> runSpeed(bool enabled, bool windowVisible, bool reduceMotion, bool lowPower);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int duration() const { return m_duration; }
    void setDuration(int milliseconds);
    Curve curve() const { return m_curve; }
    void setCurve(Curve curve);
    bool autoreverses() const { return m_autoreverses; }
    void setAutoreverses(bool autoreverses);

    bool windowVisible() const;
    bool active() const { return m_active; }
    qreal speed() const;
    qreal value() const { return m_value; }
    // Milliseconds of one period of the running animation (forth and back when it reverses); 0 at rest.
    int period() const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void enabledChanged();
    void durationChanged();
    void curveChanged();
    void autoreversesChanged();
    void windowVisibleChanged();
    void activeChanged();
    void speedChanged();
    void valueChanged();

private:
    void update();
    void apply();
    void restart();
    void rest();
    void setValue(qreal value);
    void onProgress(const QVariant &progress);
    void followOwnWindow(QQuickItem *item);

    QPointer<MotionState> m_motion;
    QPointer<TracksWindowVisibility> m_tracker;
    QPointer<QQuickItem> m_item; // the item it sits in, when no tracker encloses it
    bool m_followsOwnWindow = false;
    WindowWatch m_watch;
    bool m_ownWindowVisible = false;
    QVariantAnimation m_animation;
    bool m_complete = false;
    bool m_enabled = true;
    int m_duration = 1000;
    Curve m_curve = EaseInOut;
    bool m_autoreverses = true;
    bool m_active = false;
    bool m_lowPower = false;
    qreal m_value = 0;
};
