/*
 * Shows a halo's state as a small window that follows the pointer. The halo's signals drive it: a
 * change of visibility shows or hides the window, and a move only repositions a window that
 * exists. A factory at the end makes such panels for other owners.
 */
#include "HaloPanel.h"

#include "CursorHalo.h"
#include "LookPanel.h"
#include "X11Overlay.h"

#include <QCursor>
#include <QRegion>

HaloPanel::HaloPanel(QQmlEngine &engine, CursorHalo &halo, bool composited, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_halo(halo)
    , m_composited(composited)
{
    halo.setPointer([] { return QPointF(QCursor::pos()); });
    connect(&halo, &CursorHalo::panelShownChanged, this, &HaloPanel::follow);
    connect(&halo, &CursorHalo::panelMoved, this, [this] {
        if (m_window)
            m_window->setPosition(m_halo.panelOrigin().toPoint());
    });
    // A halo already shown sends no change for this new listener, so the panel catches up here.
    if (halo.panelShown())
        follow();
}

HaloPanel::~HaloPanel() = default;

QQuickWindow &HaloPanel::window()
{
    if (!m_window) {
        m_window = LookPanel::make(m_engine, QStringLiteral("HaloView"), QStringLiteral("Halo"),
                                   {{QStringLiteral("halo"), QVariant::fromValue(&m_halo)}}, m_composited,
                                   LookPanel::Input::None);
    }
    return *m_window;
}

void HaloPanel::follow()
{
    if (!m_halo.panelShown()) {
        if (m_window)
            m_window->hide();
        return;
    }
    QQuickWindow &panel = window();
    panel.resize(int(CursorHalo::panelSize), int(CursorHalo::panelSize));
    panel.setPosition(m_halo.panelOrigin().toPoint());
    // The circle spans 18 to 78 both ways, centred at 48 in the 96-point panel.
    if (!m_composited)
        panel.setMask(QRegion(18, 18, 60, 60, QRegion::Ellipse));
    panel.show();
    // Sent after show, because raising skips windows that are not visible.
    Q_EMIT shown();
}

OverlayHaloPanels::OverlayHaloPanels(QQmlEngine &engine, bool drawn)
    : m_engine(engine)
    , m_drawn(drawn)
{}

std::unique_ptr<QObject> OverlayHaloPanels::panelFor(CursorHalo &halo)
{
    // The caller still gets an object to own, but nothing is connected to the halo.
    if (!m_drawn)
        return std::make_unique<QObject>();
    return std::make_unique<HaloPanel>(m_engine, halo, X11Overlay::compositorRunning());
}
