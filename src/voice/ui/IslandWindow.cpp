/*
 * Mirrors the state of a LiveIsland into two separate surfaces: a floating QML pill and a system
 * tray icon with a menu. Its change signals lead to syncPill and syncTray, which read the current
 * state afresh rather than taking it from the signal. Each surface is created when first needed
 * and afterwards hidden, not destroyed. Menu choices travel back to the island as action numbers.
 */
#include "IslandWindow.h"

#include "LiveIsland.h"
#include "Symbol.h"

#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickView>
#include <QSystemTrayIcon>

IslandWindow::IslandWindow(LiveIsland &island, QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_island(island)
    , m_engine(engine)
{
    connect(&m_island, &LiveIsland::panelVisibleChanged, this, &IslandWindow::syncPill);
    connect(&m_island, &LiveIsland::frameChanged, this, &IslandWindow::syncPill);
    connect(&m_island, &LiveIsland::trayChanged, this, &IslandWindow::syncTray);
    // Signals sent before the connections were made are lost, so the present state is taken over
    // here.
    syncPill();
    syncTray();
}

IslandWindow::~IslandWindow() = default;

void IslandWindow::ensurePill()
{
    if (m_pill)
        return;
    m_pill = std::make_unique<QQuickView>(&m_engine, nullptr);
    // A tool window that bypasses the window manager's focus and taskbar: X11 keeps it above everything on
    // every desktop, and clicking it never takes the focus from the user's window.
    m_pill->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                     Qt::BypassWindowManagerHint);
    m_pill->setColor(Qt::transparent);
    m_pill->setResizeMode(QQuickView::SizeRootObjectToView);
    m_pill->setInitialProperties({{QStringLiteral("island"), QVariant::fromValue(&m_island)}});
    m_pill->setSource(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Voice/IslandPill.qml")));
}

void IslandWindow::syncPill()
{
    if (!m_island.panelVisible()) {
        if (m_pill)
            m_pill->hide();
        return;
    }
    ensurePill();
    // Also reached by frameChanged while the pill is showing, in which case this moves it.
    m_pill->setGeometry(m_island.frame());
    m_pill->show();
}

void IslandWindow::syncTray()
{
    if (!m_island.trayVisible()) {
        if (m_tray)
            m_tray->hide();
        return;
    }
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>();
        m_menu = std::make_unique<QMenu>();
        // The entries are rebuilt at each opening, so changes to the island's menu need no signal
        // of their own; the direct call below fills it before the first opening.
        connect(m_menu.get(), &QMenu::aboutToShow, this, &IslandWindow::fillMenu);
        m_tray->setContextMenu(m_menu.get());
        fillMenu();
    }
    // Tray icons show no text on Linux: the title and countdown go into the tooltip.
    const QString symbol = m_island.traySymbol();
    // The last symbol's name is kept as a property on the tray object, so a change of text alone
    // does not render the icon again. The null check covers a new tray whose symbol name is empty
    // and would equal the unset property.
    if (m_tray->property("symbol").toString() != symbol || m_tray->icon().isNull()) {
        m_tray->setIcon(QIcon(QPixmap::fromImage(Symbol::render(symbol, Qt::white, 64))));
        m_tray->setProperty("symbol", symbol);
    }
    const QString text = m_island.trayText().trimmed();
    m_tray->setToolTip(text.isEmpty() ? m_island.trayTooltip() : m_island.trayTooltip() + QLatin1Char('\n') + text);
    m_tray->show();
}

void IslandWindow::fillMenu()
{
    // Clearing deletes the actions the menu owns, and their connections go with them, so refilling
    // does not pile up handlers.
    m_menu->clear();
    for (const LiveIsland::MenuEntry &entry : m_island.menu()) {
        switch (entry.kind) {
        case LiveIsland::MenuEntry::Kind::Separator:
            m_menu->addSeparator();
            break;
        case LiveIsland::MenuEntry::Kind::Label:
            // A disabled action shows the text but cannot be chosen.
            m_menu->addAction(entry.text)->setEnabled(false);
            break;
        case LiveIsland::MenuEntry::Kind::Action: {
            // The handler runs long after this loop, so it captures a copy of the number, not the
            // entry reference.
            const int number = entry.action;
            connect(m_menu->addAction(entry.text), &QAction::triggered, this,
                    [this, number] { m_island.runMenuAction(number); });
            break;
        }
        }
    }
}
