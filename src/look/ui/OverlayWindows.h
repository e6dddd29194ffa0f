#pragma once

#include "HaloPanel.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRegion>

#include <functional>
#include <memory>

class CursorHalo;
class OverlayController;
class QQmlEngine;

// The look's panels over other applications, following the overlay's and the halo's state: frameless, above
// other windows, on every desktop and out of the taskbar; the layer and the halo let clicks through. They stack
// by level: the layer lowest, then the bubble, the halo on top. Without a compositing manager nothing is
// see-through: the layer and the halo are cut to their visible pieces and every piece has an opaque backdrop.
class OverlayWindows : public QObject
{
    Q_OBJECT

public:
    OverlayWindows(QQmlEngine &engine, OverlayController &overlay, CursorHalo &halo, QObject *parent = nullptr);
    ~OverlayWindows() override;

    bool composited() const { return m_composited; }
    QQuickWindow *layer() const { return m_layer.get(); }
    QQuickWindow *bubble() const { return m_bubble.get(); }
    QQuickWindow *halo() { return &m_halo.window(); }
    // Draws the halo's first frame out of sight as it looks while listening, so that the graphics stack prepares
    // what drawing it takes before the first look (a software renderer builds its drawing code on first use, which
    // would otherwise hold up the look's first moments). done runs once the halo is back as it was.
    void warmHalo(std::function<void()> done);

    // Without a compositor, the pointer ring's part of the layer: the band its pulsing stroke sweeps, centred on
    // `centre`, plus the label's box, both cut to the layer's `bounds`. The ring's middle stays out, so the text it
    // points at stays in sight.
    static QRegion ringCut(QPointF centre, const QRectF &label, const QRect &bounds);
    // The band's radii around the ring's centre: the 46-point ring with its 3-point stroke, scaled 0.9 to 1.15 by
    // the pulse, with a point to spare on each side.
    static constexpr double ringCutInner = 23 * 0.9 - 3 - 1;
    static constexpr double ringCutOuter = 23 * 1.15 + 1;

private:
    void followLayer();
    void followBubble();
    void cutLayer();
    void restack();

    OverlayController &m_overlay;
    CursorHalo &m_cursorHalo;
    bool m_composited = false;
    std::unique_ptr<QQuickWindow> m_layer;
    std::unique_ptr<QQuickWindow> m_bubble;
    HaloPanel m_halo;
};
