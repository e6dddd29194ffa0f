#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlEngine;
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
// A panel set up as above holding one of the look's views (by its file's name, "HaloView") made with the properties,
// sized to the view's implicit size. A view that cannot be made is warned about and leaves the panel empty.
std::unique_ptr<QQuickWindow> make(QQmlEngine &engine, const QString &view, const QString &title,
                                   const QVariantMap &properties, bool composited, Input input);
// Raises the visible windows in order, lowest level first, so each stands above those before it.
void raiseInOrder(const QList<QWindow *> &windows);
// Draws the first frame of a panel never shown yet, so that its first real showing does not pay for the graphics
// set-up: the panel is shown for that frame with one pixel in the screen's top-left corner, passed over by the
// window manager and taking neither focus nor clicks, then hidden and put back as it was. A panel shown for real
// meanwhile is left on screen. done runs once the panel is back as it was (at once for a panel already shown).
void warm(QQuickWindow &window, std::function<void()> done = {});

} // namespace LookPanel
