#pragma once

#include "AskBox.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

class AskControl;
class OverlayController;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

// The ask box's panel over other applications, following the overlay's ask: while an ask is open it shows a fresh
// box at the overlay's ask frame, frameless, above other windows, on every desktop and out of the taskbar, and takes
// the keyboard so that the user can type at once. The box's result goes to the overlay's finishAsk; when the overlay
// closes the ask (the box's own result, or a dismissal) the panel leaves the screen and the box sees it go.
class AskPanel : public QObject
{
    Q_OBJECT

public:
    AskPanel(QQmlEngine &engine, OverlayController &overlay, AskBox::ListenerFactory makeListener,
             QObject *parent = nullptr);
    ~AskPanel() override;

    // The panels of the look around this one's level: whenever this panel or any of them comes on screen, this
    // panel goes above those below and under those above.
    void setNeighbours(QList<QWindow *> below, QList<QWindow *> above);

    QQuickWindow *window() const { return m_window.get(); }
    // The open box and its view; none while the ask is closed.
    AskBox *box() const { return m_box; }
    QQuickItem *view() const { return m_view; }
    bool composited() const { return m_composited; }

private:
    void follow();
    void open();
    void close();
    void restack();

    OverlayController &m_overlay;
    AskBox::ListenerFactory m_makeListener;
    bool m_composited = false;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQmlComponent> m_component;
    QPointer<AskBox> m_box;
    QPointer<QQuickItem> m_view;
    QPointer<AskControl> m_control;
    QList<QPointer<QWindow>> m_above;
};
