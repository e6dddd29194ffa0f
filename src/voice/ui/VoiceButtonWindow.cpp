#include "VoiceButtonWindow.h"

#include "Defaults.h"
#include "VoiceButtonController.h"

#include <QGuiApplication>
#include <QJsonArray>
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

QPoint VoiceButtonWindow::initialPlace() const
{
    if (const std::optional<QJsonArray> stored = m_defaults.array(placeKey); stored && stored->size() == 2)
        return QPoint(stored->at(0).toInt(), stored->at(1).toInt());
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPoint();
    const QRect visible = screen->availableGeometry();
    return QPoint(visible.right() + 1 - 84, visible.bottom() + 1 - 84);
}

void VoiceButtonWindow::sync()
{
    if (!m_button.hasPanel()) {
        if (m_window)
            m_window->hide();
        return;
    }
    if (!m_window) {
        m_window = std::make_unique<QQuickView>(&m_engine, nullptr);
        m_window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus);
        m_window->setColor(Qt::transparent);
        m_window->setInitialProperties({{QStringLiteral("button"), QVariant::fromValue(&m_button)},
                                        {QStringLiteral("companionName"), m_companionName()}});
        m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Voice/VoiceButton.qml")));
        m_window->setGeometry(QRect(initialPlace(), QSize(60, 60)));
        // Wherever the user drags it is where it comes back on the next start.
        const auto keep = [this] { m_defaults.setArray(placeKey, QJsonArray{m_window->x(), m_window->y()}); };
        connect(m_window.get(), &QWindow::xChanged, this, keep);
        connect(m_window.get(), &QWindow::yChanged, this, keep);
    }
    m_window->show();
}
