/*
 * Gives each attached item the appearance of the window it is in. The choice lives on the window
 * as a dynamic property written by setDark(); each attached object filters its window's events,
 * sees that property change and rereads it in update(). When the item moves to another window,
 * follow() moves the filter along.
 */
#include "Appearance.h"

#include "Theme.h"

#include <QDynamicPropertyChangeEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The window's own record of its appearance; a window without it is dark.
constexpr char lightProperty[] = "vqLightAppearance";

// The item an attachee draws in: itself, or the nearest item among its object parents (a popup's).
QQuickItem *drawingItem(QObject *object)
{
    for (QObject *at = object; at; at = at->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(at))
            return item;
        // The search ends at a window, so an item further up, outside that window, is not taken
        // for the drawing item.
        if (qobject_cast<QWindow *>(at))
            return nullptr;
    }
    return nullptr;
}

// The window an attachee that is not in an item belongs to: itself or an object parent.
QWindow *owningWindow(QObject *object)
{
    for (QObject *at = object; at; at = at->parent()) {
        if (auto *window = qobject_cast<QWindow *>(at))
            return window;
    }
    return nullptr;
}

} // namespace

Appearance::Appearance(QObject *attachee)
    : QObject(attachee)
    , m_item(drawingItem(attachee))
{
    if (m_item) {
        connect(m_item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) { follow(window); });
        follow(m_item->window());
    } else {
        follow(owningWindow(attachee));
    }
}

Appearance::~Appearance() = default;

Appearance *Appearance::qmlAttachedProperties(QObject *object)
{
    // Parented to the attachee, so it is destroyed together with it.
    return new Appearance(object);
}

void Appearance::setDark(QWindow &window, bool dark)
{
    // A window without the property already counts as dark, so setting it dark writes nothing and
    // sends no event.
    if (isDark(&window) != dark)
        window.setProperty(lightProperty, !dark);
}

bool Appearance::isDark(const QWindow *window)
{
    return !window || !window->property(lightProperty).toBool();
}

QColor Appearance::gold() const
{
    return Theme::colour(Theme::Colour::Gold, m_dark);
}

QColor Appearance::goldSoft() const
{
    return Theme::colour(Theme::Colour::GoldSoft, m_dark);
}

QColor Appearance::ink() const
{
    return Theme::colour(Theme::Colour::Ink, m_dark);
}

QColor Appearance::card() const
{
    return Theme::colour(Theme::Colour::Card, m_dark);
}

QColor Appearance::cardDeep() const
{
    return Theme::colour(Theme::Colour::CardDeep, m_dark);
}

bool Appearance::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == lightProperty)
        update();
    // The event is only observed and goes on to the window.
    return QObject::eventFilter(watched, event);
}

void Appearance::follow(QWindow *window)
{
    // Without this, the window left behind would keep sending its events here.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    update();
}

void Appearance::update()
{
    const bool dark = isDark(m_window);
    // Moving between two windows of equal appearance emits nothing, which spares the bindings on
    // all the colours.
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
}
