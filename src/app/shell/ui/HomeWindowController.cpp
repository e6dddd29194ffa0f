/*
 * Builds the home window from QML on the first show() and then looks after its frame, its
 * appearance and its immersive mode. The view works on pointers to models this controller holds,
 * so the destructor deletes the window while those members still exist. Close and Escape reach the
 * controller through an event filter on the window. m_restore holds the frame and flags from
 * before immersive mode, and its having a value is what marks the mode as on.
 */
#include "HomeWindowController.h"

#include "AppModel.h"
#include "Appearance.h"
#include "CompanionHeader.h"
#include "Defaults.h"
#include "HomeEvents.h"
#include "HomeRules.h"
#include "Immersive.h"
#include "Log.h"
#include "MainMenuModel.h"
#include "RankPresenter.h"
#include "SidebarDay.h"
#include "StatPresenter.h"
#include "SystemAppearance.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlError>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

// Members are initialised in the order the header declares them: the palette takes the navigation
// and the go-to actions, and the root takes the palette, so those must stay declared first.
HomeWindowController::HomeWindowController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_navigation(parts.defaults)
    , m_goToActions(parts.model, parts.ranks)
    , m_palette(m_navigation, m_goToActions)
    , m_root(m_navigation, m_palette, parts.events, parts.pages)
    , m_overlays({parts.stats, parts.ranks, parts.celebrations, parts.essence, parts.statFacts, parts.statTalk})
    , m_status(parts.model)
{
    connect(&m_parts.events, &HomeEvents::toggleImmersive, this, &HomeWindowController::toggleImmersive);
    connect(&m_parts.events, &HomeEvents::openGoTo, this, [this] { m_palette.setOpen(true); });
    // The sidebar's full-screen button follows the window's state.
    connect(&Immersive::shared(), &Immersive::onChanged, this,
            [this] { m_parts.events.setImmersive(Immersive::shared().on()); });
    connect(&m_parts.model, &AppModel::appearanceChanged, this, &HomeWindowController::applyAppearance);
    // A change on the desktop matters only while the setting is "system"; under another setting
    // the window keeps its look.
    connect(&m_parts.system, &SystemAppearance::changed, this, [this] {
        if (m_parts.model.appearance() == QStringLiteral("system"))
            applyAppearance();
    });
}

HomeWindowController::~HomeWindowController()
{
    // In immersive mode the geometry is that of the full screen, so the frame saved earlier is
    // left as it is.
    if (m_window && !isImmersive())
        saveFrame();
    if (QQuickWindow *window = m_window) {
        // The window's own teardown still sends events; they must not reach a filter that is half gone.
        window->removeEventFilter(this);
        delete window;
    }
}

QUrl HomeWindowController::viewUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Shell/HomeWindow.qml"));
}

void HomeWindowController::show()
{
    if (!m_window)
        create();
    // create() leaves m_window null when the view fails to load, and the next show() tries again.
    if (!m_window)
        return;
    // show() would make a maximised or full-screen window normal again; a window brought back keeps its size.
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->setVisible(true);
    m_window->raise();
    m_window->requestActivate();
}

// The area windows may use on the window's own screen, or on the primary screen while there is no
// window yet. Without any screen it is the fallback size at the origin, so callers always get a
// rectangle to place into.
QRect HomeWindowController::visibleScreen() const
{
    QScreen *screen = m_window && m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(), HomeRules::fallbackScreen);
}

QVariantMap HomeWindowController::viewProperties()
{
    // The values are pointers, not copies, so the view sees later changes in the models. They are
    // valid as long as this controller and its parts live.
    return {{QStringLiteral("model"), QVariant::fromValue(&m_parts.model)},
            {QStringLiteral("mainMenu"), QVariant::fromValue(&m_parts.menu)},
            {QStringLiteral("events"), QVariant::fromValue(&m_parts.events)},
            {QStringLiteral("home"), QVariant::fromValue(&m_root)},
            {QStringLiteral("day"), QVariant::fromValue(&m_parts.day)},
            {QStringLiteral("overlays"), QVariant::fromValue(&m_overlays)},
            {QStringLiteral("companion"), QVariant::fromValue(&m_parts.companion)},
            {QStringLiteral("status"), QVariant::fromValue(&m_status)}};
}

void HomeWindowController::create()
{
    QQmlComponent component(&m_parts.engine, viewUrl());
    const auto fail = [&component] {
        Log::write(QStringLiteral("home window failed"));
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
    };
    if (component.isError()) {
        fail();
        return;
    }
    QObject *object = component.createWithInitialProperties(viewProperties());
    auto *window = qobject_cast<QQuickWindow *>(object);
    // Catches both a creation that returned null and a root object that is not a window; deleting
    // null does nothing.
    if (!window) {
        fail();
        delete object;
        return;
    }
    m_window = window;
    window->setTitle(QStringLiteral("Ostrelle OS"));
    window->setMinimumSize(HomeRules::minimumSize);
    applyAppearance();

    // The default size, centred, stands unless a saved text yields a frame. Either one goes
    // through HomeRules::placed() with the current screen, as the saved frame may come from a
    // different screen layout.
    QRect frame(QPoint(), HomeRules::defaultSize);
    frame.moveCenter(visibleScreen().center());
    if (const std::optional<QString> saved = m_parts.defaults.text(frameKey)) {
        if (const std::optional<QRect> restored = HomeRules::frameFromText(*saved))
            frame = *restored;
    }
    window->setGeometry(HomeRules::placed(frame, visibleScreen()));

    window->installEventFilter(this);
    // The window's close event arrives through the event filter.
    // A frame drawn on the screen means the window system has put the window up (under Wayland: mapped it).
    connect(
        window, &QQuickWindow::frameSwapped, this, [] { Log::write(QStringLiteral("home window shown")); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void HomeWindowController::applyAppearance()
{
    if (!m_window)
        return;
    Appearance::setDark(*m_window, HomeRules::isDark(m_parts.model.appearance(), m_parts.system.prefersDark()));
}

void HomeWindowController::saveFrame()
{
    if (m_window)
        m_parts.defaults.setText(frameKey, HomeRules::frameText(m_window->geometry()));
}

void HomeWindowController::closing()
{
    // Immersive mode is left first because that puts the normal geometry back; saved before it,
    // the frame would be the full screen's.
    if (isImmersive())
        toggleImmersive();
    saveFrame();
    Q_EMIT closed();
}

void HomeWindowController::toggleImmersive()
{
    // The request may come before the window was ever made, so it is shown first; if that fails,
    // there is nothing to switch.
    if (!m_window)
        show();
    if (!m_window)
        return;
    QQuickWindow *window = m_window;
    if (!isImmersive()) {
        // The desktop's own full screen is left, never combined with immersive mode.
        if (window->visibility() == QWindow::FullScreen) {
            window->showNormal();
            return;
        }
        // Taken before the flags and the window state change, since both are needed unaltered on
        // the way back.
        m_restore = Restore{window->geometry(), window->flags()};
        window->setFlags(window->flags() | Qt::FramelessWindowHint);
        window->showFullScreen();
        window->raise();
        window->requestActivate();
        Immersive::shared().setOn(true);
        return;
    }
    const Restore restore = *m_restore;
    // The values were copied out above because this discards them. From here isImmersive() is
    // false, also for anything the window changes below set off.
    m_restore.reset();
    window->setFlags(restore.flags);
    window->showNormal();
    // Follows showNormal(), so the frame is given to a normal window and not to a full-screen one.
    window->setGeometry(restore.frame);
    Immersive::shared().setOn(false);
}

bool HomeWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The close is noted and then passed on, so the window still handles it itself.
    if (watched == m_window && event->type() == QEvent::Close) {
        closing();
        return QObject::eventFilter(watched, event);
    }
    if (watched == m_window && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Asked by class name, which also matches types derived from these two, such as the text
        // fields of Qt Quick Controls.
        const QQuickItem *focus = m_window->activeFocusItem();
        const bool editing = focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
        // The view says whether a sheet is attached.
        const QVariant sheet = m_window->property("sheetOpen");
        // A view without the sheetOpen property gives an invalid variant, which counts as false
        // here.
        if (HomeRules::escapeLeavesImmersive(isImmersive(), editing, sheet.toBool(), m_parts.stats.kind().has_value(),
                                             m_parts.ranks.open())) {
            toggleImmersive();
            // Consumes the key, so the same Escape does not also reach the view.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
