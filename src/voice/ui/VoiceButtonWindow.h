#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>

class Defaults;
class QMenu;
class QQmlEngine;
class QQuickView;
class VoiceButtonController;

// The floating voice button's window: a small round orb above other windows on every desktop, out of the
// taskbar, in the bottom-right corner until the user drags it elsewhere; the dragged place is kept. Its context
// menu and tooltips open as windows of their own, since the button's window is only as large as the orb.
class VoiceButtonWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tip READ tip NOTIFY tipChanged)

public:
    static const QString placeKey; // where the user left the button

    VoiceButtonWindow(VoiceButtonController &button, Defaults &defaults, QQmlEngine &engine,
                      std::function<QString()> companionName, QObject *parent = nullptr);
    ~VoiceButtonWindow() override;

    QQuickView *window() const { return m_window.get(); }
    // The context menu: open voice mode (or show it), then end it (or hide the button); made at its first use.
    QMenu *menu() const { return m_menu.get(); }
    // The tooltip on show, empty when none.
    QString tip() const { return m_tip; }

    // Opens the context menu at a point of the button's window.
    Q_INVOKABLE void showMenu(QPointF at);
    // Shows a tooltip under the pointer, or hides it for an empty text.
    Q_INVOKABLE void showTip(const QString &text, QPointF at);

Q_SIGNALS:
    void tipChanged();

private:
    void sync();
    QPoint initialPlace() const;

    VoiceButtonController &m_button;
    Defaults &m_defaults;
    QQmlEngine &m_engine;
    std::function<QString()> m_companionName;
    std::unique_ptr<QQuickView> m_window;
    std::unique_ptr<QMenu> m_menu;
    QString m_tip;
};
