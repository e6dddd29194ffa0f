#pragma once

#include <QList>
#include <QString>

class QQuickWindow;
class QWindow;

// What every panel of the look shares: frameless, above other applications, on every desktop and out of the
// taskbar; see-through with a compositing manager, on an opaque black backdrop without one.
namespace LookPanel {

enum class Input {
    Keys,    // takes the keyboard and the pointer (the ask box, the canvas)
    Pointer, // takes clicks but never the keyboard (the bubble)
    None,    // lets clicks through to what lies below (the layer, the halo)
};

// Call before the window is first shown.
void setUp(QQuickWindow &window, const QString &title, bool composited, Input input);
// Raises the visible windows in order, lowest level first, so each stands above those before it.
void raiseInOrder(const QList<QWindow *> &windows);

} // namespace LookPanel
