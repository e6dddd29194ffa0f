/*
 * Keeps the voice mode panel's window in step with the controller. sync() runs on
 * panelShownChanged and handles three cases: shown builds the window if needed and brings it
 * forward, tucked away only hides it, closed also discards it. A tucked panel therefore returns
 * with the place and size it had, while a closed one is built anew. toggleSize() works on the
 * existing window and tells its QML root which size it now has.
 */
#include "VoiceModeWindow.h"

#include "VoiceModeController.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include <algorithm>

VoiceModeWindow::VoiceModeWindow(VoiceModeController &mode, QQmlEngine &engine, std::function<QString()> companionName,
                                 QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_engine(engine)
    , m_companionName(std::move(companionName))
{
    connect(&m_mode, &VoiceModeController::panelShownChanged, this, &VoiceModeWindow::sync);
    connect(&m_mode, &VoiceModeController::raiseRequested, this, [this] {
        // A raise request does not bring back a tucked panel; showing is left to sync().
        if (m_window && m_window->isVisible()) {
            m_window->raise();
            m_window->requestActivate();
        }
    });
}

VoiceModeWindow::~VoiceModeWindow() = default;

void VoiceModeWindow::sync()
{
    if (!m_mode.panelShown()) {
        if (m_window) {
            // Closing, not tucking: the next opening starts from the default place and size. The close may come
            // from a tap inside this very window, so it goes once control returns to the event loop.
            m_window->hide();
            if (!m_mode.isOpen())
                m_window.release()->deleteLater();
        }
        return;
    }
    if (!m_window) {
        m_window = std::make_unique<QQuickView>(&m_engine, nullptr);
        m_window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_window->setColor(Qt::transparent);
        // The QML root follows the window's size, so setGeometry() in toggleSize() is enough to
        // lay the panel out again.
        m_window->setResizeMode(QQuickView::SizeRootObjectToView);
        m_window->setMinimumSize(QSize(320, 420));
        m_window->setInitialProperties({{QStringLiteral("mode"), QVariant::fromValue(&m_mode)},
                                        {QStringLiteral("panel"), QVariant::fromValue(this)},
                                        {QStringLiteral("companionName"), m_companionName()}});
        m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Voice/VoiceModePanel.qml")));
        QRect frame(QPoint(), smallSize);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect visible = screen->availableGeometry();
            // On an area 1920 wide starting at 0, right() is 1919, so the panel covers columns
            // 1536 to 1895 and leaves 24 free. Without a screen it stays at the origin.
            frame.moveTopRight(QPoint(visible.right() - 24, visible.top() + 24));
        }
        m_window->setGeometry(frame);
    }
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

// Wider than halfway between the two sizes counts as large; the top-right corner stays put and the panel is
// kept inside the screen's usable area.
void VoiceModeWindow::toggleSize()
{
    if (!m_window)
        return;
    // The limit is (360 + 540) / 2 = 450, so a panel the user has stretched to 500 shrinks to the
    // small size.
    const bool large = m_window->width() > (smallSize.width() + largeSize.width()) / 2;
    const QSize size = large ? smallSize : largeSize;
    QRect frame(QPoint(), size);
    frame.moveTopRight(m_window->geometry().topRight());
    if (QScreen *screen = m_window->screen()) {
        const QRect visible = screen->availableGeometry();
        // Growing a panel with its left edge at 100 keeps the right edge at 459 and would put the
        // left at -80; the clamp moves it to 0. The inner max keeps the upper bound from falling
        // below the lower, which std::clamp forbids, when the panel is larger than the area; the
        // left and top edges then win.
        frame.moveLeft(
            std::clamp(frame.left(), visible.left(), std::max(visible.left(), visible.right() - size.width() + 1)));
        frame.moveTop(
            std::clamp(frame.top(), visible.top(), std::max(visible.top(), visible.bottom() - size.height() + 1)));
    }
    m_window->setGeometry(frame);
    if (QQuickItem *root = m_window->rootObject())
        root->setProperty("large", !large);
}
