#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Messages between parts of the home window: "ostrelleShowShortcuts" and "ostrelleToggleImmersive".
// One instance, made by the composition root.
class HomeEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The root view shows its keyboard-shortcut sheet.
    Q_INVOKABLE void postShowShortcuts() { Q_EMIT showShortcuts(); }
    // The home window controller switches immersive mode.
    Q_INVOKABLE void postToggleImmersive() { Q_EMIT toggleImmersive(); }

Q_SIGNALS:
    void showShortcuts();
    void toggleImmersive();
};
