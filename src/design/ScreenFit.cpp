/*
 * Clamps rectangles and windows into a screen's available area and converts coordinates measured
 * from the lower left. fitOnScreen() applies fit() to a real window, frame included. visible()
 * hands the application's windows and screens to visibleAmong(), which makes the choice from its
 * arguments alone.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

QRectF ScreenFit::fit(const QRectF &rect, const QRectF &frame)
{
    // The size shrinks first, so the right and bottom limits below cannot fall before the frame's
    // left and top.
    const qreal width = std::min(rect.width(), frame.width());
    const qreal height = std::min(rect.height(), frame.height());
    // In a frame from 0 to 1440, a rectangle 300 wide at 1300 moves to 1140, and one at -50 moves
    // to 0.
    const qreal x = std::min(std::max(rect.left(), frame.left()), frame.right() - width);
    const qreal y = std::min(std::max(rect.top(), frame.top()), frame.bottom() - height);
    return QRectF(x, y, width, height);
}

QRectF ScreenFit::visible()
{
    return visibleAmong(QGuiApplication::topLevelWindows(), QGuiApplication::primaryScreen(),
                        QGuiApplication::screens());
}

QRectF ScreenFit::visibleAmong(const QList<QWindow *> &windows, QScreen *primary, const QList<QScreen *> &screens)
{
    QScreen *screen = nullptr;
    for (QWindow *window : windows) {
        if (window && window->isVisible() && window->title() == homeTitle) {
            screen = window->screen();
            break;
        }
    }
    if (!screen)
        screen = primary;
    if (!screen && !screens.isEmpty())
        screen = screens.first();
    return screen ? QRectF(screen->availableGeometry()) : noScreen;
}

bool ScreenFit::fitOnScreen(QWindow *window)
{
    if (!window)
        return false;
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect frame = window->frameGeometry();
    const QRect target = fit(QRectF(frame), QRectF(screen->availableGeometry())).toRect();
    if (target == frame)
        return false;
    // setGeometry() takes the area without the window's decorations, while the target includes
    // them, so the margins come off.
    window->setGeometry(target.marginsRemoved(window->frameMargins()));
    return true;
}

QPointF ScreenFit::fromBottomLeft(const QPointF &point, const QRectF &screen)
{
    // On a screen with top 0 and height 900, a y of 100 becomes 800.
    return QPointF(screen.left() + point.x(), screen.top() + screen.height() - point.y());
}

QRectF ScreenFit::fromBottomLeft(const QRectF &rect, const QRectF &screen)
{
    // With y up, the upper edge is the origin plus the height.
    const QPointF topLeft = fromBottomLeft(QPointF(rect.left(), rect.top() + rect.height()), screen);
    return QRectF(topLeft, rect.size());
}
