#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

// Acts on each alert window once it is on screen with the keyboard: the alert presenter waits in its own event loop
// meanwhile, so a test answers the alert from here, as a user would.
class AlertDriver : public QObject
{
public:
    explicit AlertDriver(std::function<void(QQuickWindow &)> act)
        : m_act(std::move(act))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~AlertDriver() override { QCoreApplication::instance()->removeEventFilter(this); }

    // How many alerts it acted on.
    int acted() const { return m_acted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QQuickWindow *>(watched);
        const QEvent::Type type = event->type();
        if (!window || window->objectName() != QLatin1String("alertWindow") ||
            (type != QEvent::Expose && type != QEvent::FocusIn && type != QEvent::WindowActivate))
            return false;
        // After the event is handled: the window is then exposed and active as far as it will be.
        QMetaObject::invokeMethod(
            this,
            [this, shown = QPointer<QQuickWindow>(window)] {
                if (!shown || shown->property(drivenProperty).toBool() || !shown->isExposed() || !shown->isActive() ||
                    !shown->activeFocusItem())
                    return;
                shown->setProperty(drivenProperty, true);
                ++m_acted;
                m_act(*shown);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static constexpr char drivenProperty[] = "vqDrivenByTest";

    std::function<void(QQuickWindow &)> m_act;
    int m_acted = 0;
};
