/*
 * Shows the voice button in a window of its own and remembers where it was left. The controller
 * decides: its shownChanged leads to sync(), which builds the window at the first showing and
 * afterwards only hides and shows it. In return the window reports its rectangle to the controller
 * while visible and an empty one when hidden. The menu and tooltip take points in window
 * coordinates and map them to the screen.
 */
#include "VoiceButtonWindow.h"

#include "Defaults.h"
#include "VoiceButtonController.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QMenu>
#include <QQuickItem>
#include <QToolTip>
#include <QQuickView>
#include <QScreen>

const QString VoiceButtonWindow::placeKey = QStringLiteral("voiceButtonPlace");

VoiceButtonWindow::VoiceButtonWindow(VoiceButtonController &button, Defaults &defaults, QQmlEngine &engine,
                                     std::function<QString()> companionName, QObject *parent)
    : QObject(parent)
    , m_button(button)
    , m_defaults(defaults)
    , m_engine(engine)
    , m_companionName(std::move(companionName))
{
    connect(&m_button, &VoiceButtonController::shownChanged, this, &VoiceButtonWindow::sync);
    sync();
}

VoiceButtonWindow::~VoiceButtonWindow() = default;

void VoiceButtonWindow::showMenu(QPointF at)
{
    if (!m_window)
        return;
    // Takes down the tooltip first, so that it does not stay up beside the menu.
    showTip({}, at);
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>();
        QAction *open = m_menu->addAction(QString());
        QAction *dismiss = m_menu->addAction(QString());
        connect(open, &QAction::triggered, &m_button, &VoiceButtonController::activate);
        connect(dismiss, &QAction::triggered, &m_button, &VoiceButtonController::dismiss);
    }
    // The texts follow the live mark at the moment the menu opens.
    m_menu->actions().at(0)->setText(m_button.openText());
    m_menu->actions().at(1)->setText(m_button.dismissText());
    // popup() returns at once, so the menu has to outlive this call; that is why it is a member.
    m_menu->popup(m_window->mapToGlobal(at.toPoint()));
}

void VoiceButtonWindow::showTip(const QString &text, QPointF at)
{
    if (text != m_tip) {
        m_tip = text;
        Q_EMIT tipChanged();
    }
    // The tip property above changes even without a window; only the display needs one.
    if (!m_window || text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(m_window->mapToGlobal(at.toPoint()), text);
}

QPoint VoiceButtonWindow::initialPlace() const
{
    // A stored value that is not a pair is ignored and the default corner is used.
    if (const std::optional<QJsonArray> stored = m_defaults.array(placeKey); stored && stored->size() == 2)
        return QPoint(stored->at(0).toInt(), stored->at(1).toInt());
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPoint();
    const QRect visible = screen->availableGeometry();
    // QRect::right() is the last column inside, hence the + 1. The 84 is the 60 wide window plus a
    // gap of 24: on an area 1920 wide starting at 0, x is 1836 and the button ends at 1896.
    return QPoint(visible.right() + 1 - 84, visible.bottom() + 1 - 84);
}

void VoiceButtonWindow::sync()
{
    if (!m_button.hasPanel()) {
        if (m_window)
            m_window->hide();
        m_button.setPlace({});
        return;
    }
    if (!m_window) {
        m_window = std::make_unique<QQuickView>(&m_engine, nullptr);
        m_window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus);
        m_window->setColor(Qt::transparent);
        // Initial properties must be set before setSource(), which creates the root object with
        // them.
        m_window->setInitialProperties({{QStringLiteral("button"), QVariant::fromValue(&m_button)},
                                        {QStringLiteral("host"), QVariant::fromValue(this)},
                                        {QStringLiteral("companionName"), m_companionName()}});
        m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Voice/VoiceButton.qml")));
        m_window->setGeometry(QRect(initialPlace(), QSize(60, 60)));
        // Wherever the user drags it is where it comes back on the next start.
        const auto keep = [this] {
            m_defaults.setArray(placeKey, QJsonArray{m_window->x(), m_window->y()});
            if (m_window->isVisible())
                m_button.setPlace(m_window->geometry());
        };
        // Connected only after setGeometry(), so that applying the starting place is not itself
        // saved as a drag. A diagonal move may save twice, once per axis.
        connect(m_window.get(), &QWindow::xChanged, this, keep);
        connect(m_window.get(), &QWindow::yChanged, this, keep);
    }
    // The companion may have been renamed since the button was last shown.
    if (QQuickItem *root = m_window->rootObject())
        root->setProperty("companionName", m_companionName());
    m_window->show();
    // Reported here as well, because moves made while the window was hidden are saved but not
    // passed to the controller.
    m_button.setPlace(m_window->geometry());
}
