/*
 * Attaches to at most one window, through signals and an event filter, and turns both into
 * changed(). That signal carries no state, so listeners ask isVisible() themselves.
 */
#include "WindowWatch.h"

#include <QEvent>

WindowWatch::~WindowWatch()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool WindowWatch::isVisible(const QWindow *window)
{
    return window && window->isVisible() && window->isExposed() && !(window->windowStates() & Qt::WindowMinimized);
}

void WindowWatch::follow(QQuickWindow *window)
{
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window) {
        window->installEventFilter(this);
        m_connections.append(connect(window, &QWindow::visibleChanged, this, &WindowWatch::changed));
        m_connections.append(connect(window, &QWindow::windowStateChanged, this, &WindowWatch::changed));
    }
    // Emitted for a null window too, so that listeners read the state anew after every switch.
    Q_EMIT changed();
}

bool WindowWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        // The filter runs before the window handles the event, so a listener reading at once may
        // still see the old state.
        case QEvent::Expose:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::WindowStateChange:
            Q_EMIT changed();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
