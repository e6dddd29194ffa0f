/*
 * Builds and orders the windows that the look's panels share. Set-up fixes flags, colour and alpha
 * before a window is shown, and make adds a QML view on top of that. Raising and warming then work
 * on finished windows.
 */
#include "LookPanel.h"

#include "X11Overlay.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>

#include <memory>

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

std::unique_ptr<QQuickWindow> make(QQmlEngine &engine, const QString &view, const QString &title,
                                   const QVariantMap &properties, bool composited, Input input)
{
    auto window = std::make_unique<QQuickWindow>();
    setUp(*window, title, composited, input);

    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Look/") + view + QStringLiteral(".qml")));
    QObject *root = component.createWithInitialProperties(properties);
    // A failed creation gives null and a root that is no visual item fails the cast; both end in
    // the warning, and the caller still gets a window.
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        item->setParentItem(window->contentItem());
        // The parent item places the view in the scene; the QObject parent owns it, so it is
        // deleted with the window.
        item->setParent(window.get());
        if (item->width() <= 0) {
            item->setWidth(window->width());
            item->setHeight(window->height());
        }
        // Each dimension falls back on its own to the item's actual size when the view states no
        // implicit one.
        window->resize(QSize(int(item->implicitWidth() > 0 ? item->implicitWidth() : item->width()),
                             int(item->implicitHeight() > 0 ? item->implicitHeight() : item->height())));
    } else {
        qWarning("overlay view %s failed: %s", qPrintable(view), qPrintable(component.errorString()));
        delete root;
    }
    return window;
}

void raiseInOrder(const QList<QWindow *> &windows)
{
    for (QWindow *window : windows) {
        if (window && window->isVisible())
            window->raise();
    }
}

void warm(QQuickWindow &window, std::function<void()> done)
{
    if (window.isVisible()) {
        if (done)
            done();
        return;
    }
    const Qt::WindowFlags flags = window.flags();
    const QRect frame = window.geometry();
    const QSize size = frame.size().isEmpty() ? QSize(1, 1) : frame.size();
    const QPoint corner = window.screen() ? window.screen()->geometry().topLeft() : QPoint();
    // With the screen's corner at (0, 0) and a 96 by 96 panel, the window starts at (-95, -95), so
    // its last pixel lands on (0, 0).
    const QRect aside(corner - QPoint(size.width() - 1, size.height() - 1), size);
    window.setFlags(flags | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    window.setGeometry(aside);
    // Shared so that the handler can hold the connection that is only known once connect returns,
    // and drop it after the first frame.
    auto swapped = std::make_shared<QMetaObject::Connection>();
    // The frame is swapped on the render thread; the panel goes once the event loop gets here.
    *swapped = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, swapped, flags, frame, aside, done = std::move(done)] {
            QObject::disconnect(*swapped);
            // Geometry that differs from the warming place means the panel was positioned for use
            // in the meantime: it then keeps its place and stays visible, and only its flags are
            // put back.
            const bool shownMeanwhile = window.geometry() != aside;
            if (!shownMeanwhile)
                window.hide();
            window.setFlags(flags);
            if (!shownMeanwhile)
                window.setGeometry(frame);
            if (done)
                done();
        },
        Qt::QueuedConnection);
    window.show();
}

} // namespace LookPanel
