#pragma once

#include "CanvasView.h"
#include "Drawing.h"
#include "Handoff.h"
#include "ScreenInfo.h"

#include <QCoroTask>
#include <QObject>
#include <QPointF>

#include <functional>
#include <memory>
#include <optional>

// The draw-and-ask canvas of a held look: a see-through panel over the screen under the pointer on which the user
// draws around what the question is about. One per application. It keeps whether it is open, the open view and
// the waiting draw(); the panel follows its signals. GUI thread only.
class DrawCanvas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    explicit DrawCanvas(QObject *parent = nullptr);
    ~DrawCanvas() override;

    // The attached screens and where the pointer is (global points); the window system's own when not set.
    void setScreens(std::function<QList<ScreenInfo>()> screens);
    void setPointer(std::function<QPointF()> pointer);

    // Opens the canvas on the screen under the pointer (else the first screen) and waits until it closes: the
    // drawing, or none when it was cancelled, nothing long enough was drawn, or there is no screen. A canvas that
    // is already open is closed first and its waiter resumed with none.
    QCoro::Task<std::optional<Drawing>> draw();
    // Closes the canvas and resumes the waiting draw() with the drawing; with nothing waiting it only closes.
    void finish(std::optional<Drawing> drawing);
    // Ends the drawing of the open canvas as a key release does; nothing when closed.
    void handOver();

    // The canvas is open: its panel is on the screen.
    bool isOpen() const { return m_view != nullptr; }
    // The last canvas was closed by cancelling. Owners set it before finishing a canvas from outside.
    bool isCancelled() const { return m_cancelled; }
    void setCancelled(bool cancelled) { m_cancelled = cancelled; }

    // The open canvas's view and screen.
    CanvasView *view() const { return m_view.get(); }
    std::optional<ScreenInfo> screen() const { return m_screen; }

Q_SIGNALS:
    void openChanged();

private:

    std::function<QList<ScreenInfo>()> m_screens;
    std::function<QPointF()> m_pointer;
    std::unique_ptr<CanvasView> m_view;
    std::optional<ScreenInfo> m_screen;
    std::optional<Handoff<std::optional<Drawing>>> m_waiter;
    bool m_cancelled = false;
};
