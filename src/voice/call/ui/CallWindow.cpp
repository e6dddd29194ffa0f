/*
 * Builds a QML view on the first show, then moves, resizes, hides and reshows that same view.
 * attach hands over the two objects the view needs, so it has to come before that first show. A
 * drag runs through beginDrag, dragBy and endDrag, which share m_dragFrom; its end stores the
 * position in Defaults, where the first show of a later run reads it back.
 */
#include "CallWindow.h"

#include "CallFace.h"
#include "Defaults.h"
#include "ScreenFit.h"
#include "VellmoraCall.h"
#include "WindowGlide.h"

#include <QCursor>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickView>
#include <QScreen>

#include <algorithm>

CallWindow::CallWindow(QQmlEngine &engine, Defaults &defaults, std::function<bool()> reduceMotion, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_defaults(defaults)
    , m_reduceMotion(std::move(reduceMotion))
{}

CallWindow::~CallWindow() = default;

void CallWindow::attach(VellmoraCall &call, CallFace &face)
{
    // Both objects are borrowed, not owned. show passes the pointers to the view once, when it
    // makes it, so a later attach would not reach an existing window.
    m_call = &call;
    m_face = &face;
}

int CallWindow::fullHeight()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // A usable height of 1080 gives min(1032, 620) = 620, and one of 600 gives 552; with no screen
    // the maximum stands.
    return screen ? std::min(screen->availableGeometry().height() - 48, maxHeight) : maxHeight;
}

void CallWindow::show()
{
    if (!m_window) {
        m_window = std::make_unique<QQuickView>(&m_engine, nullptr);
        m_window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus);
        m_window->setColor(Qt::transparent);
        m_window->setResizeMode(QQuickView::SizeRootObjectToView);
        // These must be set before setSource, which creates the root object with them.
        m_window->setInitialProperties({{QStringLiteral("call"), QVariant::fromValue(m_call)},
                                        {QStringLiteral("face"), QVariant::fromValue(m_face)},
                                        {QStringLiteral("window"), QVariant::fromValue(this)}});
        m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Call/CallView.qml")));
        const int height = fullHeight();
        QRect frame(0, 0, fullWidth, height);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect visible = screen->availableGeometry();
            // QRect::right() is left + width - 1, hence the + 1: an area 1920 wide starting at 0
            // gives x = 1919 + 1 - 400 - 24 = 1496.
            frame.moveTopLeft(QPoint(visible.right() + 1 - fullWidth - 24, visible.top() + 24));
        }
        // A place the user left the window in an earlier run wins; the size is always the full form's.
        if (const auto saved = m_defaults.dictionary(frameKey))
            frame.moveTopLeft(
                QPoint(saved->value(QStringLiteral("x")).toInt(), saved->value(QStringLiteral("y")).toInt()));
        m_window->setGeometry(frame);
        ScreenFit::fitOnScreen(m_window.get());
    }
    m_window->show();
    m_window->raise();
}

void CallWindow::glide(bool tucked)
{
    if (!m_window)
        return;
    const QRect now = m_window->geometry();
    const QRect frame(now.topLeft(), tucked ? QSize(barWidth, barHeight) : QSize(fullWidth, fullHeight()));
    // An empty m_reduceMotion counts as false; calling it would throw.
    WindowGlide::glide(m_window.get(), frame, 0.32, m_reduceMotion && m_reduceMotion());
}

void CallWindow::hide()
{
    if (m_window)
        m_window->hide();
}

void CallWindow::beginDrag()
{
    if (m_window)
        m_dragFrom = std::make_pair(m_window->position(), QCursor::pos());
}

// Works from the pointer's screen position, not the argument: a window at (100, 100) grabbed at
// (150, 120) moves to (130, 90) once the pointer is at (180, 110).
void CallWindow::dragBy(QPointF)
{
    if (!m_window || !m_dragFrom)
        return;
    // The pointer's offset from the window's origin stays what it was when the drag began.
    m_window->setPosition(m_dragFrom->first + (QCursor::pos() - m_dragFrom->second));
}

void CallWindow::endDrag()
{
    m_dragFrom.reset();
    saveFrame();
}

void CallWindow::saveFrame()
{
    if (!m_window)
        return;
    m_defaults.setDictionary(frameKey,
                             QJsonObject{{QStringLiteral("x"), m_window->x()}, {QStringLiteral("y"), m_window->y()}});
}
