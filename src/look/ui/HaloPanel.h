#pragma once

#include "HaloPanels.h"

#include <QObject>
#include <QQuickWindow>

#include <memory>

class CursorHalo;
class QQmlEngine;

// A halo's panel over other applications: 96 points square at the pointer, letting clicks through, following the
// halo's state; without a compositing manager it is cut to the halo's disc. The window is made the first time the
// halo is shown, or when asked for.
class HaloPanel : public QObject
{
    Q_OBJECT

public:
    HaloPanel(QQmlEngine &engine, CursorHalo &halo, bool composited, QObject *parent = nullptr);
    ~HaloPanel() override;

    // The panel's window, made on first use.
    QQuickWindow &window();
    bool hasWindow() const { return m_window != nullptr; }

Q_SIGNALS:
    // The panel was put on the screen: its owner restacks its panels.
    void shown();

private:
    void follow();

    QQmlEngine &m_engine;
    CursorHalo &m_halo;
    bool m_composited;
    std::unique_ptr<QQuickWindow> m_window;
};

// Halo panels for owners outside the look (Rudiz Ov's companion), drawn only where the look draws its own panels.
class OverlayHaloPanels : public HaloPanels
{
public:
    // drawn: false where panels over other applications cannot be placed; the halos then keep their state only.
    OverlayHaloPanels(QQmlEngine &engine, bool drawn);

    std::unique_ptr<QObject> panelFor(CursorHalo &halo) override;

private:
    QQmlEngine &m_engine;
    bool m_drawn;
};
