#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Messages between parts of the home window: "ostrelleShowShortcuts" and "ostrelleToggleImmersive", and whether
// the window is in immersive full screen, as the home window controller tells it. One instance, made by the
// composition root.
class HomeEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool immersive() const { return m_immersive; }
    void setImmersive(bool on)
    {
        if (on == m_immersive)
            return;
        m_immersive = on;
        Q_EMIT immersiveChanged();
    }

    // The root view shows its keyboard-shortcut sheet.
    Q_INVOKABLE void postShowShortcuts() { Q_EMIT showShortcuts(); }
    // The home window controller switches immersive mode.
    Q_INVOKABLE void postToggleImmersive() { Q_EMIT toggleImmersive(); }
    // The home window controller opens the go-to palette.
    void postOpenGoTo() { Q_EMIT openGoTo(); }

Q_SIGNALS:
    void showShortcuts();
    void toggleImmersive();
    void openGoTo();
    void immersiveChanged();

private:
    bool m_immersive = false;
};
