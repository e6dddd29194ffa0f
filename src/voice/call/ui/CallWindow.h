#pragma once

#include "CallPanel.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class CallFace;
class Defaults;
class QQmlEngine;
class QQuickView;
class VellmoraCall;

// The floating call window: frameless, above other windows, never taking the keyboard focus. Made at the
// first call at the top right of the screen (or where the user left it, kept under "VellmoraCallPanel"),
// then kept for the rest of the run; it glides between its full form and its small bar form.
class CallWindow : public QObject, public CallPanel
{
    Q_OBJECT

public:
    static constexpr int fullWidth = 400;
    static constexpr int barWidth = 260;
    static constexpr int barHeight = 64;
    static constexpr int maxHeight = 620;
    static inline const QString frameKey = QStringLiteral("VellmoraCallPanel");

    CallWindow(QQmlEngine &engine, Defaults &defaults, std::function<bool()> reduceMotion, QObject *parent = nullptr);
    ~CallWindow() override;

    // The controller and the view's texts, handed in once both exist.
    void attach(VellmoraCall &call, CallFace &face);

    bool exists() const override { return m_window != nullptr; }
    void show() override;
    void glide(bool tucked) override;
    void hide() override;

    QQuickView *window() const { return m_window.get(); }
    // The full form's height: the screen's usable height less 48, at most 620.
    static int fullHeight();

    // A drag of the window by the pointer, from the view.
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void dragBy(QPointF ignored);
    Q_INVOKABLE void endDrag();

private:
    void saveFrame();

    QQmlEngine &m_engine;
    Defaults &m_defaults;
    std::function<bool()> m_reduceMotion;
    VellmoraCall *m_call = nullptr;
    CallFace *m_face = nullptr;
    std::unique_ptr<QQuickView> m_window;
    std::optional<std::pair<QPoint, QPoint>> m_dragFrom; // window origin and pointer where the drag began
};
