#pragma once

#include "WindowWatch.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QWindow;

// Wraps the root content of a window and tells everything inside whether the window is really on
// screen. Starts visible and then follows the window: each change is read on a later turn of the
// event loop, after the window system has finished it, and written only when it differs.
class TracksWindowVisibility : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool windowVisible READ windowVisible NOTIFY windowVisibleChanged)

public:
    explicit TracksWindowVisibility(QQuickItem *parent = nullptr);
    ~TracksWindowVisibility() override;

    bool windowVisible() const { return m_windowVisible; }

    // A window counts as visible when it is shown, exposed and not minimised; no window, not visible.
    static bool isWindowVisible(const QWindow *window);

    // The tracker enclosing an object (through its visual and object parents), if any.
    static TracksWindowVisibility *enclosing(const QObject *object);

Q_SIGNALS:
    void windowVisibleChanged();

private:
    void report();

    WindowWatch m_watch;
    bool m_windowVisible = true;
};
