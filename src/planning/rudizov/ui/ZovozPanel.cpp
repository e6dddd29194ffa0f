/*
 * Shows a card in a freshly made QML view inside an overlay window of its own, on the screen
 * chosen from the pointer's place, and takes both down together. show() picks the screen, builds
 * the view and then the window, and leaves the sizing to place(), which runs again whenever the
 * view's implicit height changes. Escape goes from the window to the card's own close(), not
 * straight to the panel's. show() starts with close(), so one panel at most is up.
 */
#include "ZovozPanel.h"

#include "FullScreenPanel.h"
#include "LookPanel.h"
#include "RudizOvCard.h"
#include "X11Overlay.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

#include <cmath>

// The panel takes Escape itself: it closes the card and goes no further, even with no card to close.
class ZovozPanel::Window : public QQuickWindow
{
public:
    std::function<void()> onEscape;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Escape) {
            QQuickWindow::keyPressEvent(event);
            return;
        }
        event->accept();
        if (onEscape)
            onEscape();
    }
};

ZovozPanel::ZovozPanel(QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{}

ZovozPanel::~ZovozPanel() = default;

QUrl ZovozPanel::viewUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/RudizOv/RudizOvCardView.qml"));
}

QQuickWindow *ZovozPanel::window() const
{
    return m_window.get();
}

QRect ZovozPanel::frameFor(int height, const QRect &available)
{
    // Adding the area's own x keeps the panel on its screen when that screen does not start at 0.
    // For an area at 0 and 1920 wide, x is (1920 - 436) / 2 = 742.
    const int x = available.x() + (available.width() - panelWidth) / 2;
    return QRect(x, available.y() + topGap, panelWidth, height);
}

void ZovozPanel::show(RudizOvCard &card)
{
    close();
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRect> frames;
    for (QScreen *screen : screens)
        frames << screen->geometry();
    const int index =
        FullScreenPanel::screenIndexAt(QCursor::pos(), frames, int(screens.indexOf(QGuiApplication::primaryScreen())));
    if (index < 0)
        return;
    QScreen *screen = screens.at(index);
    // Kept for place(), which needs the same area again when the card's height changes later.
    m_available = screen->availableGeometry();

    QQmlComponent component(&m_engine, viewUrl());
    // The card goes in as an initial property, so the view's bindings have it from their first
    // evaluation.
    QObject *root = component.createWithInitialProperties({{QStringLiteral("card"), QVariant::fromValue(&card)}});
    m_view = qobject_cast<QQuickItem *>(root);
    if (!m_view) {
        qWarning("rudizov card failed: %s", qPrintable(component.errorString()));
        // The root is not null when the view loaded but is no QQuickItem; nothing owns it yet.
        delete root;
        return;
    }
    m_window = std::make_unique<Window>();
    // The window must not keep a bare reference: once the card is destroyed, Escape does nothing.
    QPointer<RudizOvCard> shown(&card);
    m_window->onEscape = [shown] {
        if (shown)
            shown->close();
    };
    m_window->setScreen(screen);
    LookPanel::setUp(*m_window, QStringLiteral("Rudiz Ov"), X11Overlay::compositorRunning(), LookPanel::Input::Keys);
    m_view->setParentItem(m_window->contentItem());
    // The parent item only puts the view in the scene; this parent makes the window own it, so
    // both are deleted together.
    m_view->setParent(m_window.get());
    connect(m_view, &QQuickItem::implicitHeightChanged, this, &ZovozPanel::place);
    place();
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    m_view->forceActiveFocus();
}

void ZovozPanel::place()
{
    if (!m_window || !m_view)
        return;
    // Rounded up so that a fractional height is not cut off: 211.2 gives 212.
    const QRect frame = frameFor(int(std::ceil(m_view->implicitHeight())), m_available);
    m_view->setSize(frame.size());
    m_window->setGeometry(frame);
}

void ZovozPanel::close()
{
    if (!m_window)
        return;
    // The hidden window lives on until its deferred deletion, and a key that still reaches it must
    // not close the card again.
    m_window->onEscape = nullptr;
    m_window->hide();
    // The close may come from inside the view's own handlers: the window and its view go once control is back.
    m_window.release()->deleteLater();
    // With the pointer cleared, place() ignores a late height change of the outgoing view.
    m_view.clear();
}
