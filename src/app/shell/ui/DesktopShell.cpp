#include "DesktopShell.h"

#include "AlertPresenter.h"
#include "AppDelegate.h"
#include "BuildInfo.h"
#include "HomeWindowControl.h"
#include "Language.h"
#include "Log.h"
#include "MainMenuModel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QSystemTrayIcon>
#include <QWindow>

namespace {

// The eye, drawn in one light colour so it reads on the dark panels of most desktops.
QIcon eyeIcon()
{
    QFile file(QStringLiteral(":/VellmoraQuibra/Symbols/eye.svg"));
    if (!file.open(QIODevice::ReadOnly))
        return QIcon::fromTheme(QStringLiteral("view-reveal-symbolic"));
    QByteArray svg = file.readAll();
    svg.replace("currentColor", "#ece6da");
    QSvgRenderer renderer(svg);
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QWindow *homeWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QStringLiteral("homeWindow"))
            return window;
    }
    return nullptr;
}

} // namespace

DesktopShell::DesktopShell(MainMenuModel &menu, AlertPresenter &alerts, HomeFactory homeFactory, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_alerts(alerts)
    , m_homeFactory(std::move(homeFactory))
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && m_delegate)
            m_delegate->didBecomeActive();
    });
}

DesktopShell::~DesktopShell() = default;

bool DesktopShell::hasTray() const
{
    return m_tray && QSystemTrayIcon::isSystemTrayAvailable();
}

void DesktopShell::setDarkAppearance()
{
    // Every window draws dark unless it is given another appearance (Appearance::setDark), which only
    // the home window is; there is nothing application-wide to switch.
}

void DesktopShell::buildMainMenu()
{
    connect(&m_menu, &MainMenuModel::triggered, this, [this](MenuCommand command) {
        if (m_delegate)
            m_delegate->perform(command);
    });
}

void DesktopShell::createStatusItem()
{
    m_tray = std::make_unique<QSystemTrayIcon>(eyeIcon());
    m_tray->setToolTip(QStringLiteral("Ostrelle OS"));
    m_trayMenu = std::make_unique<QMenu>();
    m_tray->setContextMenu(m_trayMenu.get());
    connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && m_delegate)
            m_delegate->showHome();
    });
    m_tray->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        Log::write(QStringLiteral("tray unavailable"));
}

void DesktopShell::fill(QMenu *menu, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        if (!entry.children.isEmpty()) {
            fill(menu->addMenu(entry.title), entry.children);
            continue;
        }
        QAction *action = menu->addAction(entry.title);
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        if (!entry.shortcut.isEmpty()) {
            // The menu shows what follows a tab as the shortcut, in the interface language ("Strg+Q"), where
            // the key sequence alone would show Qt's English names.
            action->setText(entry.title + u'\t' + shortcutText(entry.shortcut));
            action->setShortcut(QKeySequence(entry.shortcut));
        }
        if (!entry.command)
            continue;
        const MenuCommand command = *entry.command;
        const QString argument = entry.argument;
        connect(action, &QAction::triggered, this, [this, command, argument] {
            if (m_delegate)
                m_delegate->perform(command, argument);
        });
    }
}

void DesktopShell::setStatusMenu(const QList<MenuEntry> &entries)
{
    if (!m_trayMenu)
        return;
    // A fresh menu each time, as the state marks are read when it is built.
    auto menu = std::make_unique<QMenu>();
    fill(menu.get(), entries);
    m_tray->setContextMenu(menu.get());
    m_trayMenu = std::move(menu);
}

void DesktopShell::setActivationPolicy(ActivationPolicy policy)
{
    m_policy = policy;
    // Accessory means the tray only. Where no tray host runs, the window stays reachable from the launcher
    // and a second start, which both bring it back.
}

std::unique_ptr<HomeWindowControl> DesktopShell::createHome(AppModel &model)
{
    return m_homeFactory(model);
}

void DesktopShell::hideApplication()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->objectName() == QStringLiteral("homeWindow"))
            window->hide();
    }
}

void DesktopShell::beep()
{
    QApplication::beep();
}

void DesktopShell::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void DesktopShell::exit()
{
    QCoreApplication::exit(0);
}

void DesktopShell::showAbout()
{
    Alert alert;
    alert.title = QStringLiteral("Ostrelle OS");
    alert.text = ::trf("Version %@ (%@)", BuildInfo::version(), BuildInfo::build());
    m_alerts.present(alert);
}

void DesktopShell::closeWindow()
{
    if (QWindow *window = homeWindow())
        window->close();
}

void DesktopShell::minimizeWindow()
{
    if (QWindow *window = homeWindow())
        window->showMinimized();
}

void DesktopShell::edit(EditAction action)
{
    editFocused(qobject_cast<QQuickWindow *>(homeWindow()), action);
}

void DesktopShell::editFocused(QQuickWindow *window, EditAction action)
{
    QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
    if (!focus)
        return;
    QKeySequence::StandardKey key = QKeySequence::UnknownKey;
    switch (action) {
    case EditAction::Cut:
        key = QKeySequence::Cut;
        break;
    case EditAction::Copy:
        key = QKeySequence::Copy;
        break;
    case EditAction::Paste:
        key = QKeySequence::Paste;
        break;
    case EditAction::SelectAll:
        key = QKeySequence::SelectAll;
        break;
    }
    // Qt Quick's text items answer the desktop's standard key of each command; sent to the item itself, the
    // key does not pass the window's shortcuts again.
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    if (bindings.isEmpty())
        return;
    const QKeyCombination combination = bindings.first()[0];
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QCoreApplication::sendEvent(focus, &press);
}
