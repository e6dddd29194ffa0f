#include "LookPanel.h"

#include "X11Overlay.h"

#include <QQuickWindow>
#include <QSurfaceFormat>

namespace LookPanel {

void setUp(QQuickWindow &window, const QString &title, bool composited, Input input)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (input != Input::Keys)
        flags |= Qt::WindowDoesNotAcceptFocus;
    if (input == Input::None)
        flags |= Qt::WindowTransparentForInput;
    window.setFlags(flags);
    // Titles name the panels for window tools (xdotool, xprop); none of them shows a title bar.
    window.setTitle(title);
    if (composited) {
        // See-through needs a window with an alpha channel; without one the clear colour paints black.
        QSurfaceFormat format = window.format();
        format.setAlphaBufferSize(8);
        window.setFormat(format);
        window.setColor(Qt::transparent);
    } else {
        window.setColor(Qt::black);
    }
    X11Overlay::markAsPanel(window);
}

void raiseInOrder(const QList<QWindow *> &windows)
{
    for (QWindow *window : windows) {
        if (window && window->isVisible())
            window->raise();
    }
}

} // namespace LookPanel
