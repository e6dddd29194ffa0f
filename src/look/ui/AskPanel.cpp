#include "AskPanel.h"

#include "AskControl.h"
#include "OverlayController.h"
#include "LookPanel.h"
#include "X11Overlay.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

AskPanel::AskPanel(QQmlEngine &engine, OverlayController &overlay, AskBox::ListenerFactory makeListener,
                   QObject *parent)
    : QObject(parent)
    , m_overlay(overlay)
    , m_makeListener(std::move(makeListener))
    , m_composited(X11Overlay::compositorRunning())
    , m_window(std::make_unique<QQuickWindow>())
    , m_component(
          std::make_unique<QQmlComponent>(&engine, QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Look/AskView.qml"))))
{
    // Unlike the other look panels this one takes the keyboard: the user types the question at once.
    LookPanel::setUp(*m_window, QStringLiteral("Ask"), m_composited, LookPanel::Input::Keys);
    m_window->resize(OverlayController::askSize.toSize());
    if (m_component->isError())
        qWarning("ask view failed: %s", qPrintable(m_component->errorString()));
    connect(&overlay, &OverlayController::askChanged, this, &AskPanel::follow);
}

AskPanel::~AskPanel()
{
    delete m_view.data();
    if (AskBox *box = m_box.data()) {
        box->disappear();
        delete box;
    }
}

void AskPanel::setNeighbours(QList<QWindow *> below, QList<QWindow *> above)
{
    m_above.clear();
    for (QWindow *window : above)
        m_above.append(window);
    // Queued: a neighbour's owner restacks its own panels right after showing one; this panel then follows.
    for (QWindow *window : below + above)
        connect(window, &QWindow::visibleChanged, this, &AskPanel::restack,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void AskPanel::follow()
{
    if (m_box && (!m_overlay.askOpen() || m_overlay.askControl() != m_control))
        close();
    if (m_overlay.askOpen() && !m_box)
        open();
}

void AskPanel::open()
{
    m_control = m_overlay.askControl();
    // The box holds the overlay weakly: a result after the overlay is gone goes nowhere.
    QPointer<OverlayController> overlay(&m_overlay);
    m_box = new AskBox(
        m_overlay.askWho(), m_control,
        [overlay](std::optional<QString> result) {
            if (overlay)
                overlay->finishAsk(std::move(result));
        },
        m_makeListener);

    QObject *root = m_component->createWithInitialProperties(
        {{QStringLiteral("box"), QVariant::fromValue(m_box.data())}, {QStringLiteral("opaque"), !m_composited}});
    m_view = qobject_cast<QQuickItem *>(root);
    if (!m_view) {
        qWarning("ask view failed: %s", qPrintable(m_component->errorString()));
        delete root;
    }

    m_window->setGeometry(m_overlay.askFrame());
    if (m_view) {
        m_view->setParentItem(m_window->contentItem());
        m_view->setSize(m_window->size());
    }
    m_window->show();
    m_window->requestActivate();
    restack();
    m_box->appear();
}

void AskPanel::close()
{
    m_window->hide();
    m_control.clear();
    // The view goes before its box, and only once control is back in the event loop: the close may come from
    // inside the box's own handlers.
    if (QQuickItem *view = m_view.data()) {
        view->setVisible(false);
        view->deleteLater();
    }
    m_view.clear();
    if (AskBox *box = m_box.data()) {
        box->disappear();
        box->deleteLater();
    }
    m_box.clear();
}

void AskPanel::restack()
{
    if (!m_window->isVisible())
        return;
    // This panel over the lower levels, then the higher ones over it.
    QList<QWindow *> order{m_window.get()};
    for (const QPointer<QWindow> &window : std::as_const(m_above))
        order.append(window.data());
    LookPanel::raiseInOrder(order);
}
